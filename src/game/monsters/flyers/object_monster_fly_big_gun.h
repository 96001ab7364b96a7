#pragma once

#include <functional>
#include <vector>

#include "engine/physics/circle_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/combat/object_base.h"
#include "game/monsters/flyers/flyer_path.h"
#include "game/monsters/flyers/flyer_shoot_loop.h"

/// What the two gun flyers of the vehicle modes share: they patrol their path, shoot in rounds, give chase for good
/// once the player has been in their sight, and obey the helicopter's and the motorbike's hubs: the kill event
/// ends them almost silently and without items, the stop event leaves them patrolling, harmless.
class GunFlyer : public ObjectBase {
 public:
  static constexpr std::string_view ANIM_ATTACK = "attack";
  static constexpr std::string_view ANIM_FLY = "fly";
  static constexpr std::string_view ANIM_DEAD = "dead";
  static constexpr int MAX_VOLUME = 100;

  void Describe(Fields& f) override;

  void Dead() override;
  void Follow(Object& player, std::function<void()> onRestart);
  void OnKillMonster();
  void OnStopMonster();
  void UpdateSpeed(bool active) { m_baseSpeed = active ? m_speedFollowPlayer : m_speedFly; }
  void AdjustRange();
  const std::vector<Vec2>& GetPath() const { return m_path; }
  void UpdatePath(Vec2 value, int index) { m_path.at(static_cast<std::size_t>(index)) = value; }
  int HealthReduce() const { return m_healthReduce; }
  bool IsStopped() const { return m_stop; }
  const FlyerPath& path() const { return m_flight; }

  int m_healthReduce = 0;
  std::vector<Vec2> m_path;
  float m_bulletSpeed = 5;
  int m_bulletDamage = 5;
  float m_timeShoot = 2;
  bool m_ignoreFlip = false;
  int m_direction = 0;
  bool m_isFollowPlayer = false;
  float m_range = 0;
  float m_speedFollowPlayer = 7;  // units a second, the player out of sight
  float m_speedFly = 6;           // units a second, the player in sight
  /// The present chase speed.
  float m_baseSpeed = 0;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void OnUpdate() override;
  /// Seconds for one pass along the path.
  virtual float PassTime() const = 0;
  /// Whether a due shot is held back.
  virtual bool HoldsFire() const { return isDead(); }
  /// The part hidden at death, if this kind hides one.
  virtual Object* HiddenBody() const { return nullptr; }

 private:
  static constexpr int kStartFrames = 2;
  static constexpr Vec2 kAim{0, 1};  // units above the player's feet

  void OnStart() override;
  void OnEnable() override;
  Routine IDelayStart();
  Routine IFollow(Ref<Object> target, std::function<void()> onRestart);
  void Shoot();
  void StopItems();

  Ref<CircleCollider> m_colliderRange;
  float m_scaleEffectDead = 1;
  Ref<Object> m_effectDead;
  Ref<Object> m_bullet;
  Ref<Rigidbody> m_rigidbody;
  bool m_stop = false;
  bool m_subscribed = false;
  FlyerPath m_flight;
  FlyerShootLoop m_shootLoop{*this, [this] { return isDead() || m_stop; }, [this] { Shoot(); }};
};

/// The big gun: its pass is timed by its speed along the path, and its body is hidden when it dies.
class ObjectMonsterFlyBigGun : public GunFlyer {
 public:
  void Describe(Fields& f) override;

  float m_moveSpeed = 4;  // units a second along the path
  float m_distance() const { return FlyerPath::Length(m_path); }
  float m_moveTime() const { return m_distance() / m_moveSpeed; }

 protected:
  float PassTime() const override { return m_moveTime(); }
  Object* HiddenBody() const override { return m_body.Get(); }

 private:
  Ref<Object> m_body;
};

/// The fun flyer: a pass takes `m_moveTime` whatever the path's length; it holds fire once stopped.
class ObjectMonsterFlyFun : public GunFlyer {
 public:
  void Describe(Fields& f) override;

  float m_moveTime = 4;

 protected:
  float PassTime() const override { return m_moveTime; }
  bool HoldsFire() const override { return isDead() || IsStopped(); }
};

/// On a gun flyer's body: touching it costs the player the owner's contact damage.
class GunFlyerBody : public Component {
 public:
  void Describe(Fields& f) override { f.Required("m_monster", m_monster); }

 private:
  void OnTriggerEnter(Collider& other) override;

  Ref<GunFlyer> m_monster;
};

/// On a gun flyer's sight circle: the first live player inside starts the chase; afterwards it only sets the chase
/// speed, slower while the player is inside the circle.
class GunFlyerRange : public Component {
 public:
  void Describe(Fields& f) override { f.Required("m_monster", m_monster); }

  bool m_isInRange = true;
  bool m_following = false;

 private:
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  Ref<GunFlyer> m_monster;
};

class ObjectMonsterFlyBigGunBody : public GunFlyerBody {};
class ObjectMonsterFlyFunBody : public GunFlyerBody {};
class ObjectMonsterFlyBigGunRange : public GunFlyerRange {};
class ObjectMonsterFlyFunRange : public GunFlyerRange {};
