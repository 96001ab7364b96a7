#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/skeleton_ghost.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/layers.h"
#include "game/bosses/boss5/boss5_guns.h"
#include "game/bosses/object_boss.h"
#include "game/bosses/object_boss_summon_monster.h"
#include "game/bosses/shock_rows.h"

/// The fifth boss: a heavy mech with two arm guns. Its ordinary cycle is a gun sweep (both guns fire while their
/// aim runs along the arena's floor, walls and ceiling) and then a drop jump: out of view, a second and a half over
/// the hero behind a marker and an alarm, then down with blasts along the ground. Angry, it summons, runs to its
/// jump point, sweeps the floor from the raised spot and drops onto the hero. A full meter brings a rain of rockets.
/// Its body knocks the hero back.
///
/// The art faces right at a positive x scale. Every step of the fight runs in the attack loop; a stop or a restart
/// waits for a drop jump, a platform jump or a rocket rain to end, and then ends the loop at once.
class ObjectBoss5 : public ObjectBoss {
 public:
  enum class State { Idle, Stun, Jump, Fire, Dead, Summon, Move, JumpAir, Angry };
  enum class Direction { Left = -1, Right = 1 };

  static constexpr float M_SPEED_ATTACK = 10;  // units a second the aim points run
  static constexpr float M_DISTANCE_FIRE = 3;  // units in front of the boss where a sweep starts
  static constexpr std::string_view ANIM_READY_ATTACK = "ready_attack";
  static constexpr std::string_view ANIM_AIM_SHOT_LOOP = "aim_shot_loop";
  static constexpr std::string_view ANIM_AIM_SHOT_END = "aim_shot_end";
  static constexpr std::string_view ANIM_AT1_JUMP1 = "at1_jump1";
  static constexpr std::string_view ANIM_AT1_JUMP2 = "at1_jump2";
  static constexpr std::string_view ANIM_AT1_JUMP3 = "at1_jump3";
  static constexpr std::string_view ANIM_AT1_JUMP4 = "at1_jump4";
  static constexpr std::string_view ANIM_AT1_JUMP5 = "at1_jump5";
  static constexpr std::string_view ANIM_AT1_JUMP6 = "at1_jump6";
  static constexpr std::string_view ANIM_SPOT_JUMP = "at1_jump_full_view";
  static constexpr std::string_view ANIM_HIT_MIX = "hit_mix";
  static constexpr std::string_view ANIM_RUN = "run";
  static constexpr std::string_view EVENT_BEGIN = "begin";

  void Describe(Fields& f) override;

  void Dead() override;
  void OnResetSavePoint(std::optional<Vec2> position) override;
  void OnFinish(bool isFinish) override;
  /// A shock-wave piece touched `other`.
  void OnTrailTriggerEnter(Collider* other) { m_trails.Touch(other, bossDamage); }

  /// The sweep's route from `startPos`: along the arena's outline found by rays (floor, wall, ceiling, wall), its
  /// first point `updatePos`, cut at `distance`; `del` shifts one end for the gun's offset.
  std::vector<Vec2> GetPathFire(Vec2 startPos, Vec2 updatePos, float distance, Direction direction, float del) const;
  /// The length of the line through `path` and on to `endPoint`.
  static float GetDistance(const std::vector<Vec2>& path, Vec2 endPoint);

  State state() const { return m_state; }
  bool m_isStateTransition() const { return remainHp() <= m_angryHpRatio; }
  float m_hurtDamage = 0;
  Direction m_direction = static_cast<Direction>(0);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void Init() override;
  void OnAnimStartEvent(TrackEntry& entry, const RigEvent& event) override;
  Routine StartBoss() override;
  /// The rocket rain takes no hits.
  bool Untouchable() const override { return m_state == State::Angry; }
  void OnHitTaken(int taken) override;

