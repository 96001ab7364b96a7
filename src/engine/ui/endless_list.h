#pragma once

#include <map>
#include <vector>

#include "engine/scene/component.h"

class ScrollView;

/// A long list in a scroll view that makes only as many rows as the window shows, and hands them round as it
/// scrolls: `fillEvent` tells which row now shows which entry. Rows are copies of `item`, an inactive element under
/// the content, laid top to bottom (or left to right in a horizontal view).
class EndlessList : public Component {
 public:
  void Describe(Fields& f) override { f("item", item)("count", m_count)("itemSize", itemSize)("spacing", spacing); }

  void SetCount(int count);
  int Count() const { return m_count; }
  /// The entry a row shows, or -1 for one not in use.
  int IndexOf(const Object& row) const;
  /// The row that shows the entry, if it is in view.
  Object* RowFor(int index) const;
  /// Fills every row again.
  void Refresh();
  std::size_t RowCount() const { return m_rows.size(); }

  /// A row and the entry it is to show.
  Event<Object*, int> fillEvent;
  Ref<Object> item;
  /// Along the list, canvas units.
  float itemSize = 100;
  float spacing = 0;

 private:
  void OnStart() override;
  void OnLateUpdate() override;
  void Update(bool refill);

  int m_count = 0;
  std::vector<Ref<Object>> m_rows;
  std::map<int, Object*> m_shown;
};
