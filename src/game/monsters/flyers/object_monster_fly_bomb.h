#pragma once

#include <functional>

#include "engine/physics/circle_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/combat/object_base.h"
#include "game/monsters/flyers/flyer_path.h"

class ObjectMonsterFlyBombExplosion;

/// A flying bomb of the vehicle modes. It hangs where it was put until the player comes into its sight, homes in on
/// them (on the motorbike, on a point ahead of the rider), and when they touch it, its fuse burns ("hit") and it
/// blows itself up, hurting the player once if they are caught in the blast. It obeys the vehicle hubs.
class ObjectMonsterFlyBomb : public ObjectBase {
 public:
  static constexpr std::string_view ANIM_HIT = "hit";
  static constexpr std::string_view ANIM_DEAD = "dead";
  static constexpr std::string_view ANIM_FLY = "fly";
  static constexpr int MAX_VOLUME = 100;

  void Describe(Fields& f) override;

  void Dead() override;
  /// Homes in on `target` (an object with the player's character or the rider), unless it never does.
  void Follow(Object& target, std::function<void()> onRestart);
  /// Lights the fuse.
  void ActiveSuicideBombing() { Run(ISuicideBombing()); }
  Routine ISuicideBombing();
  void OnKillMonster();
  void OnStopMonster();
  void AdjustRangeFollow();
  void AdjustRangeBomb();
  bool IsStopped() const { return m_stop; }

  int m_healthReduce = 20;
  bool m_ignoreFlip = false;
  bool m_isFollowPlayer = false;
  float m_rangeBomb = 0;
  float m_rangeFollow = 0;
  float m_speedFollowPlayer = 2.5f;  // units a second

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  static constexpr Vec2 kAimPlayer{0, 1};      // units from the player's feet
  static constexpr Vec2 kAimRider{4, 1};       // units ahead of and above the rider
  static constexpr float kBlastLinger = 0.5f;  // seconds the flyer outlives its blast's start

  void OnStart() override;
  Routine IFollowPlayer(Ref<Object> target, std::function<void()> onRestart);
  Routine IFollowRider(Ref<Object> target, std::function<void()> onRestart);
  void StopItems();

  Ref<CircleCollider> m_colliderRangeFollow;
  Ref<CircleCollider> m_colliderRangeBomb;
  float m_scaleEffectDead = 1;
  Ref<Object> m_body;
  Ref<Object> m_effectDead;
  Ref<Rigidbody> m_rigidbody;
  Ref<ObjectMonsterFlyBombExplosion> m_bombExplosion;
  float m_baseSpeed = 0;
  bool m_stop = false;
  FlyerPath m_flight;  // for the facing only: it has no path
};

/// On the flying bomb's sight circle: the first live player or rider inside it is homed in on; the sight sleeps
/// until that target has died.
class ObjectMonsterFlyBombRange : public Component {
 public:
  void Describe(Fields& f) override { f.Required("m_monster", m_monster); }
  bool DetectMoto(Collider& other);
  bool DetectHelicopter(Collider& other);

 private:
  void OnCreate() override;
  void OnTriggerEnter(Collider& other) override;
  void Restart() const;

  Ref<ObjectMonsterFlyBomb> m_monster;
  Ref<Collider> m_collider;
};

/// On the flying bomb's detonation circle: the player touching it lights the fuse, once a life.
class ObjectMonsterFlyBombBody : public Component {
 public:
  void Describe(Fields& f) override { f.Required("m_monster", m_monster); }

 private:
  void OnStart() override { m_isVision = false; }
  void OnTriggerEnter(Collider& other) override { Touch(other); }
  void OnTriggerStay(Collider& other) override { Touch(other); }
  void Touch(const Collider& other);

  Ref<ObjectMonsterFlyBomb> m_monster;
  bool m_isVision = false;
};

/// The flying bomb's blast: shown for half a second, it hurts the player caught in it once.
class ObjectMonsterFlyBombExplosion : public Component {
 public:
  void Describe(Fields& f) override { f.Required("m_effectExplosion", m_effectExplosion); }
  void Init(int damage);

 private:
  static constexpr float kBlastHearing = 200;
  static constexpr float kLife = 0.5f;  // seconds
  static constexpr float kPictureScale = 2;

  void OnTriggerEnter(Collider& other) override;

  Ref<Object> m_effectExplosion;
  bool m_isBomb = false;
  int m_damage = 0;
};
