#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/core/records.h"
#include "game/player/player_bullet.h"

/// A shot in a cut scene: it flies its range and bursts, and hurts nobody. It passes a hidden passage while the
/// player is inside it, as the player's own shots do.
class BulletDummy : public Component {
 public:
  void Describe(Fields& f) override { f("sounds", sounds); }

  void Init(Vec2 direction, float range, Object* bullet, Object* effect, const WeaponInfo& weapon);
  void Collide();
  const PlayerBullet::BulletSound* GetSound() const { return PlayerBullet::SoundOf(sounds); }

  std::vector<PlayerBullet::BulletSound> sounds;

 private:
  static constexpr float kEffectLife = 0.4f;  // seconds
  static constexpr float kSoundFar = 10;

  void OnTriggerEnter(Collider& other) override;
  void OnDestroy() override { m_move.Kill(); }

  float m_explodeAoe = 0;
  float m_effectSize = 1;
  Ref<Object> m_effect;
  Tween m_move;
};
