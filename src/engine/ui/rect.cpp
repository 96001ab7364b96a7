/*
 * Turns anchors, pivot and size into an object's local position, and back. Sizes are worked out on
 * demand by walking up the parents, while the position is stored on the object by Place and
 * SetAnchoredPosition. `m_written` remembers the last position stored, which lets Place tell an
 * outside move from its own. LayOut goes from the top down, since a child's place depends on its
 * parent's size.
 */
#include "engine/ui/rect.h"

#include "engine/ui/layout_group.h"

namespace {

constexpr std::size_t kPoint = 2;
constexpr std::size_t kBox = 4;

/// The parent's rectangle in the parent's own space; a parent without one is a point at its origin.
Bounds ParentBox(Rect* parent) { return parent ? parent->Local() : Bounds{}; }

}  // namespace

void ReadField(Anchors& anchors, const Data& data, FieldReader& reader) {
  if (!reader.Expect(data.IsList() && (data.Items().size() == kPoint || data.Items().size() == kBox),
                     "[x, y] or [minX, minY, maxX, maxY]", data)) {
    return;
  }
  const auto number = [&](std::size_t i) { return static_cast<float>(data[i].Number()); };
  anchors.min = {number(0), number(1)};
  anchors.max = data.Items().size() == kPoint ? anchors.min : Vec2{number(2), number(3)};
}

Rect* Rect::ParentRect() const {
  Object* parent = object().Parent();
  return parent ? parent->Get<Rect>() : nullptr;
}

Vec2 Rect::Size() { return SizeIn(ParentBox(ParentRect())); }

// Where the anchors coincide the first term is 0 and `sizeDelta` is the size itself; anchors 0 to
// 1 in a parent 400 wide with a delta of -20 give 380.
Vec2 Rect::SizeIn(const Bounds& box) const { return box.Size() * (anchors.max - anchors.min) + sizeDelta; }

void Rect::SetSize(Vec2 size) { sizeDelta = size - ParentBox(ParentRect()).Size() * (anchors.max - anchors.min); }

Vec2 Rect::AnchorReference() { return AnchorIn(ParentBox(ParentRect())); }

Vec2 Rect::AnchorIn(const Bounds& box) const {
  const Vec2 low = box.min + box.Size() * anchors.min;
  const Vec2 high = box.min + box.Size() * anchors.max;
  return low + (high - low) * pivot;
}

Vec2 Rect::AnchoredPosition() {
  Place();
  return m_anchored;
}

void Rect::SetAnchoredPosition(Vec2 position) {
  m_anchored = position;
  if (m_placed) {
    // Recorded so that the next Place does not take this for an outside move.
    m_written = m_reference + m_anchored;
    object().SetLocalPosition(m_written);
  }
}

void Rect::Place() {
  // The parent's box is found once: each finding walks up to the top of the interface.
  const Bounds parent = ParentBox(ParentRect());
  const Vec2 reference = AnchorIn(parent);
  const Vec2 local = object().LocalPosition();
  if (!m_placed) {
    // A zero position cannot be told from an untouched one, so it leaves the anchored position as
    // it was.
    if (local != Vec2{}) m_anchored = local - reference;
  } else if (local != m_written) {
    // Measured from the old reference, so the move survives a parent's resize: with a reference of
    // 200, a move to 230 gives 30, and a new reference of 300 then puts the object at 330.
    m_anchored = local - m_reference;
  }
  m_placed = true;
  m_reference = reference;
  m_written = reference + m_anchored;
  m_size = SizeIn(parent);
  if (local != m_written) object().SetLocalPosition(m_written);
}

Bounds Rect::Local() {
  const Vec2 size = Size();
  return {-size * pivot, size * (kOne - pivot)};
}

Bounds Rect::WorldBounds() {
  Place();
  return object().World().Box(Local());
}

Vec2 Rect::WorldCenter() {
  Place();
  return object().World().Point(Local().Center());
}

bool Rect::Contains(Vec2 world) {
  Place();
  return Local().Contains(object().World().Inverse().Point(world));
}

void Rect::LayOut() {
  Place();
  // Runs before the children are laid out, as it changes their anchored positions and may resize
  // this rectangle.
  if (auto* group = object().Get<LayoutGroup>(); group && group->IsEnabled()) group->Arrange();
  for (Object* child : object().Children()) {
    if (!child->IsActiveSelf()) continue;
    if (Rect* rect = child->Get<Rect>()) rect->LayOut();
  }
}

REGISTER_COMPONENT(Rect);
