/*
 * Drives the fourth boss as a chain of steps in which the end of a clip, a tween or a timed wait
 * starts the next one. A leap passes through the three jump clips, a run and the punches, after
 * which `PunchComplete` picks the power dash, the standing jump with its volley, or another leap.
 * `m_state` is the shared gate: it decides when the boss may turn, flinch or take hits, and the
 * waiting routines test it through `m_isStop` when they resume. Hits only fill the power meter;
 * the fight reads it between attacks.
 */
#include "game/bosses/boss4/object_boss4.h"

#include <cmath>

#include "engine/physics/physics.h"
#include "engine/scene/templates.h"
#include "game/bosses/object_bullet_parabol.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/sound_manager.h"

REGISTER_COMPONENT(ObjectBoss4);

namespace {
constexpr float kJumpHearing = 1;
constexpr float kLandingHearing = 1;
}  // namespace

void ObjectBoss4::Describe(Fields& f) {
  ObjectBoss::Describe(f);
  f("m_angryHpRatio", m_angryHpRatio)("m_powerSummon", m_powerSummon)("m_speed", m_speed)(
      "m_damageBullet", m_damageBullet)("m_rangeAttackAngry", m_rangeAttackAngry)("m_groundLayer", m_groundLayer)
      .Required("m_collider", m_collider)
      .Required("m_body", m_body)
      .Required("m_boundingBoxHand", m_boundingBoxHand)
      .Required("m_trailLeft", m_trailLeft)
      .Required("m_trailRight", m_trailRight)
      .Required("m_objectWarning", m_objectWarning)
      .Required("m_bulletSample", m_bulletSample)
      .Required("m_skeletonGhost", m_skeletonGhost)
      .Required("m_summonMonster", m_summonMonster);
}

void ObjectBoss4::Init() {
  spine->Tracks().onComplete.Subscribe(this, &ObjectBoss4::OnAnimComplete);
  spine->object().SetActive(false);
}

bool ObjectBoss4::m_hasShoot() const { return std::abs(Position().x - player.Position().x) > m_rangeAttackAngry; }

// The dead zone lies on one side only. With the boss at x = 5, a hero at 4.7 gives 1 (left), but
// one at 4.9 gives -1, since 5 is not above 5.1.
float ObjectBoss4::Facing() const { return Position().x > player.Position().x + kFaceDeadZone ? 1.0f : -1.0f; }

// Scales from the absolute base width, so repeated turns never compound or flip the sign twice.
void ObjectBoss4::FaceToward(float direction) {
  object().SetLocalScale({std::abs(m_baseScale.x) * direction, m_baseScale.y});
}

void ObjectBoss4::OnUpdate() {
  ObjectBase::OnUpdate();
  if (isDead() || !player) return;
  // A run, a punch and the dash set their own facing at their start; turning here would swing the
  // boss round in the middle of them.
  if (m_state == State::Run || m_state == State::Attack || m_state == State::Stun || m_state == State::Angry) return;
  FaceToward(Facing());
}

Vec2 ObjectBoss4::BoneWorld(const SkeletonBone& bone) const { return bone ? bone.WorldPosition() : Position(); }

Routine ObjectBoss4::StartBoss() {
  m_state = State::Idle;
  spine->SetAnimation(0, animIdle, false);
  co_await Seconds(kStartWait);
  // The bones are looked up once and kept across restarts. A rig without them leaves the handles
  // empty, and `BoneWorld` then fires from the boss's own place.
  if (!m_boneFireLeft) m_boneFireLeft = spine->FindBone("fire_L");
  if (!m_boneFireRight) m_boneFireRight = spine->FindBone("fire_R");
  co_await Seconds(kStartWait);
  m_countPunch = 0;
  if (m_isStateTransition() && m_hasShoot()) {
    SpotJump();
  } else {
    RunLoop(WaitingJump());
  }
}

