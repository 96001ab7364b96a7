#pragma once

#include <optional>

#include "engine/anim/skeleton_box_follower.h"
#include "engine/anim/skeleton_ghost.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/layers.h"
#include "game/bosses/boss_shock_wave.h"
#include "game/bosses/object_boss.h"
#include "game/bosses/object_boss_summon_monster.h"

/// The fourth boss: a heavy brawler that leaps onto the spot the hero stood on (a marker warns of it), raises dust
/// along the floor where it lands, runs in and punches. Angry, it punches twice, and a hero out of reach gets a
/// standing jump and volleys of lobbed shells. A full power meter calls a wave of monsters and an untouchable dash
/// along the arena and back.
///
/// The art faces left at a positive x scale. Most of the cycle is driven by its clips ending (`OnAnimComplete`);
/// the waits are routines of the attack loop, so a restart ends all of them together.
class ObjectBoss4 : public ObjectBoss {
 public:
  enum class State { Idle, Jump, Run, Attack, Stun, Wait, Angry };

  static constexpr std::string_view ANIM_JUMP_STEP_1 = "at2_jump1";
  static constexpr std::string_view ANIM_JUMP_STEP_2 = "at2_jump2";
  static constexpr std::string_view ANIM_JUMP_STEP_3 = "at2_jump3";
  static constexpr std::string_view ANIM_SPOT_JUMP = "at1_jump_full_view";
  static constexpr std::string_view ANIM_HIT = "hit_mix";
  static constexpr std::string_view ANIM_RUN = "run";
  static constexpr std::string_view ANIM_ATTACK_PUNCH = "at_punch2";
  static constexpr std::string_view ANIM_READY_ATTACK = "ready_attack";

  ObjectBoss4() { killingHit.tweens = true; }
  void Describe(Fields& f) override;

  void Dead() override;
  void OnResetSavePoint(std::optional<Vec2> position) override;
  void OnFinish(bool isFinish) override;
  /// The fist touched `other`: hurts the hero unless the boss is dead.
  void OnHandTouch(const Collider& other) {
    if (!isDead()) TouchPlayer(other);
  }
  /// The power meter's step of a hit: adds `damage` and shows the bar.
  void UpdatePowerAngry(int damage);

  State state() const { return m_state; }
  bool m_isStop() const { return isDead() || m_state == State::Wait; }
  /// Angry: at or below its anger ratio.
  bool m_isStateTransition() const { return remainHp() <= m_angryHpRatio; }
  bool m_isPower() const { return m_powerSummon > 0 && m_powerSummon <= m_hurtDamage; }
  /// The hero is farther off than an angry boss will leap.
  bool m_hasShoot() const;
  float m_hurtDamage = 0;

 protected:
  void OnUpdate() override;
  void Init() override;
  Routine StartBoss() override;
  /// Its power phase takes no hits.
  bool Untouchable() const override { return m_state == State::Angry; }
  void Flinch() override;
  void OnHitTaken(int taken) override { UpdatePowerAngry(taken); }

 private:
  static constexpr float kStartWait = 1;          // seconds, twice: before the bones are found and after
  static constexpr float kLeapWait = 0.5f;        // seconds standing before a leap
  static constexpr float kFaceDeadZone = 0.2f;    // units on the hero's right where it keeps its facing
  static constexpr float kWarningAbove = 4;       // units over the landing point
  static constexpr float kWarningLife = 1.8f;     // seconds
  static constexpr float kJumpHeight = 8;         // units
  static constexpr float kJumpClipSpeed = 0.7f;   // the leap's clip plays slower...
  static constexpr float kJumpTimeFactor = 1.7f;  // ...and the leap lasts this many times its length
  static constexpr float kPunchReach = 2;         // units: closer than this it punches without running
  static constexpr float kRunStopShort = 2;       // units short of the hero
  static constexpr float kAngryPunchSpeed = 1.5f;
  static constexpr int kAngryPunches = 2;
  static constexpr float kFirstShells = 0.3f;  // seconds after the volley starts
  static constexpr float kSecondShells = 0.9f;
  static constexpr float kShellGap = 0.2f;      // seconds between the left and the right mortar
  static constexpr float kShellAimAbove = 2;    // units over the hero's feet
  static constexpr float kVolleyRest = 1;       // seconds between volleys
  static constexpr float kDashRise = 3;         // units: the dash runs at chest height
  static constexpr float kDashReach = 16;       // units the dash looks for a wall
  static constexpr float kDashFallback = 10;    // units it runs when it finds none
  static constexpr float kDashSeconds = 1.95f;  // each way
  static constexpr float kAngrySeconds = 4;
  static constexpr int kPathResolution = 10;
  static constexpr float kDeadShake = 0.7f;  // of the "dead" clip

  void OnTriggerEnter(Collider& other) override;
  void OnAnimComplete(TrackEntry& entry);

  Routine WaitingJump();
  void Warning();
  void Jump();
  void OnJumpComplete();
  void RunToPlayer();
  void Punch();
  void PunchComplete();
  void SpotJump();
  void Shoot();
  Routine IWaitShoot(float duration);
  void FireShell(Vec2 from);
  Routine IAttackShootComplete();
  void AngrySummonMonster();
  void MovePower(std::vector<Vec2> path, float direction, float duration);
  Routine IImmportAngry(float duration);
  /// What follows a volley or a dash: more volleys when angry and far, else a leap.
  void NextAttack();
  void HitComplete();
  void OnDead();
  /// Left when the hero is on its left (the way the art faces), right otherwise.
  void FaceToward(float direction);
  float Facing() const;
  Vec2 BoneWorld(const SkeletonBone& bone) const;
  /// Ends the fight's motion where it stands: the loop's steps, the leap and the run, a dash cut short.
  void Halt();

  float m_angryHpRatio = 0.5f;
  float m_powerSummon = 0;
  float m_speed = 3;
  int m_damageBullet = 10;
  float m_rangeAttackAngry = 8;
  LayerMask m_groundLayer;
  Ref<BoxCollider> m_collider;
  Ref<Object> m_body;
  Ref<SkeletonBoxFollower> m_boundingBoxHand;
  Ref<Object> m_trailLeft;
  Ref<Object> m_trailRight;
  Ref<Object> m_objectWarning;
  Ref<Object> m_bulletSample;
  Ref<SkeletonGhost> m_skeletonGhost;
  Ref<ObjectBossSummonMonster> m_summonMonster;

  State m_state = State::Idle;
  Ref<Object> m_warning;
  Vec2 m_targetPos;
  SkeletonBone m_boneFireLeft;
  SkeletonBone m_boneFireRight;
  int m_countPunch = 0;
  Tween m_runTweener;
  /// The power phase runs (its dash, its afterimage), whatever the state says after a stop.
  bool m_powerPhase = false;
};
