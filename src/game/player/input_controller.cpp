/*
 * Pointer callbacks record which controls are pressed, and OnUpdate merges those flags with the
 * keyboard and raises the static input events. While stopped, OnUpdate returns at once, so
 * ResetInput sends the releases that listeners would otherwise wait for. Ammunition comes back by
 * two paths that share the reload icon and canCountTimeAutoReload: a tween started after a pause
 * in firing, and a routine with a separate timer for each weapon. A full reload holds the top-up
 * back through m_reload. Changing character breaks off the top-up outside the helicopter mode but
 * lets the old weapon's reload timer run on.
 */
#include "game/player/input_controller.h"

#include <array>
#include <string>

#include "engine/platform/input.h"
#include "engine/platform/store.h"
#include "engine/render/camera.h"
#include "engine/ui/rect.h"
#include "game/core/config_assets.h"
#include "game/core/game_extension.h"
#include "game/core/hubs/cut_scene_controller.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/hubs/main_controller.h"
#include "game/core/main_model.h"
#include "game/core/remote_config.h"
#include "game/core/tracking_manager.h"

REGISTER_COMPONENT(InputController);

namespace {

constexpr std::string_view kKeyLeft = "Left";
constexpr std::string_view kKeyRight = "Right";
constexpr std::string_view kKeyJump = "Space";
constexpr std::string_view kKeyUp = "Up";
constexpr std::string_view kKeyFire = "S";
constexpr std::string_view kKeyWheelie = "J";
constexpr std::string_view kKeyAuto = "A";
constexpr std::string_view kLowAmmoTag = "<color=#d9523c>";  // the rust red of harm
constexpr std::string_view kAutoImpression = "IMPRESSION_AUTO_SHOOT_ON";

enum DetailTap { TapLeft = 0, TapRight = 1, TapJump = 2, TapShoot = 3 };
// Indexed by DetailTap, so the order of the two lists must match.
constexpr std::array<std::string_view, 4> kTapKeys{"TAP_LEFT", "TAP_RIGHT", "TAP_JUMP", "TAP_SHOOT"};

}  // namespace

void InputController::Describe(Fields& f) {
  f.ListensFromCreation();
  f.Optional("m_buttonLeft", m_buttonLeft)
      .Optional("m_buttonRight", m_buttonRight)
      .Optional("m_buttonJump", m_buttonJump)
      .Required("m_buttonShoot", m_buttonShoot)
      .Optional("m_buttonAuto", m_buttonAuto)
      .Optional("m_buttonReload", m_buttonReload)
      .Optional("m_handTutorial", m_handTutorial)
      .Optional("m_textCountDownAmmo", m_textCountDownAmmo)
      .Optional("m_iconAuto", m_iconAuto)
      .Optional("m_fillReload", m_fillReload)
      .Optional("m_fillAutoReload", m_fillAutoReload)("timeStartAutoReload", timeStartAutoReload)("timeAutoReload",
                                                                                                  timeAutoReload);
  f.Action("OnLeftPointerEnter", &InputController::OnLeftPointerEnter)
      .Action("OnLeftPointerExit", &InputController::OnLeftPointerExit)
      .Action("OnRightPointerEnter", &InputController::OnRightPointerEnter)
      .Action("OnRightPointerExit", &InputController::OnRightPointerExit)
      .Action("OnJumpPointerEnter", &InputController::OnJumpPointerEnter)
      .Action("OnJumpPointerExit", &InputController::OnJumpPointerExit)
      .Action("OnShootPointerEnter", &InputController::OnShootPointerEnter)
      .Action("OnShootPointerExit", &InputController::OnShootPointerExit)
      .Action("OnWheeliePointerEnter", &InputController::OnWheeliePointerEnter)
      .Action("OnWheeliePointerExit", &InputController::OnWheeliePointerExit)
      .Action("OnAutoShootPointerClick", &InputController::OnAutoShootPointerClick)
      .Action("OnReloadPointerClick", &InputController::OnReloadPointerClick);
}