// Stop is tested again after the wait, because the boss may have died or the hero's end may have
// come meanwhile. From `ANIM_JUMP_STEP_1` on, clip ends carry the leap forward.
Routine ObjectBoss4::WaitingJump() {
  if (m_isStop()) co_return;
  m_state = State::Idle;
  Loop(animIdle);
  ShowStun(false);
  co_await Seconds(kLeapWait);
  if (m_isStop()) co_return;
  m_state = State::Jump;
  Warning();
  SoundManager::PlaySound3D(GameConstant::AUDIO_BOSS_JUMP, kJumpHearing, false, Position());
  PlayOnce(ANIM_JUMP_STEP_1);
}

void ObjectBoss4::Warning() {
  const float x = player.Position().x;
  // The landing point is fixed here, before the wind-up clip, so a hero who moves on is missed.
  // Its height is the boss's own base level, not the hero's, so a hero in mid-air does not lift
  // the landing.
  m_targetPos = {x, m_baseY};
  Object& warning = Instantiate(*m_objectWarning, object().Parent(), Vec2{x, m_baseY + kWarningAbove});
  warning.SetActive(true);
  warning.Destroy(kWarningLife);
  m_warning = &warning;
}

void ObjectBoss4::Jump() {
  if (isDead()) return;
  Ref<TrackEntry> leap = spine->SetAnimation(0, ANIM_JUMP_STEP_2, false);
  const float length = leap ? leap->EndTime() : 0;
  if (leap) leap->timeScale = kJumpClipSpeed;
  // The tween outlasts the slowed clip: a 1 s clip at 0.7 speed plays for about 1.43 s, while the
  // leap takes 1 * 1.7 = 1.7 s. Landing therefore hangs on the tween's end, and `OnAnimComplete`
  // has no branch for this clip.
  Animate().Jump(m_targetPos, kJumpHeight, 1, length * (kJumpClipSpeed + 1)).SetEase(Ease::Linear).OnComplete([this] {
    OnJumpComplete();
  });
  GameController::ShakeCamera();
}

void ObjectBoss4::OnJumpComplete() {
  if (isDead()) return;
  PlayOnce(ANIM_JUMP_STEP_3);
  m_trailLeft->SetActive(true);
  m_trailRight->SetActive(true);
  SoundManager::PlaySound3D(GameConstant::AUDIO_BOSS_LANDING, kLandingHearing, false, Position());
  GameController::ShakeCamera();
}

void ObjectBoss4::RunToPlayer() {
  if (isDead()) return;
  m_state = State::Run;
  const float px = player.Position().x;
  const float x = Position().x;
  // Below the punch reach, a target two units short of the hero would lie behind the boss, so it
  // punches on the spot.
  if (std::abs(px - x) < kPunchReach) {
    Punch();
    return;
  }
  Loop(ANIM_RUN);
  m_runTweener.Kill();
  const float target = px < x ? px + kRunStopShort : px - kRunStopShort;
  FaceToward(px < x ? 1.0f : -1.0f);
  // Duration follows distance to keep the speed constant. From x = 4 with the hero at 10 and speed
  // 3, the target is 8 and the run takes 4 / 3, about 1.33 s.
  m_runTweener =
      Animate().MoveX(target, std::abs(target - x) / m_speed).SetEase(Ease::Linear).OnComplete([this] { Punch(); });
}

void ObjectBoss4::Punch() {
  // The run's tween can end after `OnFinish` has set `Wait`, and must not start a punch then.
  if (isDead() || m_state == State::Wait) return;
  m_state = State::Attack;
  // Counted at the start of a punch, so when its clip ends the count already includes it: an angry
  // boss sees 1 < 2 and punches again, then 2 and goes on to `PunchComplete`.
  ++m_countPunch;
  m_boundingBoxHand->Switch(true);
  if (Ref<TrackEntry> punch = spine->SetAnimation(0, ANIM_ATTACK_PUNCH, false)) {
    punch->timeScale = m_isStateTransition() ? kAngryPunchSpeed : 1;
  }
}

void ObjectBoss4::PunchComplete() {
  m_boundingBoxHand->Switch(false);
  m_countPunch = 0;
  // A full meter comes first here, ahead of the choice between volley and leap.
  if (m_isPower()) {
    AngrySummonMonster();
  } else if (m_isStateTransition() && m_hasShoot()) {
    SpotJump();
  } else {
    RunLoop(WaitingJump());
  }
}

