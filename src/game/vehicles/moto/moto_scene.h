#pragma once

#include "game/core/enums.h"
#include "game/level/mode_screen.h"

/// The screen of a motorbike level, on the motorbike mode's root: it starts the level, opens the view around the
/// rider with the racing music, keeps the shared HUD in step with the hubs, offers the normal revive panel, freezes
/// the game while the device is offline, and closes the view once around a fixed point while the rider rides on.
class MotoScene : public ModeScreen {
 public:
  void Describe(Fields& f) override {
    ModeScreen::Describe(f);
    f.PlacedIn("mode-moto");
  }
  void InitUI(int points);
  void SceneOut(QuitGameReason reason) override;

 private:
  void Subscribe() override;
  Object* FindPlayer() const override;
};
