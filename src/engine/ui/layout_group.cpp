/*
 * Works out places for the active children that have a rectangle and stores them as anchored
 * positions, so that a later Rect::Place keeps them. A grid computes each cell from the child's
 * index, while a row or column carries one running edge from child to child. With `fit` the
 * group's own size is set first, because the places are measured from its box. Without a Rect of
 * its own the group does nothing.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

float AlignShare(LayoutGroup::Align align) {
  switch (align) {
    case LayoutGroup::Align::Start:
      return 0;
    case LayoutGroup::Align::Center:
      return 0.5f;
    case LayoutGroup::Align::End:
      return 1;
  }
  return 0;
}

/// Puts a child's rectangle with its bottom-left corner at `corner` of the parent's space.
void PutCorner(Rect& child, Vec2 corner, const Bounds& parent) {
  const Vec2 size = child.Size();
  const Vec2 pivotAt = corner + size * child.pivot;
  // Anchored positions count from this point, which lies the pivot's share of the way between the
  // anchors, as in Rect::AnchorIn. Subtracting it lets the corner come out the same whatever
  // anchors the child has.
  const Vec2 reference =
      parent.min + parent.Size() * (child.anchors.min + (child.anchors.max - child.anchors.min) * child.pivot);
  child.SetAnchoredPosition(pivotAt - reference);
}

}  // namespace

void LayoutGroup::Arrange() {
  Rect* own = Get<Rect>();
  if (!own) return;
  std::vector<Rect*> children;
  for (Object* child : object().Children()) {
    Rect* rect = child->IsActiveSelf() ? child->Get<Rect>() : nullptr;
    if (rect) children.push_back(rect);
  }
  const float share = AlignShare(align);

  if (direction == Direction::Grid) {
    const float inner = own->Size().x - padding.min.x - padding.max.x;
    // N columns have only N - 1 gaps, so one gap is added to the width before dividing: 320 inside
    // with cells of 100 and gaps of 10 gives 330 / 110 = 3. A width too small for one cell still
    // gets one column.
    const int across = columns > 0
                           ? columns
                           : std::max(1, static_cast<int>(std::floor((inner + spacing.x) / (cellSize.x + spacing.x))));
    // Rounds up: 7 children over 3 columns give (7 + 2) / 3 = 3 rows, and no children give 0.
    const int rows = (static_cast<int>(children.size()) + across - 1) / across;
    if (fit) {
      own->SetSize(
          {own->Size().x, padding.min.y + padding.max.y + rows * cellSize.y + std::max(0, rows - 1) * spacing.y});
    }
    const Bounds box = own->Local();
    const float block = across * cellSize.x + (across - 1) * spacing.x;
    const float left = box.min.x + padding.min.x + (inner - block) * share;
    for (std::size_t i = 0; i < children.size(); ++i) {
      const int column = static_cast<int>(i) % across;
      const int row = static_cast<int>(i) / across;
      // The size comes first because PutCorner reads it to find the pivot.
      children[i]->SetSize(cellSize);
      const Vec2 corner{left + column * (cellSize.x + spacing.x),
                        box.max.y - padding.max.y - (row + 1) * cellSize.y - row * spacing.y};
      PutCorner(*children[i], corner, box);
    }
    return;
  }

  const bool row = direction == Direction::Horizontal;
  const float gap = row ? spacing.x : spacing.y;
  if (fit) {
    float length = row ? padding.min.x + padding.max.x : padding.min.y + padding.max.y;
    for (Rect* child : children) length += row ? child->Size().x : child->Size().y;
    length += gap * std::max(0, static_cast<int>(children.size()) - 1);
    own->SetSize(row ? Vec2{length, own->Size().y} : Vec2{own->Size().x, length});
  }
  const Bounds box = own->Local();
  // Rows run left to right, columns top to bottom.
  float at = row ? box.min.x + padding.min.x : box.max.y - padding.max.y;
  for (Rect* child : children) {
    const Vec2 size = child->Size();
    if (row) {
      const float room = box.Size().y - padding.min.y - padding.max.y - size.y;
      // y grows upwards, so Start, with a share of 0, leaves all the spare room below the child
      // and sets it at the top.
      PutCorner(*child, {at, box.min.y + padding.min.y + room * (1 - share)}, box);
      at += size.x + gap;
    } else {
      const float room = box.Size().x - padding.min.x - padding.max.x - size.x;
      PutCorner(*child, {box.min.x + padding.min.x + room * share, at - size.y}, box);
      at -= size.y + gap;
    }
  }
}

REGISTER_COMPONENT(LayoutGroup);
