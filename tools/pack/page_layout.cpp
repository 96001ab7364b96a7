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

  /// Shelf by shelf onto pages, starting a page whenever one is full.
  std::vector<std::vector<Placement>> Fill(std::vector<int> order) const {
    Sort(order);
    std::vector<std::vector<Placement>> pages(1);
    int x = padding;
    int y = padding;
    int shelf = 0;
    for (const int index : order) {
      const LayoutItem& item = items[index];
      if (x + item.width + padding > pageSize) {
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

  /// The items on one page, or none if they need more.
  std::optional<std::vector<Placement>> OnePage(const std::vector<int>& order) const {
    std::vector<std::vector<Placement>> pages = Fill(order);
    if (pages.size() != 1) return std::nullopt;
    return std::move(pages.front());
  }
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
    for (std::vector<Placement>& page : placed) result.push_back(std::move(page));
  }
  return result;
}
