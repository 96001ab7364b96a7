#pragma once

#include <functional>
#include <vector>

#include "game/core/enums.h"
#include "game/level/mode_screen_hud.h"

/// The screen of a normal level, on the root of the normal mode: it starts the level through the hub, opens and
/// closes the view around the player, answers the hub's events with the HUD, hosts the level's panels, freezes the
/// game while the device is offline and plays the revival heart. The other mode screens follow its pattern.
class GamePlayScene : public ModeScreenHud {
 public:
  void Describe(Fields& f) override;

  void OnTargetUpdate(TargetType type);
  void OnLevelLoaded();
  void OnShowRevive(int seconds);
  void OnShowHome(QuitGameReason reason);
  void OnPauseAllProcess(bool pause);
  void OnActiveUI(bool active);
  void OnCutScene(bool isFull, float duration, bool finish);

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
  std::vector<Ref<Object>> m_hiddenCutSceneUI;

  Ref<Object> m_player;
  bool m_ready = false;
  bool m_readyToCheckInternet = false;
  Vec2 m_bonusMaskPos;
};
