#include "game/bosses/boss6/object_boss6.h"

#include <cmath>

#include "engine/physics/physics.h"
#include "engine/scene/templates.h"
#include "game/bosses/boss6/boss6_flight.h"
#include "game/bosses/boss_moves.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/sound_manager.h"
#include "game/monsters/player_contact.h"

REGISTER_COMPONENT(ObjectBoss6);
REGISTER_COMPONENT(ObjectBoss6Bomb);

namespace {
constexpr std::string_view kTakeOff = "tranf_1";
constexpr std::string_view kUnfold = "fly_tranf";
constexpr std::string_view kFlying = "fly2";
constexpr std::string_view kLand = "tranf_2";
constexpr std::string_view kOverheat = "idle_tranf_overheated";
constexpr std::string_view kHit = "hit_mix";
constexpr std::string_view kDead = "dead";
constexpr std::string_view kBegin = "begin";

/// Two x positions that count as the same: within a millionth of the larger, or a few of the smallest floats.
bool SameX(float a, float b) {
  const float tolerance = std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::min());
  return std::abs(a - b) < tolerance;
}
}  // namespace

void ObjectBoss6::Describe(Fields& f) {
  ObjectBoss::Describe(f);
  f("m_timeMoveNormal", m_timeMoveNormal)("m_timeMoveAngry", m_timeMoveAngry)("m_timeBoom", m_timeBoom)(
      "m_timeBoomIdle", m_timeBoomIdle)("m_maxBoom", m_maxBoom)("m_flyY", m_flyY)("m_angryHpRatio", m_angryHpRatio)(
      "m_powerSummon", m_powerSummon)("m_megaChaseDistance", m_megaChaseDistance)("m_chaseSpeed", m_chaseSpeed)
      .Required("m_rigidbody", m_rigidbody)
      .Required("m_collider", m_collider)
      .Required("m_bullet", m_bullet)
      .Required("m_effectBullet", m_effectBullet)
      .Required("m_gunLeftTarget", m_gunLeftTarget)
      .Required("m_gunRightTarget", m_gunRightTarget)("m_groundLayer", m_groundLayer)("m_playerLayer", m_playerLayer)
      .Required("m_trailLeft", m_trails.left)
      .Required("m_trailRight", m_trails.right)
      .Required("m_ghosting", m_ghosting)
      .Required("m_acidSpawner", m_acidSpawner)
      .Required("m_acidShootSpawner", m_acidShootSpawner)("m_audioExplode", m_trails.sound)(
          "m_audioLaser", m_audioLaser)("m_audioSpawn", m_audioSpawn)("m_audioShoots", m_audioShoots)("m_audioStomp",
                                                                                                      m_audioStomp);
  f.Action("OnTrailTriggerEnter", &ObjectBoss6::OnTrailTriggerEnter)
      .Action("SummonAcid", &ObjectBoss6::SummonAcid)
      .Action("SummonAcidShoot", &ObjectBoss6::SummonAcidShoot)
      .Action("Angry", &ObjectBoss6::Angry);
}

void ObjectBoss6::OnCreate() {
  ObjectBoss::OnCreate();
  ignoreHit = false;
  m_state = State::Idle;
  m_animExtend.clear();
  m_transform = false;
  SetGhost(m_ghosting.Get(), false);
}

void ObjectBoss6::Init() {
  if (effectStun) effectStun->SetActive(false);
  if (!spine) return;
  m_aimBoneLeft = spine->FindBone("aim_1");
  m_aimBoneRight = spine->FindBone("aim_2");
  m_rootAimBoneLeft = spine->FindBone("bone7");
  m_rootAimBoneRight = spine->FindBone("1");
  m_reachLeft = spine->FindBone("reach-l");
  m_reachRight = spine->FindBone("reach-r");
}

void ObjectBoss6::OnAnimStartEvent(TrackEntry& /*entry*/, const RigEvent& event) {
  if (event.name != kBegin) return;
  SoundManager::PlaySound3D(GameConstant::AUDIO_BOSS_LANDING, kLandingHearing, false, Position());
  GameController::ShakeCamera();
}

float ObjectBoss6::Facing() const { return spine && spine->scale.x < 0 ? -1.0f : 1.0f; }

void ObjectBoss6::SetFacing(float sign) {
  if (spine) spine->scale.x = std::abs(spine->scale.x) * sign;
}

bool ObjectBoss6::TestGround() const {
  return BossMoves::StandsOnGround(m_collider.Get(), m_groundLayer, kGroundReach);
}

