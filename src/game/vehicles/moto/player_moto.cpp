// The rider's life: its look, the engine, the wheels' pace, the exhaust, hurts and heals, and the two endings.
#include "game/vehicles/moto/player_moto.h"

#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/hubs/moto_controller.h"
#include "game/core/main_model.h"
#include "game/core/sound_manager.h"
#include "game/player/input_controller.h"

REGISTER_COMPONENT(PlayerMoto);
REGISTER_COMPONENT(PlayerMotoBody);
REGISTER_COMPONENT(PlayerAttackJump);

namespace {

constexpr std::string_view kEngineSound = "engine_loop";
constexpr std::string_view kCrashSound = "explosion_multi2";
constexpr std::string_view kLandSound = "moto_land";
constexpr std::string_view kHurtSound1 = "character_female_hurt_1";
constexpr std::string_view kHurtSound2 = "character_female_hurt_2";
constexpr int kDriveTrack = 2;
constexpr float kIdlePace = 0.5f;
constexpr float kGroundingPace = 0.75f;
constexpr float kJumpUpPace = 2;

}  // namespace

void PlayerMoto::Describe(Fields& f) {
  f.ListensFromCreation();
  AnimationHandler::Describe(f);
  f("m_immortalTime", m_immortalTime)("m_damageJump", m_damageJump)
      .Required("m_characterMoto2D", m_characterMoto2D)
      .Required("m_autoMove", m_autoMove)
      .Required("m_effectBuffHp", m_effectBuffHp)
      .Required("m_effectSmoke", m_effectSmoke)
      .Required("m_bulletSample", m_bulletSample)
      .Required("m_attackJump", m_attackJump)
      .Required("m_bulletEffects", m_bulletEffects)
      .Required("m_explosionDestroy", m_explosionDestroy);
}

void PlayerMoto::OnCreate() {
  AnimationHandler::OnCreate();
  m_layerEffect = Scene::FindTagged(GameConstant::TAG_EFFECT_INGAME);
  GameController::updateHealthEvent.Subscribe(this, &PlayerMoto::OnUpdateHp);
  MotoController::onFinishEvent.Subscribe(this, &PlayerMoto::OnFinish);
  MotoController::onFailedEvent.Subscribe(this, &PlayerMoto::OnFailedMission);
  m_characterMoto2D->driveEvent.Subscribe(this, &PlayerMoto::OnDrive);
  m_characterMoto2D->jumpEvent.Subscribe(this, &PlayerMoto::OnJump);
  m_characterMoto2D->groundEvent.Subscribe(this, &PlayerMoto::OnGround);
  InputController::fightAction.Subscribe(this, &PlayerMoto::OnFight);
  InputController::wheelieAction.Subscribe(this, &PlayerMoto::OnWheelie);
  m_activeFight = m_fighting = m_dead = m_finished = false;
  // The exhaust counts as running from the start: a first grounded report leaves it alone, and the
  // first report of leaving the ground stops it.
  m_activeSmoke = true;
  m_attackJump->SetActive(false);
}

void PlayerMoto::OnStart() {
  m_soundsHurt = {std::string(kHurtSound1), std::string(kHurtSound2)};
  SetLook();
  if (Object* engine = SoundManager::PlaySound3D(kEngineSound, kEngineHearing, true, Position())) {
    // The loop travels with the bike as its child. The reference is kept so that a crash can
    // silence it before the rider is destroyed.
    engine->SetParent(&object());
    m_soundEngineMoto = engine;
  }
  Run(IFindRig());
}

void PlayerMoto::SetLook() {
  m_spine->SetSkins({std::to_string(MainModel::currentSkin()), MainModel::GetCurrentWeapon()});
}

// Until these frames have passed the two bones are unset and Volley returns without a shot, while
// OnDrive has no track to write to.
Routine PlayerMoto::IFindRig() {
  co_await Frames(kRigFrames);
  m_spine->Tracks().onStart.Subscribe(this, &PlayerMoto::OnAnimStart);
  if (TrackEntry* drive = m_spine->Current(kDriveTrack)) m_trackDrive = drive;
  m_rootCrossShoot = m_spine->FindBone("shot_point");
  m_rootHandShoot = m_spine->FindBone("bone19");
}

void PlayerMoto::OnDestroy() {
  // Hub and input subscriptions end with the rider by themselves; the bike's events die with it.
  if (m_soundEngineMoto) m_soundEngineMoto->Destroy();
}

// Sets the playing speed of each animation as it starts. The drive track is left out of the reset
// to 1 because OnDrive sets its speed from the bike; a reset here would overwrite that.
void PlayerMoto::OnAnimStart(TrackEntry& entry) {
  const std::string_view name = entry.Name();
  if (name == ANIM_MOTO_IDLE) {
    entry.timeScale = kIdlePace;
  } else if (name == ANIM_MOTO_GROUNDING) {
    entry.timeScale = kGroundingPace;
  } else if (name == ANIM_MOTO_JUMP_UP) {
    entry.timeScale = kJumpUpPace;
  } else if (&entry != m_trackDrive.Get()) {
    entry.timeScale = 1;
  }
}

