#include "game/challenge/bosses/object_boss_challenge6.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/clock.h"
#include "engine/physics/physics.h"
#include "engine/scene/templates.h"
#include "game/bosses/boss6/boss6_flight.h"
#include "game/bosses/boss6/object_boss6.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/sound_manager.h"
#include "game/monsters/player_contact.h"

REGISTER_COMPONENT(ObjectBossChallenge6);
namespace {
constexpr std::string_view kTransformUp = "tranf_1";
constexpr std::string_view kTakeOff = "fly_tranf";
constexpr std::string_view kFlying = "fly2";
constexpr std::string_view kTransformDown = "tranf_2";
constexpr std::string_view kOverheat = "idle_tranf_overheated";
constexpr std::string_view kShots[] = {"shoot_L", "shoot_R", "shoot_L_R"};
// Two x positions closer than this count as the same.
bool SameX(float a, float b) {
  const float scale = std::max(std::abs(a), std::abs(b));
  return std::abs(a - b) < std::max(0.000001f * scale, 8 * std::numeric_limits<float>::min());
}
}  // namespace

void ObjectBossChallenge6::Describe(Fields& f) {
  ObjectBossChallenge::Describe(f);
  f("m_timeMoveNormal", m_timeMoveNormal)("m_timeMoveAngry", m_timeMoveAngry)("m_timeBoom", m_timeBoom)(
      "m_timeBoomIdle", m_timeBoomIdle)("m_maxBoom", m_maxBoom)("m_timeStun", m_timeStun)("m_flyY", m_flyY)(
      "m_angryHpRatio", m_angryHpRatio)
      .Required("m_rigidbody", m_rigidbody)
      .Required("m_collider", m_collider)
      .Required("m_bullet", m_bullet)
      .Required("m_effectBullet", m_effectBullet)
      .Required("m_gunLeftTarget", m_gunLeftTarget)
      .Required("m_gunRightTarget", m_gunRightTarget)("m_groundLayer", m_groundLayer)("m_playerLayer", m_playerLayer)
      .Required("m_trailLeft", m_trails.left)
      .Required("m_trailRight", m_trails.right)("m_audioExplode", m_trails.sound)("m_audioLaser", m_audioLaser);
  f.Action("OnTrailTriggerEnter", &ObjectBossChallenge6::OnTrailTriggerEnter);
}

void ObjectBossChallenge6::OnCreate() {
  ObjectBossChallenge::OnCreate();
  ignoreHit = false;
  m_state = State::Idle;
  m_animExtend.clear();
  m_transform = false;
  m_lastPos = Position();
}

void ObjectBossChallenge6::Init() {
  if (effectStun) effectStun->SetActive(false);
  OnClipComplete(&ObjectBossChallenge6::OnAnimComplete);
  if (!spine) return;
  m_aimBoneLeft = spine->FindBone("aim_1");
  m_aimBoneRight = spine->FindBone("aim_2");
  m_rootAimBoneLeft = spine->FindBone("bone7");
  m_rootAimBoneRight = spine->FindBone("1");
  m_reachLeft = spine->FindBone("reach-l");
  m_reachRight = spine->FindBone("reach-r");
}

void ObjectBossChallenge6::SetFacing(float sign) {
  if (spine) spine->scale.x = std::abs(spine->scale.x) * sign;
}

void ObjectBossChallenge6::OnUpdate() {
  ObjectBase::OnUpdate();
  if (isDead() || m_state == State::Stun) return;
  const Vec2 at = Position();
  if (m_state == State::Fly) {
    if (!SameX(at.x, m_lastPos.x)) SetFacing(at.x > m_lastPos.x ? 1.0f : -1.0f);
  } else if (player) {
    SetFacing(at.x > player.Position().x + kFaceDeadZone ? -1.0f : 1.0f);
  }
  m_lastPos = at;
  m_grounded = BossMoves::StandsOnGround(m_collider.Get(), m_groundLayer, kGroundReach);
  // Angry in a calm flight: it drops out of the air at the next wall ahead.
  if (m_breakOffCheck && IsAngry() && Physics::Raycast(at, {Facing(), 0}, kBreakOffReach, m_groundLayer)) {
    m_breakOffCheck = false;
    m_turnRight = Facing() < 0;
    KillTweens(object());
    Land();
  }
}