void ObjectBoss6::OnUpdate() {
  ObjectBase::OnUpdate();
  if (isDead() || m_state == State::Stun) return;
  const Vec2 at = Position();
  if (m_state == State::Fly) {
    if (!SameX(at.x, m_lastPos.x)) SetFacing(at.x < m_lastPos.x ? -1.0f : 1.0f);
  } else if (player) {
    SetFacing(at.x > player.Position().x + kFaceDeadZone ? -1.0f : 1.0f);
  }
  m_lastPos = at;
  m_grounded = TestGround();
}

void ObjectBoss6::OnPhysicsStep() {
  if (m_chasing && m_rigidbody) {
    m_rigidbody->SetVelocity({m_chaseSpeed * static_cast<float>(m_chaseDirection), m_rigidbody->Velocity().y});
  }
}

void ObjectBoss6::Loop(std::string_view clip) {
  if (spine) spine->SetAnimation(0, clip, true);
}

float ObjectBoss6::PlayThen(std::string_view clip, std::function<void()> then) {
  if (!spine) return 0;
  Ref<TrackEntry> entry = spine->SetAnimation(0, clip, false);
  if (!entry) return 0;
  entry->onComplete.Subscribe(this, [this, then = std::move(then)](TrackEntry&) {
    if (!isDead() && then) then();
  });
  return entry->EndTime();
}

void ObjectBoss6::ResetCollider() { Boss6Flight::CentreCollider(m_collider.Get()); }

void ObjectBoss6::SetFlying(bool flying) { Boss6Flight::SetFlying(m_rigidbody.Get(), m_collider.Get(), flying); }

Routine ObjectBoss6::StartBoss() {
  if (!spine || !spine->GetSkeleton()) co_return;
  m_state = State::Idle;
  LoopIdle();
  co_await Seconds(kStartWait);
  RunLoop(IFly());
}

Routine ObjectBoss6::IFly() {
  m_state = State::Fly;
  co_await Seconds(PlayOnce(kTakeOff));
  co_await Seconds(PlayOnce(kUnfold));
  Loop(kFlying);
  RunLoop(IBoom());
  const Vec2 at = Position();
  const Boss6Flight::Turns turns = Boss6Flight::FindTurns(at, m_flyY, m_groundLayer);
  const Vec2 pointLeft = turns.left;
  const Vec2 pointRight = turns.right;
  const bool calm = !IsAngry();
  std::vector<Vec2> path = Boss6Flight::Path(at, turns, m_turnRight, calm);
  SetFlying(true);
  m_breakOffCheck = calm;
  Animate()
      .FollowPath(std::move(path), calm ? m_timeMoveNormal : m_timeMoveAngry)
      .SetEase(Ease::Linear)
      .OnUpdate([this] {
        if (!m_breakOffCheck || !IsAngry() || m_isMegaAngry) return;
        if (!Physics::Raycast(Position(), {Facing(), 0}, kBreakOffReach, m_groundLayer)) return;
        m_turnRight = Facing() < 0;
        m_breakOffCheck = false;
        KillTweens(object());
        SetFlying(false);
        RunLoop(IFire());
      })
      .OnComplete([this, pointLeft, pointRight, calm] {
        m_breakOffCheck = false;
        if (m_isMegaAngry) {
          RunLoop(IMoveToPlayer(pointLeft, pointRight));
          return;
        }
        SetFlying(false);
        RunLoop(calm ? ISpawnAcid() : IFire());
      });
  m_turnRight = !m_turnRight;
}

Routine ObjectBoss6::IBoom() {
  co_await Seconds(kBombStartWait);
  int count = 0;
  while (m_state == State::Fly) {
    DropBomb();
    ++count;
    if (static_cast<float>(count) > m_maxBoom) {
      count = 0;
      co_await Seconds(m_timeBoomIdle);
    } else {
      co_await Seconds(m_timeBoom);
    }
  }
}

void ObjectBoss6::DropBomb() {
  if (!m_bullet) return;
  Object& bomb = Instantiate(*m_bullet, object().Parent(), center ? center->Position() : Position());
  bomb.SetActive(true);
  if (auto* armed = bomb.Get<ObjectBoss6Bomb>()) armed->m_boss = this;
}

