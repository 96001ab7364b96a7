#pragma once

#include <string>
#include <vector>

#include "../../level/wheel/popup_fixture.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/core/sound_manager.h"
#include "game/core/tracking_manager.h"

/// The packed shop popups, with the click sound heard and the popups the hub is asked to open written down.
class ShopTest : public PopupTest {
 protected:
  ShopTest() {
    Audio::OpenSilent();
    Content::Add("sound/click", Wav(30));  // long enough to be counted while it plays
    ConfigLoader::LoadTable(ConfigLoader::instance->weaponOrder, "config/weapon-order");
    Content::Add("template/shop-test-sound", R"({"AudioSource": {}, "AudioHelper": {"m_source": "."}})");
    Make(R"({"SoundManager": {"m_audioTemplate": "@shop-test-sound", "m_clips": ["click"]}})");
    recorder = &Make(R"({})");
    MainController::openPopupEvent.Subscribe(recorder,
                                             [this](PopupType type, const std::any&) { asked.push_back(type); });
    MainModel::totalCoin = 0;
    MainModel::unlockSkins = {1};
    MainModel::m_currentSkin = 1;
    MainModel::m_trySkin = -1;
    MainModel::unlockWeapons = {1};
    MainModel::m_currentWeapon = 1;
    MainModel::m_tryWeapon = -1;
    MainModel::unlockTeams = {1};
    MainModel::m_currentTeam = 1;
    MainModel::m_tryTeam = -1;
    MainModel::collectionPieceSkin = {};
  }

  /// Opens the popup and forgets the asking and the clicks on the way.
  Object& OpenShop(PopupType type) {
    Object& popup = Open(type);
    asked.clear();
    Clicks();
    return popup;
  }
  /// Clicks started since the last call.
  int Clicks() {
    int playing = 0;
    for (AudioSource* source : Scene::FindAll<AudioSource>()) {
      if (source->Clip() && source->Clip()->Name() == "click" && source->IsPlaying()) ++playing;
    }
    const int started = playing - m_clicksSeen;
    m_clicksSeen = playing;
    return started;
  }
  /// Whether the button can be pressed: shown, live and not greyed.
  static bool Live(Object& popup, std::string_view path) {
    Object* button = popup.Find(path);
    return button && button->IsActive() && button->Get<Button>()->interactable && !button->Get<Image>()->grey;
  }
  static bool Queued(std::string_view event) {
    const auto& names = TrackingManager::QueuedNames();
    return std::find(names.begin(), names.end(), event) != names.end();
  }
  static int QueuedCount(std::string_view event) {
    const auto& names = TrackingManager::QueuedNames();
    return static_cast<int>(std::count(names.begin(), names.end(), event));
  }

  Object* recorder = nullptr;
  std::vector<PopupType> asked;

 private:
  int m_clicksSeen = 0;
};
