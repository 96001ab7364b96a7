#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "game/bosses/object_boss.h"
#include "game/bosses/object_boss_summon_monster.h"

/// The puncher: it stays in place and attacks the whole arena. A horizontal punch, a roar and a ground punch whose
/// fist bursts from the floor under the hero. Below its threshold (or with a full meter) it doubles each punch and
/// follows with two volleys of homing rockets. With its meter full it cannot be hurt, its ground punches send a
/// shock wave of bursting dust along the floor, and it ends the phase by summoning a wave of monsters.
///
/// Drawn facing left at x scale 1; its rig carries "attack" events in "attack_2" (the wave), "attack_3" (the
/// summon) and "attack_4" (a rocket from each launcher), and the launcher bones "bone_fire_attack_4_L" and
/// "bone_fire_attack_4_R".
class ObjectBoss2 : public ObjectBoss {
 public:
  enum class State { Idle, Attack, Fire, Stun, Dead };

  static constexpr std::string_view ANIM_ATTACK_1 = "attack_1";
  static constexpr std::string_view ANIM_ATTACK_2 = "attack_2";
  static constexpr std::string_view ANIM_ATTACK_3 = "attack_3";
  static constexpr std::string_view ANIM_ATTACK_ROCKET = "attack_4";

  ObjectBoss2() { killingHit.routines = false; }
  void Describe(Fields& f) override;
  void Dead() override;
  void OnResetSavePoint(std::optional<Vec2> position) override;
  void OnFinish(bool isFinish) override;
  bool IsStopped() const override { return isStop(); }

  bool isStop() const { return isDead() || m_state == State::Dead; }
  bool m_isStateTransition() const { return remainHp() <= m_angryHpRatio; }
  bool m_isAngry() const { return m_hurtDamage >= m_powerAngry; }
  /// Punches come in twos: below the threshold or with the meter full.
  bool doubling() const { return m_isStateTransition() || m_isAngry(); }
  State state() const { return m_state; }
  bool readyPower() const { return m_readyPower; }
  float groundY() const { return m_groundY; }
  /// The fists out now.
  const std::vector<Ref<Object>>& fists() const { return m_bullet; }

  /// A puff of the shock wave touched `other`.
  void OnTrailTriggerEnter(const Collider& other);
  void ActiveGhost(bool active) { SetGhost(m_skeletonGhost.Get(), active); }
  void UpdateColorGhost(Color color);
  void UpdateCountPunchHorizontal(int value) { m_countPunchHorizontal += value; }
  void UpdateCountPunchDown(int value) { m_countPunchDown += value; }

  float m_bulletSpeed = 8;
  float m_angryHpRatio = 0.5f;
  float m_powerAngry = 100;
  int m_trailDamage = 5;
  int m_maxQuantityDust = 6;

 protected:
  void OnUpdate() override;
  void Init() override;
  Routine StartBoss() override;
  /// Its power phase takes no hits.
  bool Untouchable() const override { return m_readyPower; }
  void Flinch() override;
  void OnHitTaken(int taken) override;

 private:
  static constexpr float kStartWait = 2;
  static constexpr float kFistDelay = 0.8f;   // seconds from the ground punch to the fist
  static constexpr float kFistLinger = 0.5f;  // seconds the fist stays after sinking back
  static constexpr float kFastPunch = 1.5f;   // clip speed of punches in the special phase
  static constexpr float kRocketAim = 0.5f;
  static constexpr float kPuffBurst = 0.1f;  // seconds a puff can hurt
  static constexpr float kPuffGap = 0.1f;
  static constexpr float kPuffHide = 0.5f;  // seconds between a puff coming out and its hiding, one by one
  static constexpr float kTrailLinger = 1;
  static constexpr float kPuffSpacing = 1;    // units
  static constexpr float kPuffOffset = 0.5f;  // units from the trail point to the first puff
  static constexpr float kExplodeHearing = 20;
  static constexpr float kDeadShake = 0.5f;
  static constexpr int kPair = 2;

  void PunchHorizontal();
  void PunchDown();
  void Summon();
  void Rocket();
  void CreateDust();
  void HideTrail();
  void ClearFists();
  Routine WaitingPlayerGround();
  Routine WaitingPunchDown();
  Routine EffectPunchDown();
  Routine FireRocket();
  Routine IShowTrail();
  Routine IHideTrail();
  void OnAnimComplete(TrackEntry& entry);
  void OnFireEvent(TrackEntry& entry, const RigEvent& event);
  void OnEffectTrail(TrackEntry& entry, const RigEvent& event);
  void OnSummonMonster(TrackEntry& entry, const RigEvent& event);
  void OnCompleteSummon(TrackEntry& entry);
  void OnTriggerEnter(Collider& other) override;
  float PlayClip(std::string_view clip, bool loop, float speed = 1);
  std::vector<Object*> Puffs() const;

  Ref<Collider> m_collider;
  Ref<Object> m_hand;
  Ref<Object> m_body;
  Ref<Object> m_bulletRocket;
  Ref<Object> m_trail;
  Ref<Object> m_dust;
  Ref<ObjectBossSummonMonster> m_summonMonster;
  Ref<SkeletonGhost> m_skeletonGhost;
  AudioClipPtr m_audioExplode;
  Color m_colorAttack;
  Color m_colorAngry;

  State m_state = State::Idle;
  int m_countRocket = 0;
  int m_countRocketAngry = 0;
  int m_countPunchHorizontal = 0;
  int m_countPunchDown = 0;
  float m_hurtDamage = 0;
  float m_groundY = 0;
  bool m_readyPower = false;
  SkeletonBone m_aimFireAttackLeft;
  SkeletonBone m_aimFireAttackRight;
  std::vector<Ref<Object>> m_bullet;
};

/// A hitbox of the second boss, such as its fist: the hero touching it is hurt while the boss lives.
class ObjectBoss2Child : public Component {
 public:
  void Describe(Fields& f) override { f.Optional("m_boss", m_boss); }
  void SetBoss(ObjectBoss2& boss) { m_boss = &boss; }

 private:
  void OnTriggerEnter(Collider& other) override;

  Ref<ObjectBoss2> m_boss;
};

/// A puff of the second boss's shock wave: it hands what touches it to the boss it belongs to, and plays its look
/// again each time it bursts.
class ObjectBoss2Dust : public Component {
 public:
  static constexpr std::string_view kBurstClip = "burst";

  void Describe(Fields& f) override { f.Required("m_spine", m_spine); }

 private:
  void OnEnable() override {
    if (m_spine->GetSkeleton()) m_spine->SetAnimation(0, kBurstClip, false);
  }
  void OnTriggerEnter(Collider& other) override;

  Ref<SkeletonAnimation> m_spine;
};
