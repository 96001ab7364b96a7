#pragma once

#include <functional>

#include "game/core/enums.h"
#include "game/level/mode_screen_hud.h"

/// The screen of a motorbike level, on the motorbike mode's root: it starts the level, opens the view around the
/// rider with the racing music, keeps the shared HUD in step with the hubs, offers the normal revive panel, freezes
/// the game while the device is offline, and closes the view once around a fixed point while the rider rides on.
class MotoScene : public ModeScreenHud {
 public:
  void Describe(Fields& f) override;

  void InitUI(int points);
  void OnTargetUpdate(TargetType type);
  void OnLevelLoaded();
  void OnShowRevive(int seconds);
  void OnShowHome(QuitGameReason reason);
  void OnPauseAllProcess(bool pause);

  void ShowMask();
  void SceneIn();
  void SceneOut(QuitGameReason reason);

  bool IsReady() const { return m_ready; }
  Object* PlayerObject() const { return m_player; }
  Vec2 BonusMaskPos() const { return m_bonusMaskPos; }

  /// Whether the device has a network connection; tests put in their own.
  static inline std::function<bool()> isReachable;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;
  void Subscribe();
  void CheckInternet();

  Ref<Object> m_panelRivive;

  Ref<Object> m_player;
  bool m_ready = false;
  bool m_readyToCheckInternet = false;
  Vec2 m_bonusMaskPos;
};
