/*
 * Drives a boss fight from the hub's events: the ready event plays the camera intro, the play
 * event starts the attack loop, and hits pass through `Hurt` until one kills. Attack steps run on
 * a loop host of their own, so `StopLoop` ends them without touching the boss's other routines.
 * The death's shake and slow motion run on the shared routine host, because the boss's own
 * routines may end before they do. The time scale belongs to the whole game, so `slowMotion`
 * records that a boss holds it.
 */
#include "game/bosses/object_boss.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "game/core/game_constant.h"
#include "game/core/game_utils.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/main_model.h"
#include "game/core/sound_manager.h"
#include "game/monsters/player_contact.h"

REGISTER_COMPONENT(ObjectBoss);
REGISTER_COMPONENT(ObjectBoss7);

namespace {
constexpr std::string_view kIntroLanding = "begin";

/// The time scale a slow motion hands back, unless the game was paused meanwhile: a paused game stays paused.
void RestoreTimeScale() {
  if (!MainModel::paused) Clock::SetTimeScale(1);
}

}  // namespace

void ObjectBoss::Describe(Fields& f) {
  f.ListensFromCreation();
  ObjectBase::Describe(f);
  f("bossDamage", bossDamage)("timeStun", timeStun)("beginZoom", beginZoom)("timeZoom", timeZoom)("baseZoom", baseZoom)(
      "slowMotionRatio", slowMotionRatio)("durationSlowMotion", durationSlowMotion)("animIdle", animIdle)(
      "animWin", animWin)("keyExecute", keyExecute)("itemDamage", itemDamage)("itemHealth", itemHealth)
      .Required("virtualCamera", virtualCamera)
      .Required("avatar", avatar)
      .Required("effectStun", effectStun)
      .Required("effectDead", effectDead);
}

void ObjectBoss::OnCreate() {
  ObjectBase::OnCreate();
  GameController::readyEvent.Subscribe(this, &ObjectBoss::HandleReady);
  GameController::useBoostItemEvent.Subscribe(this, &ObjectBoss::OnUseBoostItem);
  GameController::readyPlayEvent.Subscribe(this, &ObjectBoss::HandleReadyPlay);
  GameController::stopPlayerEvent.Subscribe(this, &ObjectBoss::HandleFinish);
  GameController::loadSavePointEvent.Subscribe(this, &ObjectBoss::HandleSavePoint);
  m_loopHost = &object().Add<BossLoopHost>();
  m_baseScale = object().LocalScale();
  m_baseY = Position().y;
  // The base hit reaction never runs on a boss: each plays its own.
  ignoreHit = true;
}

void ObjectBoss::OnDestroy() {
  ObjectBase::OnDestroy();
  StopRoutines();
  StopLoop();
  // A boss removed in mid slow motion gives the normal speed back at once, not when the routine's
  // wait would end.
  if (slowMotion) RestoreTimeScale();
  // The skeleton may have gone first, with its child object.
  KillTweens(object());
}

void ObjectBoss::OnStart() {
  GameController::ActiveCoin(false);
  player.Find();
  ShowStun(false);
  Init();
}

void ObjectBoss::OnResetSavePoint(std::optional<Vec2> /*position*/) {}

void ObjectBoss::OnFinish(bool /*isFinish*/) {}

void ObjectBoss::OnReadyPlay() {
  // `player` is false when the start hook found no hero: without a target no loop starts.
  if (!player || isDead()) return;
  // Play that starts again finds one loop, never two.
  StopLoop();
  RunLoop(StartBoss());
}

void ObjectBoss::OnReady() {
  GameController::BeginBoss(Position());
  GameController::ZoomCamera(beginZoom, timeZoom);
  Run(WaitBegin());
}

// With the default `timeZoom` of 1 and an entrance clip of 2 seconds, the boss bar comes up after
// 1 + 2 + 1 = 4 seconds. A rig without the clip leaves `length` at 0, and just the two zoom waits
// count.
Routine ObjectBoss::WaitBegin() {
  virtualCamera->SetActive(true);
  co_await Seconds(timeZoom);
  GameController::ActiveWarningBoss(true);
  GameController::UpdateBossHp(1);
  float length = 0;
  spine->object().SetActive(true);
  if (Ref<TrackEntry> entry = spine->SetAnimation(0, animWin, false)) {
    length = entry->EndTime();
    entry->onEvent.Subscribe(this, &ObjectBoss::HandleIntroEvent);
  }
  SoundManager::PlaySound(GameConstant::AUDIO_BOSS_START, false);
  co_await Seconds(length);
  spine->SetAnimation(0, animIdle, true);
  GameController::ZoomCamera(baseZoom, timeZoom);
  co_await Seconds(timeZoom);
  GameController::ActiveBoss(avatar, itemDamage.active || itemHealth.active);
  virtualCamera->SetActive(false);
  GameController::ActiveBoostItem(itemDamage);
  GameController::ActiveBoostItem(itemHealth);
}

void ObjectBoss::HandleIntroEvent(TrackEntry& entry, const RigEvent& event) {
  // The landing needs both a hearing range above 0 and the "begin" event; the boss's own handler
  // then gets the event, landing or not.
  if (m_introLanding > 0 && event.name == kIntroLanding) {
    SoundManager::PlaySound3D(GameConstant::AUDIO_BOSS_LANDING, m_introLanding, false, Position());
    GameController::ShakeCamera();
  }
  OnAnimStartEvent(entry, event);
}

