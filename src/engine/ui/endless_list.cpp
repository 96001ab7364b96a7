/*
 * Shows a long list through a small pool of rows: each late update works out which entries the
 * scroll position puts in range, takes rows back from entries that left it and hands them to those
 * that entered. The pool and the map from entry to row carry over between updates, so an entry
 * that stays in range keeps its row and is filled again only on a refill.
 */
#include "engine/ui/endless_list.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/templates.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"

namespace {

/// Rows beyond the window on each side, so that none is seen being filled.
constexpr int kSpareRows = 1;

}  // namespace

void EndlessList::SetCount(int count) {
  m_count = std::max(0, count);
  Update(true);
}

int EndlessList::IndexOf(const Object& row) const {
  for (const auto& [index, shown] : m_shown) {
    if (shown == &row) return index;
  }
  return -1;
}

Object* EndlessList::RowFor(int index) const {
  const auto found = m_shown.find(index);
  return found == m_shown.end() ? nullptr : found->second;
}

void EndlessList::Refresh() { Update(true); }

void EndlessList::OnStart() { Update(true); }

void EndlessList::OnLateUpdate() { Update(false); }

void EndlessList::Update(bool refill) {
  auto* scroll = Get<ScrollView>();
  Rect* window = Get<Rect>();
  if (!scroll || !window || !scroll->content || !item) return;
  Rect& content = *scroll->content;
  const bool across = scroll->horizontal;
  const float stride = itemSize + spacing;
  const float length = m_count > 0 ? m_count * stride - spacing : 0;
  const Vec2 size = content.Size();
  content.SetSize(across ? Vec2{length, size.y} : Vec2{size.x, length});

  const float view = across ? window->Size().x : window->Size().y;
  // A window of 400 with a stride of 100 wants 4 + 1 + 2 = 7 rows; the single extra one covers a
  // window that starts part way into a row.
  const int wanted = static_cast<int>(std::ceil(view / stride)) + 1 + 2 * kSpareRows;
  while (static_cast<int>(m_rows.size()) < std::min(wanted, m_count)) {
    Object& row = Instantiate(*item, &content.object());
    row.SetActive(false);
    m_rows.emplace_back(&row);
  }

  const Vec2 scrolled = scroll->Scrolled();
  const int first = std::max(0, static_cast<int>(std::floor((across ? scrolled.x : scrolled.y) / stride)) - kSpareRows);
  const int last = std::min(m_count, first + static_cast<int>(m_rows.size()));
  // Has to come before the free rows are gathered, since a row counts as free only once its entry
  // is gone from the map.
  std::erase_if(m_shown, [&](const auto& entry) { return entry.first < first || entry.first >= last; });
  std::vector<Object*> free;
  for (const Ref<Object>& row : m_rows) {
    if (row && IndexOf(*row) < 0) free.push_back(row.Get());
  }
  const Bounds box = content.Local();
  for (int index = first; index < last; ++index) {
    Object* row = RowFor(index);
    const bool fresh = !row;
    if (fresh) {
      row = free.back();
      free.pop_back();
      m_shown[index] = row;
    }
    // With items of 100 and spacing of 10, entry 2 is centred 2 * 110 + 50 = 270 from the list's
    // start.
    const float along = index * stride + itemSize / 2;
    row->SetLocalPosition(across ? Vec2{box.min.x + along, box.Center().y} : Vec2{box.Center().x, box.max.y - along});
    row->SetActive(true);
    if (fresh || refill) fillEvent.Raise(row, index);
  }
  for (Object* row : free) row->SetActive(false);
}

REGISTER_COMPONENT(EndlessList);