void InputController::OnCreate() {
  GameController::stopPlayerEvent.Subscribe(this, &InputController::OnStop);
  GameController::resumePlayerEvent.Subscribe(this, &InputController::OnResume);
  GameController::readyPlayEvent.Subscribe(this, &InputController::OnReadyPlay);
  GameController::activeInputEvent.Subscribe(this, &InputController::OnActive);
  GameController::activeUIInputEvent.Subscribe(this, &InputController::OnActiveButtonUI);
  GameController::onActiveHandTutorialInputEvent.Subscribe(this, &InputController::OnActiveHandTutorialUI);
  GameController::onReloadAmmoEvent.Subscribe(this, &InputController::OnReloadAmmoUI);
  GameController::onUpdateAmmoWeaponEvent.Subscribe(this, &InputController::OnUpdateAmmoUI);
  GameController::activeAutoFightEvent.Subscribe(this, &InputController::OnActiveAutoFight);
  MainController::changeCharacterEvent.Subscribe(this, &InputController::OnChangeCharacter);
  MainController::updateWeaponAvatarEvent.Subscribe(this, &InputController::OnUpdateWeaponAvatar);
  CutSceneController::transitionEvent.Subscribe(this, &InputController::OnCutscene);
  // The pad listens to its own event so that the icon also follows ResetInput, which raises false
  // without going through the button.
  autoAction.Subscribe(this, &InputController::OnAutoFight);
  timerStartAutoReload = timeStartAutoReload;
  // ShowPad skips this button, so after this line OnActiveButtonUI decides whether it shows.
  if (m_buttonAuto) m_buttonAuto->SetActive(false);
}

void InputController::ShowPad(bool show) {
  for (Object* child : object().Children()) {
    if (child != m_buttonAuto.Get()) child->SetActive(show && Allowed(child));
  }
  // m_shown latches on the first show, so input is cleared here once; later shows keep whatever
  // state is set.
  if (show && !m_shown) ResetInput();
  m_shown = m_shown || show;
}

// OnUpdate raises nothing while stopped, so the releases have to go out from here, or listeners
// would be left with the last press they heard. The buttons stay visible, unlike after
// OnActive(false).
void InputController::OnStop(bool) {
  m_stop = true;
  ResetInput();
}

void InputController::OnResume() {
  m_stop = false;
  ResetInput();
}

void InputController::OnReadyPlay() {
  m_stop = false;
  ShowPad(true);
}

void InputController::OnActive(bool active) {
  m_stop = !active;
  ShowPad(active);
}

// Lets every button through until OnActiveButtonUI has set m_gated. The reload button shares the
// fire button's permission, and a child that is none of the five named here is shown.
bool InputController::Allowed(const Object* button) const {
  if (!m_gated) return true;
  if (button == m_buttonRight.Get()) return m_allowRight;
  if (button == m_buttonLeft.Get()) return m_allowLeft;
  if (button == m_buttonJump.Get()) return m_allowJump;
  if (button == m_buttonShoot.Get() || button == m_buttonReload.Get()) return m_allowShoot;
  return true;
}

void InputController::OnActiveButtonUI(bool right, bool left, bool jump, bool shoot, bool autoFire) {
  if (MainModel::mapLevel != 0) return;
  // The remote setting can take the auto button away but cannot add it: a true argument with the
  // setting off gives false.
  autoFire = autoFire && RemoteConfig::showAutoShoot;
  // The pad shown again after a cut scene keeps to the buttons the tutorial has reached.
  m_gated = true;
  m_allowRight = right;
  m_allowLeft = left;
  m_allowJump = jump;
  m_allowShoot = shoot;
  if (m_buttonRight) m_buttonRight->SetActive(right);
  if (m_buttonLeft) m_buttonLeft->SetActive(left);
  if (m_buttonJump) m_buttonJump->SetActive(jump);
  m_buttonShoot->SetActive(shoot);
  if (m_buttonReload) m_buttonReload->SetActive(shoot);
  if (m_buttonAuto) m_buttonAuto->SetActive(autoFire);
  // A button hidden under a finger might not report its exit, so its flag is cleared here. This
  // also switches auto fire off.
  ResetInput();
}

// Ignored outside map level 0. None hides the hand and chooses no button, so the hand stays
// attached to its last icon.
void InputController::OnActiveHandTutorialUI(HandTutorialPos handTutorial) {
  if (MainModel::mapLevel != 0) return;
  m_stateHandTutorial = handTutorial;
  m_hasTutorial = handTutorial != HandTutorialPos::None;
  if (!m_handTutorial) return;
  m_handTutorial->SetActive(m_hasTutorial);
  Object* button = nullptr;
  switch (handTutorial) {
    case HandTutorialPos::Right:
      button = m_buttonRight;
      break;
    case HandTutorialPos::Left:
      button = m_buttonLeft;
      break;
    case HandTutorialPos::Jump:
      button = m_buttonJump;
      break;
    case HandTutorialPos::Shoot:
      button = m_buttonShoot;
      break;
    default:
      break;
  }
  Object* icon = button ? button->Find("icon") : nullptr;
  if (!icon) return;
  m_handTutorial->SetParent(icon, Keep::Local);
  // The anchored position is relative to the parent, so it is zeroed after the move to bring the
  // hand onto the new icon.
  if (Rect* rect = m_handTutorial->Get<Rect>()) rect->SetAnchoredPosition({0, 0});
}

