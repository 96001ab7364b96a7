// The sixth boss on the ground: the laser attack after an angry flight, the mega attack after the flight that
// filled its meter, the landing both begin with, their blasts along the floor and their laser shots.
#include <cmath>

#include "game/bosses/boss6/object_boss6.h"
#include "game/bosses/boss_moves.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/sound_manager.h"

namespace {
constexpr std::string_view kLand = "tranf_2";
constexpr std::string_view kOverheat = "idle_tranf_overheated";
constexpr std::string_view kHotIdle = "idle_overheated";
constexpr std::string_view kRun = "run";
constexpr std::string_view kAttack = "attack";
}  // namespace

// Lasts as long as the clip, while the clip's own events fire the lasers. A missing clip ends it
// at once, without a shot.
Routine ObjectBoss6::Shot(std::string_view name) {
  if (!m_audioStomp.empty()) SoundManager::PlaySound3D(m_audioStomp, kStompHearing, false, Position());
  Ref<TrackEntry> entry = spine->SetAnimation(0, m_heat.Look(name), false);
  if (!entry) co_return;
  entry->onEvent.Subscribe(this, &ObjectBoss6::OnFireEvent);
  co_await Seconds(entry->EndTime());
}

void ObjectBoss6::OnFireEvent(TrackEntry& /*entry*/, const RigEvent& event) {
  if (event.name != kAttack) return;
  if (!m_audioShoots.empty()) {
    // The sounds take turns: with three of them, shots 0 to 3 play 0, 1, 2 and 0. The test above
    // also keeps the remainder from dividing by zero.
    const std::size_t turn = static_cast<std::size_t>(m_countFireLaser) % m_audioShoots.size();
    SoundManager::PlaySound3D(m_audioShoots[turn], kLaserHearing, false, Position());
  }
  if (!m_audioLaser.empty()) SoundManager::PlaySound3D(m_audioLaser, kLaserHearing, false, Position());
  ++m_countFireLaser;
  // Runs beside the clip, so one clip can fire several times.
  RunLoop(m_laser.IFireRay());
}

Routine ObjectBoss6::ILand() {
  const float land = PlayThen(kLand, [this] {
    // Before the first transformation no idle starts here, as IBlast goes on with the overheating
    // clip.
    if (m_heat.transformed) LoopIdle();
  });
  // The clip alone does not prove a landing, so the ground is awaited as well.
  co_await Seconds(land - kLandingLead);
  while (!m_grounded) co_await NextFrame();
}

Routine ObjectBoss6::IBlast() {
  // The transformation plays once; later blasts skip both the clip and its wait.
  if (!m_heat.transformed) {
    m_heat.transformed = true;
    PlayThen(kOverheat, [this] { LoopIdle(); });
    co_await Seconds(kTransformWait);
  }
  SoundManager::PlaySound3D(GameConstant::AUDIO_BOSS_LANDING, kLandingHearing, false, Position());
  GameController::ShakeCamera();
  co_await m_trails.IShowTrail([this](Routine routine) { RunLoop(std::move(routine)); });
}

Routine ObjectBoss6::ILasers(float rest) {
  m_laser.Aim(m_groundLayer);
  co_await Shot("shoot_L");
  LoopIdle();
  co_await Seconds(rest);
  co_await Shot("shoot_R");
  LoopIdle();
  co_await Seconds(rest);
  co_await Shot("shoot_L_R");
}

Routine ObjectBoss6::IFire() {
  m_state = State::Fire;
  co_await ILand();
  co_await IBlast();
  co_await Seconds(kAimWait);
  co_await ILasers(kShotRest);
  if (IsAngry()) RunLoop(IFly());
}

// The mega attack: slide to a side, land, run the hero down, then blast, shoot and summon.
Routine ObjectBoss6::IMoveToPlayer(Vec2 leftPoint, Vec2 rightPoint) {
  co_await NextFrame();
  m_state = State::Mega;
  SetGhost(m_ghosting.Get(), true);
  const Vec2 at = Position();
  // Picks the nearer side. At x 2 between -10 and 10, the right one is closer, and the boss stops
  // kMegaSideOff short of it.
  const bool toRight = Distance(at, leftPoint) > Distance(at, rightPoint);
  const float x = toRight ? rightPoint.x - kMegaSideOff : leftPoint.x + kMegaSideOff;
  // The body turns dynamic only after the slide, and ILand then waits for it to come down.
  Animate().MoveX(x, kMegaMoveSeconds).OnComplete([this] { SetFlying(false); });
  co_await ILand();
  m_chasing = true;
  Loop(kRun);
  const Vec2 toward = player.Position() - Position();
  // The length test keeps a zero vector from being normalized; a hero straight above or exactly
  // here gives -1.
  m_chaseDirection = toward.Length() > kEpsilon && toward.Normalized().x > 0 ? 1 : -1;
  // This loop only steers, by updating m_chaseDirection, until the hero is within
  // m_megaChaseDistance along x. Height does not count.
  while (std::abs(Position().x - player.Position().x) > m_megaChaseDistance) {
    // A hero who leaps over the charge is chased back the other way, rather than left behind for good.
    const int behind = player.Position().x > Position().x ? 1 : -1;
    if (behind != m_chaseDirection) m_chaseDirection = behind;
    co_await NextFrame();
  }
  if (isDead()) co_return;
  m_chasing = false;
  m_rigidbody->SetVelocity({});
  Loop(kHotIdle);
  co_await IBlast();
  co_await ILasers(kMegaShotRest);
  // No flight starts here: the one that follows the acid shooters' summon is the only one.
  co_await ISpawnAcidShoot();
  m_state = State::Fly;
  m_isMegaAngry = false;
  // Cleared at the very end, so whatever the meter gathered during the attack is dropped with it.
  m_hurtDamage = 0;
  SetGhost(m_ghosting.Get(), false);
  GameController::UpdateProgressBossPower(0);
}

Routine ObjectBoss6::ISpawnAcidShoot() {
  m_state = State::Summon;
  // The end of the clip starts the next flight, which is why the caller starts none.
  const float length = PlayThen(kOverheat, [this] {
    m_state = State::Fly;
    RunLoop(IFly());
  });
  co_await Seconds(length);
  while (!m_grounded) co_await NextFrame();
  SummonAcidShoot();
  if (!m_audioSpawn.empty()) SoundManager::PlaySound3D(m_audioSpawn, kSpawnShootHearing, false, Position());
}
