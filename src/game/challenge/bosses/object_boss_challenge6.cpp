/*
 * Runs a flying boss's fight as a chain of routines. StartBoss runs IFly, whose path tween, or a
 * break-off in OnUpdate, calls Land; Land runs IFire, which goes on to IStun, and that starts IFly
 * again. m_state tells OnUpdate and the bomb routine which step is under way, and IsAngry is asked
 * when a step has to choose between its calm and angry course. OnUpdate also keeps m_grounded,
 * which IFire waits for before it goes past the landing. A stop or a revive goes through Halt,
 * which undoes the flight's physics, tween and steps.
 */
#include "game/challenge/bosses/object_boss_challenge6.h"

#include <algorithm>
#include <vector>

#include "engine/physics/physics.h"
#include "game/bosses/boss6/boss6_flight.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/sound_manager.h"

REGISTER_COMPONENT(ObjectBossChallenge6);
namespace {
constexpr std::string_view kTransformUp = "tranf_1";
constexpr std::string_view kTakeOff = "fly_tranf";
constexpr std::string_view kFlying = "fly2";
constexpr std::string_view kTransformDown = "tranf_2";
constexpr std::string_view kOverheat = "idle_tranf_overheated";
constexpr std::string_view kShots[] = {"shoot_L", "shoot_R", "shoot_L_R"};
}  // namespace

void ObjectBossChallenge6::Describe(Fields& f) {
  ObjectBossChallenge::Describe(f);
  f("m_timeMoveNormal", m_timeMoveNormal)("m_timeMoveAngry", m_timeMoveAngry)("m_timeStun", m_timeStun)(
      "m_flyY", m_flyY)("m_angryHpRatio", m_angryHpRatio)("m_groundLayer", m_groundLayer)("m_audioLaser", m_audioLaser)
      .Required("m_rigidbody", m_rigidbody)
      .Required("m_collider", m_collider);
  m_bombs.Describe(f);
  m_laser.Describe(f);
  m_trails.Describe(f);
  f.Action("OnTrailTriggerEnter", &ObjectBossChallenge6::OnTrailTriggerEnter);
}

void ObjectBossChallenge6::OnCreate() {
  ObjectBossChallenge::OnCreate();
  KeepMotionWhenHit(ANIM_HIT_MIX);
  LandsInIntro(kHearing);
  m_state = State::Idle;
  // Without this the first OnUpdate would compare the boss's place with a default m_lastPos.
  m_lastPos = Position();
}

void ObjectBossChallenge6::Init() {
  m_bombs.Init(*this);
  m_laser.Init(*this);
}

void ObjectBossChallenge6::OnUpdate() {
  ObjectBase::OnUpdate();
  // During the stun the facing, m_lastPos and m_grounded all keep their last values.
  if (isDead() || m_state == State::Stun) return;
  const Vec2 at = Position();
  Boss6Flight::Face(*spine, at, m_lastPos, m_state == State::Fly, player, kFaceDeadZone);
  m_lastPos = at;
  m_grounded = BossMoves::StandsOnGround(m_collider.Get(), m_groundLayer, kGroundReach);
  // Angry in a calm flight: it drops out of the air at the next wall ahead.
  if (m_breakOffCheck && IsAngry() && Physics::Raycast(at, {Facing(), 0}, kBreakOffReach, m_groundLayer)) {
    m_breakOffCheck = false;
    // Overrides the flip IFly made at take-off: stopped by a wall on its right (Facing() > 0), the
    // boss gets false, on its left true, so the next flight leads away from that wall.
    m_turnRight = Facing() < 0;
    // The path tween has to go before Land, or it would keep moving a body that is meant to drop.
    KillTweens(object());
    Land();
  }
}

