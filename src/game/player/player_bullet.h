#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "game/core/records.h"

/// One shot of a volley: flies straight for the weapon's range, hurts what it meets, passes through some enemies,
/// breaks doors and explodes. Carries a circle trigger and the tag "player-bullet".
class PlayerBullet : public Component {
 public:
  struct BulletSound {
    int gunId = 0;
    AudioClipPtr fire;
    AudioClipPtr impact;
    void Describe(Fields& f) { f("gunId", gunId)("fire", fire)("impact", impact); }
  };

  void Describe(Fields& f) override { f("sounds", sounds); }

  /// Arms and launches it: `bullet` is the weapon's look, `effect` its hit effect.
  void Init(Vec2 direction, Object* bullet, Object* effect, const WeaponInfo& info);
  /// The sounds of the weapon the user chose (or tries).
  const BulletSound* GetSound() const { return SoundOf(sounds); }
  /// The sounds in `list` of the weapon the user chose (or tries); null when it has none.
  static const BulletSound* SoundOf(const std::vector<BulletSound>& list);
  /// Dresses `shot` in a clone of the weapon's `look` at its centre: the shot's circle takes the look's size, as a
  /// trigger where `trigger`, and the look's own circle is switched off.
  static void Dress(Component& shot, Object& look, bool trigger);
  /// The bullet's end: the hit effect where it stands, and the bullet gone.
  void Collide();

  std::vector<BulletSound> sounds;

 private:
  static constexpr float kSoundFar = 10;
  static constexpr float kEffectLife = 0.4f;  // seconds
  static constexpr float kHelicopterReach = 2;
  static constexpr float kMotoReach = 1.5f;

  void OnTriggerEnter(Collider& other) override;

  int m_damage = 0;
  int m_passThrough = 0;
  float m_explodeAoe = 0;
  float m_effectSize = 1;
  Ref<Object> m_effect;
  int m_throughCounter = 0;
  bool m_done = false;
};

/// The hit effect of a shot: hurts, once, every enemy that enters its circle while it lasts.
class PlayerBulletExplosion : public Component {
 public:
  void Describe(Fields& f) override { f("m_damage", m_damage)("m_aoe", m_aoe); }
  void Init(float aoe, int damage);

 private:
  void OnTriggerEnter(Collider& other) override;

  int m_damage = 0;
  float m_aoe = 0;
};

/// Is near zero with the tolerance that the weapons' table needs.
bool IsNearZero(float value);
