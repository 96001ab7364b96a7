/*
 * Carries a flyer back and forth along a list of points and mirrors its x scale to match the
 * travel. Remember has to store the base scale before Face or FaceToward, which build the new
 * scale from it.
 */
#include "game/monsters/flyers/flyer_path.h"

#include <cmath>

float FlyerPath::Length(const std::vector<Vec2>& path) {
  float length = 0;
  for (std::size_t i = 1; i < path.size(); ++i) length += (path[i] - path[i - 1]).Length();
  return length;
}

void FlyerPath::Remember(const Object& flyer) {
  m_baseScale = flyer.LocalScale();
  m_lastPosX = flyer.Position().x;
}

void FlyerPath::Start(Component& owner, const std::vector<Vec2>& path, float seconds) {
  Kill();
  if (path.empty()) return;
  owner.object().SetPosition(path.front());
  m_lastPosX = path.front().x;
  // A single point, or a pass of no time, leaves nothing to travel.
  if (path.size() < 2 || seconds <= 0) return;
  m_timeScale = 1;
  // The flyer already stands on the first point, so the tween gets only the rest.
  m_tween = owner.Animate()
                .FollowPath(std::vector<Vec2>(path.begin() + 1, path.end()), seconds)
                .SetEase(Ease::Linear)
                .SetLoops(Tween::kForever, LoopType::Yoyo);
}

void FlyerPath::Kill() {
  m_tween.Kill();
  m_tween = {};
}

void FlyerPath::Face(Object& flyer, Facing rule) {
  if (!m_tween.IsAlive() || m_timeScale < kHeld) return;
  const float x = flyer.Position().x;
  const Vec2 b = m_baseScale;
  float sign = 1;
  if (rule == Facing::TurnOnStandstill) {
    sign = x < m_lastPosX ? 1.0f : -1.0f;
  } else if (x != m_lastPosX) {
    sign = x < m_lastPosX ? 1.0f : -1.0f;
  } else {
    // Standing still keeps the present side here, while TurnOnStandstill gives -1.
    sign = flyer.LocalScale().x < 0 ? -1.0f : 1.0f;
  }
  flyer.SetLocalScale({sign * b.x, b.y});
  m_lastPosX = x;
}

void FlyerPath::FaceToward(Object& flyer, float directionX) const {
  // Drops the base sign: for a base x of -0.5, a negative direction gives 0.5, and zero or more
  // gives -0.5.
  const float x = std::abs(m_baseScale.x);
  flyer.SetLocalScale({directionX < 0 ? x : -x, m_baseScale.y});
}
