/*
 * Runs the boss as a chain of routines, in which each step starts the next with RunLoop. StartBoss
 * waits and picks an attack by health; a gun volley or two rocket volleys lead to a jump, and the
 * landing picks again. A full meter sends the chain through IGrowl instead, at a landing or after
 * the second rocket volley. Shots leave on the clips' "attack" events, not on timers. The attack
 * and jump steps check isStop() after their waits and start nothing more once it is true.
 */
#include "game/bosses/boss1/object_boss1.h"

#include <cmath>

#include "engine/anim/ease.h"
#include "engine/scene/templates.h"
#include "game/bosses/boss1/object_boss1_bullet_shoot.h"
#include "game/bosses/boss_homing_rocket.h"
#include "game/bosses/object_bullet_parabol.h"
#include "game/core/game_constant.h"
#include "game/core/game_utils.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/main_model.h"
#include "game/core/sound_manager.h"

REGISTER_COMPONENT(ObjectBoss1);

namespace {
constexpr std::string_view kEventAttack = "attack";

}  // namespace

void ObjectBoss1::Describe(Fields& f) {
  ObjectBoss::Describe(f);
  f("m_angryHpRatio", m_angryHpRatio)("m_bulletSpeed", m_bulletSpeed)("m_power", m_power)(
      "m_damageBulletParabol", m_damageBulletParabol)("m_showDead", m_showDead)
      .Required("m_collider", m_collider)
      .Required("m_body", m_body)
      .Required("m_trailLeft", m_trailLeft)
      .Required("m_trailRight", m_trailRight)
      .Required("m_bulletShoot", m_bulletShoot)
      .Required("m_bulletRocket", m_bulletRocket)
      .Required("m_bulletParabol", m_bulletParabol)
      .Required("m_skeletonGhost", m_skeletonGhost)("m_audioGrowl", m_audioGrowl);
}

void ObjectBoss1::OnUpdate() {
  ObjectBoss::OnUpdate();
  if (isDead() || !player) return;
  // With the boss at 5 and the hero at 4.9, 5 is not above 5.1, so it faces right.
  const float facing = Position().x > player.Position().x + kFaceMargin ? m_baseScale.x : -m_baseScale.x;
  object().SetLocalScale({facing, m_baseScale.y});
}

void ObjectBoss1::Init() {
  spine->Tracks().onComplete.Subscribe(this, &ObjectBoss1::OnAnimComplete);
  m_boneFireShootLeft = spine->FindBone("bone_fire_attack2_L");
  m_boneFireShootRight = spine->FindBone("bone_fire_attack2_R");
  m_boneRocketLeft = spine->FindBone("skill1_bulet");
  m_boneRocketRight = spine->FindBone("skill1_bulet2");
}

// Returns the clip's length, which callers use as their wait; with no track entry that is 0.
float ObjectBoss1::PlayClip(std::string_view clip, bool loop, int track) {
  Ref<TrackEntry> entry = spine->SetAnimation(track, clip, loop);
  return entry ? entry->EndTime() : 0;
}

Routine ObjectBoss1::StartBoss() {
  m_state = State::Idle;
  PlayClip(animIdle, true);
  m_countShoot = 0;
  m_countRocket = 0;
  // A round cut short leaves its count behind, and a leftover 1 would cost the next angry round a
  // volley.
  m_countRocketAngry = 0;
  co_await Seconds(kStartWait);
  UpdateStateBoss();
}

void ObjectBoss1::UpdateStateBoss() { RunLoop(m_isAngry() ? FireRocket() : FireShoot()); }

// Leaves the state at Idle, so a caller sets its own state after this returns true.
bool ObjectBoss1::BeginAttack() {
  if (isStop()) return false;
  m_state = State::Idle;
  PlayClip(animIdle, true);
  ShowStun(false);
  return true;
}

Routine ObjectBoss1::FireShoot() {
  if (!BeginAttack()) co_return;
  m_state = State::Fire;
  co_await Seconds(PlayOnceHearing(ANIM_ATTACK_SHOOT, &ObjectBoss1::OnFireEvent));
  if (!isStop()) RunLoop(WaitingJump());
}

