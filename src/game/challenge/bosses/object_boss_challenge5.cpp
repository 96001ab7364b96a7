#include "game/challenge/bosses/object_boss_challenge5.h"

#include <string>

#include "engine/physics/physics.h"
#include "engine/scene/templates.h"
#include "game/bosses/boss_moves.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/sound_manager.h"
#include "game/monsters/player_contact.h"
#include "game/monsters/shots/object_monster_bullet.h"

REGISTER_COMPONENT(ObjectBossChallenge5);
namespace {
constexpr float kTiny = 0.00001f;
constexpr float kRayRise = 0.1f;  // units over the feet where the sweep's wall is looked for
constexpr int kJumpSteps = 6;
}  // namespace

void ObjectBossChallenge5::Describe(Fields& f) {
  ObjectBossChallenge::Describe(f);
  f("m_timeStun", m_timeStun)("m_bulletDamage", m_bulletDamage)("m_bulletSpeed", m_bulletSpeed)("m_forceJump",
                                                                                                m_forceJump)
      .Required("m_rigidbody", m_rigidbody)
      .Required("m_collider", m_collider)
      .Required("m_bullet", m_bullet)
      .Required("m_gunLeftTarget", m_gunLeftTarget)
      .Required("m_gunRightTarget", m_gunRightTarget)
      .Required("m_warning", m_warning)
      .Required("m_trailLeft", m_trails.left)
      .Required("m_trailRight", m_trails.right)("m_groundLayer", m_groundLayer)("m_audioFire", m_audioFire)(
          "m_audioExplode", m_trails.sound);
  f.Action("OnTrailTriggerEnter", &ObjectBossChallenge5::OnTrailTriggerEnter);
}

void ObjectBossChallenge5::OnCreate() {
  ObjectBossChallenge::OnCreate();
  m_baseScale = object().LocalScale();
  ignoreHit = false;
  m_state = State::Idle;
}

void ObjectBossChallenge5::Init() {
  if (effectStun) effectStun->SetActive(false);
  OnClipComplete(&ObjectBossChallenge5::OnAnimComplete);
  if (!spine) return;
  m_aimBoneLeft = spine->FindBone("aim_1");
  m_aimBoneRight = spine->FindBone("aim_2");
  m_rootAimBoneLeft = spine->FindBone("672");
  m_rootAimBoneRight = spine->FindBone("666");
  m_gunBoneLeft = spine->FindBone("gun-l");
  m_gunBoneRight = spine->FindBone("gun-r");
}

Vec2 ObjectBossChallenge5::m_gunLeftHeadPos() const {
  return m_rootAimBoneLeft ? m_rootAimBoneLeft.WorldPosition() : Position();
}
Vec2 ObjectBossChallenge5::m_gunRightHeadPos() const {
  return m_rootAimBoneRight ? m_rootAimBoneRight.WorldPosition() : Position();
}
Vec2 ObjectBossChallenge5::m_gunLeftDirection() const {
  return (m_gunLeftTarget ? m_gunLeftTarget->Position() : Position()) - m_gunLeftHeadPos();
}
Vec2 ObjectBossChallenge5::m_gunRightDirection() const {
  return (m_gunRightTarget ? m_gunRightTarget->Position() : Position()) - m_gunRightHeadPos();
}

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
  if (!spine || !spine->GetSkeleton() || isDead()) return;
  // In a volley each gun turns after its aim point; otherwise it rests along its arm.
  if (!m_aiming) {
    if (m_gunBoneLeft) m_gunBoneLeft.SetLocalRotation(0);
    if (m_gunBoneRight) m_gunBoneRight.SetLocalRotation(0);
    return;
  }
  if (m_gunLeftTarget) BossMoves::AimBone(spine.Get(), m_aimBoneLeft, m_gunLeftTarget->Position());
  if (m_gunRightTarget) BossMoves::AimBone(spine.Get(), m_aimBoneRight, m_gunRightTarget->Position());
  BossMoves::TurnGun(*spine, m_gunBoneLeft, m_aimBoneLeft, m_rootAimBoneLeft);
  BossMoves::TurnGun(*spine, m_gunBoneRight, m_aimBoneRight, m_rootAimBoneRight);
}

void ObjectBossChallenge5::OnAnimStartEvent(TrackEntry& /*entry*/, const RigEvent& event) {
  if (event.name != EVENT_BEGIN) return;
  SoundManager::PlaySound3D(GameConstant::AUDIO_BOSS_LANDING, kHearing, false, Position());
  GameController::ShakeCamera();
  Run(m_trails.IShowTrail([this](Routine routine) { Run(std::move(routine)); }));
}

Routine ObjectBossChallenge5::StartBoss() {
  if (!spine || !spine->GetSkeleton()) co_return;
  m_state = State::Idle;
  Loop(animIdle);
  co_await Seconds(kStartWait);
  RunLoop(IFire());
}

