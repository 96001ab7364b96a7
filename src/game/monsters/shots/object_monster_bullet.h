#pragma once

#include <string>

#include "engine/physics/collider.h"
#include "engine/scene/component.h"

/// A straight shot that flies a fixed distance along its aim and bursts on the first thing it overlaps; only the
/// player loses health to it. The object needs a trigger collider on the "enemy-shot" layer.
class ObjectMonsterBullet : public Component {
 public:
  /// How far a shot flies before it is gone, in units.
  static constexpr float kReach = 100;

  void Describe(Fields& f) override { f.Required("m_effect", m_effect)("m_audio", m_audio); }

  /// Arms the shot where it stands and sends it along `direction` at `speed` units a second (positive).
  void Init(int damage, Vec2 direction, float speed);
  bool IsActive() const { return m_active; }

 private:
  static constexpr float kEffectLife = 0.5f;  // seconds
  static constexpr float kHearing = 10;       // units

  void OnTriggerEnter(Collider& other) override;
  void OnDestroy() override;

  Ref<Object> m_effect;
  std::string m_audio;
  int m_damage = 0;
  bool m_active = false;
};
