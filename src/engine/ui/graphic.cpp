/*
 * Gives interface elements their bounds, colour, hit test and drawing helpers, worked out from the
 * rectangle and the groups above it. Hit tests and drawing ask for the same clip box, so a part
 * that is clipped away takes no pointers either.
 */
#include "engine/ui/graphic.h"

#include <vector>

#include "engine/ui/alpha_group.h"
#include "engine/ui/canvas.h"
#include "engine/ui/clip_rect.h"

Rect& Graphic::rect() const { return *object().Require<Rect>(); }

Bounds Graphic::DrawBounds() const {
  Canvas::FollowCamera();
  return rect().WorldBounds();
}

Color Graphic::ShownColor() const { return color.WithAlpha(color.a * AlphaGroup::AlphaAt(object())); }

bool Graphic::Hits(Vec2 world) const {
  const std::optional<Bounds> clip = ClipRect::BoxAt(object());
  return (!clip || clip->Contains(world)) && rect().Contains(world);
}

void Graphic::Fan(DrawList& list, const Texture* texture, std::span<const Corner> corners, Color tint) const {
  constexpr int kTriangle = 3;
  if (corners.size() < kTriangle) return;
  const Affine& world = object().World();
  std::vector<Vertex> vertices;
  vertices.reserve(corners.size());
  for (const Corner& corner : corners) vertices.push_back({world.Point(corner.local), tint, corner.uv});
  std::vector<int> indices;
  // Four corners give the triangles 0, 1, 2 and 0, 2, 3: two fewer than there are corners.
  for (int i = 1; i + 1 < static_cast<int>(corners.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
  list.Triangles(texture, vertices, indices);
}

void Graphic::BeginClip(DrawList& list) const { list.SetClip(ClipRect::BoxAt(object())); }
