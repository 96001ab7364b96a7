#include "page_layout.h"

#include <algorithm>
#include <map>
#include <set>

#include "support/harness.h"

namespace {

constexpr int kPage = 100;
constexpr int kPadding = 2;

/// Sheets of square parts, the sizes given, all in one set unless the name says otherwise.
std::vector<LayoutItem> Sheets(std::initializer_list<std::pair<const char*, std::vector<int>>> sheets,
                               const char* set = "") {
  std::vector<LayoutItem> items;
  for (const auto& [sheet, sizes] : sheets) {
    for (std::size_t i = 0; i < sizes.size(); ++i) {
      items.push_back({sizes[i], sizes[i], set, sheet, std::string(sheet) + "/" + std::to_string(i)});
    }
  }
  return items;
}

/// Every item placed once, inside its page and apart from the others by the padding; says on which page each is.
std::vector<int> CheckPlaced(const std::vector<LayoutItem>& items, const std::vector<std::vector<Placement>>& pages) {
  std::vector<int> page_of(items.size(), -1);
  for (std::size_t page = 0; page < pages.size(); ++page) {
    EXPECT_FALSE(pages[page].empty()) << "page " << page;
    for (std::size_t i = 0; i < pages[page].size(); ++i) {
      const Placement& a = pages[page][i];
      const LayoutItem& item = items[a.item];
      EXPECT_EQ(page_of[a.item], -1) << item.name << " placed twice";
      page_of[a.item] = static_cast<int>(page);
      EXPECT_TRUE(a.x >= kPadding && a.y >= kPadding && a.x + item.width + kPadding <= kPage &&
                  a.y + item.height + kPadding <= kPage)
          << item.name;
      for (std::size_t j = 0; j < i; ++j) {
        const Placement& b = pages[page][j];
        const LayoutItem& other = items[b.item];
        const bool apart = a.x + item.width + kPadding <= b.x || b.x + other.width + kPadding <= a.x ||
                           a.y + item.height + kPadding <= b.y || b.y + other.height + kPadding <= a.y;
        EXPECT_TRUE(apart) << item.name << " and " << other.name;
      }
    }
  }
  for (std::size_t i = 0; i < items.size(); ++i) EXPECT_NE(page_of[i], -1) << items[i].name << " not placed";
  return page_of;
}

TEST(PageLayoutTest, ASheetThatFitsAPageKeepsAllItsPartsOnOne) {
  struct Case {
    const char* what;
    std::vector<LayoutItem> items;
    std::size_t pages;
  };
  const Case cases[] = {
      // Tallest first across sheets would put the small parts of both rigs together on a second page.
      {"two rigs, each a large part and small ones", Sheets({{"a", {60, 20, 20, 10}}, {"b", {60, 20, 10, 10}}}), 2},
      {"small sheets share a page where a large one leaves no room",
       Sheets({{"big", {90}}, {"x", {30}}, {"y", {20, 20}}, {"z", {40, 10}}}), 2},
      {"one sheet alone", Sheets({{"only", {40, 40, 10, 10}}}), 1},
  };
  for (const Case& c : cases) {
    const std::vector<std::vector<Placement>> pages = LayOutPages(c.items, kPage, kPadding);
    const std::vector<int> page_of = CheckPlaced(c.items, pages);
    EXPECT_EQ(pages.size(), c.pages) << c.what;
    std::map<std::string, std::set<int>> sheet_pages;
    for (std::size_t i = 0; i < c.items.size(); ++i) sheet_pages[c.items[i].sheet].insert(page_of[i]);
    for (const auto& [sheet, on] : sheet_pages) EXPECT_EQ(on.size(), 1u) << c.what << ": sheet " << sheet;
  }
}

TEST(PageLayoutTest, ASheetLargerThanAPageSpillsOverAndSetsNeverSharePages) {
  std::vector<LayoutItem> items = Sheets({{"huge", {60, 60, 60, 30, 30}}, {"small", {20}}});
  const std::vector<LayoutItem> versions = Sheets({{"small", {20}}}, ":grey");
  items.insert(items.end(), versions.begin(), versions.end());
  const std::vector<std::vector<Placement>> pages = LayOutPages(items, kPage, kPadding);
  const std::vector<int> page_of = CheckPlaced(items, pages);
  std::map<int, std::set<std::string>> sets_on;
  for (std::size_t i = 0; i < items.size(); ++i) sets_on[page_of[i]].insert(items[i].set);
  for (const auto& [page, sets] : sets_on) EXPECT_EQ(sets.size(), 1u) << "page " << page;
  EXPECT_EQ(page_of.back(), static_cast<int>(pages.size()) - 1) << "a set's versions come after it";
  // The three large squares need three pages; the small sheet fits in the room they leave.
  EXPECT_EQ(pages.size(), 4u);
}

// Shelves as long as a page leave a wide strip of clear pixels above the last shelf's short parts; the driver
// holds those as it holds the rest.
TEST(PageLayoutTest, APageIsLaidOnTheShelfLengthThatLeavesItTheFewestPixels) {
  const std::vector<LayoutItem> items = Sheets({{"dots", std::vector<int>(10, 8)}});
  const std::vector<std::vector<Placement>> pages = LayOutPages(items, kPage, kPadding);
  CheckPlaced(items, pages);
  ASSERT_EQ(pages.size(), 1u);
  int right = 0;
  int bottom = 0;
  for (const Placement& placement : pages.front()) {
    right = std::max(right, placement.x + items[placement.item].width + kPadding);
    bottom = std::max(bottom, placement.y + items[placement.item].height + kPadding);
  }
  // Nine to a full-width shelf and one below would take 92 by 22 pixels; five to a shelf, 52 by 22.
  EXPECT_LE(right * bottom, 52 * 22) << right << " by " << bottom;
}

}  // namespace