Routine ObjectBossChallenge5::IFire() {
  m_state = State::Fire;
  float length = 0;
  if (Ref<TrackEntry> ready = spine ? spine->SetAnimation(0, ANIM_READY_ATTACK, false) : nullptr) {
    ready->onEvent.Subscribe(this, &ObjectBossChallenge5::OnFireEvent);
    length = ready->EndTime();
  }
  co_await Seconds(length);
  // The sweep runs along the floor from just ahead of the boss to the wall it faces.
  const float s = Sign();
  const Vec2 p = Position();
  const Vec2 a{p.x + kSweepStart * s, p.y};
  const RaycastHit hit = Physics::Raycast({p.x, p.y + kRayRise}, {s, 0}, Physics::kUnlimited, m_groundLayer);
  const Vec2 b = hit ? Vec2{hit.point.x, p.y} : Vec2{a.x + kSweepFallback * s, p.y};
  const Vec2 d{m_gunLeftHeadPos().x - m_gunRightHeadPos().x, 0};
  const float seconds = Distance(a, b) / kSweepSpeed;
  if (m_gunRightTarget && m_gunLeftTarget) {
    m_gunRightTarget->SetPosition(a);
    m_gunLeftTarget->SetPosition(a + d);
    Animate(m_gunRightTarget).Move(b - d, seconds).SetEase(Ease::Linear);
    Animate(m_gunLeftTarget).Move(b, seconds).SetEase(Ease::Linear);
  }
  m_aiming = true;
  if (Ref<TrackEntry> loop = spine ? spine->SetAnimation(0, ANIM_AIM_SHOT_LOOP, true) : nullptr) {
    loop->onEvent.Subscribe(this, &ObjectBossChallenge5::OnFireEvent);
  }
  co_await Seconds(seconds);
  m_aiming = false;
  co_await Seconds(PlayOnce(ANIM_AIM_SHOT_END));
  RunLoop(IStun());
}

void ObjectBossChallenge5::OnFireEvent(TrackEntry& /*entry*/, const RigEvent& event) {
  if (event.name != EVENT_ATTACK || isDead()) return;
  if (!m_audioFire.empty()) SoundManager::PlaySound3D(m_audioFire, kFireHearing, false, Position());
  FireGun(m_gunLeftHeadPos(), m_gunLeftDirection());
  FireGun(m_gunRightHeadPos(), m_gunRightDirection());
}

void ObjectBossChallenge5::FireGun(Vec2 head, Vec2 direction) {
  if (!m_bullet) return;
  const Vec2 dir = direction.Length() < kTiny ? Vec2{} : direction.Normalized();
  const Vec2 at = head + dir * kMuzzleAhead + BossMoves::InUnitCircle() * (kMuzzleSpread * Sign());
  Object& round = Instantiate(*m_bullet, object().Parent(), at);
  round.SetActive(true);
  if (auto* bullet = round.Get<ObjectMonsterBullet>()) {
    bullet->Init(m_bulletDamage, dir, static_cast<float>(m_bulletSpeed));
  }
}

Routine ObjectBossChallenge5::IStun() {
  m_state = State::Stun;
  SoundManager::PlaySound3D(GameConstant::AUDIO_BOSS_STUN, kHearing, false, Position());
  if (effectStun) effectStun->SetActive(true);
  Loop(kStun);
  co_await Seconds(m_timeStun);
  if (effectStun) effectStun->SetActive(false);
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
  if (m_rigidbody) m_rigidbody->SetVelocity({0, m_forceJump});
  // Up to the top of the leap.
  do {
    co_await NextFrame();
  } while (m_rigidbody && m_rigidbody->Velocity().y >= 0);
  m_soundWarning = SoundManager::PlaySound(GameConstant::AUDIO_BOSS_ALERT, true);
  if (m_rigidbody) m_rigidbody->SetSimulated(false);
  if (m_warning) m_warning->SetActive(true);
  PlayOnce(step(5));
  for (float waited = 0; waited < kTrackSeconds; waited += Clock::Delta()) {
    SetPosition({player.Position().x, Position().y});
    const RaycastHit below = Physics::Raycast(Position(), {0, -1}, Physics::kUnlimited, m_groundLayer);
    if (below && m_warning) m_warning->SetPosition({below.point.x, below.point.y + kWarningAbove});
    co_await NextFrame();
  }
  co_await Seconds(kHoldSeconds);
  if (m_warning) m_warning->SetActive(false);
  // It drops to the floor through any girder below: stood on one, its head would be behind the boss bar and its
  // blasts would go off in the air.
  if (m_collider) BossMoves::PassGirders(*m_collider, Physics::kUnlimited);
  if (m_rigidbody) m_rigidbody->SetSimulated(true);
  while (!m_grounded) co_await NextFrame();
  DropAlert();
  SoundManager::PlaySound3D(GameConstant::AUDIO_BOSS_LANDING, kHearing, false, Position());
  GameController::ShakeCamera();
  PlayOnce(step(kJumpSteps));
  if (spine) spine->AddAnimation(0, animIdle, true);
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

void ObjectBossChallenge5::OnTrailTriggerEnter(Collider* other) {
  if (other && PlayerContact::IsPlayer(*other)) GameController::UpdateHealth(-bossDamage);
}

void ObjectBossChallenge5::OnCollisionEnter(const Collision& collision) {
  BossMoves::KnockBack(collision, Position(), bossDamage, player.Controller(), kKnockBack);
}

void ObjectBossChallenge5::Hurt(int damage) { TakeBossHit(damage, false); }

void ObjectBossChallenge5::OnAnimComplete(TrackEntry& entry) {
  if (entry.Name() == kDead) object().Destroy();
}

void ObjectBossChallenge5::Dead() {
  ObjectBossChallenge::Dead();
  m_state = State::Dead;
  m_aiming = false;
  SoundManager::PlaySound(GameConstant::AUDIO_BOSS_DEAD, false);
  if (effectStun) effectStun->SetActive(false);
  if (m_warning) m_warning->SetActive(false);
  m_trails.HideTrail();
  DropAlert();
  // Killed while it hung over the hero, it falls.
  if (m_rigidbody) m_rigidbody->SetSimulated(true);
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
    m_aiming = false;
    StopLoop();
  });
}

void ObjectBossChallenge5::OnResetSavePoint(std::optional<Vec2> /*position*/) {
  if (!stateBoss || isDead()) return;
  AfterLeap([this] {
    m_aiming = false;
    Restart();
  });
}
