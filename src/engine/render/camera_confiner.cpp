/*
 * Finds the nearest place for a view's centre that keeps the whole view inside an area. Rebuild
 * shrinks the area by the view's half size, once per size, and Confine then only has to move a
 * point into the shrunken shape. Boxes are handled axis by axis, polygons by clipping and a
 * nearest-edge search.
 */
#include "engine/render/camera_confiner.h"

#include <algorithm>
#include <cmath>
#include <limits>

REGISTER_COMPONENT(CameraConfiner);

namespace {

/// The part of a convex polygon where `Dot(normal, p) >= limit`.
std::vector<Vec2> Clip(const std::vector<Vec2>& polygon, Vec2 normal, float limit) {
  std::vector<Vec2> kept;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i];
    const Vec2 b = polygon[(i + 1) % polygon.size()];
    const float da = Dot(normal, a) - limit;
    const float db = Dot(normal, b) - limit;
    if (da >= 0) kept.push_back(a);
    // The edge crosses the line here. With da 3 and db -1 the crossing lies 3 / 4 of the way from
    // a to b.
    if ((da >= 0) != (db >= 0)) kept.push_back(Lerp(a, b, da / (da - db)));
  }
  return kept;
}

Vec2 NearestOnSegment(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 edge = b - a;
  const float length = Dot(edge, edge);
  return length > 0 ? a + edge * Clamp01(Dot(p - a, edge) / length) : a;
}

/// Axis by axis; an interval too small for the view gives its middle.
float ClampOrCenter(float value, float low, float high) {
  return low <= high ? std::clamp(value, low, high) : (low + high) / 2;
}

}  // namespace

Vec2 CameraConfiner::Confine(Vec2 center, Vec2 halfSize) {
  if (!m_area) return center;
  if (!m_valid || m_cachedFor != halfSize) Rebuild(halfSize);
  if (m_area->IsBox()) {
    return {ClampOrCenter(center.x, m_box.min.x, m_box.max.x), ClampOrCenter(center.y, m_box.min.y, m_box.max.y)};
  }
  if (m_allowed.empty()) return m_fallback;
  // Fewer than three corners enclose nothing, so the search below picks the nearest point on what
  // is left.
  bool inside = m_allowed.size() >= 3;
  for (std::size_t i = 0; inside && i < m_allowed.size(); ++i) {
    // The outline is counter-clockwise, so an inside point lies to the left of every edge, or on
    // it.
    inside = Cross(m_allowed[(i + 1) % m_allowed.size()] - m_allowed[i], center - m_allowed[i]) >= 0;
  }
  if (inside) return center;
  Vec2 nearest = m_allowed.front();
  float best = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < m_allowed.size(); ++i) {
    const Vec2 candidate = NearestOnSegment(center, m_allowed[i], m_allowed[(i + 1) % m_allowed.size()]);
    if (const float distance = Distance(center, candidate); distance < best) {
      best = distance;
      nearest = candidate;
    }
  }
  return nearest;
}

void CameraConfiner::Rebuild(Vec2 halfSize) {
  m_valid = true;
  m_cachedFor = halfSize;
  if (m_area->IsBox()) {
    const Bounds area = m_area->WorldBounds();
    // The box may come out inverted: an area from 0 to 20 with half width 12 gives 12 to 8, and
    // ClampOrCenter then answers 10.
    m_box = {area.min + halfSize, area.max - halfSize};
    return;
  }
  // Each edge moves inwards by as far as the view's box reaches across it; for a convex area what is left is
  // exactly where the centre may go.
  const std::vector<Vec2> outline = m_area->Outline();
  m_allowed = outline;
  m_fallback = {};
  // The mean of the corners, used as the centre when clipping leaves nothing.
  for (const Vec2 point : outline) m_fallback += point / static_cast<float>(outline.size());
  for (std::size_t i = 0; i < outline.size() && !m_allowed.empty(); ++i) {
    const Vec2 a = outline[i];
    const Vec2 edge = outline[(i + 1) % outline.size()] - a;
    // A quarter turn to the left points inwards only because Outline gives its corners
    // counter-clockwise. Repeated corners have no edge direction and are skipped.
    const Vec2 inward = Vec2{-edge.y, edge.x}.Normalized();
    if (inward == Vec2{}) continue;
    // Against an upright wall, half extents of 8 by 4.5 reach 8; against a slope with normal (0.6,
    // 0.8) they reach 4.8 + 3.6 = 8.4.
    const float reach = halfSize.x * std::abs(inward.x) + halfSize.y * std::abs(inward.y);
    m_allowed = Clip(m_allowed, inward, Dot(inward, a) + reach);
  }
}
