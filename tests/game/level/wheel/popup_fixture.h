#pragma once

#include <string>
#include <string_view>

#include "../../core/game_fixture.h"
#include "engine/core/clock.h"
#include "engine/core/content.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "engine/ui/label.h"
#include "engine/ui/ui.h"
#include "game/core/config_assets.h"
#include "game/core/hubs/main_controller.h"
#include "game/core/hubs/system_controller.h"
#include "game/core/main_model.h"
#include "game/online/ads_manager.h"
#include "services/desktop_videos.h"

/// The game's packed popups on a canvas of their own, with the real tables, rewarded videos on the desktop card and
/// a fresh profile. `Open` asks the menu hub, as the home screen does.
class PopupTest : public GameTest {
 protected:
  PopupTest() {
    Screen::SetSize({1920, 1080});
    Clock::SetTimeScale(1);
    Make(R"({"Camera": {"height": 10}})");
    LoadPackedGame();
    ConfigLoader::LoadTable(ConfigLoader::instance->dailyReaward, "config/daily-reward");
    MainModel::LoadConfig(Content::Read("config/store").value_or("{}"), Content::Read("config/pets").value_or("{}"));
    MainModel::LoadUserInfo();
    MainModel::configLoaded = true;
    DesktopVideos::Behave(DesktopVideos::Outcome::Plays);
    ads = &*Make(R"({"AdsManager": {}})").Require<AdsManager>();
    SystemController::InitAds();
    EXPECT_TRUE(RunUntil([this] { return ads->IsReady(); }));
    home = &Make(R"({"Canvas": {}, "Rect": {}, "children": {
      "popups": {"Rect": {"anchors": [0, 0, 1, 1], "size": [0, 0]}, "PopupManager": {"m_layer": "."}}}})");
  }
  ~PopupTest() override {
    Input::ReleaseAll();
    DesktopVideos::Behave(DesktopVideos::Outcome::Plays);
    Ui::Reset();
    Scene::Clear();
    RunFrames();
    MainModel::configLoaded = false;
    Clock::SetTimeScale(1);
  }

  /// Opens the popup through the hub and lets its panel grow in.
  Object& Open(PopupType type) {
    MainController::OpenPopup(type);
    RunSeconds(0.5f);
    Object* popup = home->Find("popups")->Children().back();
    return *popup;
  }

  /// The slash path of an object from the top of the scene.
  static std::string PathOf(const Object& object) {
    std::string path = object.Name();
    for (const Object* at = object.Parent(); at; at = at->Parent()) path = at->Name() + "/" + path;
    return path;
  }
  /// A finger down and up where a tap reaches the widget, by its path below the popup.
  static void Tap(const Object& popup, std::string_view path) {
    const std::string full = PathOf(popup) + "/" + std::string(path);
    std::string problem;
    const auto point = Ui::TapPoint(full, &problem);
    ASSERT_TRUE(point) << full << ": " << problem;
    Input::FingerDown(1, *point);
    RunFrames(1);
    Input::FingerUp(1, *point);
    RunFrames(1);
  }
  /// Whether a tap would reach the widget now.
  static bool Reachable(const Object& popup, std::string_view path) {
    return Ui::TapPoint(PathOf(popup) + "/" + std::string(path), nullptr).has_value();
  }
  static std::string Text(Object& popup, std::string_view path) { return popup.Find(path)->Get<Label>()->text; }
  static bool Shown(Object& popup, std::string_view path) { return popup.Find(path)->IsActive(); }

  /// Lets the desktop video card run to its end.
  static void WatchToTheEnd() { RunSeconds(DesktopVideos::kSeconds + 1.5f); }

  AdsManager* ads = nullptr;
  Object* home = nullptr;
};
