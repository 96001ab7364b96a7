#pragma once

#include <map>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/enums.h"

/// The level's control pad and its keys. Once a frame it turns the buttons and keys into the input actions that the
/// hero's movement, the hero and the vehicles hear, and it runs the reload shown on the fire button: the full reload
/// when the magazine is empty, and a quiet top-up after a pause in firing.
///
/// Keys: Left and Right arrows, Space or Up to jump, J to fire (held), A to toggle auto fire, S to reload.
class InputController : public Component {
 public:
  static inline Event<> leftAction;
  static inline Event<> rightAction;
  /// Every frame: whether jump is held.
  static inline Event<bool> jumpAction;
  /// Every frame while neither direction is held.
  static inline Event<> releaseMove;
  /// True every frame while firing; false once when firing stops.
  static inline Event<bool> fightAction;
  static inline Event<bool> wheelieAction;
  static inline Event<bool> autoAction;
  /// The pointer's world point, every frame while firing in the helicopter mode.
  static inline Event<Vec2> aimAction;
  /// False when a full reload ends.
  static inline Event<bool> reloadAction;
  static inline Event<bool> reloadIcon;

  void Describe(Fields& f) override;

  float timeStartAutoReload = 0.5f;  // seconds without firing before the top-up starts
  float timeAutoReload = 1.5f;       // seconds the top-up takes

  /// For tests: runs the pad without waiting for the level to start.
  void Resume() { OnResume(); }

  // What the touch buttons report.
  void OnLeftPointerEnter() { m_leftEnter = true; }
  void OnLeftPointerExit() { m_leftEnter = false; }
  void OnRightPointerEnter() { m_rightEnter = true; }
  void OnRightPointerExit() { m_rightEnter = false; }
  void OnJumpPointerEnter() { m_jumpEnter = true; }
  void OnJumpPointerExit() { m_jumpEnter = false; }
  void OnShootPointerEnter();
  void OnShootPointerExit() { m_shootEnter = false; }
  void OnWheeliePointerEnter() { m_wheelieEnter = true; }
  void OnWheeliePointerExit() { m_wheelieEnter = false; }
  void OnAutoShootPointerClick();
  void OnReloadPointerClick();

 private:
  static constexpr float kReloadWithTeam = 3;    // seconds of a full reload when a team member can stand in
  static constexpr float kReloadAlone = 1.2f;    // seconds of a full reload otherwise
  static constexpr int kLowAmmo = 6;             // fewer shots than this show in red
  static constexpr float kAmmoLabelHeight = 35;  // canvas units
  static constexpr Color kAutoOn{93 / 255.0f, 1, 99 / 255.0f, 1};
  static constexpr Color kAutoOff{1, 1, 1, 150 / 255.0f};

  void OnCreate() override;
  void OnUpdate() override;
  void OnApplicationPause(bool paused) override;

  void OnStop(bool isFinish);
  void OnResume();
  void OnReadyPlay();
  void OnActive(bool active);
  void OnActiveButtonUI(bool right, bool left, bool jump, bool shoot, bool autoFire);
  /// The first level's hand: it sits on the icon of the control it points at until that control is used.
  void OnActiveHandTutorialUI(HandTutorialPos handTutorial);
  void UpdateHandTutorialUI(HandTutorialPos state);
  void OnReloadAmmoUI();
  void OnUpdateAmmoUI(int weapon, int ammo);
  void OnActiveAutoFight(bool active);
  void OnChangeCharacter(int skin, int weapon);
  void OnUpdateWeaponAvatar(int weapon);
  void OnCutscene(bool isFull, float duration, bool finish);
  void OnAutoFight(bool on);

  void ShowPad(bool show);
  /// On the first level, whether the tutorial has let this button in yet.
  bool Allowed(const Object* button) const;
  void ResetInput();
  void ResetAutoReload();
  void StartAutoReload();
  void FirstUse(int tap);
  bool Touching() const;
  float FireInterval() const;
  Routine IBonusShoot();
  Routine IReload(int weapon);

  Ref<Object> m_buttonLeft;
  Ref<Object> m_buttonRight;
  Ref<Object> m_buttonJump;
  Ref<Object> m_buttonShoot;
  Ref<Object> m_buttonAuto;
  Ref<Object> m_buttonReload;  // comes in with the fire button: there is nothing to reload before it
  Ref<Object> m_handTutorial;
  Ref<Label> m_textCountDownAmmo;
  Ref<Image> m_iconAuto;
  Ref<Image> m_fillReload;
  Ref<Image> m_fillAutoReload;

  bool m_stop = true;
  bool m_shown = false;
  bool m_leftEnter = false;
  bool m_rightEnter = false;
  bool m_jumpEnter = false;
  bool m_shootEnter = false;
  bool m_wheelieEnter = false;
  bool m_shootExit = true;
  bool m_keepShoot = false;
  bool m_keyShoot = false;
  bool m_autoShoot = false;
  bool m_firstTouch = false;
  bool m_reload = false;
  bool m_gated = false;
  bool m_allowRight = true;
  bool m_allowLeft = true;
  bool m_allowJump = true;
  bool m_allowShoot = true;
  HandTutorialPos m_stateHandTutorial = HandTutorialPos::None;
  bool m_hasTutorial = false;
  RoutineHandle m_bonusShootTimer;
  Tween m_fillTween;
  Tween m_autoFillTween;
  std::map<int, float> loadTimer;
  float timeLoad = 2;
  float timerStartAutoReload = 0.5f;
  bool canCountTimeAutoReload = true;
};
