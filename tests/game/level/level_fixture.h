#pragma once

#include <string>
#include <vector>

#include "../core/game_fixture.h"
#include "engine/core/content.h"
#include "engine/platform/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/level_config.h"
#include "game/core/main_model.h"

/// A level in play: the level list, a fresh model and a record of what the hub announced.
class LevelTest : public GameTest {
 protected:
  LevelTest() {
    MainModel::LoadConfig("{}", R"({"skins": [{"skin": 1}], "skills": [{"id": 0}]})");
    MainModel::configLoaded = true;
    MainModel::modePlaying = ModeType::Normal;
    MainModel::paused = false;
    MainModel::canRivive = false;
    Clock::SetTimeScale(1);
    config = &*Make(R"({"LevelConfig": {"levels": ["roof", "yard", "tower"], "loadFromCache": true}})")
                   .Require<LevelConfig>();
    recorder = &Make("{}");
    GameController::quitEvent.Subscribe(recorder, [this](QuitGameReason reason) { quits.push_back(reason); });
    GameController::readyPlayEvent.Subscribe(recorder, [this] { ++readyPlays; });
    GameController::onMaskSceneInEvent.Subscribe(recorder, [this](Vec2 at, const GameConstant::GameCallback& done) {
      maskIn = at;
      opened = done;
    });
  }

  ~LevelTest() override {
    // Whatever heard the hubs for this test goes with it.
    Scene::Clear();
    Clock::SetTimeScale(1);
  }

  /// A level template that the loader can find.
  static void AddLevel(const std::string& name, const std::string& definition = R"({"children": {"ground": {}}})") {
    Content::Add("template/level-" + name, definition);
  }

  /// A finger down and up where a tap reaches the widget.
  static void Tap(std::string_view path) {
    std::string problem;
    const auto point = Ui::TapPoint(path, &problem);
    ASSERT_TRUE(point) << path << ": " << problem;
    Input::FingerDown(1, *point);
    RunFrames(1);
    Input::FingerUp(1, *point);
    RunFrames(1);
  }

  LevelConfig* config;
  Object* recorder;
  std::vector<QuitGameReason> quits;
  int readyPlays = 0;
  std::optional<Vec2> maskIn;
  GameConstant::GameCallback opened;
};