void ObjectBoss::OnUseBoostItem(const std::any& item) {
  const std::string_view kind = BoostItems::KindOf(item);
  if (kind == BoostDamageItem::kKind) {
    // A ratio of 0 counts as 1, since multiplying by it would turn every hit into nothing.
    bootDamageRatio = itemDamage.ratio == 0 ? 1 : static_cast<float>(itemDamage.ratio);
  } else if (kind == BoostHealthItem::kKind && itemHealth.ratio != 0) {
    // This boost weakens the boss's hits and leaves its hit points alone: 50 at a ratio of 3
    // becomes 16, the fraction dropped.
    bossDamage /= itemHealth.ratio;
  }
}

void ObjectBoss::Dead() {
  ObjectBase::Dead();
  GameController::HideUIBoss();
  GameController::UpdatePoint(MainModel::remainPoint, {}, 0);
  RoutineHelper::NewRoutine(IShakeCamera());
  RoutineHelper::NewRoutine(SlowMotion());
  ExecuteDeath();
  CreateEffectDead();
}

void ObjectBoss::CreateEffectDead() {
  effectDead->SetActive(true);
  // As the boss's sibling the effect no longer depends on the boss's object, and both local
  // positions share one space: a boss at height 2 gets its effect at 2.7.
  effectDead->SetParent(object().Parent(), Keep::Local);
  const Vec2 at = object().LocalPosition();
  effectDead->SetLocalPosition({at.x, at.y + kEffectDeadAbove});
}

Routine ObjectBoss::SlowMotion() { return ISlowMotion(durationSlowMotion, slowMotionRatio, Ref<ObjectBoss>(this)); }

// Static, with the boss as a reference tested again after the wait: the boss may be destroyed
// meanwhile, and the time scale must be handed back all the same.
Routine ObjectBoss::ISlowMotion(float realSeconds, float ratio, Ref<ObjectBoss> boss) {
  if (boss) boss->slowMotion = true;
  Clock::SetTimeScale(ratio);
  // Real time, because the wait would otherwise stretch with the slow motion: 3 game seconds at a
  // scale of 0.25 last 12 real ones.
  co_await RealSeconds(realSeconds);
  RestoreTimeScale();
  if (boss) boss->slowMotion = false;
}

Routine ObjectBoss::IShakeCamera() { return IShake(); }

Routine ObjectBoss::IShake() {
  GameController::ShakeCameraCustomLoop(kShakeForce, kShakeTime);
  co_await RealSeconds(kShakeRealSeconds);
  GameController::ShakeCamera();
}

void ObjectBoss::ExecuteDeath() {
  if (!keyExecute.empty()) GameController::DoTrigger(keyExecute, true);
}

Routine ObjectBoss::StartBoss() { co_await NextFrame(); }

RoutineHandle ObjectBoss::RunLoop(Routine routine) {
  // Without a host, before `OnCreate` or once it is gone, the routine is dropped and the handle is
  // empty.
  if (!m_loopHost) return {};
  return m_loopHost->Run(std::move(routine));
}

void ObjectBoss::StopLoop() {
  if (m_loopHost) m_loopHost->StopRoutines();
}

int ObjectBoss::TakeHit(int damage) {
  // The product is cut to a whole number: a hit of 15 at a ratio of 1.5 takes 22.
  const int taken = static_cast<int>(bootDamageRatio * static_cast<float>(damage));
  ObjectBase::Hurt(taken);
  // The bar takes a share of the full `health`: 30 left of 120 gives 0.25. Hit points below 0 show
  // as 0, and a `health` of 0 gives an empty bar instead of a division by 0.
  GameController::UpdateBossHp(health > 0 ? static_cast<float>(std::max(0, CurrentHp())) / static_cast<float>(health)
                                          : 0);
  return taken;
}

void ObjectBoss::Hurt(int damage) {
  if (isDead() || Untouchable()) return;
  const int taken = TakeHit(damage);
  if (isDead()) {
    // The clean-up comes before `Dead`, so that routines and tweens a boss starts in its own
    // `Dead` are not ended by it.
    if (killingHit.routines) StopRoutines();
    StopLoop();
    if (killingHit.tweens) KillTweens(object());
    Dead();
  } else {
    Flinch();
  }
  OnHitTaken(taken);
}

void ObjectBoss::TouchPlayer(const Collider& other) {
  if (IsStopped() || !PlayerContact::IsPlayerCharacter(other)) return;
  GameController::UpdateHealth(-bossDamage);
}

Routine ObjectBoss::IStunned(std::string_view clip, float seconds) {
  SoundManager::PlaySound3D(GameConstant::AUDIO_BOSS_STUN, kStunHearing, false, Position());
  ShowStun(true);
  Loop(clip);
  co_await Seconds(seconds);
}

Routine ObjectBoss::IShakeDead(float seconds) {
  co_await Seconds(seconds);
  GameController::ShakeCamera();
}

float ObjectBoss::PlayOnce(std::string_view clip, int track) {
  Ref<TrackEntry> entry = spine->SetAnimation(track, clip, false);
  return entry ? entry->EndTime() : 0;
}

Routine ObjectBoss::IHitMix(std::string_view clip, float mixOut) {
  // `hurting` pairs one slow-down with one resume: a hit landing during the clip does not slow the
  // boss again, and whichever reaction finishes first restores the speed.
  if (!hurting) DOSlowSpeed();
  hurting = true;
  co_await Seconds(PlayOnce(clip, 1));
  spine->SetEmptyAnimation(1, mixOut);
  // A boss killed during the clip keeps its reduced speed; nothing sets it moving again.
  if (isDead()) co_return;
  if (hurting) DoResumeSpeed();
  hurting = false;
}

void ObjectBoss::Ground(float floorY) {
  KillTweens(object());
  const Vec2 at = Position();
  // Only the height is put back; x stays where the tween left it.
  if (at.y != floorY) SetPosition({at.x, floorY});
}