void PlayerMoto::OnDrive(float speed) {
  if (m_trackDrive) m_trackDrive->timeScale = speed;
}

// The window opens with each loss of health: a hit at 10.0 with the default 0.5 protects until
// just before 10.5. The start value lies far in the past, so a new rider can be hurt at once.
bool PlayerMoto::Immortal() const { return Clock::Now() - m_startImmortal < m_immortalTime; }

int PlayerMoto::CurrentWeapon() const { return MainModel::currentWeapon(); }

void PlayerMoto::Wheelie() { m_animator->SetTrigger(MotoParam::WHEELIE); }

// The landing test reads the state left by the previous call, so it has to come before
// m_wasGrounded is updated. A hop of 0.1 seconds stays silent, one of 0.25 is heard.
void PlayerMoto::OnGround(bool grounded) {
  // A touch-down after a real flight, not the flicker of a wheel over a seam.
  if (grounded && !m_wasGrounded && !m_dead && Clock::Now() - m_airborneSince >= kLandingAirTime) {
    SoundManager::PlaySound3D(kLandSound, kEngineHearing, false, Position());
  }
  if (!grounded && m_wasGrounded) m_airborneSince = Clock::Now();
  m_wasGrounded = grounded;
  // The flag keeps Play and Stop to real changes. While the wheelie is locked the exhaust stays
  // off, and a later grounded report without the lock starts it.
  if (grounded && !m_activeSmoke && !m_characterMoto2D->lockWheelie) {
    m_effectSmoke->Play();
    m_activeSmoke = true;
  } else if (!grounded && m_activeSmoke) {
    m_effectSmoke->Stop();
    m_activeSmoke = false;
  }
}

void PlayerMoto::OnUpdateHp(float /*remain*/, bool healed) {
  // Once the ride has ended either way, nothing that happens to the health changes the outcome.
  if (m_dead || m_finished) return;
  if (!healed) m_startImmortal = Clock::Now();
  // Less than one whole point counts as dead, so 0.5 left ends the ride. The failure goes through
  // the hub because ObjectActionMoto listens there too and stops the bike; OnFailedMission does
  // the rider's share.
  if (MainModel::health < 1) {
    MotoController::FailedMission();
    return;
  }
  if (healed) {
    // Switching off and on again restarts the effect when an earlier heal still has it active.
    m_effectBuffHp->SetActive(false);
    m_effectBuffHp->SetActive(true);
    return;
  }
  SoundManager::PlaySound3D(Random::Pick(m_soundsHurt), kHurtHearing, false, Position());
  m_animator->SetTrigger(MotoParam::HIT);
}

void PlayerMoto::OnFinish() {
  if (m_dead || m_finished) return;
  // Set before the wait in IFinish, so a crash during that second is refused by OnFailedMission
  // and health changes are ignored.
  m_finished = true;
  m_animator->SetBool(MotoParam::IS_FINISH, true);
  Run(IFinish());
}

Routine PlayerMoto::IFinish() {
  co_await Seconds(kFinishWait);
  // A restart or a way home taken during the last second wins over the finish.
  if (GameController::IsLeaving()) co_return;
  GameController::Finish(Position(), Position());
  GameController::CompleteLevel(CompleteAction::NextLevel);
}

// The counterpart of OnFinish: m_dead is set first, so a finish that arrives during the crash wait
// is turned away.
void PlayerMoto::OnFailedMission() {
  if (m_dead || m_finished) return;
  m_dead = true;
  m_animator->SetBool(MotoParam::IS_DEAD, true);
  GameController::StopPlayer(false);
  GameController::FailLevel();
  Run(IDeath());
  if (m_soundEngineMoto) {
    m_soundEngineMoto->Destroy();
    // Cleared after the destroy, so OnDestroy does not destroy the same sound a second time.
    m_soundEngineMoto = nullptr;
  }
}

Routine PlayerMoto::IDeath() {
  SoundManager::PlaySound3D(kCrashSound, kCrashHearing, false, Position());
  for (const Ref<Object>& explosion : m_explosionDestroy) {
    if (explosion) explosion->SetActive(true);
  }
  // Only the skeleton stops being drawn; the rider's object is not switched off, and the wait
  // below goes on.
  m_spine->visible = false;
  co_await Seconds(kCrashWait);
  // The player may have restarted or gone home from the pause menu meanwhile: then that way out holds.
  if (GameController::IsLeaving()) co_return;
  // A level already marked as a replay has its way out, and quitting as a failure would cut across
  // it. With no result at all the quit goes ahead.
  if (MainModel::levelResult && MainModel::levelResult->isReplay) co_return;
  // Fail is the reason for which MotoScene::SceneOut closes the view around its fixed point
  // instead of the rider.
  GameController::Quit(QuitGameReason::Fail);
}
