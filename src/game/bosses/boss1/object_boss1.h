#pragma once

#include "engine/audio/audio_clip.h"
#include "game/bosses/object_boss.h"

/// The jumping gunner: it fires gun volleys from its two arm guns, leaps at the hero and lands with a shock wave
/// on each side. Angry (health at or below `m_angryHpRatio`) it fires two volleys of homing rockets a jump instead.
/// With its power meter full it growls, cannot be hurt, and fires a gun volley and a volley of shells.
///
/// Drawn facing left at a positive x scale. Its rig carries "attack" events in "attack_1", "attack_2" and
/// "attack_2_parapol" (one shot each) and the muzzle bones "bone_fire_attack2_L", "bone_fire_attack2_R",
/// "skill1_bulet" and "skill1_bulet2".
class ObjectBoss1 : public ObjectBoss {
 public:
  enum class State { Idle, Fire, Jump, Wait };

  static constexpr std::string_view ANIM_ATTACK_ROCKET = "attack_1";
  static constexpr std::string_view ANIM_ATTACK_SHOOT = "attack_2";
  static constexpr std::string_view ANIM_ATTACK_PARABOL = "attack_2_parapol";
  static constexpr std::string_view ANIM_JUMP = "attack_3_1";

  ObjectBoss1() { killingHit = {.routines = false, .tweens = true}; }
  void Describe(Fields& f) override;
  void Dead() override;
  void OnResetSavePoint(std::optional<Vec2> position) override;
  void OnFinish(bool isFinish) override;
  bool IsStopped() const override { return isStop(); }

  bool isStop() const { return isDead() || m_state == State::Wait; }
  bool m_isAngry() const { return remainHp() <= m_angryHpRatio; }
  bool m_isPower() const { return m_power > 0 && m_power <= m_hurtDamage; }
  State state() const { return m_state; }
  bool readyPower() const { return m_readyPower; }
  float meter() const { return m_hurtDamage; }
  void ActiveGhost(bool active) { SetGhost(m_skeletonGhost.Get(), active); }

  float m_angryHpRatio = 0.5f;
  float m_bulletSpeed = 5;
  float m_power = 0;
  int m_damageBulletParabol = 10;
  bool m_showDead = true;

 protected:
  void OnUpdate() override;
  void Init() override;
  Routine StartBoss() override;
  void CreateEffectDead() override;
  /// Its power phase takes no hits.
  bool Untouchable() const override { return m_readyPower; }
  void Flinch() override;
  void OnHitTaken(int taken) override;

 private:
  static constexpr float kStartWait = 2;    // seconds before the first attack
  static constexpr float kJumpWait = 0.5f;  // seconds of idle before a jump
  static constexpr float kJumpReach = 5;    // units at most, either way
  static constexpr float kJumpHeight = 10;
  static constexpr float kJumpSeconds = 1.5f;
  static constexpr float kFaceMargin = 0.2f;  // units the hero must be to its left before it faces left
  static constexpr float kJumpHearing = 20;
  static constexpr float kLandHearing = 50;
  static constexpr float kGrowlHearing = 200;
  static constexpr float kRocketAim = 0.5f;  // units above the hero's feet
  static constexpr float kShellAim = 2;
  static constexpr float kDeadShake = 0.9f;  // of the "dead" animation
  static constexpr int kRocketVolleys = 2;

  void UpdateStateBoss();
  /// The first step of every attack: false when the boss is stopped.
  bool BeginAttack();
  Routine FireShoot();
  Routine FireRocket();
  Routine WaitingJump();
  Routine IGrowl();
  void OnJumpComplete();
  void OnFireEvent(TrackEntry& entry, const RigEvent& event);
  void OnEventParabol(TrackEntry& entry, const RigEvent& event);
  void OnAnimComplete(TrackEntry& entry);
  void OnTriggerEnter(Collider& other) override;
  void Shoot();
  void Rocket();
  void ShootBulletParabol();
  void EndPowerPhase();
  Vec2 BoneAt(const SkeletonBone& bone) const;
  float PlayClip(std::string_view clip, bool loop, int track = 0);

  Ref<Collider> m_collider;
  Ref<Object> m_body;
  Ref<Object> m_trailLeft;
  Ref<Object> m_trailRight;
  Ref<Object> m_bulletShoot;
  Ref<Object> m_bulletRocket;
  Ref<Object> m_bulletParabol;
  Ref<SkeletonGhost> m_skeletonGhost;
  AudioClipPtr m_audioGrowl;

  int m_countShoot = 0;
  int m_countRocket = 0;
  int m_countRocketAngry = 0;
  State m_state = State::Idle;
  float m_hurtDamage = 0;
  bool m_readyPower = false;
  SkeletonBone m_boneFireShootRight;
  SkeletonBone m_boneFireShootLeft;
  SkeletonBone m_boneRocketRight;
  SkeletonBone m_boneRocketLeft;
};
