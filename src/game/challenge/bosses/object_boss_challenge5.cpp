#include "game/challenge/bosses/object_boss_challenge5.h"

#include <string>

#include "engine/physics/physics.h"
#include "game/bosses/boss_moves.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/sound_manager.h"

REGISTER_COMPONENT(ObjectBossChallenge5);
namespace {
constexpr float kRayRise = 0.1f;  // units over the feet where the sweep's wall is looked for
constexpr int kJumpSteps = 6;
}  // namespace

void ObjectBossChallenge5::Describe(Fields& f) {
  ObjectBossChallenge::Describe(f);
  f("m_timeStun", m_timeStun)("m_forceJump", m_forceJump)
      .Required("m_rigidbody", m_rigidbody)
      .Required("m_collider", m_collider)
      .Required("m_warning", m_warning)("m_groundLayer", m_groundLayer);
  m_guns.Describe(f);
  m_trails.Describe(f);
  f.Action("OnTrailTriggerEnter", &ObjectBossChallenge5::OnTrailTriggerEnter);
}

void ObjectBossChallenge5::OnCreate() {
  ObjectBossChallenge::OnCreate();
  KeepMotionWhenHit(ANIM_HIT_MIX);
  LandsInIntro(kHearing);
  m_state = State::Idle;
}

void ObjectBossChallenge5::Init() { m_guns.Init(*this); }

void ObjectBossChallenge5::OnUpdate() {
  ObjectBase::OnUpdate();
  if (isDead() || m_state == State::Stun) return;
  if (player) {
    const bool left = Position().x > player.Position().x + kFaceDeadZone;
    object().SetLocalScale({left ? -m_baseScale.x : m_baseScale.x, m_baseScale.y});
  }
  m_grounded = BossMoves::StandsOnGround(m_collider.Get(), m_groundLayer, kGroundReach);
}

void ObjectBossChallenge5::OnLateUpdate() {
  if (!spine->GetSkeleton() || isDead()) return;
  // In a volley the aim bones go to the aim points, which the volley's tweens move.
  if (m_guns.aiming) {
    BossMoves::AimBone(spine.Get(), m_guns.aimLeft, m_guns.leftTarget->Position());
    BossMoves::AimBone(spine.Get(), m_guns.aimRight, m_guns.rightTarget->Position());
  }
  m_guns.Turn();
}

void ObjectBossChallenge5::OnAnimStartEvent(TrackEntry& /*entry*/, const RigEvent& event) {
  if (event.name != EVENT_BEGIN) return;
  Run(m_trails.IShowTrail([this](Routine routine) { Run(std::move(routine)); }));
}

Routine ObjectBossChallenge5::StartBoss() {
  if (!spine->GetSkeleton()) co_return;
  m_state = State::Idle;
  Loop(animIdle);
  co_await Seconds(kStartWait);
  RunLoop(IFire());
}

Routine ObjectBossChallenge5::IFire() {
  m_state = State::Fire;
  co_await Seconds(m_guns.PlayFiring(ANIM_READY_ATTACK, false));
  // The sweep runs along the floor from just ahead of the boss to the wall it faces.
  const float s = Sign();
  const Vec2 p = Position();
  const Vec2 a{p.x + kSweepStart * s, p.y};
  const RaycastHit hit = Physics::Raycast({p.x, p.y + kRayRise}, {s, 0}, Physics::kUnlimited, m_groundLayer);
  const Vec2 b = hit ? Vec2{hit.point.x, p.y} : Vec2{a.x + kSweepFallback * s, p.y};
  const Vec2 d{m_guns.LeftHead().x - m_guns.RightHead().x, 0};
  const float seconds = Distance(a, b) / kSweepSpeed;
  m_guns.rightTarget->SetPosition(a);
  m_guns.leftTarget->SetPosition(a + d);
  Animate(m_guns.rightTarget).Move(b - d, seconds).SetEase(Ease::Linear);
  Animate(m_guns.leftTarget).Move(b, seconds).SetEase(Ease::Linear);
  m_guns.aiming = true;
  m_guns.PlayFiring(ANIM_AIM_SHOT_LOOP, true);
  co_await Seconds(seconds);
  m_guns.aiming = false;
  co_await Seconds(PlayOnce(ANIM_AIM_SHOT_END));
  RunLoop(IStun());
}

Routine ObjectBossChallenge5::IStun() {
  m_state = State::Stun;
  co_await IStunned(kStun, m_timeStun);
  ShowStun(false);
  RunLoop(IJump());
}

