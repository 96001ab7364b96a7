#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/physics/rigidbody.h"
#include "engine/scene/layers.h"
#include "game/bosses/boss6/boss6_bombs.h"
#include "game/bosses/boss6/boss6_heat.h"
#include "game/bosses/boss6/boss6_laser.h"
#include "game/bosses/boss_moves.h"
#include "game/bosses/shock_rows.h"
#include "game/challenge/bosses/object_boss_challenge.h"

/// The sixth arena boss, a walker that turns into a flyer: it flies wall to wall to wall dropping bursts of bombs,
/// lands and is stunned. Below its angry ratio it overheats: its clips take their "_overheated" looks, its flights
/// go to one wall only and faster, and each landing brings rows of blasts and three laser shots before the stun.
/// Its body shoves the hero back on contact, in every state. It turns by its skeleton's x scale (positive: right).
class ObjectBossChallenge6 : public ObjectBossChallenge, public BossBombOwner {
 public:
  enum class State { Idle, Stun, Fly, Fire, Dead };

  static constexpr std::string_view EVENT_ATTACK = "attack";
  static constexpr std::string_view ANIM_HIT_MIX = "hit_mix";
  static constexpr float kBreakOffReach = 3.1f;  // units ahead: an angry boss drops out of a calm flight
  static constexpr float kFaceDeadZone = 1;
  static constexpr float kGroundReach = 0.1f;
  static constexpr float kKnockBack = 3000;
  static constexpr float kLandingLead = 0.3f;  // seconds before the end of the landing clip when ground is awaited
  static constexpr float kTransformWait = 1;
  static constexpr float kAimWait = 0.5f;
  static constexpr float kShotRest = 1;  // seconds between laser shots
  static constexpr float kLoudHearing = 50;

  void Describe(Fields& f) override;

  void Dead() override;
  void OnFinish(bool isFinish) override;
  void OnResetSavePoint(std::optional<Vec2> position) override;
  void OnBoomCollisionEnter(Object& bomb, const Collider& other) override {
    m_bombs.Burst(bomb, other, m_trails.sound);
  }
  /// A blast of the rows touched `other`.
  void OnTrailTriggerEnter(Collider* other) { m_trails.Touch(other, bossDamage); }
  /// The collider back on its feet: its offset half its height.
  void ResetCollider();

  State state() const { return m_state; }
  bool IsAngry() const { return remainHp() <= m_angryHpRatio; }
  const std::string& AnimExtend() const { return m_heat.extend; }

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void Init() override;
  Routine StartBoss() override;
  void OnAnimComplete(TrackEntry& entry) override;
  void OnHitTaken(int taken) override;

 private:
  void OnCollisionEnter(const Collision& collision) override;
  void OnFireEvent(TrackEntry& entry, const RigEvent& event);
  Routine IFly();
  void Land();
  Routine IFire();
  Routine IShot(std::string_view clip);
  Routine IStun();
  void SetFlying(bool flying);
  /// Stops the flight and the cycle's steps, with the body standing and dynamic again.
  void Halt();
  float Facing() const { return m_laser.Facing(); }
  std::string Extended(std::string_view clip) const { return m_heat.Look(clip); }

  float m_timeMoveNormal = 10;
  float m_timeMoveAngry = 5;
  float m_timeStun = 2;
  float m_flyY = 5;
  float m_angryHpRatio = 0.3f;
  Ref<Rigidbody> m_rigidbody;
  Ref<Collider> m_collider;
  LayerMask m_groundLayer;
  Boss6Bombs m_bombs;
  Boss6Laser m_laser;
  ShockRows m_trails{.hearing = kBlastHearing};
  std::string m_audioLaser;

  State m_state = State::Idle;
  bool m_grounded = false;
  bool m_turnRight = false;
  Vec2 m_lastPos;
  Boss6Heat m_heat;
  /// The calm flight under way still looks for a wall to break off at.
  bool m_breakOffCheck = false;
};
