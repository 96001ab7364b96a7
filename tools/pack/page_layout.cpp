#include "page_layout.h"

#include <algorithm>
#include <map>
#include <optional>

namespace {

struct Shelves {
  const std::vector<LayoutItem>& items;
  int pageSize;
  int padding;

  /// Tallest first, then by name.
  void Sort(std::vector<int>& order) const {
    std::ranges::sort(order, [&](int a, int b) {
      if (items[a].height != items[b].height) return items[a].height > items[b].height;
      return items[a].name < items[b].name;
    });
  }

  /// Shelf by shelf onto pages with shelves `width` pixels long, starting a page whenever one is full.
  std::vector<std::vector<Placement>> Fill(std::vector<int> order, int width) const {
    Sort(order);
    std::vector<std::vector<Placement>> pages(1);
    int x = padding;
    int y = padding;
    int shelf = 0;
    for (const int index : order) {
      const LayoutItem& item = items[index];
      if (x + item.width + padding > width) {
        x = padding;
        y += shelf + padding;
        shelf = 0;
      }
      if (y + item.height + padding > pageSize && !pages.back().empty()) {
        pages.emplace_back();
        x = padding;
        y = padding;
        shelf = 0;
      }
      pages.back().push_back({index, x, y});
      x += item.width + padding;
      shelf = std::max(shelf, item.height);
    }
    return pages;
  }

  std::vector<std::vector<Placement>> Fill(std::vector<int> order) const { return Fill(std::move(order), pageSize); }

  /// The items on one page, or none if they need more.
  std::optional<std::vector<Placement>> OnePage(const std::vector<int>& order, int width) const {
    std::vector<std::vector<Placement>> pages = Fill(order, width);
    if (pages.size() != 1) return std::nullopt;
    return std::move(pages.front());
  }
  std::optional<std::vector<Placement>> OnePage(const std::vector<int>& order) const {
    return OnePage(order, pageSize);
  }

  /// The pixels of the page that holds them, edges included.
  long PageArea(const std::vector<Placement>& page) const {
    int right = 0;
    int bottom = 0;
    for (const Placement& placement : page) {
      right = std::max(right, placement.x + items[placement.item].width + padding);
      bottom = std::max(bottom, placement.y + items[placement.item].height + padding);
    }
    return static_cast<long>(right) * bottom;
  }

  /// The same items laid on the shelf length that leaves the smallest page: shelves as wide as a page end in a strip
  /// of a few rows over long runs of clear pixels, which the driver holds like any other.
  std::vector<Placement> Tightest(std::vector<Placement> page) const {
    std::vector<int> members;
    int widest = 0;
    for (const Placement& placement : page) {
      members.push_back(placement.item);
      widest = std::max(widest, items[placement.item].width);
    }
    long area = PageArea(page);
    for (int width = widest + 2 * padding; width < pageSize; width += kWidthStep) {
      std::optional<std::vector<Placement>> narrower = OnePage(members, width);
      if (!narrower) continue;
      if (const long narrower_area = PageArea(*narrower); narrower_area < area) {
        area = narrower_area;
        page = std::move(*narrower);
      }
    }
    return page;
  }

  static constexpr int kWidthStep = 16;  // pixels between the shelf lengths tried
};

long Area(const std::vector<LayoutItem>& items, const std::vector<int>& sheet) {
  long area = 0;
  for (const int index : sheet) area += static_cast<long>(items[index].width) * items[index].height;
  return area;
}

}  // namespace

std::vector<std::vector<Placement>> LayOutPages(const std::vector<LayoutItem>& items, int pageSize, int padding) {
  const Shelves shelves{items, pageSize, padding};
  std::map<std::string, std::map<std::string, std::vector<int>>> sets;
  for (int i = 0; i < static_cast<int>(items.size()); ++i) sets[items[i].set][items[i].sheet].push_back(i);

  std::vector<std::vector<Placement>> result;
  for (auto& [set, sheets] : sets) {
    std::vector<const std::vector<int>*> order;
    for (const auto& [name, sheet] : sheets) order.push_back(&sheet);
    // Largest first leaves the small sheets to fill the gaps; the stable sort keeps sheets of one area by name.
    std::ranges::stable_sort(order, std::greater{}, [&](const std::vector<int>* sheet) { return Area(items, *sheet); });
    // Each page's items, and where they sit once they are all there.
    std::vector<std::vector<int>> members;
    std::vector<std::vector<Placement>> placed;
    for (const std::vector<int>* sheet : order) {
      bool done = false;
      for (std::size_t page = 0; page < members.size() && !done; ++page) {
        std::vector<int> with = members[page];
        with.insert(with.end(), sheet->begin(), sheet->end());
        if (auto fits = shelves.OnePage(with)) {
          members[page] = std::move(with);
          placed[page] = std::move(*fits);
          done = true;
        }
      }
      if (done) continue;
      // A page of its own, or as many as it fills.
      for (std::vector<Placement>& page : shelves.Fill(*sheet)) {
        members.emplace_back();
        for (const Placement& placement : page) members.back().push_back(placement.item);
        placed.push_back(std::move(page));
      }
    }
    for (std::vector<Placement>& page : placed) result.push_back(shelves.Tightest(std::move(page)));
  }
  return result;
}
