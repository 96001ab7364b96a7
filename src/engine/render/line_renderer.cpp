/*
 * Builds a strip of quads along a list of points, with two vertices per point pushed out along the
 * mitre between its neighbouring segments. Points go through the object's world transform and the
 * width is added after it, so scaling the object spreads the points without thickening the line.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>

REGISTER_COMPONENT(LineRenderer);

namespace {

/// A sharp corner's mitre would reach far out; past this many half widths it is cut.
constexpr float kMostMitre = 3;

}  // namespace

Bounds LineRenderer::DrawBounds() const {
  if (points.empty()) return {Position(), Position()};
  const Affine& world = object().World();
  Bounds box{world.Point(points[0]), world.Point(points[0])};
  for (const Vec2 point : points) box.Include(world.Point(point));
  // Draw cuts a mitre at three half widths, so a width of 0.1 needs a margin of 0.15.
  const Vec2 margin = kOne * (width * kMostMitre / 2);
  return {box.min - margin, box.max + margin};
}

void LineRenderer::Draw(DrawList& list) {
  const int count = static_cast<int>(points.size());
  if (count < 2) return;
  const Affine& world = object().World();
  m_vertices.clear();
  m_indices.clear();
  const auto at = [&](int i) { return world.Point(points[(i + count) % count]); };
  const float half = width / 2;
  for (int i = 0; i < count; ++i) {
    const bool open_start = !loop && i == 0;
    const bool open_end = !loop && i == count - 1;
    const Vec2 in = open_start ? (at(1) - at(0)).Normalized() : (at(i) - at(i - 1)).Normalized();
    const Vec2 out = open_end ? in : (at(i + 1) - at(i)).Normalized();
    const Vec2 normal_in = in.Rotated(90);
    Vec2 mitre = (normal_in + out.Rotated(90)).Normalized();
    // Where the line turns straight back, the two normals cancel and leave no mitre.
    if (mitre == Vec2{}) mitre = normal_in;
    const float along = Dot(mitre, normal_in);
    // A right-angled corner has `along` near 0.71, which gives 1.41 half widths.
    const float length = std::min(half / std::max(along, 1e-3f), half * kMostMitre);
    m_vertices.push_back({at(i) - mitre * length, color, {}});
    m_vertices.push_back({at(i) + mitre * length, color, {}});
  }
  const int segments = loop ? count : count - 1;
  for (int i = 0; i < segments; ++i) {
    const int a = i * 2;
    const int b = ((i + 1) % count) * 2;
    for (const int index : {a, b, b + 1, a, b + 1, a + 1}) m_indices.push_back(index);
  }
  list.Triangles(nullptr, m_vertices, m_indices);
}
