/*
 * Runs the boss as a chain of routines that start one another through RunLoop. StartBoss idles and
 * hands over to IFly; the end of the flight picks IMoveToPlayer when m_isMegaAngry is set, else
 * ISpawnAcid or IFire by the mood at take-off, and ISpawnAcid's last clip leads back to IFly.
 * OnUpdate refreshes the facing and m_grounded that these steps read, while OnHitTaken feeds the
 * heat and the power meter. Halt and Dead must stop both the loop and the tweens, since either can
 * start the next step.
 */
#include "game/bosses/boss6/object_boss6.h"

#include <cmath>

#include "engine/physics/physics.h"
#include "game/bosses/boss6/boss6_flight.h"
#include "game/bosses/boss_moves.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/sound_manager.h"

REGISTER_COMPONENT(ObjectBoss6);

namespace {
constexpr std::string_view kTakeOff = "tranf_1";
constexpr std::string_view kUnfold = "fly_tranf";
constexpr std::string_view kFlying = "fly2";
constexpr std::string_view kLand = "tranf_2";
constexpr std::string_view kOverheat = "idle_tranf_overheated";
constexpr std::string_view kHitMix = "hit_mix";
}  // namespace

void ObjectBoss6::Describe(Fields& f) {
  ObjectBoss::Describe(f);
  f("m_timeMoveNormal", m_timeMoveNormal)("m_timeMoveAngry", m_timeMoveAngry)("m_flyY", m_flyY)(
      "m_angryHpRatio", m_angryHpRatio)("m_powerSummon", m_powerSummon)("m_megaChaseDistance", m_megaChaseDistance)(
      "m_chaseSpeed", m_chaseSpeed)("m_groundLayer", m_groundLayer)("m_audioLaser", m_audioLaser)(
      "m_audioSpawn", m_audioSpawn)("m_audioShoots", m_audioShoots)("m_audioStomp", m_audioStomp)
      .Required("m_rigidbody", m_rigidbody)
      .Required("m_collider", m_collider)
      .Required("m_ghosting", m_ghosting)
      .Required("m_acidSpawner", m_acidSpawner)
      .Required("m_acidShootSpawner", m_acidShootSpawner);
  m_bombs.Describe(f);
  m_laser.Describe(f);
  m_trails.Describe(f);
  f.Action("OnTrailTriggerEnter", &ObjectBoss6::OnTrailTriggerEnter)
      .Action("SummonAcid", &ObjectBoss6::SummonAcid)
      .Action("SummonAcidShoot", &ObjectBoss6::SummonAcidShoot)
      .Action("Angry", &ObjectBoss6::Angry);
}

void ObjectBoss6::OnCreate() {
  ObjectBoss::OnCreate();
  ignoreHit = false;
  LandsInIntro(kLandingHearing);
  m_state = State::Idle;
  // Untouchable reads the ghosting, so it starts off for hits to count.
  SetGhost(m_ghosting.Get(), false);
}

void ObjectBoss6::Init() {
  m_bombs.Init(*this);
  m_laser.Init(*this);
}

bool ObjectBoss6::TestGround() const {
  return BossMoves::StandsOnGround(m_collider.Get(), m_groundLayer, kGroundReach);
}

void ObjectBoss6::OnUpdate() {
  ObjectBase::OnUpdate();
  if (isDead() || m_state == State::Stun) return;
  const Vec2 at = Position();
  // Needs the position of the frame before, so m_lastPos is overwritten only afterwards.
  Boss6Flight::Face(*spine, at, m_lastPos, m_state == State::Fly, player, kFaceDeadZone);
  m_lastPos = at;
  m_grounded = TestGround();
}

void ObjectBoss6::OnPhysicsStep() {
  if (m_chasing) {
    // Only the sideways speed is forced; the vertical part is kept so that the charge can still
    // fall.
    m_rigidbody->SetVelocity({m_chaseSpeed * static_cast<float>(m_chaseDirection), m_rigidbody->Velocity().y});
  }
}

