/*
 * Turns the hub's open and close events into popups on screen. m_prev holds the popups recorded
 * open and decides what happens to a request: while it is not empty, ordinary requests wait in
 * m_queue. A close ends in Finish, which drops the popup from m_prev and, once that is empty, lets
 * ShowNext open the next waiting popup or bring back the main UI. The coin-video popup bypasses
 * the queue, and the lucky wheel may open without being recorded. The cheat popup at the end
 * stores a level and reloads the scene.
 */
#include "game/menus/popup_manager.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/core/enum_names.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "engine/ui/clip_player.h"
#include "engine/ui/text_input.h"
#include "game/core/hubs/main_controller.h"
#include "game/core/main_model.h"

REGISTER_COMPONENT(PopupManager);
REGISTER_COMPONENT(PopupCheat);

namespace {
constexpr const char* kPanel = "panel";
constexpr const char* kTemplatePrefix = "popup-";

bool Holds(const std::vector<PopupType>& list, PopupType type) {
  return std::find(list.begin(), list.end(), type) != list.end();
}

}  // namespace

void PopupManager::Describe(Fields& f) {
  f.ListensFromCreation();
  f.PlacedIn("scene-Home")
      .Optional("m_store", m_popups[PopupType::Store])
      .Optional("m_dailyReward", m_popups[PopupType::DailyReward])
      .Optional("m_rateUs", m_popups[PopupType::RateUs])
      .Optional("m_luckySpin", m_popups[PopupType::LuckySpin])
      .Optional("m_unlockSkin", m_popups[PopupType::UnlockSkin])
      .Optional("m_treasure", m_popups[PopupType::Treasure])
      .Optional("m_shop", m_popups[PopupType::Shop])
      .Optional("m_watchAds", m_popups[PopupType::WatchAds])
      .Optional("m_leaderBoard", m_popups[PopupType::LeaderBoard])
      .Optional("m_pet", m_popups[PopupType::Pet])
      .Optional("m_chest", m_popups[PopupType::Chest])
      .Required("m_cheat", m_cheat)
      .Optional("m_weapon", m_popups[PopupType::Weapon])
      .Optional("m_unlockNewSkins", m_popups[PopupType::UnlockNewSkin])
      .Optional("m_selectLevelChallenge", m_popups[PopupType::SelectLevelChallenge])
      .Optional("m_resultChallenge", m_popups[PopupType::ResultChallenge])
      .Optional("m_unlockNewMode", m_popups[PopupType::UnlockNewMode])
      .Optional("m_team", m_popups[PopupType::Team])
      .Optional("m_worldMap", m_popups[PopupType::WorldMap])
      .Required("m_layer", m_layer)
      .Action("CheatLeftOnclick", &PopupManager::CheatLeftOnclick)
      .Action("CheatCenterOnclick", &PopupManager::CheatCenterOnclick)
      .Action("CheatRightOnclick", &PopupManager::CheatRightOnclick);
}

void PopupManager::OnCreate() {
  // Their panels appear at final size at once; the panels of the others grow into view.
  m_startNowPopup = {PopupType::Treasure,
                     PopupType::UnlockSkin,
                     PopupType::DailyReward,
                     PopupType::UnlockNewSkin,
                     PopupType::SelectLevelChallenge,
                     PopupType::ResultChallenge,
                     PopupType::UnlockNewMode,
                     PopupType::WorldMap};
  // These end at scale 1 and the rest at 0.8. All four are in the list above as well, so the
  // growing animation always ends at 0.8.
  m_scalePopup = {PopupType::SelectLevelChallenge, PopupType::ResultChallenge, PopupType::UnlockNewMode,
                  PopupType::WorldMap};
  m_cheatCounter = kCheatIdle;
  MainController::openPopupEvent.Subscribe(this, &PopupManager::OnOpenPopup);
  MainController::closePopupEvent.Subscribe(this, &PopupManager::OnClosePopup);
}

