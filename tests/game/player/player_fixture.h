#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/physics/rigidbody.h"
#include "engine/platform/input.h"
#include "engine/scene/templates.h"
#include "game/core/config_assets.h"
#include "game/core/game_fixture.h"
#include "game/core/main_model.h"
#include "game/player/input_controller.h"
#include "game/player/player.h"

/// The packed hero on a strip of roof 40 cells long from x = -10, its top at y = 0, laid as `pieces` colliders side by
/// side (their seams every 40 / `pieces` cells), with a bare pad for its controls.
class HeroTest : public GameTest {
 protected:
  explicit HeroTest(int pieces = 1) {
    LoadPackedLevel();
    const int width = kCells / pieces;
    for (int piece = 0; piece < pieces; ++piece) Make(Ground(kLeft + piece * width, width));
    StartCampaignLevel();
    m_pad =
        Make(R"({"InputController": {"m_buttonShoot": "shoot"}, "children": {"shoot": {}}})").Get<InputController>();
    m_player = &SpawnPackedHero({0, 0.05f}).object();
    m_pad->Resume();
    RunFrames(30);
  }
  ~HeroTest() override { Input::ReleaseAll(); }

  Player& player() const { return *m_player->Get<Player>(); }
  Rigidbody& body() const { return *m_player->Get<Rigidbody>(); }

  static constexpr int kCells = 40;
  static constexpr int kLeft = -10;

  Object* m_player = nullptr;
  InputController* m_pad = nullptr;

 private:
  /// Two rows of solid cells from `left`, `width` wide, their top at y = 0.
  static std::string Ground(int left, int width) {
    std::string cells;
    for (int cell = 0; cell < 2 * width; ++cell) cells += cell == 0 ? "1" : ",1";
    return R"({"layer": "ground", "tag": "ground", "position": [)" + std::to_string(left) +
           R"(, -2], "TileCollider": {"size": [)" + std::to_string(width) + R"(, 2], "cells": [)" + cells +
           R"(], "cellSize": 1}})";
  }
};
