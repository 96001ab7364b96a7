#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/skeleton_ghost.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/layers.h"
#include "game/bosses/boss6/boss6_bombs.h"
#include "game/bosses/boss6/boss6_heat.h"
#include "game/bosses/boss6/boss6_laser.h"
#include "game/bosses/boss_moves.h"
#include "game/bosses/object_boss.h"
#include "game/bosses/object_boss_summon_monster.h"
#include "game/bosses/shock_rows.h"

/// The sixth boss: a walker that unfolds rotors and flies. It flies high across the arena and back dropping bombs
/// in bursts, lands and calls a wave of acid monsters, and takes off again. Angry, it overheats: short flights to
/// one side, each landing followed by blasts along the floor and three laser shots. A full meter, after the flight
/// it fills in, brings the mega attack: an untouchable charge at the hero, three quick lasers and a wave of acid
/// shooters. Its body knocks the hero back.
///
/// It turns by the sign of its skeleton's x scale (positive faces right), not by its object's.
class ObjectBoss6 : public ObjectBoss, public BossBombOwner {
 public:
  enum class State { Idle, Stun, Fly, Fire, Summon, Mega, Dead };

  void Describe(Fields& f) override;

  void Dead() override;
  Routine IHurt() override;
  void OnResetSavePoint(std::optional<Vec2> position) override;
  void OnFinish(bool isFinish) override;

  /// A bomb of this boss touched something.
  void OnBoomCollisionEnter(Object& bomb, const Collider& other) override {
    m_bombs.Burst(bomb, other, m_trails.sound);
  }
  /// A shock-wave piece touched `other`.
  void OnTrailTriggerEnter(Collider* other) { m_trails.Touch(other, bossDamage); }
  /// Sets the collider's offset to half its height: standing on its feet.
  void ResetCollider();
  void UpdatePowerAngry();
  void Angry() { m_isMegaAngry = true; }
  void SummonAcid();
  void SummonAcidShoot();

  State state() const { return m_state; }
  bool IsAngry() const { return remainHp() <= m_angryHpRatio; }
  bool IsMegaAngry() const { return m_isMegaAngry; }
  const std::string& AnimExtend() const { return m_heat.extend; }
  float m_hurtDamage = 0;

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void Init() override;
  Routine StartBoss() override;
  /// Its mega attack's charge is untouchable.
  bool Untouchable() const override { return m_ghosting->IsOn(); }
  void OnHitTaken(int taken) override;

 private:
  static constexpr float kStartWait = 2;
  static constexpr float kBreakOffReach = 3.1f;  // units ahead: an angry boss breaks a calm flight off at a wall
  static constexpr float kFaceDeadZone = 1;      // units on the hero's right
  static constexpr float kGroundReach = 0.1f;
  static constexpr float kKnockBack = 3000;
  static constexpr float kDeadShake = 0.65f;  // of the "dead" clip
  static constexpr float kLandingHearing = 50;
  static constexpr float kSpawnHearing = 50;
  static constexpr float kSpawnShootHearing = 100;
  static constexpr float kStompHearing = 30;
  static constexpr float kLaserHearing = 500;
  static constexpr float kLandingLead = 0.3f;  // seconds before the end of "tranf_2" when the ground is awaited
  static constexpr float kTransformWait = 1;
  static constexpr float kAimWait = 0.5f;
  static constexpr float kShotRest = 1;         // seconds between laser shots...
  static constexpr float kMegaShotRest = 0.2f;  // ...and in the mega attack
  static constexpr float kMegaSideOff = 2;      // units off the side point where the mega attack comes down
  static constexpr float kMegaMoveSeconds = 1;

  void OnPhysicsStep() override;
  void OnCollisionEnter(const Collision& collision) override;

  Routine IFly();
  Routine ISpawnAcid();
  // The ground attacks.
  Routine IFire();
  Routine IMoveToPlayer(Vec2 leftPoint, Vec2 rightPoint);
  Routine ISpawnAcidShoot();
  Routine Shot(std::string_view name);
  void OnFireEvent(TrackEntry& entry, const RigEvent& event);
  /// Down from the air: the landing clip, until the feet are on the ground.
  Routine ILand();
  /// Overheating the first time, the landing's thump and the blasts along the floor.
  Routine IBlast();
  /// Aims, and fires left, right and both, `rest` seconds apart.
  Routine ILasers(float rest);

  /// Plays `clip` once on track 0 and, when it completes with the boss alive, `then`.
  float PlayThen(std::string_view clip, std::function<void()> then);
  void LoopIdle() { Loop(m_heat.Look("idle")); }
  float Facing() const { return m_laser.Facing(); }
  bool TestGround() const;
  void SetFlying(bool flying);
  /// Ends the loop's steps and the flight, with the body back on its feet and dynamic.
  void Halt();

  float m_timeMoveNormal = 10;
  float m_timeMoveAngry = 5;
  float m_flyY = 5;
  float m_angryHpRatio = 0.3f;
  float m_powerSummon = 0;
  float m_megaChaseDistance = 3;
  float m_chaseSpeed = 10;
  Ref<Rigidbody> m_rigidbody;
  Ref<Collider> m_collider;
  LayerMask m_groundLayer;
  Boss6Bombs m_bombs;
  Boss6Laser m_laser;
  ShockRows m_trails;
  Ref<SkeletonGhost> m_ghosting;
  Ref<ObjectBossSummonMonster> m_acidSpawner;
  Ref<ObjectBossSummonMonster> m_acidShootSpawner;
  std::string m_audioLaser;
  std::string m_audioSpawn;
  std::vector<std::string> m_audioShoots;
  std::string m_audioStomp;

  State m_state = State::Idle;
  bool m_grounded = false;
  bool m_turnRight = false;
  Vec2 m_lastPos;
  Boss6Heat m_heat;
  bool m_isMegaAngry = false;
  bool m_chasing = false;
  int m_chaseDirection = 0;
  int m_countFireLaser = 0;
  /// The calm flight under way still checks for a wall to break off at.
  bool m_breakOffCheck = false;
};
