#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/component.h"

/// The gun monsters' round: it flies along its own right-pointing axis for as long as it meets nothing, and is spent
/// on the hero (who loses its damage), on solid ground, walls, boxes and player bullets. Other things it passes.
class ObjectMonsterShootBullet : public Component {
 public:
  void Describe(Fields& f) override { f.Required("m_spine", m_spine).Required("m_effect", m_effect); }

  /// Arms a round just placed at its muzzle and turns it along `direction`.
  void Init(int damage, Vec2 direction, float speed);
  /// Spends it: hidden, its burst shown, gone two thirds of a second later.
  void StartDestroy();
  bool IsActive() const { return m_active; }

 protected:
  /// Units at which its firing and spending are heard.
  virtual float Hearing() const { return kHearing; }

  bool m_active = false;

 private:
  static constexpr float kHearing = 10;
  static constexpr float kBurstTime = 2.0f / 3;  // seconds

  void OnUpdate() override;
  void OnTriggerEnter(Collider& other) override;
  Routine IStartExplosion();

  Ref<Object> m_spine;  // the look, hidden once spent
  Ref<Object> m_effect;
  int m_damage = 0;
  float m_speed = 0;
};

/// The turrets' round: heard farther, and removed at once, silently, when the helicopter mode clears the shots.
class ObjectMonsterShooterBullet : public ObjectMonsterShootBullet {
 public:
  void OnKillBullet();

 protected:
  float Hearing() const override { return kFarHearing; }

 private:
  static constexpr float kFarHearing = 100;

  void OnStart() override;
};