Routine ObjectBossChallenge6::StartBoss() {
  if (!spine->GetSkeleton()) co_return;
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
  // The bombs' test reads m_state, so it turns false as soon as IFire or Dead sets another state.
  RunLoop(m_bombs.IDrop([this] { return m_state == State::Fly; }));
  const Vec2 at = Position();
  const bool normal = !IsAngry();
  std::vector<Vec2> points =
      Boss6Flight::Path(at, Boss6Flight::FindTurns(at, m_flyY, m_groundLayer), m_turnRight, normal);
  SetFlying(true);
  m_breakOffCheck = normal;
  // The routine ends while the flight goes on; from here the tween's end or the break-off carries
  // the cycle further. A tween that outlives its cycle finds another Cycle() value and does not
  // land.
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

Routine ObjectBossChallenge6::IFire() {
  m_state = State::Fire;
  // PlayOnce gives the clip's length: a 1.2 second landing waits 0.9, and one shorter than the
  // lead waits 0 rather than a negative time.
  co_await Seconds(std::max(0.0f, PlayOnce(kTransformDown) - kLandingLead));
  while (!m_grounded) co_await NextFrame();
  if (!IsAngry()) {
    RunLoop(IStun());
    co_return;
  }
  // The overheat clip plays at the first angry landing; later ones go straight to the blasts.
  if (!m_heat.transformed) {
    m_heat.transformed = true;
    PlayOnce(kOverheat);
    co_await Seconds(kTransformWait);
  }
  SoundManager::PlaySound3D(GameConstant::AUDIO_BOSS_LANDING, kHearing, false, Position());
  GameController::ShakeCamera();
  co_await m_trails.IShowTrail([this](Routine routine) { RunLoop(std::move(routine)); });
  co_await Seconds(kAimWait);
  m_laser.Aim(m_groundLayer);
  for (std::size_t i = 0; i < std::size(kShots); ++i) {
    co_await IShot(kShots[i]);
    // Three shots have two rests between them; the stun follows the last at once.
    if (i + 1 == std::size(kShots)) break;
    Loop(Extended(animIdle));
    co_await Seconds(kShotRest);
  }
  RunLoop(IStun());
}

Routine ObjectBossChallenge6::IShot(std::string_view clip) {
  // With no track entry the length stays 0, so the cycle moves on instead of waiting for a clip
  // that never plays.
  float length = 0;
  if (Ref<TrackEntry> shot = spine->SetAnimation(0, Extended(clip), false)) {
    shot->onEvent.Subscribe(this, &ObjectBossChallenge6::OnFireEvent);
    length = shot->EndTime();
  }
  co_await Seconds(length);
}

void ObjectBossChallenge6::OnFireEvent(TrackEntry& /*entry*/, const RigEvent& event) {
  if (event.name != EVENT_ATTACK || isDead()) return;
  if (!m_audioLaser.empty()) SoundManager::PlaySound3D(m_audioLaser, kLoudHearing, false, Position());
  RunLoop(m_laser.IFireRay());
}

Routine ObjectBossChallenge6::IStun() {
  m_state = State::Stun;
  co_await IStunned(Extended(kStun), m_timeStun);
  ShowStun(false);
  RunLoop(IFly());
}

void ObjectBossChallenge6::OnAnimComplete(TrackEntry& entry) {
  const std::string_view name = entry.Name();
  if (name == kDead) {
    // The end of the death clip is what removes the boss, so the idle loop below must not replace
    // that clip on a dead one.
    object().Destroy();
  } else if ((name == kTransformDown && m_heat.transformed) || name == kOverheat) {
    if (!isDead()) Loop(Extended(animIdle));
  }
}

void ObjectBossChallenge6::OnCollisionEnter(const Collision& collision) {
  BossMoves::KnockBack(collision, Position(), bossDamage, player.Controller(), kKnockBack);
}

void ObjectBossChallenge6::OnHitTaken(int /*taken*/) {
  // Overheated from the next clip on; the ones playing keep their look.
  m_heat.OnHit(IsAngry());
}

void ObjectBossChallenge6::Dead() {
  ObjectBossChallenge::Dead();
  m_state = State::Dead;
  m_breakOffCheck = false;
  SoundManager::PlaySound(GameConstant::AUDIO_BOSS_DEAD, false);
  m_trails.HideTrail();
  // Killed in flight it dies where it hangs.
  KillTweens(object());
  ShowStun(false);
  PlayOnce(kDead);
}

void ObjectBossChallenge6::Halt() {
  m_breakOffCheck = false;
  m_rigidbody->SetType(BodyType::Dynamic);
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
  // Halt may have cut IStun short before it hid the stun itself.
  ShowStun(false);
  Restart();
}
