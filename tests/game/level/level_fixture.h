#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "../core/game_fixture.h"
#include "engine/core/content.h"
#include "engine/core/data.h"
#include "engine/platform/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/level_config.h"
#include "game/core/main_model.h"

/// A level screen's definition made whole: each widget that every level screen must have and `definition` leaves out
/// is added as a child of its own, so that the screen is built as the shipped ones are while the test names only the
/// widgets it looks at.
inline std::string WithScreenParts(std::string_view definition) {
  struct Part {
    std::string_view field;
    std::string_view definition;
  };
  static constexpr Part kHud[] = {
      {"m_playerBar", "{}"},
      {"m_progress", R"({"Rect": {}, "Image": {}})"},
      {"m_progressWhite", R"({"Rect": {}, "Image": {}})"},
      {"m_point", R"({"Rect": {}})"},
      {"m_boardCoin", "{}"},
      {"m_textCoin", R"({"Rect": {}, "Label": {}})"},
      {"m_keyTarget", "{}"},
      {"m_effectKey", R"({"ClipPlayer": {}})"},
      {"m_objectTreasureKeys", R"({"AlphaGroup": {}})"},
      {"m_noVideoAds", "{}"},
      {"m_buttonPause", "{}"},
      {"m_panelPause", R"({"active": false})"},
      {"m_buttonSkip", R"({"Rect": {}, "Button": {}})"},
      {"m_panelRivive", R"({"active": false})"},
  };
  static constexpr Part kArena[] = {
      {"m_gun", "{}"},
      {"m_progressBar", R"({"ProgressBar": {"m_itemWave": "item", "m_content": "content"},
                            "children": {"item": {"active": false, "Rect": {}, "Image": {}}, "content": {}}})"},
      {"m_boostDamageBonus", "{}"},
      {"m_textDamageBonus", R"({"Rect": {}, "Label": {}})"},
      {"m_rectNewWave", R"({"Rect": {}})"},
  };
  static constexpr Part kSky[] = {
      {"m_handTutorialUI", "{}"},
      {"m_textTimeCountDown", R"({"Rect": {}, "Label": {}})"},
  };
  Data whole = Json(definition);
  const auto fill = [&whole](std::string_view screen, std::span<const Part> parts) {
    if (!whole.Has(screen)) return;
    for (const Part& part : parts) {
      if (whole[screen].Has(part.field)) continue;
      const std::string child = "part-" + std::string(part.field.substr(2));
      whole.Entry(screen).Entry(part.field) = Data(child);
      whole.Entry("children").Entry(child) = Json(part.definition);
    }
  };
  for (std::string_view screen : {"GamePlayScene", "ChallengeScene", "MotoScene", "HelicopterScene"})
    fill(screen, kHud);
  fill("ChallengeScene", kArena);
  fill("HelicopterScene", kSky);
  return whole.ToJson();
}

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
