/*
 * Runs the fight as a chain of coroutines in which a finished step starts its successor. StartBoss
 * opens the chain and Decide continues it, while SpotJump, MoveToJump and IJumpToAir hand over
 * through a clip's end, a tween's end and a routine's last line. They share m_state, which tells
 * OnUpdate when to leave the facing and m_grounded alone, and IWaitFinish when a motion has ended.
 * Damage gathers in m_hurtDamage until a rocket rain resets it. A stop or restart waits in
 * m_pendingFinish, and Yield keeps the chain from starting a new attack ahead of it.
 */
#include "game/bosses/boss5/object_boss5.h"

#include <cmath>

#include "engine/physics/physics.h"
#include "engine/scene/templates.h"
#include "game/bosses/boss_moves.h"
#include "game/bosses/object_boss_bullet_rocket.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/sound_manager.h"

REGISTER_COMPONENT(ObjectBoss5);

namespace {}  // namespace

void ObjectBoss5::Describe(Fields& f) {
  ObjectBoss::Describe(f);
  f("m_angryHpRatio", m_angryHpRatio)("m_powerAngry", m_powerAngry)("m_timeShoot", m_timeShoot)(
      "m_bulletRocketDamage", m_bulletRocketDamage)("m_forceJump", m_forceJump)("m_speedMove", m_speedMove)(
      "m_timeWaitRocket", m_timeWaitRocket)("m_maxRocketAngry", m_maxRocketAngry)("m_groundLayer", m_groundLayer)(
      "m_ignoreLayer", m_ignoreLayer)
      .Required("m_rigidbody", m_rigidbody)
      .Required("m_collider", m_collider)
      .Required("m_bulletRocket", m_bulletRocket)
      .Required("m_pointJump", m_pointJump)
      .Required("m_warning", m_warning)
      .Required("m_summonMonster", m_summonMonster)
      .Required("m_skeletonGhost", m_skeletonGhost);
  m_guns.Describe(f);
  m_trails.Describe(f);
  f.Action("OnTrailTriggerEnter", &ObjectBoss5::OnTrailTriggerEnter);
}

void ObjectBoss5::OnCreate() {
  ObjectBoss::OnCreate();
  KeepMotionWhenHit(ANIM_HIT_MIX);
  LandsInIntro(kLandingHearing);
  m_state = State::Idle;
}

void ObjectBoss5::OnStart() {
  m_ignoreObjects.clear();
  ObjectBoss::OnStart();
}

void ObjectBoss5::Init() {
  // The jump point has to stay put in the world. Were it to hang under the boss, it would travel
  // and flip with it, and the run in MoveToJump would chase a moving target.
  m_pointJump->SetParent(object().Parent(), Keep::World);
  m_guns.Init(*this);
  spine->Tracks().onComplete.Subscribe(this, &ObjectBoss5::OnAnimComplete);
}

void ObjectBoss5::OnAnimStartEvent(TrackEntry& /*entry*/, const RigEvent& event) {
  if (event.name != EVENT_BEGIN) return;
  // The rows get a starter that puts their routines into the attack loop, so the StopLoop in Halt
  // ends them too.
  RunLoop(m_trails.IShowTrail([this](Routine routine) { RunLoop(std::move(routine)); }));
}

bool ObjectBoss5::TestGround() const {
  return BossMoves::StandsOnGround(m_collider.Get(), m_groundLayer, kGroundReach);
}

void ObjectBoss5::Face(float direction) {
  // Only the sign comes from the caller. The size is taken from m_baseScale, so repeated turns
  // never add up.
  object().SetLocalScale({std::abs(m_baseScale.x) * direction, m_baseScale.y});
}

void ObjectBoss5::OnUpdate() {
  ObjectBase::OnUpdate();
  if (isDead()) return;
  // In these states the facing belongs to the attack: MoveToJump and IJumpToAir set their own.
  // m_grounded goes stale meanwhile, which is why IJumpToAir calls TestGround itself.
  if (m_state == State::Stun || m_state == State::Fire || m_state == State::Move || m_state == State::JumpAir) return;
  // With the hero at x 10, a boss at 10.5 still faces right and one at 11.5 faces left.
  if (player) Face(Position().x > player.Position().x + kFaceDeadZone ? -1.0f : 1.0f);
  m_grounded = TestGround();
}

