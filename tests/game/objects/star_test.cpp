#include "engine/assets/assets.h"
#include "engine/platform/input.h"
#include "engine/scene/templates.h"
#include "game/core/config_assets.h"
#include "game/core/game_fixture.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/main_model.h"
#include "game/player/input_controller.h"
#include "game/player/player.h"

namespace {

// A strip of floor 40 cells long, its top at y = 0.
std::string Floor() {
  std::string cells;
  for (int cell = 0; cell < 80; ++cell) cells += std::string(cells.empty() ? "" : ",") + "1";
  return R"({"layer": "ground", "tag": "ground", "position": [-10, -2],
    "TileCollider": {"size": [40, 2], "cells": [)" +
         cells + R"(], "cellSize": 1}})";
}

/// The real hero on a floor with the level's one star at x = 4, at head height.
class StarTest : public GameTest {
 protected:
  StarTest() {
    EXPECT_EQ(MountPackedContent(), "");
    Place(R"({"tag": "effect"})");
    Place(R"({"ConfigLoader": {}})");
    ConfigLoader::LoadTable(ConfigLoader::instance->games, "config/game");
    Place(Floor());
    MainModel::modePlaying = ModeType::Normal;
    MainModel::InitGameInfo();
    MainModel::m_currentWeapon = 1;
    MainModel::m_currentSkin = 1;
    MainModel::buttonSwap1 = MainModel::buttonSwap2 = false;
    MainModel::remainPoint = 1;
    GameController::updatePointEvent.Subscribe(&m_listener, [this](int left, GameController::Point at, int) {
      counted.push_back(left);
      if (at) countedAt = *at;
    });
    Place(R"({"template": "star", "position": [4, 1]})");
    m_pad =
        Place(R"({"InputController": {"m_buttonShoot": "shoot"}, "children": {"shoot": {}}})").Get<InputController>();
    m_made.push_back(&Spawn(*Templates::Find("player"), nullptr, {0, 0.05f}).Get<Player>()->object());
    m_pad->Resume();
    RunFrames(30);
  }
  ~StarTest() override {
    Input::ReleaseAll();
    for (const Ref<Object>& made : m_made) {
      if (made) made->DestroyNow();
    }
  }

  Object& Place(std::string_view definition) {
    Object& made = Make(definition);
    m_made.push_back(&made);
    return made;
  }

  std::vector<int> counted;
  Vec2 countedAt;
  Tracked m_listener;
  InputController* m_pad = nullptr;
  std::vector<Ref<Object>> m_made;
};

// A star taken is a goal reached, once: the count the HUD and the exits listen to falls to none left.
TEST_F(StarTest, TakingTheStarCountsItOnceAtItsPlace) {
  EXPECT_TRUE(counted.empty()) << "standing still takes nothing";
  Input::KeyDown("Right");
  RunSeconds(1.5f);
  Input::KeyUp("Right");
  RunSeconds(0.5f);
  EXPECT_EQ(counted, std::vector<int>{0});
  EXPECT_EQ(MainModel::remainPoint, 0);
  EXPECT_NEAR(countedAt.x, 4, 0.01f);
  EXPECT_TRUE(Scene::FindAllTagged("star").empty()) << "the star is gone";
}

}  // namespace