void ObjectBossChallenge6::OnAnimStartEvent(TrackEntry& /*entry*/, const RigEvent& event) {
  if (event.name != EVENT_BEGIN) return;
  SoundManager::PlaySound3D(GameConstant::AUDIO_BOSS_LANDING, kHearing, false, Position());
  GameController::ShakeCamera();
}

Routine ObjectBossChallenge6::StartBoss() {
  if (!spine || !spine->GetSkeleton()) co_return;
  m_state = State::Idle;
  Loop(Extended(animIdle));
  co_await Seconds(kStartWait);
  RunLoop(IFly());
}

void ObjectBossChallenge6::SetFlying(bool flying) {
  Boss6Flight::SetFlying(m_rigidbody.Get(), m_collider.Get(), flying);
}

void ObjectBossChallenge6::ResetCollider() { Boss6Flight::CentreCollider(m_collider.Get()); }

Routine ObjectBossChallenge6::IFly() {
  m_state = State::Fly;
  co_await Seconds(PlayOnce(kTransformUp));
  co_await Seconds(PlayOnce(kTakeOff));
  Loop(kFlying);
  RunLoop(IBoom());
  const Vec2 at = Position();
  const bool normal = !IsAngry();
  std::vector<Vec2> points =
      Boss6Flight::Path(at, Boss6Flight::FindTurns(at, m_flyY, m_groundLayer), m_turnRight, normal);
  SetFlying(true);
  m_breakOffCheck = normal;
  Animate()
      .FollowPath(std::move(points), normal ? m_timeMoveNormal : m_timeMoveAngry)
      .SetEase(Ease::Linear)
      .OnComplete([this, cycle = Cycle()] {
        if (cycle == Cycle()) Land();
      });
  m_turnRight = !m_turnRight;
}

void ObjectBossChallenge6::Land() {
  m_breakOffCheck = false;
  SetFlying(false);
  RunLoop(IFire());
}

Routine ObjectBossChallenge6::IBoom() {
  co_await Seconds(kBombStartWait);
  int count = 0;
  while (m_state == State::Fly) {
    if (m_bullet) {
      Object& bomb = Instantiate(*m_bullet, object().Parent(), center ? center->Position() : Position());
      bomb.SetActive(true);
      if (auto* armed = bomb.Get<ObjectBoss6Bomb>()) armed->m_boss = this;
    }
    ++count;
    if (static_cast<float>(count) > m_maxBoom) {
      count = 0;
      co_await Seconds(m_timeBoomIdle);
    } else {
      co_await Seconds(m_timeBoom);
    }
  }
}

void ObjectBossChallenge6::OnBoomCollisionEnter(Object& bomb, const Collider& other) {
  if (!m_trails.sound.empty()) SoundManager::PlaySound3D(m_trails.sound, kLoudHearing, false, Position());
  if (m_effectBullet) Instantiate(*m_effectBullet, object().Parent(), bomb.Position()).SetActive(true);
  if (other.object().HasTag(GameConstant::TAG_PLAYER)) GameController::UpdateHealth(-bossDamage);
  bomb.Destroy();
}

Routine ObjectBossChallenge6::IFire() {
  m_state = State::Fire;
  co_await Seconds(std::max(0.0f, PlayOnce(kTransformDown) - kLandingLead));
  while (!m_grounded) co_await NextFrame();
  if (!IsAngry()) {
    RunLoop(IStun());
    co_return;
  }
  if (!m_transform) {
    m_transform = true;
    PlayOnce(kOverheat);
    co_await Seconds(kTransformWait);
  }
  SoundManager::PlaySound3D(GameConstant::AUDIO_BOSS_LANDING, kHearing, false, Position());
  GameController::ShakeCamera();
  co_await m_trails.IShowTrail([this](Routine routine) { RunLoop(std::move(routine)); });
  co_await Seconds(kAimWait);
  Aim();
  for (std::size_t i = 0; i < std::size(kShots); ++i) {
    co_await IShot(kShots[i]);
    if (i + 1 == std::size(kShots)) break;
    Loop(Extended(animIdle));
    co_await Seconds(kShotRest);
  }
  RunLoop(IStun());
}