Routine ObjectBoss5::StartBoss() {
  if (!spine->GetSkeleton()) co_return;
  m_state = State::Idle;
  Loop(animIdle);
  co_await Seconds(kStartWait);
  // A restart may follow a jump that was cut short, so collisions are restored before the first
  // attack.
  RemoveAllObjects();
  if (m_isStateTransition()) {
    SpotJump();
  } else {
    RunLoop(IFireWithTime());
  }
}

bool ObjectBoss5::Yield() {
  if (!m_pendingFinish.IsRunning()) return false;
  // A stop or restart waits for this moment: no new attack begins under it.
  m_state = State::Idle;
  return true;
}

void ObjectBoss5::Decide(bool afterSweep) {
  if (Yield()) return;
  // A full meter comes before the low-health branch, so the rocket rain also interrupts the
  // summoning cycle. Otherwise sweeps and drop jumps alternate.
  if (m_hurtDamage >= m_powerAngry) {
    AngryAttack();
  } else if (m_isStateTransition()) {
    SpotJump();
  } else if (afterSweep) {
    RunLoop(IJump(kJumpWait, false));
  } else {
    RunLoop(IFireWithTime());
  }
}

// Waits, leaps, hangs over the hero and drops. With ontoPlayer false the next attack comes from
// Decide; with true it goes straight back to SpotJump, unless a stop is waiting or the meter is
// full.
Routine ObjectBoss5::IJump(float wait, bool ontoPlayer) {
  m_state = State::Jump;
  Loop(animIdle);
  co_await Seconds(wait);
  // From here until the landing the body passes through whatever is on m_ignoreLayer, on the way
  // up and on the way down.
  IngoreAllObjects();
  GameController::ShakeCamera();
  SoundManager::PlaySound3D(GameConstant::AUDIO_BOSS_JUMP, kJumpHearing, false, Position());
  for (std::string_view step : {ANIM_AT1_JUMP1, ANIM_AT1_JUMP2, ANIM_AT1_JUMP3}) co_await Seconds(PlayOnce(step));
  PlayOnce(ANIM_AT1_JUMP4);
  m_rigidbody->SetVelocity({0, m_forceJump});
  // One step for the launch to show in the body's velocity.
  co_await NextFrame();
  while (m_rigidbody->Velocity().y >= 0) co_await NextFrame();
  m_soundWarning = SoundManager::PlaySound(GameConstant::AUDIO_BOSS_ALERT, true);
  // The rise is over once the vertical speed turns negative. Without simulation gravity no longer
  // pulls, so the loop below can move x alone and keep the height.
  m_rigidbody->SetSimulated(false);
  m_warning->SetActive(true);
  PlayOnce(ANIM_AT1_JUMP5);
  const double until = Clock::Now() + kHangSeconds;
  while (Clock::Now() < until) {
    SetPosition({player.Position().x, Position().y});
    // The marker sits 4 units over the ground under the boss: ground at y -3 puts it at y 1. If
    // the ray finds no ground, the marker keeps its last place.
    if (const RaycastHit hit = Physics::Raycast(Position(), {0, -1}, Physics::kUnlimited, m_groundLayer)) {
      m_warning->SetPosition({hit.point.x, hit.point.y + kWarningAbove});
    }
    co_await NextFrame();
  }
  // The boss no longer follows here, so the hero has this time to leave the marked spot.
  co_await Seconds(kHoldSeconds);
  m_warning->SetActive(false);
  // The state is still Jump, so OnUpdate keeps refreshing m_grounded, and the wait below ends on
  // that flag.
  m_rigidbody->SetSimulated(true);
  while (!m_grounded) co_await NextFrame();
  if (m_soundWarning) m_soundWarning->Destroy();
  SoundManager::PlaySound3D(GameConstant::AUDIO_BOSS_LANDING, kLandingHearing, false, Position());
  GameController::ShakeCamera();
  spine->SetAnimation(0, ANIM_AT1_JUMP6, false);
  spine->AddAnimation(0, animIdle, true);
  RemoveAllObjects();
  // Awaiting the blasts holds back the next attack until they have run out.
  co_await m_trails.IShowTrail([this](Routine routine) { RunLoop(std::move(routine)); });
  if (!ontoPlayer) {
    Decide(false);
    co_return;
  }
  if (Yield()) co_return;
  if (m_hurtDamage >= m_powerAngry) {
    AngryAttack();
  } else {
    SpotJump();
  }
}

