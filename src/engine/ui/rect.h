#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

/// Where a rectangle's corners hang on its parent's rectangle, 0 to 1 from the parent's bottom left. In data [x, y]
/// puts both corners at one point; [minX, minY, maxX, maxY] stretches the rectangle between two points.
struct Anchors {
  Vec2 min{0.5f, 0.5f};
  Vec2 max{0.5f, 0.5f};

  bool operator==(const Anchors&) const = default;
};
void ReadField(Anchors& anchors, const Data& data, FieldReader& reader);

/// The layout of an interface element: a rectangle in canvas units hung on its parent's rectangle by anchors. The
/// object's local position is the rectangle's pivot, so world positions, placement tweens and re-parenting work as for
/// any object; moving the object moves the anchored position with it.
///
/// An element that was placed (by `position` in data or by code) before its first layout keeps that place.
class Rect : public Component {
 public:
  void Describe(Fields& f) override {
    f("anchors", anchors)("pivot", pivot)("size", sizeDelta)("anchored", m_anchored);
  }

  /// The rectangle's size: with stretched anchors, the anchors' box plus `sizeDelta`.
  Vec2 Size();
  void SetSize(Vec2 size);
  void SetSizeDelta(Vec2 delta) { sizeDelta = delta; }
  /// The pivot's offset from the anchors' reference point.
  Vec2 AnchoredPosition();
  void SetAnchoredPosition(Vec2 position);
  /// The rectangle in the object's own space, around the pivot.
  Bounds Local();
  /// The axis-aligned box around the rectangle in the world.
  Bounds WorldBounds();
  Vec2 WorldCenter();
  /// Whether the world point falls inside the (possibly turned) rectangle.
  bool Contains(Vec2 world);

  /// Puts the object where its anchors say, from its parent's present size.
  virtual void Place();
  /// Places this element and everything below it that is active, parents first, running layouts on the way.
  void LayOut();

  /// The enclosing element's rectangle, or none.
  Rect* ParentRect() const;

  Anchors anchors;
  Vec2 pivot{0.5f, 0.5f};
  /// The size, or with stretched anchors what is added to the anchors' box.
  Vec2 sizeDelta{100, 100};

 protected:
  void OnCreate() override { Place(); }
  /// The point the anchored position counts from, in the parent's space.
  Vec2 AnchorReference();

  Vec2 m_anchored;
  Vec2 m_size;

 private:
  /// The same within the parent's box, once it is known.
  Vec2 AnchorIn(const Bounds& parent) const;
  Vec2 SizeIn(const Bounds& parent) const;

  Vec2 m_reference;
  Vec2 m_written;
  bool m_placed = false;
};
