#pragma once

#include <functional>
#include <vector>

#include "engine/physics/circle_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/combat/object_base.h"
#include "game/monsters/flyers/flyer_path.h"

/// A biting flyer: it patrols its path until the player comes into its sight, then leaves the path to hover beside
/// and above them and bites in a loop while they stay within reach. When the player dies it goes back to its path.
class ObjectMonsterFly2 : public ObjectBase {
 public:
  static constexpr std::string_view ANIM_ATTACK = "attack";
  static constexpr std::string_view ANIM_FLY = "fly";

  void Describe(Fields& f) override;

  void Dead() override;
  void DOSlowSpeed() override;
  void DoResumeSpeed() override;

  /// Starts the chase of `player` (an object with the player's character), unless this flyer never chases.
  /// `onRestart` runs when the player has died and the flyer is back on its path.
  void Follow(Object& player, std::function<void()> onRestart);
  void OnAttackTriggerEnter(Collider* other);
  void OnAttackTriggerExit(Collider* other);
  void AdjustRange();
  const std::vector<Vec2>& GetPath() const { return m_path; }
  void UpdatePath(Vec2 value, int index) { m_path.at(static_cast<std::size_t>(index)) = value; }
  int healthReduce() const { return m_healthReduce; }
  const FlyerPath& path() const { return m_flight; }

  std::vector<Vec2> m_path;
  float m_moveTime = 4;
  int m_healthReduce = 20;
  bool m_ignoreFlip = false;
  bool m_isFollowPlayer = false;
  float m_range = 0;
  float m_speedFollowPlayer = 2.5f;  // units a second
  bool m_attack = false;
  bool m_stopMove = false;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void OnUpdate() override;

 private:
  static constexpr float kHitSlowdown = 0.5f;
  static constexpr float kBiteDelay = 0.05f;  // seconds between entering reach and the bite
  static constexpr Vec2 kHover{1, 2};         // units beside and above the player

  void OnEnable() override;
  void OnStart() override;
  Routine IFollow(Ref<Object> target, std::function<void()> onRestart);
  Routine Attack(float duration);
  Routine IWaitCompleted(float duration);
  void OnEventAttack(TrackEntry& entry, const RigEvent& event);

  Ref<CircleCollider> m_colliderRange;
  float m_scaleEffectDead = 1;
  Ref<Object> m_body;
  Ref<Object> m_effectDead;
  Ref<Rigidbody> m_rigidbody;
  Ref<Object> m_dropCoinMonster;
  Ref<Object> m_rangeFollow;
  float m_baseSpeed = 0;
  FlyerPath m_flight;
  RoutineHandle m_routineAttack;
};

/// On the biting flyer's body: touching it hurts the player.
class ObjectMonsterFly2Body : public Component {
 public:
  void Describe(Fields& f) override { f.Required("_monster", _monster); }

 private:
  void OnTriggerEnter(Collider& other) override;

  Ref<ObjectMonsterFly2> _monster;
};

/// On the biting flyer's sight circle: a live player entering it starts the chase; the sight sleeps until the
/// player has died.
class ObjectMonsterFly2Range : public Component {
 public:
  void Describe(Fields& f) override { f.Required("_monster", _monster); }

 private:
  void OnCreate() override;
  void OnTriggerEnter(Collider& other) override;

  Ref<ObjectMonsterFly2> _monster;
  Ref<Collider> m_collider;
};
