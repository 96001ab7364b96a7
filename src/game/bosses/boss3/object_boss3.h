#pragma once

#include <deque>

#include "engine/scene/layers.h"
#include "game/bosses/boss3/boss3_hero_places.h"
#include "game/bosses/object_boss.h"
#include "game/bosses/object_boss_summon_monster.h"

/// The ground-spike caster: it never moves or turns. It strikes the ground and spikes burst from the floor where
/// the hero stood about a second before, one at a time or in rows; angry, it also calls rockets down from the sky.
/// After each series it stands stunned, the hero's window. With its meter full it summons a wave and casts a longer
/// row, untouchable meanwhile.
///
/// Its rig's strikes land 2.5 s into "attack_1", "attack_2" and "attack_3"; "attack_5" carries the rocket calls
/// ("attack" events, a rocket every second one) and "attack_4" the summon ("attack").
class ObjectBoss3 : public ObjectBoss {
 public:
  enum class State { Idle, Attack, Stun, Dead, Angry };

  static constexpr std::string_view ANIM_ATTACK_1 = "attack_1";
  static constexpr std::string_view ANIM_ATTACK_2 = "attack_2";
  static constexpr std::string_view ANIM_ATTACK_3 = "attack_3";
  static constexpr std::string_view ANIM_ATTACK_4 = "attack_4";
  static constexpr std::string_view ANIM_ATTACK_5 = "attack_5";
  static constexpr float M_DISTANCE_RAYCAST = 1000;
  /// Seconds into a strike's animation at which it hits the ground.
  static constexpr float kImpact = 2.5f;

  ObjectBoss3() { killingHit.routines = false; }
  void Describe(Fields& f) override;
  void Dead() override;
  void OnResetSavePoint(std::optional<Vec2> position) override;
  void OnFinish(bool isFinish) override;
  bool IsStopped() const override { return dead(); }

  bool dead() const { return m_state == State::Dead; }
  bool m_isStateTransition() const { return remainHp() <= m_angryHpRatio; }
  bool meterFull() const { return m_hurtDamage >= m_powerAngry; }
  State state() const { return m_state; }
  const std::deque<Boss3HeroPlaces::Place>& playerPositions() const { return m_playerPos.All(); }
  void ActiveGhost(bool active) { SetGhost(m_skeletonGhost.Get(), active); }
  /// Where spikes aim: the oldest grounded place kept, or the hero's present place when none is kept yet.
  Vec2 OldestPlace() const;
  /// Where sky rockets aim: the latest grounded place, or the hero's present place.
  Vec2 LatestPlace() const;

  float m_angryHpRatio = 0.5f;
  float m_powerAngry = 100;
  int m_maxFlowerBullet = 3;
  int m_maxFlowerBulletAngry = 5;
  float m_timeWaitAttackBullet = 0.5f;
  int m_damageRocket = 5;

 protected:
  void OnUpdate() override;
  void Init() override;
  Routine StartBoss() override;
  /// Stopped for good, or in its power phase: it takes no hits.
  bool Untouchable() const override { return dead() || m_state == State::Angry; }
  void Flinch() override;
  void OnHitTaken(int taken) override;

 private:
  static constexpr float kStartWait = 2;
  static constexpr float kSpikeDelay = 0.1f;  // seconds from the impact to the spike
  static constexpr float kRocketHeight = 20;  // units above the aimed place
  static constexpr float kNoseDown = -90;
  static constexpr float kDeadShake = 0.5f;
  static constexpr float kRayLift = 0.1f;  // units above the start point of a row's wall probe

  /// What a row of spikes needs, copied so that it may outlive the boss.
  struct Row {
    Ref<ObjectBoss3> boss;
    Ref<Object> hand;
    Ref<Object> parent;
    LayerMask ground;
    Vec2 start;
    Vec2 hero;
    float spacing = 1;
    float wait = 0.5f;
    int count = 0;
  };

  Routine IAttackFlower();
  Routine IAttackComboFlowerAndRocket();
  Routine IAttackAngry();
  Routine StartStun();
  /// Plays `clip`, waits to its impact, strikes the ground and runs `impact`, then waits out the clip. False when
  /// the boss was stopped on the way.
  Routine Strike(std::string_view clip, int rowCount);
  void GroundHit();
  void NextSeries();
  Routine EffectAttack();
  void StartRow(int count);
  static Routine IEffectFlower(Row row);
  static void PlaceSpike(const Row& row, Vec2 at);
  void OnAttackRocket(TrackEntry& entry, const RigEvent& event);
  void OnSummonMonster(TrackEntry& entry, const RigEvent& event);
  void OnAnimComplete(TrackEntry& entry);
  void OnTriggerEnter(Collider& other) override;
  float PlayClip(std::string_view clip, bool loop);

  LayerMask m_groundLayer;
  Ref<Collider> m_collider;
  Ref<Object> m_body;
  Ref<Object> m_hand;
  Ref<Object> m_rocket;
  Ref<ObjectBossSummonMonster> m_summonMonster;
  Ref<SkeletonGhost> m_skeletonGhost;

  State m_state = State::Idle;
  Vec2 m_sizeFlower = kOne;
  int m_countRocket = 0;
  float m_hurtDamage = 0;
  Boss3HeroPlaces m_playerPos;
};

/// A spike of the third boss: it bursts out three frames after it is made, hurts while its collider is on, then
/// closes and is gone.
class ObjectBoss3Bullet : public Component {
 public:
  static constexpr std::string_view ANIM_ATTACK = "attack";
  static constexpr std::string_view ANIM_DESTROY = "close";
  static constexpr int kDelayFrames = 3;

  void Describe(Fields& f) override {
    f.Optional("m_boss", m_boss).Required("m_spine", m_spine).Required("m_boxCollider", m_boxCollider);
  }
  void SetBoss(ObjectBoss3* boss) { m_boss = boss; }

 private:
  void OnStart() override { Run(IDelayInit()); }
  void OnTriggerEnter(Collider& other) override;
  Routine IDelayInit();
  void OnComplete(TrackEntry& entry);

  Ref<ObjectBoss3> m_boss;
  Ref<SkeletonAnimation> m_spine;
  Ref<Collider> m_boxCollider;
};

/// A hitbox of the third boss: the hero touching it is hurt while the boss fights.
class ObjectBoss3Child : public Component {
 public:
  void Describe(Fields& f) override { f.Optional("m_boss", m_boss); }

 private:
  void OnTriggerEnter(Collider& other) override;

  Ref<ObjectBoss3> m_boss;
};