void ObjectBoss4::SpotJump() {
  m_state = State::Jump;
  PlayOnce(ANIM_SPOT_JUMP);
}

void ObjectBoss4::Shoot() {
  m_state = State::Attack;
  PlayOnce(ANIM_READY_ATTACK);
  // Both pairs are timed from the same moment, so shells leave at 0.3 s (left), 0.5 s (right), 0.9
  // s (left) and 1.1 s (right).
  RunLoop(IWaitShoot(kFirstShells));
  RunLoop(IWaitShoot(kSecondShells));
}

Routine ObjectBoss4::IWaitShoot(float duration) {
  co_await Seconds(duration);
  if (m_isStop()) co_return;
  FireShell(BoneWorld(m_boneFireLeft));
  co_await Seconds(kShellGap);
  if (m_isStop()) co_return;
  FireShell(BoneWorld(m_boneFireRight));
  co_await Seconds(kShellGap);
}

void ObjectBoss4::FireShell(Vec2 from) {
  Object& shell = Instantiate(*m_bulletSample, object().Parent(), from);
  shell.SetActive(true);
  // The hero's place is read per shell, so each of a volley's shells aims at where the hero is
  // when it leaves.
  const Vec2 hero = player.Position();
  if (auto* parabol = shell.Get<ObjectBulletParabol>()) {
    parabol->Init({hero.x, hero.y + kShellAimAbove}, m_damageBullet, hero.x - Position().x < 0 ? -1 : 1);
  }
}

Routine ObjectBoss4::IAttackShootComplete() {
  if (m_isStop()) co_return;
  m_state = State::Idle;
  m_countPunch = 0;
  Loop(animIdle);
  co_await Seconds(kVolleyRest);
  if (m_isStop()) co_return;
  // Unlike after a punch, distance is tested before the meter: while an angry boss has the hero
  // out of range it keeps firing, and a full meter waits. This repeat goes straight to `Shoot`,
  // without the standing jump.
  if (m_isStateTransition() && m_hasShoot()) {
    Shoot();
  } else if (m_isPower()) {
    AngrySummonMonster();
  } else {
    RunLoop(WaitingJump());
  }
}

void ObjectBoss4::AngrySummonMonster() {
  if (m_state == State::Angry) return;
  m_state = State::Angry;
  // Kept apart from `m_state`, which `OnFinish` can overwrite with `Wait` in mid-dash; `Halt`
  // still needs to know there is a dash to clean up.
  m_powerPhase = true;
  m_runTweener.Pause();
  SetGhost(m_skeletonGhost.Get(), true);
  m_summonMonster->ActiveMonster();
  Loop(ANIM_RUN);
  const float d = Facing();
  const Vec2 at = Position();
  const Vec2 raised{at.x, at.y + kDashRise};
  // `d` is 1 for a hero on the left, so the dash runs along -d. From x = 5 with d = 1 and no wall
  // within 16 units, it ends at x = -5.
  const RaycastHit hit = Physics::Raycast(raised, {-d, 0}, kDashReach, m_groundLayer);
  const Vec2 end = hit ? Vec2{hit.point.x, raised.y} : Vec2{at.x - kDashFallback * d, raised.y};
  MovePower({at, raised, end}, d, kDashSeconds);
  RunLoop(IImmportAngry(kAngrySeconds));
}

void ObjectBoss4::MovePower(std::vector<Vec2> path, float direction, float duration) {
  m_runTweener.Kill();
  FaceToward(direction);
  // The path starts where the boss stands, so following it from there walks all of it.
  path.erase(path.begin());
  // The finished tween has to stay alive, because its completion handler plays the same tween
  // backwards to bring the boss home.
  m_runTweener = Animate().FollowPath(std::move(path), duration).SetEase(Ease::Linear).KeepAlive();
  m_runTweener.OnComplete([this, direction] {
    FaceToward(-direction);
    m_runTweener.PlayBackwards();
  });
}

