#pragma once

#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/scene/templates.h"
#include "game/core/config_assets.h"
#include "game/core/game_fixture.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/main_model.h"
#include "game/player/input_controller.h"
#include "game/player/player.h"

/// The real hero and the touch pad on a flat roof 80 cells long, its top at y = 0, with walls at both ends.
class CarrierTest : public GameTest {
 protected:
  CarrierTest() {
    LoadPackedLevel();
    std::string cells;
    for (int cell = 0; cell < 160; ++cell) cells += std::string(cells.empty() ? "" : ",") + "1";
    Place(R"({"layer": "ground", "tag": "ground", "position": [-10, -2],
      "TileCollider": {"size": [80, 2], "cells": [)" +
          cells + R"(], "cellSize": 1}})");
    Place(R"({"layer": "wall", "tag": "wall", "position": [-10, 0], "BoxCollider": {"size": [0.5, 20]}})");
    Place(R"({"layer": "wall", "tag": "wall", "position": [70, 0], "BoxCollider": {"size": [0.5, 20]}})");
    StartCampaignLevel();
    m_pad =
        Place(R"({"InputController": {"m_buttonShoot": "shoot"}, "children": {"shoot": {}}})").Get<InputController>();
  }

  ~CarrierTest() override {
    Input::ReleaseAll();
    RemovePlaced();
    EXPECT_FALSE(Physics::IsSteppedPerFrame()) << "a level left while riding goes back to the fixed step";
    Physics::SetSteppedPerFrame(false);
  }

  Player& Hero(Vec2 at) {
    // As in a level, the hero is made under the level's object.
    Object& hero = Keep(SpawnPackedHero(at, &Place("{}")).object());
    m_pad->Resume();
    return *hero.Get<Player>();
  }

  static void Press(const char* key, int frames = 1) {
    Input::KeyDown(key);
    RunFrames(frames);
    Input::KeyUp(key);
  }

  InputController* m_pad = nullptr;
};
