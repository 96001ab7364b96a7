#include "engine/ui/cover.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/ui/clip_rect.h"

void Cover::SetHole(Vec2 world) { hole = object().World().Inverse().Point(world); }

bool Cover::Hits(Vec2 world) const {
  if (!Graphic::Hits(world)) return false;
  return Distance(object().World().Inverse().Point(world), hole) >= radius;
}

void Cover::Draw(DrawList& list) {
  const Color tint = ShownColor();
  if (tint.a <= 0) return;
  const Bounds box = rect().Local();
  const Affine& world = object().World();
  BeginClip(list);
  // Rays from the hole's centre, at even steps and through each corner, cut the cover into four-sided strips: each
  // from the circle out to the rectangle's edge, with no corner inside.
  std::vector<float> angles;
  for (int step = 0; step < kSegments; ++step) angles.push_back(step * kFullTurn / kSegments);
  for (const Vec2 corner : {box.min, Vec2{box.max.x, box.min.y}, box.max, Vec2{box.min.x, box.max.y}}) {
    const float angle = (corner - hole).Angle();
    angles.push_back(angle < 0 ? angle + kFullTurn : angle);
  }
  std::ranges::sort(angles);
  angles.push_back(angles.front() + kFullTurn);
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  for (const float angle : angles) {
    const Vec2 direction = Vec2::FromAngle(angle);
    float exit = std::numeric_limits<float>::max();
    if (direction.x > kTiny) exit = std::min(exit, (box.max.x - hole.x) / direction.x);
    if (direction.x < -kTiny) exit = std::min(exit, (box.min.x - hole.x) / direction.x);
    if (direction.y > kTiny) exit = std::min(exit, (box.max.y - hole.y) / direction.y);
    if (direction.y < -kTiny) exit = std::min(exit, (box.min.y - hole.y) / direction.y);
    exit = std::max(exit, 0.0f);
    vertices.push_back({world.Point(hole + direction * std::min(radius, exit)), tint, {}});
    vertices.push_back({world.Point(hole + direction * exit), tint, {}});
    const int at = static_cast<int>(vertices.size()) - 2;
    if (at > 0) indices.insert(indices.end(), {at - 2, at - 1, at + 1, at - 2, at + 1, at});
  }
  list.Triangles(nullptr, vertices, indices);
  HideAroundHole(list, box, tint);
  EndClip(list);
}

void Cover::HideAroundHole(DrawList& list, const Bounds& box, Color tint) const {
  // Opaque over the whole view, it leaves in sight only what shows through the hole: the box around the circle.
  const Affine& world = object().World();
  if (tint.a < 1 || world.xAxis.y != 0 || world.yAxis.x != 0 || !box.Contains(hole)) return;
  list.HidesOutside(world.Box(box), world.Box(Bounds::Around(hole, Vec2{radius, radius} * 2)));
}
REGISTER_COMPONENT(Cover);
