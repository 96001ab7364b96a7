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

// A strip of roof 40 cells long, its top at y = 0.
std::string Ground() {
  std::string cells;
  for (int cell = 0; cell < 80; ++cell) cells += std::string(cells.empty() ? "" : ",") + "1";
  return R"({"layer": "ground", "tag": "ground", "position": [-10, -2],
    "TileCollider": {"size": [40, 2], "cells": [)" +
         cells + R"(], "cellSize": 1}})";
}

/// The real hero on a roof with a lever at x = 3 and a door beyond it at x = 12, both on the key "gate".
class LeverTest : public GameTest {
 protected:
  LeverTest() {
    EXPECT_EQ(MountPackedContent(), "");
    Place(R"({"tag": "effect"})");
    Place(R"({"ConfigLoader": {}})");
    ConfigLoader::LoadTable(ConfigLoader::instance->games, "config/game");
    Place(Ground());
    MainModel::modePlaying = ModeType::Normal;
    MainModel::InitGameInfo();
    MainModel::m_currentWeapon = 1;
    MainModel::m_currentSkin = 1;
    MainModel::buttonSwap1 = MainModel::buttonSwap2 = false;
    GameController::triggerEvent.Subscribe(
        &m_listener, [this](const std::string& key, bool state) { raised.push_back(key + (state ? " on" : " off")); });
    m_lever = &Place(R"({"template": "lever", "position": [3, 0], "ObjectSwitch": {"m_keys": ["gate"]}})");
    m_door = &Place(R"({"template": "door", "position": [12, 0], "ObjectDoor": {"m_key": "gate"}})");
    m_pad =
        Place(R"({"InputController": {"m_buttonShoot": "shoot"}, "children": {"shoot": {}}})").Get<InputController>();
    m_player = &Spawn(*Templates::Find("player"), nullptr, {0, 0.05f}).Get<Player>()->object();
    m_made.push_back(m_player);
    m_pad->Resume();
    RunFrames(30);
  }
  // Levers share a sync label, so one left over would steer the next test's.
  ~LeverTest() override {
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

  float Arm() const { return m_lever->Find("arm")->LocalRotation(); }
  bool DoorOpen() const { return m_door->Find("panel")->LocalPosition().y > 1; }
  void Run(const char* key, float seconds) {
    Input::KeyDown(key);
    RunSeconds(seconds);
    Input::KeyUp(key);
    RunSeconds(1.5f);
  }

  std::vector<std::string> raised;
  Tracked m_listener;
  Object* m_lever = nullptr;
  Object* m_door = nullptr;
  Object* m_player = nullptr;
  InputController* m_pad = nullptr;
  std::vector<Ref<Object>> m_made;
};

TEST_F(LeverTest, RestsLeaningLeftUntilTheHeroRunsIntoItThenOpensTheDoorOnce) {
  EXPECT_NEAR(Arm(), 42, 1) << "the arm rests against its stop";
  EXPECT_TRUE(raised.empty());
  Run("Right", 1.5f);
  EXPECT_GT(m_player->Position().x, 6) << "the thrown arm lets the hero by";
  const float thrown = std::fmod(Arm() + 720, 360.0f);
  EXPECT_GT(thrown, 45);
  EXPECT_LT(thrown, 315) << "the arm lies to the right";
  EXPECT_THAT(raised, testing::ElementsAre("gate on"));
  EXPECT_TRUE(DoorOpen());

  Run("Left", 1.6f);
  EXPECT_LT(m_player->Position().x, 1) << "the hero walks back across the fallen arm";
  EXPECT_THAT(raised, testing::ElementsAre("gate on")) << "the arm stays down";
  EXPECT_TRUE(DoorOpen());
}

TEST_F(LeverTest, TheFallenArmCanBeStoodOn) {
  Run("Right", 1.5f);
  ASSERT_TRUE(DoorOpen());
  const Vec2 pivot = m_lever->Find("arm")->Position();
  m_player->SetPosition({pivot.x + 0.6f, pivot.y + 2});
  RunSeconds(1.5f);
  EXPECT_NEAR(m_player->Position().x, pivot.x + 0.6f, 0.2f);
  EXPECT_GT(m_player->Position().y, pivot.y) << "the hero stands on the arm, not on the roof below it";
  EXPECT_LT(m_player->Position().y, pivot.y + 0.5f);
  EXPECT_THAT(raised, testing::ElementsAre("gate on")) << "his weight does not lift the arm";
}

TEST_F(LeverTest, SwingingTheArmBackUpClosesTheDoor) {
  Run("Right", 1.5f);
  ASSERT_TRUE(DoorOpen());
  m_lever->Find("arm")->SetLocalRotation(30);
  RunFrames(3);
  EXPECT_THAT(raised, testing::ElementsAre("gate on", "gate off"));
  RunSeconds(1.5f);
  EXPECT_FALSE(DoorOpen());
}

}  // namespace