// OnUpdate calls this on each frame a control is used. The state must match, so pressing left does
// not dismiss a hand that points at jump.
void InputController::UpdateHandTutorialUI(HandTutorialPos state) {
  if (!m_hasTutorial || state != m_stateHandTutorial) return;
  m_hasTutorial = false;
  m_stateHandTutorial = HandTutorialPos::None;
  if (m_handTutorial) m_handTutorial->SetActive(false);
}

void InputController::OnApplicationPause(bool paused) {
  // A finger lifted while the game was in the background may leave no exit behind, so the flags
  // are cleared on return.
  if (!paused) ResetInput();
}

// Besides clearing the flags, this sends the release of jump, movement, fire and auto fire, so
// auto fire has to be turned on again afterwards. m_shootExit becomes true because the false for
// fire goes out here and OnUpdate need not send it again. A full reload in progress is left
// running.
void InputController::ResetInput() {
  m_keepShoot = m_keyShoot = m_autoShoot = false;
  m_leftEnter = m_rightEnter = m_jumpEnter = m_shootEnter = m_wheelieEnter = false;
  m_firstTouch = false;
  m_shootExit = true;
  // The hand is left waiting for its control: a cut scene's reset must not leave it up for good.
  if (jumpAction.HasSubscribers()) jumpAction.Raise(false);
  if (releaseMove.HasSubscribers()) releaseMove.Raise();
  if (fightAction.HasSubscribers()) fightAction.Raise(false);
  if (autoAction.HasSubscribers()) autoAction.Raise(false);
  timerStartAutoReload = timeStartAutoReload;
}

// The pointer flags count only while some pointer is down, so one left set by a missed exit has no
// effect once the last finger is gone.
bool InputController::Touching() const { return !Input::Pointers().empty(); }

// OnUpdate calls this on each frame of a press, and the stored mark lets the report out once:
// after the first frame has stored 1, the next returns at the check.
void InputController::FirstUse(int tap) {
  const std::string_view key = kTapKeys[static_cast<std::size_t>(tap)];
  if (Store::GetInt(key) != 0) return;
  switch (tap) {
    case TapLeft:
      TrackingManager::DetailLv0TapLeft();
      break;
    case TapRight:
      TrackingManager::DetailLv0TapRight();
      break;
    case TapJump:
      TrackingManager::DetailLv0TapJump();
      break;
    default:
      TrackingManager::DetailLv0TapShoot();
      break;
  }
  Store::SetInt(key, 1);
}

void InputController::OnUpdate() {
  if (m_stop) return;
  const bool touching = Touching();
  const bool left = (m_leftEnter && touching) || Input::Held(kKeyLeft);
  const bool right = (m_rightEnter && touching) || Input::Held(kKeyRight);
  // Left and right are tested separately, so holding both raises both, left first, and the release
  // goes out when neither is held.
  if (left) {
    FirstUse(TapLeft);
    UpdateHandTutorialUI(HandTutorialPos::Left);
    leftAction.Raise();
  }
  if (right) {
    FirstUse(TapRight);
    UpdateHandTutorialUI(HandTutorialPos::Right);
    rightAction.Raise();
  }
  if ((m_jumpEnter && touching) || Input::Held(kKeyJump) || Input::Held(kKeyUp)) {
    FirstUse(TapJump);
    UpdateHandTutorialUI(HandTutorialPos::Jump);
    jumpAction.Raise(true);
  } else {
    jumpAction.Raise(false);
  }
  wheelieAction.Raise((m_wheelieEnter && touching) || Input::Held(kKeyWheelie));
  if (Input::Pressed(kKeyAuto) && Input::Held(kKeyAuto)) OnAutoShootPointerClick();
  // The fire key holds the fire control as a held button would, and lets go of it once when released.
  if (Input::Held(kKeyFire)) {
    m_keyShoot = true;
  } else if (m_keyShoot) {
    m_keyShoot = false;
    // The key has no pointer exit, so this opens the branch below that raises a single false.
    m_shootExit = false;
  }
  if ((m_shootEnter && touching) || m_keepShoot || m_keyShoot) {
    FirstUse(TapShoot);
    UpdateHandTutorialUI(HandTutorialPos::Shoot);
    fightAction.Raise(true);
    // This call cancels a top-up in progress and turns counting on, so counting has to be turned
    // off after it, not before.
    ResetAutoReload();
    canCountTimeAutoReload = false;
  } else if (!m_shootExit) {
    m_shootExit = true;
    fightAction.Raise(false);
    canCountTimeAutoReload = true;
  }
  if (!left && !right) releaseMove.Raise();
  // Comes after the fire branch, which can hide the icon or turn counting on again; a full reload
  // in progress overrides both.
  if (m_reload) {
    canCountTimeAutoReload = false;
    reloadIcon.Raise(true);
  }
  if (MainModel::IsHelicopter()) {
    const Camera* camera = Camera::Main();
    if (camera && ((m_shootEnter && touching) || m_keepShoot || m_keyShoot)) {
      aimAction.Raise(camera->ScreenToWorld(Input::PointerPosition()));
    }
    // The helicopter mode has no top-up, so the countdown below is skipped.
    return;
  }
  if (canCountTimeAutoReload) {
    timerStartAutoReload -= Clock::Delta();
    // With a 0.5 s delay and 0.2 s frames the timer goes 0.3, 0.1, -0.1, and the top-up starts on
    // the third frame. With a full magazine the timer just starts over.
    if (timerStartAutoReload < 0) {
      if (!MainModel::IsFullAmmo()) StartAutoReload();
      timerStartAutoReload = timeStartAutoReload;
    }
  }
}