void ObjectBossChallenge6::Aim() {
  if (!m_rootAimBoneLeft) return;
  const Vec2 head = m_rootAimBoneLeft.WorldPosition();
  const float scaleX = spine ? spine->scale.x : 1;
  const Vec2 target = BossMoves::BeamEnd(head, Facing(), m_groundLayer, scaleX * kLaserMiss);
  if (m_gunLeftTarget) m_gunLeftTarget->SetPosition(target);
  if (m_gunRightTarget) m_gunRightTarget->SetPosition(target);
  BossMoves::AimBone(spine.Get(), m_aimBoneLeft, target);
  BossMoves::AimBone(spine.Get(), m_aimBoneRight, target);
  // The drawn beams end where the aim met the wall.
  const float reach = std::abs(target.x - head.x) / kBeamLength;
  for (const SkeletonBone* beam : {&m_reachLeft, &m_reachRight}) {
    if (*beam) beam->SetLocalScale({reach, 1});
  }
}

Routine ObjectBossChallenge6::IShot(std::string_view clip) {
  float length = 0;
  if (Ref<TrackEntry> shot = spine ? spine->SetAnimation(0, Extended(clip), false) : nullptr) {
    shot->onEvent.Subscribe(this, &ObjectBossChallenge6::OnFireEvent);
    length = shot->EndTime();
  }
  co_await Seconds(length);
}

void ObjectBossChallenge6::OnFireEvent(TrackEntry& /*entry*/, const RigEvent& event) {
  if (event.name != EVENT_ATTACK || isDead()) return;
  if (!m_audioLaser.empty()) SoundManager::PlaySound3D(m_audioLaser, kLoudHearing, false, Position());
  RunLoop(IFireRay());
}

Routine ObjectBossChallenge6::IFireRay() {
  const double start = Clock::Now();
  for (;;) {
    if (m_rootAimBoneLeft && m_gunLeftTarget) {
      const Vec2 head = m_rootAimBoneLeft.WorldPosition();
      if (Physics::Raycast(head, {Facing(), 0}, Distance(head, m_gunLeftTarget->Position()), m_playerLayer)) {
        GameController::UpdateHealth(-bossDamage);
        co_return;
      }
    }
    if (Clock::Now() - start >= kLaserSeconds) co_return;
    co_await NextFrame();
  }
}

Routine ObjectBossChallenge6::IStun() {
  m_state = State::Stun;
  SoundManager::PlaySound3D(GameConstant::AUDIO_BOSS_STUN, kHearing, false, Position());
  if (effectStun) effectStun->SetActive(true);
  Loop(Extended(kStun));
  co_await Seconds(m_timeStun);
  if (effectStun) effectStun->SetActive(false);
  RunLoop(IFly());
}

void ObjectBossChallenge6::OnAnimComplete(TrackEntry& entry) {
  const std::string_view name = entry.Name();
  if (name == kDead) {
    object().Destroy();
  } else if ((name == kTransformDown && m_transform) || name == kOverheat) {
    if (!isDead()) Loop(Extended(animIdle));
  }
}

void ObjectBossChallenge6::OnTrailTriggerEnter(Collider* other) {
  if (other && PlayerContact::IsPlayer(*other)) GameController::UpdateHealth(-bossDamage);
}

void ObjectBossChallenge6::OnCollisionEnter(const Collision& collision) {
  BossMoves::KnockBack(collision, Position(), bossDamage, player.Controller(), kKnockBack);
}

void ObjectBossChallenge6::Hurt(int damage) {
  if (isDead()) return;
  TakeBossHit(damage, false);
  // Overheated from the next clip on; the ones playing keep their look.
  if (IsAngry()) m_animExtend = kOverheated;
}

void ObjectBossChallenge6::Dead() {
  ObjectBossChallenge::Dead();
  m_state = State::Dead;
  m_breakOffCheck = false;
  SoundManager::PlaySound(GameConstant::AUDIO_BOSS_DEAD, false);
  m_trails.HideTrail();
  // Killed in flight it dies where it hangs.
  KillTweens(object());
  if (effectStun) effectStun->SetActive(false);
  PlayOnce(kDead);
}

void ObjectBossChallenge6::Halt() {
  m_breakOffCheck = false;
  if (m_rigidbody) m_rigidbody->SetType(BodyType::Dynamic);
  ResetCollider();
  KillTweens(object());
  StopLoop();
}

void ObjectBossChallenge6::OnFinish(bool /*isFinish*/) {
  if (stateBoss) Halt();
}

void ObjectBossChallenge6::OnResetSavePoint(std::optional<Vec2> /*position*/) {
  if (!stateBoss || isDead()) return;
  Halt();
  if (effectStun) effectStun->SetActive(false);
  Restart();
}