Routine ObjectBoss1::FireRocket() {
  if (!BeginAttack()) co_return;
  m_state = State::Fire;
  co_await Seconds(PlayOnceHearing(ANIM_ATTACK_ROCKET, &ObjectBoss1::OnFireEvent));
  ++m_countRocketAngry;
  if (isStop()) co_return;
  // The first volley makes the count 1 and runs this again; the second makes it 2, which clears it
  // and moves on.
  if (m_countRocketAngry < kRocketVolleys) {
    RunLoop(FireRocket());
    co_return;
  }
  m_countRocketAngry = 0;
  RunLoop(m_isPower() ? IGrowl() : WaitingJump());
}

void ObjectBoss1::OnFireEvent(TrackEntry& /*entry*/, const RigEvent& event) {
  if (event.name != kEventAttack) return;
  if (m_isAngry()) {
    Rocket();
    ++m_countRocket;
  } else {
    Shoot();
    ++m_countShoot;
  }
}

// A bone that was not found gives the boss's own position instead.
Vec2 ObjectBoss1::BoneAt(const SkeletonBone& bone) const { return bone ? bone.WorldPosition() : Position(); }

void ObjectBoss1::Shoot() {
  // The count rises after the shot, so shots 0 and 2 leave from the left gun and shot 1 from the
  // right.
  const Vec2 muzzle = BoneAt(m_countShoot % 2 == 1 ? m_boneFireShootRight : m_boneFireShootLeft);
  Object& shot = Instantiate(*m_bulletShoot, object().Parent());
  shot.SetActive(true);
  if (auto* bullet = shot.Get<ObjectBoss1BulletShoot>()) {
    bullet->Init(bossDamage, m_bulletSpeed, ObjectBoss1BulletShoot::kHorizontal, muzzle, spine->object(), true);
  }
}

void ObjectBoss1::Rocket() {
  const Vec2 muzzle = BoneAt(m_countRocket % 2 == 1 ? m_boneRocketRight : m_boneRocketLeft);
  BossHomingRocket::Launch(*m_bulletRocket, *this, muzzle, player.Position() + Vec2{0, kRocketAim}, m_bulletSpeed);
}

Routine ObjectBoss1::WaitingJump() {
  if (!BeginAttack()) co_return;
  co_await Seconds(kJumpWait);
  if (isStop()) co_return;
  m_state = State::Jump;
  SoundManager::PlaySound3D(GameConstant::AUDIO_BOSS_JUMP, kJumpHearing, false, Position());
  PlayClip(ANIM_JUMP, false);
  float dx = player.Position().x - Position().x;
  // Cuts the leap to the reach but keeps its side: a hero 8 units to the left gives -5, one 3
  // units to the right stays 3.
  if (std::abs(dx) > kJumpReach) dx = std::copysign(kJumpReach, dx);
  // The leap ends at floor height, m_baseY. The routine finishes here, and the tween's end carries
  // the chain on through OnJumpComplete.
  Animate().Jump({Position().x + dx, m_baseY}, kJumpHeight, 1, kJumpSeconds).SetEase(Ease::Linear).OnComplete([this] {
    OnJumpComplete();
  });
  GameController::ShakeCamera();
}

void ObjectBoss1::OnJumpComplete() {
  // The boss may have been stopped while it was in the air.
  if (isStop()) return;
  SoundManager::PlaySound3D(GameConstant::AUDIO_BOSS_LANDING, kLandHearing, false, Position());
  for (const Ref<Object>& trail : {m_trailLeft, m_trailRight}) trail->SetActive(true);
  GameController::ShakeCamera();
  if (m_isPower()) {
    RunLoop(IGrowl());
  } else {
    UpdateStateBoss();
  }
}

Routine ObjectBoss1::IGrowl() {
  ActiveGhost(true);
  // Set before the first wait, so hits are refused from here until EndPowerPhase.
  m_readyPower = true;
  m_state = State::Idle;
  if (m_audioGrowl) SoundManager::PlaySound3D(m_audioGrowl, kGrowlHearing, false, Position());
  co_await Seconds(PlayClip(ANIM_JUMP, false));
  m_state = State::Fire;
  co_await Seconds(PlayOnceHearing(ANIM_ATTACK_SHOOT, &ObjectBoss1::OnFireEvent));
  co_await Seconds(PlayOnceHearing(ANIM_ATTACK_PARABOL, &ObjectBoss1::OnEventParabol));
  EndPowerPhase();
  UpdateStateBoss();
}