// Opens the low-health cycle. Nothing is awaited here: OnAnimComplete picks up when the clip ends.
void ObjectBoss5::SpotJump() {
  if (isDead()) return;
  m_state = State::Summon;
  SetGhost(m_skeletonGhost.Get(), true);
  PlayOnce(ANIM_SPOT_JUMP);
}

void ObjectBoss5::OnAnimComplete(TrackEntry& entry) {
  // The subscription covers every clip on the tracks, hence the name test. The state test drops a
  // completion that arrives after Halt or Dead has changed the state.
  if (entry.Name() != ANIM_SPOT_JUMP || m_state != State::Summon) return;
  m_summonMonster->ActiveMonster();
  SetGhost(m_skeletonGhost.Get(), false);
  MoveToJump();
}

void ObjectBoss5::MoveToJump() {
  if (isDead()) return;
  m_state = State::Move;
  Loop(ANIM_RUN);
  const float pointX = m_pointJump->Position().x;
  const float s = Position().x > pointX ? -1.0f : 1.0f;
  Face(s);
  // The run stops 3 units before the point, leaving room for the leap. From x 20 to a point at 10,
  // s is -1 and the target 13; those 7 units take 0.875 seconds at speed 8.
  const float target = pointX - kJumpPointShort * s;
  m_runTween.Kill();
  m_runTween =
      Animate().MoveX(target, std::abs(Position().x - target) / m_speedMove).SetEase(Ease::Linear).OnComplete([this] {
        RunLoop(IJumpToAir());
      });
}

Routine ObjectBoss5::IJumpToAir() {
  // The floor height is taken before the leap, since IFireAir needs it once the boss stands on the
  // raised spot.
  const float lastY = Position().y;
  if (isDead()) co_return;
  const Vec2 point = m_pointJump->Position();
  const float d = Position().x > point.x ? -1.0f : 1.0f;
  Face(d);
  m_state = State::JumpAir;
  GameController::ShakeCamera();
  SoundManager::PlaySound3D(GameConstant::AUDIO_BOSS_JUMP, kPlatformJumpHearing, false, Position());
  for (std::string_view step : {ANIM_AT1_JUMP1, ANIM_AT1_JUMP2, ANIM_AT1_JUMP3}) co_await Seconds(PlayOnce(step));
  PlayOnce(ANIM_AT1_JUMP4);
  const float t = Distance(Position(), point) / m_speedMove;
  Animate().Jump(point, kPlatformJumpHeight, 1, t).SetEase(Ease::Linear);
  // The tween runs alongside this wait. A point 5 units away at speed 8 gives t = 0.625, so the
  // landing clip starts after 0.375 seconds.
  co_await Seconds(t - kLandingLead);
  co_await Seconds(PlayOnce(ANIM_AT1_JUMP5));
  while (!TestGround()) co_await NextFrame();
  // OnUpdate does not refresh the flag in JumpAir, so it is set by hand.
  m_grounded = true;
  SoundManager::PlaySound3D(GameConstant::AUDIO_BOSS_LANDING, kLandingHearing, false, Position());
  spine->SetAnimation(0, ANIM_AT1_JUMP6, false);
  spine->AddAnimation(0, animIdle, true);
  // Turns back toward the side it came from.
  Face(-d);
  RunLoop(IFireAir(lastY));
}

void ObjectBoss5::AngryAttack() {
  // Keeps a second rain from starting on top of a running one.
  if (m_state == State::Angry) return;
  SetGhost(m_skeletonGhost.Get(), true);
  Loop(ANIM_AT1_JUMP2);
  m_runTween.Pause();
  m_state = State::Angry;
  RunLoop(IWaitRocket());
}

// Each round marks the hero's x for m_timeWaitRocket, freezes the mark for half that time and then
// drops a rocket there. With the defaults, three rounds of 1.5 seconds follow the first second.
// The hero's death ends the rain early.
Routine ObjectBoss5::IWaitRocket() {
  co_await Seconds(kRocketStartWait);
  for (int i = 0; i < m_maxRocketAngry; ++i) {
    m_warning->SetActive(true);
    Vec2 target = Position();
    const double until = Clock::Now() + m_timeWaitRocket;
    while (Clock::Now() < until) {
      target = {player.Position().x, Position().y};
      m_warning->SetPosition({target.x, target.y + kWarningAbove});
      co_await NextFrame();
    }
    co_await Seconds(m_timeWaitRocket * 0.5f);
    m_warning->SetActive(false);
    // The height is measured from the boss, not the hero: 20 units above the boss's own y, at the
    // last x marked.
    Object& rocket = Instantiate(*m_bulletRocket, object().Parent(), Vec2{target.x, target.y + kRocketHeight});
    rocket.SetLocalRotation(kRocketTurn);
    rocket.SetActive(true);
    if (auto* fall = rocket.Get<ObjectBossBulletRocket>()) fall->Init(m_bulletRocketDamage);
    if (player.IsDead()) break;
  }
  GameController::UpdateProgressBossPower(0);
  // Without this reset the next Decide would find the meter still full and start another rain.
  m_hurtDamage = 0;
  SetGhost(m_skeletonGhost.Get(), false);
  if (Yield()) co_return;
  if (m_isStateTransition()) {
    SpotJump();
  } else {
    RunLoop(IFireWithTime());
  }
}