void ObjectBoss6::OnBoomCollisionEnter(Object& bomb, const Collider& other) {
  if (!m_trails.sound.empty()) SoundManager::PlaySound3D(m_trails.sound, kExplodeHearing, false, Position());
  if (m_effectBullet) {
    Object& burst = Instantiate(*m_effectBullet, object().Parent(), bomb.Position());
    burst.SetActive(true);
  }
  if (other.object().HasTag(GameConstant::TAG_PLAYER)) GameController::UpdateHealth(-bossDamage);
  bomb.Destroy();
}

void ObjectBoss6Bomb::OnCollisionEnter(const Collision& collision) {
  if (m_spent || !collision.other) return;
  m_spent = true;
  // A boss gone before its bomb lands leaves nothing to answer it: the bomb simply goes.
  if (!m_boss) {
    object().Destroy();
    return;
  }
  if (auto* owner = dynamic_cast<BossBombOwner*>(m_boss.Get())) owner->OnBoomCollisionEnter(object(), *collision.other);
}

Routine ObjectBoss6::ISpawnAcid() {
  m_state = State::Summon;
  const float length = PlayThen(kLand, [this] { PlayThen(kOverheat, [this] { RunLoop(IFly()); }); });
  co_await Seconds(length);
  while (!m_grounded) co_await NextFrame();
  SummonAcid();
  if (!m_audioSpawn.empty()) SoundManager::PlaySound3D(m_audioSpawn, kSpawnHearing, false, Position());
}

void ObjectBoss6::SummonAcid() {
  if (m_acidSpawner) m_acidSpawner->ActiveMonster();
}

void ObjectBoss6::SummonAcidShoot() {
  if (m_acidShootSpawner) m_acidShootSpawner->ActiveMonster();
}

void ObjectBoss6::OnCollisionEnter(const Collision& collision) {
  BossMoves::KnockBack(collision, Position(), bossDamage, player.Controller(), kKnockBack);
}

void ObjectBoss6::Hurt(int damage) {
  if (isDead() || (m_ghosting && m_ghosting->IsOn())) return;
  const int taken = TakeHit(damage);
  if (IsAngry()) m_animExtend = kOverheated;
  m_hurtDamage += static_cast<float>(taken);
  if (isDead()) {
    StopRoutines();
    StopLoop();
    Dead();
  }
  UpdatePowerAngry();
}

void ObjectBoss6::UpdatePowerAngry() {
  if (m_hurtDamage >= m_powerSummon) m_isMegaAngry = true;
  GameController::UpdateProgressBossPower(BossMeter::Ratio(m_hurtDamage, m_powerSummon));
}

Routine ObjectBoss6::IHurt() {
  if (!hurting) DOSlowSpeed();
  hurting = true;
  if (m_state != State::Fly) co_await Seconds(PlayOnce(kHit, 1));
  if (spine) spine->SetEmptyAnimation(1, kHitMixOut);
  if (isDead()) co_return;
  if (hurting) DoResumeSpeed();
  hurting = false;
}

void ObjectBoss6::Dead() {
  ObjectBoss::Dead();
  StopRoutines();
  StopLoop();
  m_state = State::Dead;
  SoundManager::PlaySound(GameConstant::AUDIO_BOSS_DEAD, false);
  m_trails.HideTrail();
  KillTweens(object());
  if (effectStun) effectStun->SetActive(false);
  if (spine) {
    if (Ref<TrackEntry> dead = spine->SetAnimation(0, kDead, false)) {
      dead->onComplete.Subscribe(this, [this](TrackEntry&) {
        GameController::ShakeCamera();
        GameController::ActiveMagnet();
        object().Destroy();
      });
      Run(IShakeDead(dead->EndTime() * kDeadShake));
    }
  }
  GameController::ActiveCoin(true);
}

void ObjectBoss6::Halt() {
  SetFlying(false);
  KillTweens(object());
  StopLoop();
  m_breakOffCheck = false;
}

void ObjectBoss6::OnFinish(bool /*isFinish*/) {
  if (isDead()) return;
  Halt();
}

void ObjectBoss6::OnResetSavePoint(std::optional<Vec2> /*position*/) {
  if (isDead()) return;
  Halt();
  // A mega attack the hero's death cut off would leave the boss charging and untouchable for good: it ends here as
  // it would have, meter empty.
  if (m_chasing || (m_ghosting && m_ghosting->IsOn())) {
    m_chasing = false;
    if (m_rigidbody) m_rigidbody->SetVelocity({0, m_rigidbody->Velocity().y});
    SetGhost(m_ghosting.Get(), false);
    m_isMegaAngry = false;
    m_hurtDamage = 0;
    GameController::UpdateProgressBossPower(0);
  }
  RunLoop(StartBoss());
}