// Returns the clip's end time for a routine to wait on. When the clip can't be set it returns 0
// and `then` never runs. Death is tested as the clip completes, so a boss that dies midway starts
// nothing new.
float ObjectBoss6::PlayThen(std::string_view clip, std::function<void()> then) {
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
  if (!spine->GetSkeleton()) co_return;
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
  // The lambda reads m_state when it is called, so it turns false once another step sets its own
  // state.
  RunLoop(m_bombs.IDrop([this] { return m_state == State::Fly; }));
  const Vec2 at = Position();
  const Boss6Flight::Turns turns = Boss6Flight::FindTurns(at, m_flyY, m_groundLayer);
  const Vec2 pointLeft = turns.left;
  const Vec2 pointRight = turns.right;
  // The mood is fixed at take-off and decides the path, its duration and the step after it. With
  // m_angryHpRatio at 0.3, a boss leaving at 0.35 and hit down to 0.28 keeps its calm path; only
  // the wall check below can cut that short.
  const bool calm = !IsAngry();
  std::vector<Vec2> path = Boss6Flight::Path(at, turns, m_turnRight, calm);
  SetFlying(true);
  m_breakOffCheck = calm;
  Animate()
      .FollowPath(std::move(path), calm ? m_timeMoveNormal : m_timeMoveAngry)
      .SetEase(Ease::Linear)
      .OnUpdate([this] {
        // A boss with a full meter is left to finish its path, because the completion step is what
        // starts the mega attack.
        if (!m_breakOffCheck || !IsAngry() || m_isMegaAngry) return;
        if (!Physics::Raycast(Position(), {Facing(), 0}, kBreakOffReach, m_groundLayer)) return;
        // Replaces the side chosen at take-off: at a wall on the left Facing() is -1, so
        // m_turnRight becomes true and the next flight is given the side away from the wall.
        m_turnRight = Facing() < 0;
        m_breakOffCheck = false;
        // The path has to stop before the body is handed back to the ground, or it would go on
        // moving the boss during IFire.
        KillTweens(object());
        SetFlying(false);
        RunLoop(IFire());
      })
      .OnComplete([this, pointLeft, pointRight, calm] {
        m_breakOffCheck = false;
        // The body is left in its flying set-up here, unlike in the other two outcomes.
        if (m_isMegaAngry) {
          RunLoop(IMoveToPlayer(pointLeft, pointRight));
          return;
        }
        SetFlying(false);
        RunLoop(calm ? ISpawnAcid() : IFire());
      });
  // Path has already taken the old value, so the flip counts for the next flight and sides
  // alternate.
  m_turnRight = !m_turnRight;
}

Routine ObjectBoss6::ISpawnAcid() {
  m_state = State::Summon;
  // The clips chain through their own completion, ending in the next flight, while this routine
  // separately times the summoning.
  const float length = PlayThen(kLand, [this] { PlayThen(kOverheat, [this] { RunLoop(IFly()); }); });
  // The monsters come only after the landing clip's length has passed and OnUpdate has seen the
  // ground.
  co_await Seconds(length);
  while (!m_grounded) co_await NextFrame();
  SummonAcid();
  if (!m_audioSpawn.empty()) SoundManager::PlaySound3D(m_audioSpawn, kSpawnHearing, false, Position());
}

void ObjectBoss6::SummonAcid() { m_acidSpawner->ActiveMonster(); }

void ObjectBoss6::SummonAcidShoot() { m_acidShootSpawner->ActiveMonster(); }

void ObjectBoss6::OnCollisionEnter(const Collision& collision) {
  BossMoves::KnockBack(collision, Position(), bossDamage, player.Controller(), kKnockBack);
}

void ObjectBoss6::OnHitTaken(int taken) {
  m_heat.OnHit(IsAngry());
  m_hurtDamage += static_cast<float>(taken);
  UpdatePowerAngry();
}

void ObjectBoss6::UpdatePowerAngry() {
  // With m_powerSummon at 500, hits of 200 bring 200, 400 and 600: the third sets the flag. It
  // then waits for the end of a flight to take effect.
  if (m_hurtDamage >= m_powerSummon) m_isMegaAngry = true;
  GameController::UpdateProgressBossPower(BossMeter::Ratio(m_hurtDamage, m_powerSummon));
}

Routine ObjectBoss6::IHurt() {
  // Overlapping hits share one slow-down: the first routine to finish resumes the speed and clears
  // the flag, and the others then skip the resume.
  if (!hurting) DOSlowSpeed();
  hurting = true;
  // The reaction plays on track 1, over the move on track 0, so the attack's own clip and its
  // callbacks carry on.
  if (m_state != State::Fly) co_await Seconds(PlayOnce(kHitMix, 1));
  spine->SetEmptyAnimation(1, kHitMixOut);
  // The boss may have died during the wait, and its death clip must not have its speed changed.
  if (isDead()) co_return;
  if (hurting) DoResumeSpeed();
  hurting = false;
}

void ObjectBoss6::Dead() {
  ObjectBoss::Dead();
  // Has to come before IShakeDead is started below, which it would otherwise stop too.
  StopRoutines();
  StopLoop();
  m_state = State::Dead;
  SoundManager::PlaySound(GameConstant::AUDIO_BOSS_DEAD, false);
  m_trails.HideTrail();
  KillTweens(object());
  ShowStun(false);
  if (Ref<TrackEntry> dead = spine->SetAnimation(0, kDead, false)) {
    dead->onComplete.Subscribe(this, [this](TrackEntry&) {
      GameController::ShakeCamera();
      GameController::ActiveMagnet();
      object().Destroy();
    });
    // A death clip of 2 s gives 2 * 0.65 = 1.3 s of shaking.
    Run(IShakeDead(dead->EndTime() * kDeadShake));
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
  if (m_chasing || m_ghosting->IsOn()) {
    // Cleared along with the velocity, since OnPhysicsStep would set the charge speed again on its
    // next step.
    m_chasing = false;
    m_rigidbody->SetVelocity({0, m_rigidbody->Velocity().y});
    SetGhost(m_ghosting.Get(), false);
    m_isMegaAngry = false;
    // The damage goes together with the flag: left full, it would set the flag again at the next
    // hit. Outside a mega attack both survive the reset.
    m_hurtDamage = 0;
    GameController::UpdateProgressBossPower(0);
  }
  RunLoop(StartBoss());
}
