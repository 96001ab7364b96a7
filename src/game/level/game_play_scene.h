#pragma once

#include <vector>

#include "game/core/enums.h"
#include "game/level/mode_screen.h"

/// The screen of a normal level, on the root of the normal mode: it starts the level through the hub, opens and
/// closes the view around the player, answers the hub's events with the HUD, hosts the level's panels, freezes the
/// game while the device is offline and plays the revival heart. The other mode screens follow its pattern.
class GamePlayScene : public ModeScreen {
 public:
  void Describe(Fields& f) override;

  void OnActiveUI(bool active);
  void OnCutScene(bool isFull, float duration, bool finish);

 private:
  void Subscribe() override;

  std::vector<Ref<Object>> m_hiddenCutSceneUI;
};
