#pragma once

#include <functional>

#include "game/core/enums.h"
#include "game/level/mode_screen_hud.h"

/// What the four mode screens do alike beside their HUD: the start through the hub, the view opened around the player
/// and closed again, the pause, the revive panel, and the freeze while the device is offline. Each screen wires the
/// hubs' events itself and replaces what its mode does otherwise.
class ModeScreen : public ModeScreenHud {
 public:
  void Describe(Fields& f) override;

  void OnTargetUpdate(TargetType type);
  void OnLevelLoaded();
  void OnShowRevive(int seconds);
  void OnShowHome(QuitGameReason reason);
  void OnPauseAllProcess(bool pause);

  /// Finds the player and opens the view around it; without a player the level is left.
  void ShowMask();
  void SceneIn();
  virtual void SceneOut(QuitGameReason reason);

  bool IsReady() const { return m_ready; }
  Vec2 BonusMaskPos() const { return m_bonusMaskPos; }

  /// Whether the device has a network connection; tests put in their own.
  static inline std::function<bool()> isReachable;

 protected:
  /// The view's centre above the player's feet, in units.
  static constexpr Vec2 kMaskAbovePlayer{0, 1};

  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;
  /// Wires the hubs' events to the screen's handlers.
  virtual void Subscribe() = 0;
  /// The object the view opens around.
  virtual Object* FindPlayer() const;
  /// The time scale while play runs freely.
  virtual float FreeTimeScale() const { return 1; }
  /// Whether the offline freeze holds at the level being played.
  virtual bool FreezesOffline() const;
  void CheckInternet();

  Ref<Object> m_panelRivive;

  Ref<Object> m_player;
  bool m_ready = false;
  bool m_readyToCheckInternet = false;
  bool m_offline = false;  // the last check found no connection
  Vec2 m_bonusMaskPos;
};
