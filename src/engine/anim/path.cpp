/*
 * Flattens points into short straight pieces with running distances, so that At can find a place
 * by distance travelled.
 */
#include "engine/anim/path.h"

#include <algorithm>

namespace {

constexpr int kPiecesPerCurve = 24;

// Gives from at t = 0 and to at t = 1; the outer points only shape the bend.
Vec2 CatmullRom(Vec2 before, Vec2 from, Vec2 to, Vec2 after, float t) {
  const Vec2 linear = to - before;
  const Vec2 square = before * 2 - from * 5 + to * 4 - after;
  const Vec2 cubic = (from - to) * 3 + after - before;
  return from + (linear + (square + cubic * t) * t) * (t / 2);
}

}  // namespace

Path::Path(const std::vector<Vec2>& points, PathType type)
    : m_points{points.empty() ? Vec2{} : points[0]}, m_distances{0} {
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Vec2 from = points[i - 1];
    const Vec2 to = points[i];
    if (type == PathType::CatmullRom && from != to) {
      // A missing neighbour is mirrored: from 0 to 2, before is -2.
      const Vec2 before = i >= 2 ? points[i - 2] : from * 2 - to;
      const Vec2 after = i + 1 < points.size() ? points[i + 1] : to * 2 - from;
      for (int piece = 1; piece < kPiecesPerCurve; ++piece) {
        Extend(CatmullRom(before, from, to, after, static_cast<float>(piece) / kPiecesPerCurve));
      }
    }
    Extend(to);
  }
}

void Path::Extend(Vec2 point) {
  const float distance = Length() + Distance(m_points.back(), point);
  // Skips points that add no length, so distances strictly increase and At never divides by zero.
  if (distance == Length()) return;
  m_points.push_back(point);
  m_distances.push_back(distance);
}

Vec2 Path::At(float fraction) const {
  const float distance = Clamp01(fraction) * Length();
  // The first distance is 0, so next is at least 1. At the full length nothing is greater and the
  // last point is returned.
  const std::size_t next = std::ranges::upper_bound(m_distances, distance) - m_distances.begin();
  if (next == m_points.size()) return m_points.back();
  const float start = m_distances[next - 1];
  return Lerp(m_points[next - 1], m_points[next], (distance - start) / (m_distances[next] - start));
}
