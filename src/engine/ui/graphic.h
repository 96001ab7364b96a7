#pragma once

#include <optional>
#include <span>

#include "engine/render/draw.h"
#include "engine/ui/rect.h"

/// Something an interface element shows in its rectangle: the base of images, labels and covers. It takes its
/// sorting from the canvas, its transparency from the alpha groups above and its clipping from the clip rects above.
class Graphic : public Drawable {
 public:
  void Describe(Fields& f) override { f("color", color)("raycastTarget", raycastTarget); }

  Bounds DrawBounds() const override;

  /// The rectangle beside it; an element without one is an error in data.
  Rect& rect() const;
  /// Its colour with the alpha groups' transparency.
  Color ShownColor() const;
  /// Whether a pointer at this world point lands on it, clipping included; `raycastTarget` is checked by the caller.
  virtual bool Hits(Vec2 world) const;

  Color color = kWhite;
  /// Whether pointers can land on it, however transparent it is.
  bool raycastTarget = true;

 protected:
  /// Corners in the rectangle's space, counter-clockwise from the bottom left, with their uv.
  struct Corner {
    Vec2 local;
    Vec2 uv;
  };
  /// A convex shape fanned from its first corner.
  void Fan(DrawList& list, const Texture* texture, std::span<const Corner> corners, Color tint) const;
  /// Sets the list's clip for this graphic; the draw ends with `EndClip`.
  void BeginClip(DrawList& list) const;
  static void EndClip(DrawList& list) { list.SetClip(std::nullopt); }
};