// For WorldMap, the W gets no hyphen because the name is still just the six-character prefix,
// while the M does, giving "popup-world-map".
std::string PopupManager::TemplateName(PopupType type) {
  std::string name = kTemplatePrefix;
  for (const char c : EnumName(type)) {
    // The cast is needed because the character functions are undefined for negative char values.
    if (std::isupper(static_cast<unsigned char>(c)) && name.size() > std::char_traits<char>::length(kTemplatePrefix)) {
      name += '-';
    }
    name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return name;
}

// Looks in the scene's popups first, then among those already made, and copies a template last, so
// a type is not copied again while its copy exists.
Object* PopupManager::PopupOf(PopupType type) {
  if (Object* held = m_popups[type].Get()) return held;
  if (Object* made = m_made[type].Get()) return made;
  if (Object* original = Templates::Find(TemplateName(type))) {
    Object& copy = Instantiate(*original, m_layer.Get());
    // The copy stays hidden until OpenPopup or the wheel's branch shows it, since ClosePopup also
    // comes through here.
    copy.SetActive(false);
    m_made[type] = &copy;
    return &copy;
  }
  // The insert succeeds once per type, which keeps repeated requests from repeating the warning.
  if (m_warned.insert(type).second) Log::Warning("no popup \"{}\" in the home scene yet", TemplateName(type));
  return nullptr;
}

// Only looks for the template and makes no copy, so asking costs no object.
bool PopupManager::Has(PopupType type) {
  return m_popups[type] || m_made[type] || Templates::Find(TemplateName(type)) != nullptr;
}

void PopupManager::OnOpenPopup(PopupType type, const std::any& data) {
  // Comes up over whatever is open instead of waiting behind it.
  if (type == PopupType::WatchAds) {
    OpenPopup(type, data);
  } else if (!m_prev.empty()) {
    m_queue.push_back({type, data});
  } else if (type == PopupType::LuckySpin) {
    // The wheel opens with a clip of its own and is not recorded open, so later popups come up over it.
    Object* popup = PopupOf(type);
    // With no wheel to show, the turn passes on, so the screen is not left without a popup or the
    // main UI.
    if (!popup) return ShowNext();
    popup->SetActive(true);
    if (auto* clips = popup->Get<ClipPlayer>()) clips->Play(kLuckySpinClip);
  } else {
    OpenPopup(type, data);
  }
}

void PopupManager::OpenPopup(PopupType type, const std::any&) {
  Object* popup = PopupOf(type);
  if (!popup) {
    // Skipped: what waits behind it, or the home panel, comes up as if it had closed.
    if (type != PopupType::WatchAds && m_prev.empty()) ShowNext();
    return;
  }
  popup->SetActive(true);
  if (Object* panel = popup->Find(kPanel)) {
    // Starts from nothing, so the animation grows the panel from zero; OutBack overshoots the
    // final size slightly before settling.
    panel->SetLocalScale(0);
    const float size = Holds(m_scalePopup, type) ? kFullScale : kScale;
    if (Holds(m_startNowPopup, type)) {
      panel->SetLocalScale(size);
    } else {
      Animate(*panel).Scale(size, kOpenSeconds).SetEase(Ease::OutBack);
    }
  }
  // From here on ordinary requests queue, until Finish removes this entry.
  m_prev.emplace_back(popup);
}

void PopupManager::ClosePopup(PopupType type) {
  Object* popup = PopupOf(type);
  if (!popup) return;
  Object* panel = popup->Find(kPanel);
  // An opening animation still running would fight the closing one over the same scale.
  if (panel) KillTweens(*panel);
  // These two, and popups without a panel, vanish at once. For the others the entry in m_prev
  // stays until the shrinking ends, so a request made meanwhile still queues.
  if (type == PopupType::WorldMap || type == PopupType::LuckySpin || !panel) return Finish(type, *popup);
  Ref<Object> closing = popup;
  Animate(*panel).Scale(0, kCloseSeconds).SetEase(Ease::InBack).OnComplete([this, type, closing] {
    // The popup may be destroyed while it shrinks, so the Ref is checked before use.
    if (closing) Finish(type, *closing);
  });
}

void PopupManager::Finish(PopupType, Object& popup) {
  popup.SetActive(false);
  // Entries whose object is gone are dropped as well; one left behind would keep the list from
  // emptying and block the queue. If a coin video closes over the shop, the shop's entry remains
  // and nothing else opens.
  std::erase_if(m_prev, [&](const Ref<Object>& open) { return !open || open.Get() == &popup; });
  if (!m_prev.empty()) return;
  // The coin-video popup leaves what it came over alone; when that has already closed beneath it, it closes like any
  // other, or the home panel would never come back.
  ShowNext();
}

void PopupManager::ShowNext() {
  while (!m_queue.empty()) {
    // The type is copied out because the erase ends the life of the front entry. Types without a
    // popup are passed over in this loop.
    const PopupType next = m_queue.front().pType;
    m_queue.erase(m_queue.begin());
    if (PopupOf(next)) return OpenPopup(next, {});
  }
  MainController::ShowMainUI();
}

bool PopupManager::WheelUp() const {
  for (const auto* popups : {&m_popups, &m_made}) {
    // Uses find because operator[] would insert an entry, which a const method cannot do.
    const auto wheel = popups->find(PopupType::LuckySpin);
    if (wheel != popups->end() && wheel->second && wheel->second->IsActiveSelf()) return true;
  }
  return false;
}

// The counter goes from -1 to 0 to 1, and the right tap at 1 opens the cheat popup. A tap out of
// turn is ignored and leaves the counter as it is.
void PopupManager::CheatLeftOnclick() { CheatStep(kCheatIdle, 0); }
void PopupManager::CheatCenterOnclick() { CheatStep(0, 1); }

void PopupManager::CheatRightOnclick() {
  if (m_cheatCounter != 1) return;
  m_cheatCounter = kCheatIdle;
  StopRoutines();
  m_cheat->SetActive(true);
}

void PopupManager::CheatStep(int expected, int next) {
  if (m_cheatCounter != expected) return;
  // Cancels the previous tap's timeout, so each accepted tap gives a full second for the next.
  StopRoutines();
  m_cheatCounter = next;
  Run(DelayResetCheat());
}

Routine PopupManager::DelayResetCheat() {
  co_await Seconds(kCheatSeconds);
  m_cheatCounter = kCheatIdle;
}

void PopupCheat::Describe(Fields& f) {
  f.Required("m_input", m_input)
      .Action("OkOnclick", &PopupCheat::OkOnclick)
      .Action("CloseOnlick", &PopupCheat::CloseOnlick);
}

void PopupCheat::OkOnclick() {
  const std::string& text = m_input->Text();
  int level = 0;
  const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), level);
  // The whole text must be a number: an empty input or "12a" does nothing and leaves the popup
  // open.
  if (problem != std::errc() || end != text.data() + text.size()) return;
  // Below zero there is no level to go to, and a stored level below the first would spoil every later start.
  if (level < 0) return;
  // Levels are stored one lower than typed, so 5 is saved as 4. The save comes before the scene
  // change, so the reloaded scene starts with the new level.
  MainModel::SaveMapLevel(level - 1);
  object().SetActive(false);
  Scene::Change(Scene::Name(), Data::Map({{"template", Scene::Name()}}));
}

void PopupCheat::CloseOnlick() { object().SetActive(false); }