void ObjectBoss1::EndPowerPhase() {
  ActiveGhost(false);
  GameController::UpdateProgressBossPower(0);
  // Left full, the meter would keep m_isPower() true and the next landing would growl again.
  m_hurtDamage = 0;
  m_countShoot = 0;
  m_readyPower = false;
}

void ObjectBoss1::OnEventParabol(TrackEntry& /*entry*/, const RigEvent& event) {
  if (event.name == kEventAttack) ShootBulletParabol();
}

void ObjectBoss1::ShootBulletParabol() {
  const Vec2 muzzle = BoneAt(m_countShoot % 2 == 1 ? m_boneFireShootRight : m_boneFireShootLeft);
  Object& shell = Instantiate(*m_bulletParabol, object().Parent(), muzzle);
  shell.SetActive(true);
  const Vec2 target = player.Position() + Vec2{0, kShellAim};
  const int direction = player.Position().x - Position().x >= 0 ? 1 : -1;
  if (auto* parabol = shell.Get<ObjectBulletParabol>()) parabol->Init(target, m_damageBulletParabol, direction);
}

void ObjectBoss1::Flinch() {
  // The hit plays on track 1, over the body's clip on track 0; a jump is left undisturbed.
  if (m_state != State::Jump) spine->SetAnimation(1, kHit, false);
}

void ObjectBoss1::OnHitTaken(int taken) {
  if (m_power <= 0) return;
  // With m_power at 200, two hits of 120 bring the meter to 240 and m_isPower() to true. The growl
  // still waits for the next landing or the end of the rocket volleys.
  m_hurtDamage += static_cast<float>(taken);
  GameController::UpdateProgressBossPower(BossMeter::Ratio(m_hurtDamage, m_power));
}

void ObjectBoss1::OnTriggerEnter(Collider& other) { TouchPlayer(other); }

void ObjectBoss1::OnAnimComplete(TrackEntry& entry) {
  if (entry.Name() == kHit) {
    // The hit lets go of the bones it moved, so the idle under it shows again.
    spine->SetEmptyAnimation(1, 0.1f);
    // Restarting idle during an attack would cut off the clip whose events fire the shots.
    if (!isDead() && m_state == State::Idle) PlayClip(animIdle, true);
  } else if (entry.Name() == kDead) {
    GameController::ActiveMagnet();
    object().Destroy();
  }
}

void ObjectBoss1::CreateEffectDead() {
  if (m_showDead) ObjectBoss::CreateEffectDead();
}

void ObjectBoss1::Dead() {
  GameController::HideUIBoss();
  GameController::UpdatePoint(MainModel::remainPoint, {}, 0);
  ExecuteDeath();
  CreateEffectDead();
  m_collider->SetEnabled(false);
  m_body->SetActive(false);
  GameController::ActiveCoin(true);
  if (!m_showDead) return;
  RoutineHelper::NewRoutine(IShakeCamera());
  RoutineHelper::NewRoutine(SlowMotion());
  SoundManager::PlaySound(GameConstant::AUDIO_BOSS_DEAD, false);
  // Clears the hit track with no blend, so a flinch does not lie over the "dead" clip.
  spine->SetEmptyAnimation(1, 0);
  // PlayClip starts the clip and gives its length in one go: a clip of 2 seconds shakes for 1.8.
  Run(IShakeDead(kDeadShake * PlayClip(kDead, false)));
}

void ObjectBoss1::OnFinish(bool /*isFinish*/) {
  // Wait makes isStop() true, which halts the attack and jump steps; StartBoss sets Idle again.
  if (!isDead()) m_state = State::Wait;
}

void ObjectBoss1::OnResetSavePoint(std::optional<Vec2> /*position*/) {
  // A boss that has died stays dead: its "dead" animation ends its object.
  if (isDead()) return;
  // One loop only: whatever step or jump was under way when the hero fell ends here, on the floor.
  StopLoop();
  Ground(m_baseY);
  // The loop just stopped may have been in IGrowl, whose own EndPowerPhase is then not reached;
  // without this the boss would stay untouchable.
  if (m_readyPower) EndPowerPhase();
  RunLoop(StartBoss());
}
