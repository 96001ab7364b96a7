#pragma once

#include <vector>

#include "engine/scene/component.h"

/// The patrol that every path flyer shares: from the first point of its path to the last and back, at a constant
/// speed, for good; and the rule that turns the flyer toward where it is going.
class FlyerPath {
 public:
  /// Which way a flyer faces while it does not move sideways.
  enum class Facing {
    TurnOnStandstill,  // the right-facing pose
    KeepOnStandstill,  // whatever it faced last
  };

  /// Length of the path in x and y: 0 for fewer than two points.
  static float Length(const std::vector<Vec2>& path);

  /// Takes the flyer's present scale and x as the facing reference. Call it at creation.
  void Remember(const Object& flyer);
  /// Puts the flyer on the first point and starts the patrol, `seconds` for one pass. The patrol of an earlier
  /// start is killed first, so a flyer enabled again never runs two. Nothing without points.
  void Start(Component& owner, const std::vector<Vec2>& path, float seconds);
  /// Turns the flyer after its motion since the last call; nothing while the patrol is missing or held.
  void Face(Object& flyer, Facing rule);
  /// The facing toward `direction` that a chase uses: a positive x scale faces left.
  void FaceToward(Object& flyer, float directionX) const;

  void Pause() const { m_tween.Pause(); }
  void Resume() const { m_tween.Play(); }
  void SetTimeScale(float scale) {
    m_timeScale = scale;
    m_tween.SetTimeScale(scale);
  }
  void Kill();
  bool Exists() const { return m_tween.IsAlive(); }
  const Tween& tween() const { return m_tween; }
  Vec2 baseScale() const { return m_baseScale; }

 private:
  static constexpr float kHeld = 0.01f;  // a time scale below this counts as stopped

  Tween m_tween;
  Vec2 m_baseScale{1, 1};
  float m_lastPosX = 0;
  float m_timeScale = 1;
};