void ObjectBoss5::OnCollisionEnter(const Collision& collision) {
  BossMoves::KnockBack(collision, Position(), bossDamage, player.Controller(), kKnockBack);
}

void ObjectBoss5::OnHitTaken(int taken) {
  m_hurtDamage += static_cast<float>(taken);
  if (!isDead()) GameController::UpdateProgressBossPower(BossMeter::Ratio(m_hurtDamage, m_powerAngry));
}

void ObjectBoss5::Dead() {
  ObjectBoss::Dead();
  m_state = State::Dead;
  SoundManager::PlaySound(GameConstant::AUDIO_BOSS_DEAD, false);
  ShowStun(false);
  m_warning->SetActive(false);
  m_trails.HideTrail();
  if (m_soundWarning) m_soundWarning->Destroy();
  if (Ref<TrackEntry> dead = spine->SetAnimation(0, kDead, false)) {
    // The object is destroyed only when the death clip completes. The shake covers three quarters
    // of it, 1.5 seconds of a 2-second clip.
    dead->onComplete.Subscribe(this, [this](TrackEntry&) {
      GameController::ActiveMagnet();
      object().Destroy();
    });
    Run(IShakeDead(dead->EndTime() * kDeadShake));
  }
  GameController::ActiveCoin(true);
  m_summonMonster->isDead = true;
  SetGhost(m_skeletonGhost.Get(), false);
}

// Leaves the boss as if no attack had begun. The loop is stopped first, so no step can undo the
// clean-up that follows.
void ObjectBoss5::Halt() {
  StopLoop();
  m_runTween.Kill();
  KillTweens(object());
  SetGhost(m_skeletonGhost.Get(), false);
  m_warning->SetActive(false);
  if (m_soundWarning) m_soundWarning->Destroy();
  m_rigidbody->SetSimulated(true);
  RemoveAllObjects();
  m_state = State::Idle;
  Loop(animIdle);
}

// Halt sets Idle itself, and Yield does so between attacks, which is what releases this wait.
Routine ObjectBoss5::IWaitFinish(std::function<void()> action) {
  while (m_state == State::Jump || m_state == State::JumpAir || m_state == State::Angry) co_await NextFrame();
  action();
}

void ObjectBoss5::AfterMotion(std::function<void()> action) {
  // One stop or restart waits at a time: the later one is what the hero's last death or revive asked for.
  m_pendingFinish.Stop();
  // Started with Run, outside the attack loop, because its action calls StopLoop through Halt.
  m_pendingFinish = Run(IWaitFinish(std::move(action)));
}

void ObjectBoss5::OnFinish(bool /*isFinish*/) {
  if (isDead()) return;
  AfterMotion([this] { Halt(); });
}

void ObjectBoss5::OnResetSavePoint(std::optional<Vec2> /*position*/) {
  if (isDead()) return;
  AfterMotion([this] {
    Halt();
    RunLoop(StartBoss());
  });
}

void ObjectBoss5::IngoreAllObjects() {
  for (Collider* other : Physics::OverlapCircleAll(Position(), kIgnoreRadius, m_ignoreLayer)) {
    if (other == m_collider.Get()) continue;
    // Remembered so that exactly these pairs are restored later.
    m_ignoreObjects.emplace_back(other);
    Physics::IgnoreCollision(*m_collider, *other, true);
  }
}

void ObjectBoss5::RemoveAllObjects() {
  if (m_ignoreObjects.empty()) return;
  for (const Ref<Collider>& other : m_ignoreObjects) {
    // A collider may have been destroyed since the jump began, so each reference is tested first.
    if (other) Physics::IgnoreCollision(*m_collider, *other, false);
  }
  m_ignoreObjects = {};
}