Routine ObjectBossChallenge5::IJump() {
  m_state = State::Jump;
  Loop(animIdle);
  co_await Seconds(kJumpWait);
  GameController::ShakeCamera();
  SoundManager::PlaySound3D(GameConstant::AUDIO_BOSS_JUMP, kHearing, false, Position());
  const auto step = [](int i) { return std::string(ANIM_JUMP_PREFIX) + std::to_string(i); };
  for (int i = 1; i <= 3; ++i) co_await Seconds(PlayOnce(step(i)));
  PlayOnce(step(4));
  m_rigidbody->SetVelocity({0, m_forceJump});
  // Up to the top of the leap.
  do {
    co_await NextFrame();
  } while (m_rigidbody->Velocity().y >= 0);
  m_soundWarning = SoundManager::PlaySound(GameConstant::AUDIO_BOSS_ALERT, true);
  m_rigidbody->SetSimulated(false);
  m_warning->SetActive(true);
  PlayOnce(step(5));
  for (float waited = 0; waited < kTrackSeconds; waited += Clock::Delta()) {
    SetPosition({player.Position().x, Position().y});
    const RaycastHit below = Physics::Raycast(Position(), {0, -1}, Physics::kUnlimited, m_groundLayer);
    if (below) m_warning->SetPosition({below.point.x, below.point.y + kWarningAbove});
    co_await NextFrame();
  }
  co_await Seconds(kHoldSeconds);
  m_warning->SetActive(false);
  // It drops to the floor through any girder below: stood on one, its head would be behind the boss bar and its
  // blasts would go off in the air.
  BossMoves::PassGirders(*m_collider, Physics::kUnlimited);
  m_rigidbody->SetSimulated(true);
  while (!m_grounded) co_await NextFrame();
  DropAlert();
  SoundManager::PlaySound3D(GameConstant::AUDIO_BOSS_LANDING, kHearing, false, Position());
  GameController::ShakeCamera();
  PlayOnce(step(kJumpSteps));
  spine->AddAnimation(0, animIdle, true);
  co_await m_trails.IShowTrail([this](Routine routine) { RunLoop(std::move(routine)); });
  m_state = State::Idle;
  // A stop or restart that waited for the landing goes first: no volley starts under it.
  if (m_pendingFinish.IsRunning()) co_return;
  RunLoop(IFire());
}

void ObjectBossChallenge5::DropAlert() {
  if (m_soundWarning) m_soundWarning->DestroyNow();
  m_soundWarning = nullptr;
}

void ObjectBossChallenge5::OnTrailTriggerEnter(Collider* other) { m_trails.Touch(other, bossDamage); }

void ObjectBossChallenge5::OnCollisionEnter(const Collision& collision) {
  BossMoves::KnockBack(collision, Position(), bossDamage, player.Controller(), kKnockBack);
}

void ObjectBossChallenge5::OnAnimComplete(TrackEntry& entry) {
  if (entry.Name() == kDead) object().Destroy();
}

void ObjectBossChallenge5::Dead() {
  ObjectBossChallenge::Dead();
  m_state = State::Dead;
  m_guns.aiming = false;
  SoundManager::PlaySound(GameConstant::AUDIO_BOSS_DEAD, false);
  ShowStun(false);
  m_warning->SetActive(false);
  m_trails.HideTrail();
  DropAlert();
  // Killed while it hung over the hero, it falls.
  m_rigidbody->SetSimulated(true);
  PlayOnce(kDead);
}

Routine ObjectBossChallenge5::IWaitFinish(std::function<void()> continuation) {
  while (m_state == State::Jump) co_await NextFrame();
  continuation();
}

void ObjectBossChallenge5::AfterLeap(std::function<void()> continuation) {
  // One request waits at a time: a revive after a stop replaces the stop, so the boss never freezes after it.
  m_pendingFinish.Stop();
  m_pendingFinish = Run(IWaitFinish(std::move(continuation)));
}

void ObjectBossChallenge5::OnFinish(bool /*isFinish*/) {
  if (!stateBoss) return;
  AfterLeap([this] {
    m_guns.aiming = false;
    StopLoop();
  });
}

void ObjectBossChallenge5::OnResetSavePoint(std::optional<Vec2> /*position*/) {
  if (!stateBoss || isDead()) return;
  AfterLeap([this] {
    m_guns.aiming = false;
    Restart();
  });
}