// The first tap only arms m_firstTouch. A second one also starts IBonusShoot, which keeps fire on
// for one shot interval even if the finger lifts sooner, then disarms, so the tap after that
// counts as a first one again. A further tap within the interval restarts it.
void InputController::OnShootPointerEnter() {
  m_shootEnter = true;
  m_shootExit = false;
  m_bonusShootTimer.Stop();
  if (m_firstTouch) m_bonusShootTimer = Run(IBonusShoot());
  m_firstTouch = true;
}

void InputController::OnAutoShootPointerClick() {
  m_autoShoot = !m_autoShoot;
  autoAction.Raise(m_autoShoot);
}

void InputController::OnReloadPointerClick() {
  if (m_reload || MainModel::IsHelicopter() || MainModel::IsFullAmmo()) return;
  GameController::ReloadAmmoWeapon();
}

// Taken as the inverse of fireSpeed: 4 gives 0.25 s. A missing config, an unknown weapon or a
// speed of 0 or less gives 0, which also avoids dividing by zero.
float InputController::FireInterval() const {
  if (!ConfigLoader::instance) return 0;
  const auto weapon = ConfigLoader::instance->games.GetWeapon(MainModel::currentWeapon());
  return weapon && weapon->fireSpeed > 0 ? 1 / weapon->fireSpeed : 0;
}

Routine InputController::IBonusShoot() {
  m_keepShoot = true;
  co_await Seconds(FireInterval());
  m_keepShoot = false;
  m_firstTouch = false;
}

// Auto fire poses as a held button. m_shootEnter needs a pointer on the screen, so m_keepShoot is
// set too and fires without one. When auto fire ends, the cleared m_shootExit makes OnUpdate raise
// its single false.
void InputController::OnActiveAutoFight(bool active) {
  m_shootEnter = active;
  m_keepShoot = active;
  m_shootExit = false;
}

void InputController::OnUpdateAmmoUI(int, int ammo) {
  if (!m_textCountDownAmmo) return;
  const std::string count = std::to_string(ammo);
  // With kLowAmmo at 6, a count of 5 gets the colour tag and 6 stays plain.
  m_textCountDownAmmo->SetText(ammo < kLowAmmo ? std::string(kLowAmmoTag) + count : count);
  if (Rect* rect = m_textCountDownAmmo->Get<Rect>()) {
    // The width is measured after the new text is set, so the label fits the current number of
    // digits.
    rect->SetSizeDelta({m_textCountDownAmmo->PreferredWidth(), kAmmoLabelHeight});
  }
}

void InputController::OnUpdateWeaponAvatar(int weapon) {
  if (!ConfigLoader::instance) return;
  Object* icon = m_buttonShoot->Find("icon/weapon-icon");
  Image* image = icon ? icon->Get<Image>() : nullptr;
  if (image) image->SetSprite(ConfigLoader::instance->games.GetWeaponAvatar(weapon));
}

void InputController::OnAutoFight(bool on) {
  if (m_iconAuto) m_iconAuto->color = on ? kAutoOn : kAutoOff;
  if (on) TrackingManager::ImpressionButton(std::string(kAutoImpression));
}