Routine ObjectBoss4::IImmportAngry(float duration) {
  // The 4 s wait covers the dash out and back, 1.95 + 1.95 = 3.9 s, so the next attack starts with
  // the boss back where it began.
  co_await Seconds(duration);
  m_powerPhase = false;
  GameController::UpdateProgressBossPower(0);
  m_hurtDamage = 0;
  m_countPunch = 0;
  SetGhost(m_skeletonGhost.Get(), false);
  NextAttack();
}

void ObjectBoss4::NextAttack() {
  if (m_isStateTransition() && m_hasShoot()) {
    SpotJump();
  } else {
    RunLoop(WaitingJump());
  }
}

void ObjectBoss4::OnAnimComplete(TrackEntry& entry) {
  const std::string_view name = entry.Name();
  if (name == ANIM_ATTACK_PUNCH) {
    if (m_isStateTransition() && m_countPunch < kAngryPunches) {
      Punch();
    } else {
      PunchComplete();
    }
  } else if (name == ANIM_READY_ATTACK) {
    RunLoop(IAttackShootComplete());
  } else if (name == ANIM_HIT) {
    // The flinch plays on track 1 over the main clip, so clearing that track leaves the attack on
    // track 0 and its end event undisturbed.
    spine->SetEmptyAnimation(1, kHitMixOut);
    HitComplete();
  } else if (name == ANIM_JUMP_STEP_3) {
    if (!isDead()) RunToPlayer();
  } else if (name == ANIM_JUMP_STEP_1) {
    Jump();
  } else if (name == kDead) {
    if (m_warning) m_warning->DestroyNow();
    OnDead();
  } else if (name == ANIM_SPOT_JUMP) {
    Shoot();
  }
}

void ObjectBoss4::HitComplete() {
  if (isDead()) return;
  if (m_state == State::Idle) Loop(animIdle);
}

void ObjectBoss4::Flinch() {
  if (m_state != State::Jump) spine->SetAnimation(1, ANIM_HIT, false);
}

// Filling the meter starts nothing by itself; `m_isPower` is read only when a punch series or a
// volley is over.
void ObjectBoss4::UpdatePowerAngry(int damage) {
  m_hurtDamage += static_cast<float>(damage);
  GameController::UpdateProgressBossPower(BossMeter::Ratio(m_hurtDamage, m_powerSummon));
}

void ObjectBoss4::Dead() {
  ObjectBoss::Dead();
  SoundManager::PlaySound(GameConstant::AUDIO_BOSS_DEAD, false);
  ShowStun(false);
  m_collider->SetEnabled(false);
  m_body->SetActive(false);
  m_boundingBoxHand->Switch(false);
  // The end of this clip reaches `OnDead` through `OnAnimComplete`, and the object is destroyed
  // only there, so the shake has a boss to move.
  const float length = PlayOnce(kDead);
  Run(IShakeDead(length * kDeadShake));
  GameController::ActiveCoin(true);
  m_summonMonster->isDead = true;
}

void ObjectBoss4::OnDead() {
  GameController::ActiveMagnet();
  object().Destroy();
}

void ObjectBoss4::OnFinish(bool /*isFinish*/) {
  if (!isDead()) m_state = State::Wait;
}

void ObjectBoss4::Halt() {
  StopLoop();
  m_runTweener.Kill();
  // A leap or a dash may have been cut short above the floor, and the next loop takes the boss to
  // be at its base height.
  Ground(m_baseY);
  m_boundingBoxHand->Switch(false);
  m_countPunch = 0;
  if (m_warning) m_warning->DestroyNow();
  if (m_powerPhase) {
    // A dash the hero's death cut short ends as it would have: meter empty, no afterimage.
    m_powerPhase = false;
    SetGhost(m_skeletonGhost.Get(), false);
    m_hurtDamage = 0;
    GameController::UpdateProgressBossPower(0);
  }
}

void ObjectBoss4::OnResetSavePoint(std::optional<Vec2> /*position*/) {
  if (isDead()) return;
  // Whatever the last life left running ends here, so only the new loop goes on.
  Halt();
  RunLoop(StartBoss());
}

void ObjectBoss4::OnTriggerEnter(Collider& other) {
  if (!isDead()) TouchPlayer(other);
}