 private:
  static constexpr float kStartWait = 2;            // seconds of idle before the first attack
  static constexpr float kJumpWait = 1;             // seconds before a drop jump...
  static constexpr float kDropOnPlayerWait = 0.5f;  // ...and before the one onto the hero
  static constexpr float kHangSeconds = 1.5f;       // the boss follows the hero this long...
  static constexpr float kHoldSeconds = 1;          // ...and stays put this long before it falls
  static constexpr float kWarningAbove = 4;         // units over the ground below
  static constexpr float kFaceDeadZone = 1;         // units on the hero's right where it keeps its facing
  static constexpr float kGroundReach = 0.1f;       // units below the collider
  static constexpr float kIgnoreRadius = 500;       // units
  static constexpr float kJumpPointShort = 3;       // units short of the jump point where the run ends
  static constexpr float kPlatformJumpHeight = 1;
  static constexpr float kLandingLead = 0.25f;  // seconds before the platform landing when the hang clip starts
  static constexpr float kRocketStartWait = 1;
  static constexpr float kRocketHeight = 20;  // units over the target
  static constexpr float kRocketTurn = -90;   // degrees: nose down
  static constexpr float kKnockBack = 3000;
  static constexpr float kDeadShake = 0.75f;  // of the "dead" clip
  static constexpr float kJumpHearing = 20;
  static constexpr float kPlatformJumpHearing = 30;
  static constexpr float kLandingHearing = 50;
  static constexpr float kMuzzleAhead = 2.5f;  // units along the aim
  static constexpr float kRayReach = 1000;
  static constexpr float kRayOffset = 0.1f;
  static constexpr float kFloorSweepFallback = 20;

  void OnCollisionEnter(const Collision& collision) override;
  void OnAnimComplete(TrackEntry& entry);

  /// A stop or restart is waiting: the next attack gives way to it (and true is returned).
  bool Yield();
  /// What follows a gun sweep (`afterSweep`) or a drop jump.
  void Decide(bool afterSweep);
  Routine IJump(float wait, bool ontoPlayer);
  void SpotJump();
  void MoveToJump();
  Routine IJumpToAir();
  void AngryAttack();
  Routine IWaitRocket();
  Routine IFireWithTime();
  Routine IFireAir(float lastY);
  /// Moves an aim point along `path` in `seconds`, turning its gun after it.
  void SweepAim(const Ref<Object>& target, const SkeletonBone& bone, std::vector<Vec2> path, float seconds);
  void AimTarget(const SkeletonBone& bone, Vec2 aimTargetPos) const;
  Routine IWaitFinish(std::function<void()> action);
  /// Waits for a drop jump, a platform jump or a rocket rain to end, then runs `action`; it replaces any stop or
  /// restart still waiting.
  void AfterMotion(std::function<void()> action);
  /// Ends the loop and whatever it moved: the run, an afterimage, a hanging body, ignored colliders.
  void Halt();
  bool TestGround() const;
  float Sign() const { return object().LocalScale().x >= 0 ? 1.0f : -1.0f; }
  void Face(float direction);
  void IngoreAllObjects();
  void RemoveAllObjects();

  float m_angryHpRatio = 0.5f;
  float m_powerAngry = 0;
  float m_timeShoot = 2;
  int m_bulletRocketDamage = 1;
  float m_forceJump = 50;
  float m_speedMove = 8;
  float m_timeWaitRocket = 1;
  int m_maxRocketAngry = 3;
  Ref<Rigidbody> m_rigidbody;
  Ref<Collider> m_collider;
  Ref<Object> m_bulletRocket;
  Ref<Object> m_pointJump;
  Ref<Object> m_warning;
  Boss5Guns m_guns{kMuzzleAhead};
  ShockRows m_trails;
  LayerMask m_groundLayer;
  LayerMask m_ignoreLayer;
  Ref<ObjectBossSummonMonster> m_summonMonster;
  Ref<SkeletonGhost> m_skeletonGhost;
  std::vector<Ref<Collider>> m_ignoreObjects;

  State m_state = State::Idle;
  bool m_grounded = false;
  Ref<Object> m_soundWarning;
  Tween m_runTween;
  RoutineHandle m_pendingFinish;
};