void InputController::ResetAutoReload() {
  if (MainModel::IsHelicopter()) return;
  reloadIcon.Raise(false);
  m_autoFillTween.Kill();
  if (m_fillAutoReload) m_fillAutoReload->fillAmount = 0;
  canCountTimeAutoReload = true;
  timerStartAutoReload = timeStartAutoReload;
}

void InputController::StartAutoReload() {
  reloadIcon.Raise(true);
  canCountTimeAutoReload = false;
  // The whole magazine is given at the end, and the weapon is read at that moment, so a top-up
  // broken off part way adds no shots.
  auto finish = [this] {
    const int weapon = MainModel::defaultWeapon;
    const int full = MainModel::maxAmmoWeapon.Get(weapon, 0);
    MainModel::currentAmmoWeapon.Set(weapon, full);
    canCountTimeAutoReload = true;
    if (m_fillAutoReload) m_fillAutoReload->fillAmount = 0;
    OnUpdateAmmoUI(weapon, full);
    reloadIcon.Raise(false);
  };
  if (!m_fillAutoReload) {
    // Without a fill image a tween that draws nothing still keeps the time, so the ammunition
    // arrives after the same wait.
    m_autoFillTween = TweenValue(0.0f, 1.0f, timeAutoReload, [](float) {}).OnComplete(finish);
    return;
  }
  m_fillAutoReload->fillAmount = 0;
  m_autoFillTween = GameExtension::DOFillAmount(*this, *m_fillAutoReload, 1, timeAutoReload).OnComplete(finish);
}

void InputController::OnReloadAmmoUI() {
  if (!m_fillReload) return;
  m_reload = true;
  ResetAutoReload();
  // ResetAutoReload may just have turned counting on and the icon off, so both are set again after
  // it.
  canCountTimeAutoReload = false;
  reloadIcon.Raise(true);
  timeLoad = !MainModel::buttonSwap1 && !MainModel::buttonSwap2 ? kReloadAlone : kReloadWithTeam;
  const int weapon = MainModel::defaultWeapon;
  // A weapon not seen before reads as 0, because the map creates its entry. A running timer
  // already has its routine; a second one would subtract the frame time twice and halve the wait.
  if (loadTimer[weapon] != 0) return;
  loadTimer[weapon] = timeLoad;
  m_fillTween.Kill();
  m_fillReload->fillAmount = 1;
  m_fillTween = GameExtension::DOFillAmount(*this, *m_fillReload, 0, timeLoad);
  Run(IReload(weapon));
}

// The remaining time is kept in loadTimer, not in one long wait, so that OnChangeCharacter can
// read it for a returning weapon. The countdown usually ends below zero, so it is put back to
// exactly 0, which OnReloadAmmoUI takes as idle.
Routine InputController::IReload(int weapon) {
  while (loadTimer[weapon] > 0) {
    co_await EndOfFrame();
    loadTimer[weapon] -= Clock::Delta();
  }
  GameController::UpdateAmmoWeapon(weapon, MainModel::maxAmmoWeapon.Get(weapon, 0));
  loadTimer[weapon] = 0;
  reloadAction.Raise(false);
  m_reload = false;
}

void InputController::OnChangeCharacter(int, int weapon) {
  OnUpdateWeaponAvatar(weapon);
  ResetAutoReload();
  m_fillTween.Kill();
  if (m_fillReload) m_fillReload->fillAmount = 0;
  m_reload = false;
  const float left = loadTimer[weapon];
  if (left <= 0 || !m_fillReload) return;
  m_reload = true;
  // The fill picks up where this weapon's own timer stands: with 1.5 s left of 3, it starts at 0.5
  // and empties in 1.5 s.
  m_fillReload->fillAmount = left / timeLoad;
  m_fillTween = GameExtension::DOFillAmount(*this, *m_fillReload, 0, left);
}

void InputController::OnCutscene(bool, float, bool finish) {
  if (!finish) return;
  // Stopped routines can no longer tidy up after themselves, so what IBonusShoot and IReload would
  // have cleared is cleared by hand below. A timer left above 0 would block that weapon's next
  // reload, and reloadAction is raised for listeners still waiting for the end.
  StopRoutines();
  m_keepShoot = false;
  m_firstTouch = false;
  m_fillTween.Kill();
  if (m_fillReload) m_fillReload->fillAmount = 0;
  for (auto& [weapon, seconds] : loadTimer) seconds = 0;
  m_reload = false;
  MainModel::ReloadAllWeapon();
  OnUpdateAmmoUI(MainModel::defaultWeapon, MainModel::currentAmmoWeapon.Get(MainModel::defaultWeapon, 0));
  reloadAction.Raise(false);
}
