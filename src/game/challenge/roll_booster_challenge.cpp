/*
 * Spins one column of the gacha and pays what stops in its window. A column holds either boosters
 * or, with m_gachaWeapon set, weapons; the reel repeats its few entries many times, and the result
 * is read from where the scroll ends. StartRollBooster runs the spin, CompleteRoll stores the
 * outcome in Reward and frees the claim button, and ClaimOnclick then acts on the current Claim. A
 * booster is paid at once and a weapon after a video. The static claimReward is shared by the
 * columns, so one claim closes the others.
 */
#include "game/challenge/roll_booster_challenge.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/core/random.h"
#include "game/challenge/gacha_items.h"
#include "game/challenge/panel_gacha_challenge.h"
#include "game/core/config_assets.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/challenge_controller.h"
#include "game/core/hubs/main_controller.h"
#include "game/core/main_model.h"
#include "game/core/sound_manager.h"
#include "game/core/tracking_manager.h"
#include "game/online/ads_manager.h"

REGISTER_COMPONENT(RollBoosterChallenge);

namespace {

/// Reel lengths in whole turns of its items: room for a roll of the most items after any wrap.
constexpr int kTurns = 40;
constexpr std::string_view kFreeText = "FREE";
constexpr std::string_view kVideoText = "TAKE";
}  // namespace

void RollBoosterChallenge::Describe(Fields& f) {
  f("m_gachaWeapon", m_gachaWeapon)
      .Optional("m_panelGacha", m_panelGacha)
      .Required("m_scrollRect", m_scrollRect)
      .Required("m_list", m_list)
      .Required("m_content", m_content)
      .Required("m_objectIconGun", m_objectIconGun)
      .Required("m_iconAds", m_iconAds)
      .Required("m_iconCoin", m_iconCoin)
      .Required("m_textNameBooster", m_textNameBooster)
      .Required("m_buttonClaim", m_buttonClaim)
      .Required("m_textClaim", m_textClaim)("m_boosters", m_boosters);
  f.Action("ClaimOnclick", &RollBoosterChallenge::ClaimOnclick);
}

std::string RollBoosterChallenge::BoosterName(BoosterType type) {
  static const std::map<BoosterType, std::string> kNames{{BoosterType::DamageUp, "Damage Up"},
                                                         {BoosterType::HealFull, "Heal 100% HP"},
                                                         {BoosterType::Heal20, "Heal 20% HP"},
                                                         {BoosterType::Heal50, "Heal 50% HP"},
                                                         {BoosterType::HealOnKill, "Repair"}};
  const auto found = kNames.find(type);
  return found == kNames.end() ? "" : found->second;
}

void RollBoosterChallenge::OnCreate() {
  m_list->fillEvent.Subscribe(this, &RollBoosterChallenge::Fill);
  // The booster reel has a fixed set, so 5 boosters give 200 rows here. The weapon reel gets its
  // length in UpdateUIWeapon, when its weapons are known.
  if (!m_gachaWeapon) m_list->SetCount(static_cast<int>(m_boosters.size()) * kTurns);
}

int RollBoosterChallenge::Entries() const {
  return static_cast<int>(m_gachaWeapon ? m_weapons.size() : m_boosters.size());
}

void RollBoosterChallenge::Fill(Object* row, int index) {
  const int entries = Entries();
  if (!row || entries == 0) return;
  // The rows repeat the entries in order: with 5 entries, row 13 shows entry 3.
  const std::size_t entry = static_cast<std::size_t>(index % entries);
  if (m_gachaWeapon) {
    if (auto* item = row->Get<ItemWeaponChallenge>()) item->Initialized(m_weapons[entry]);
  } else if (auto* item = row->Get<ItemBoosterChallenge>()) {
    item->Initialized(static_cast<BoosterType>(m_boosters[entry]));
  }
}

float RollBoosterChallenge::Scrolled() { return m_scrollRect->Scrolled().y; }

int RollBoosterChallenge::EntryInWindow() {
  const int entries = Entries();
  Rect* window = m_scrollRect->Get<Rect>();
  if (entries == 0 || !window) return -1;
  // The row under the middle of the window is the result. Scrolled by 7 rows with a window one row
  // high, the middle lies at 7.5, which is row 7 and, with 5 entries, entry 2. A result of -1
  // means there is nothing to read.
  const float middle = Scrolled() + window->Size().y / 2;
  return static_cast<int>(std::floor(middle / SIZE_CHILD)) % entries;
}

// Sets the button's text and marks together with m_claim, which decides what a press does, so the
// two can't drift apart.
void RollBoosterChallenge::SetClaim(Claim claim, bool pressable) {
  m_claim = claim;
  m_buttonClaim->interactable = pressable;
  // The claim says what it costs: nothing, the spin's coins, or a video, whose mark then shows in place of the coin.
  const bool video = claim == Claim::WeaponVideo || claim == Claim::BonusWeaponVideo;
  if (m_gachaWeapon) m_iconAds->SetActive(video);
  if (m_gachaWeapon) m_iconCoin->SetActive(claim == Claim::PayRoll);
  if (claim == Claim::Booster) m_textClaim->SetText(std::string(kFreeText));
  if (claim == Claim::PayRoll) m_textClaim->SetText(std::to_string(kWeaponRollPrice));
  if (video) m_textClaim->SetText(std::string(kVideoText));
}

void RollBoosterChallenge::ResetColumn() {
  m_roll.Kill();
  m_rolling = false;
  if (m_rollSound) m_rollSound->Destroy();
  // Unknown with -1 stands for no result, and GetReward pays nothing for it.
  Reward = {BoosterType::Unknown, -1};
  m_opened = false;
  m_textNameBooster->SetText("");
  // The weapon reel stays hidden until its spin starts; the booster reel shows from the beginning.
  m_content->SetActive(!m_gachaWeapon);
  SetClaim(m_gachaWeapon ? Claim::PayRoll : Claim::Booster, false);
}

void RollBoosterChallenge::StartRollBooster(float seconds) {
  if (Entries() == 0) return;
  m_roll.Kill();
  m_opened = false;
  m_rolling = true;
  if (m_rollSound) m_rollSound->Destroy();
  m_rollSound = SoundManager::PlaySound(GameConstant::AUDIO_ROLL_BOOST, true);
  // Back by whole turns of the reel first, which looks the same, so the reel never runs out.
  const float turn = SIZE_CHILD * static_cast<float>(Entries());
  // With 5 entries and a scroll of 12 rows the reel jumps back to row 2, which shows the same
  // entry as row 12.
  const float from = std::fmod(Scrolled(), turn);
  m_scrollRect->ScrollTo({0, from});
  const int items = Random::Int(kFewestItems, kMostItems + 1);
  // Whole rows are added, so the reel stops at the same offset within a row as it started. From
  // row 2, a roll of 21 items ends on row 23, entry 3 of 5.
  const float to = from + static_cast<float>(items) * SIZE_CHILD;
  m_roll = TweenValue(from, to, seconds,
                      [this](float at) {
                        m_scrollRect->ScrollTo({0, at});
                      })
               .InRealTime()
               .OnComplete([this] {
                 m_rolling = false;
                 if (m_rollSound) m_rollSound->Destroy();
                 CompleteRoll();
               });
}

void RollBoosterChallenge::CompleteRoll() {
  // Lets each spin give one result; StartRollBooster clears the mark for the next.
  if (m_opened) return;
  m_opened = true;
  const int entry = EntryInWindow();
  if (entry < 0) return;
  if (m_gachaWeapon) {
    const int weapon = m_weapons[static_cast<std::size_t>(entry)];
    Rect* window = m_scrollRect->Get<Rect>();
    // The light belongs to one row of the reel, so this keeps the full row number and doesn't wrap
    // it as EntryInWindow does. The window is known to exist, as EntryInWindow would have returned
    // -1 without it.
    const int index = static_cast<int>(std::floor((Scrolled() + window->Size().y / 2) / SIZE_CHILD));
    if (Object* row = m_list->RowFor(index)) {
      if (auto* item = row->Get<ItemWeaponChallenge>()) item->ShowLight(true);
    }
    const std::optional<WeaponInfo> info =
        ConfigLoader::instance ? ConfigLoader::instance->games.GetWeapon(weapon) : std::nullopt;
    // A weapon missing from the config shows a power of 0 but is still stored as the reward.
    m_textNameBooster->SetText(fmt::format("Power: {}", info ? info->damage * GameConstant::DAMAGE_RATIO_SCALE : 0));
    Reward = {BoosterType::Unknown, weapon};
    // The weapon is now known, so the get-all button that UpdateAdsUI locked is released.
    PanelGachaChallenge::onLockGachaEvent.Raise(false);
  } else {
    const auto booster = static_cast<BoosterType>(m_boosters[static_cast<std::size_t>(entry)]);
    m_textNameBooster->SetText(BoosterName(booster));
    Reward = {booster, -1};
  }
  // Reached only with a result in Reward; a column without entries returns earlier and its claim
  // stays disabled.
  m_buttonClaim->interactable = true;
}

void RollBoosterChallenge::UpdateUIWeapon(const std::vector<int>& weapons, bool roll) {
  m_weapons = weapons;
  m_textNameBooster->SetText("Weapon");
  // The reel must have its rows before the bonus spin below scrolls through them.
  m_list->SetCount(static_cast<int>(m_weapons.size()) * kTurns);
  m_objectIconGun->SetActive(true);
  m_iconAds->SetActive(false);
  m_iconCoin->SetActive(true);
  m_content->SetActive(false);
  if (roll && !m_weapons.empty()) {
    // The bonus is used up only when a spin really starts; with no weapons to offer, the flag
    // stays set.
    PanelGachaChallenge::rollWeapon = false;
    UpdateAdsUI();
    StartRollBooster(kBonusRollSeconds);
    return;
  }
  // Without weapons to offer there is nothing to spin for.
  SetClaim(Claim::PayRoll, !m_weapons.empty());
}

void RollBoosterChallenge::UpdateAdsUI() {
  // Locks get-all for the length of the spin; CompleteRoll unlocks it.
  PanelGachaChallenge::onLockGachaEvent.Raise(true);
  m_content->SetActive(true);
  m_objectIconGun->SetActive(false);
  SetClaim(Claim::BonusWeaponVideo, false);
}

void RollBoosterChallenge::UpdateUI() {
  // Shares the bonus spin's layout, then replaces its claim: the last SetClaim counts, so a paid
  // spin ends in WeaponVideo, not BonusWeaponVideo.
  UpdateAdsUI();
  m_iconAds->SetActive(true);
  m_iconCoin->SetActive(false);
  SetClaim(Claim::WeaponVideo, false);
}

void RollBoosterChallenge::StartRollWeapon() {
  UpdateUI();
  StartRollBooster(kPaidRollSeconds);
}

void RollBoosterChallenge::ClaimOnclick() {
  switch (m_claim) {
    case Claim::Booster:
    case Claim::WeaponVideo:
      return ClaimItemBoosterOnclick();
    case Claim::BonusWeaponVideo:
      return ClaimWeaponAdsOnclick();
    case Claim::PayRoll:
      return GetGachaWeaponOnclick();
  }
}

void RollBoosterChallenge::GetGachaWeaponOnclick() {
  // The m_rolling test keeps a second press during the spin from taking the price again.
  if (PanelGachaChallenge::claimReward || m_weapons.empty() || m_rolling) return;
  SoundManager::PlaySound(GameConstant::AUDIO_CLICK, false);
  if (MainModel::totalCoin < kWeaponRollPrice) return;
  // The coins go before the spin starts, and the weapon it lands on still has to be claimed by
  // video.
  MainModel::UpdateTotalCoin(-kWeaponRollPrice);
  StartRollWeapon();
}

void RollBoosterChallenge::Claimed() {
  // Pays before the panel closes, since GetReward needs Reward and a later ResetColumn clears it.
  GetReward();
  ChallengeController::ActiveGacha(false, {});
}

void RollBoosterChallenge::ClaimItemBoosterOnclick() {
  if (PanelGachaChallenge::claimReward) return;
  if (!m_gachaWeapon) {
    // A free booster takes the guard at once, while ClaimByVideo takes it only when the video
    // pays; an abandoned video therefore leaves the other claims open.
    PanelGachaChallenge::claimReward = true;
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK, false);
    Claimed();
    return;
  }
  ClaimByVideo(false);
}

void RollBoosterChallenge::ClaimWeaponAdsOnclick() {
  if (PanelGachaChallenge::claimReward) return;
  ClaimByVideo(true);
}

void RollBoosterChallenge::ClaimByVideo(bool hideVideoIcon) {
  SoundManager::PlaySound(GameConstant::AUDIO_CLICK, false);
  if (!AdsManager::api) return;
  // The callback may run after the column is gone, so it holds a Ref and tests it before touching
  // any member.
  Ref<RollBoosterChallenge> self = this;
  AdsManager::api->ShowVideoReward([self, hideVideoIcon] {
    // Another claim may have paid while the video played.
    if (!self || PanelGachaChallenge::claimReward) return;
    PanelGachaChallenge::claimReward = true;
    if (hideVideoIcon) self->m_iconAds->SetActive(false);
    self->Claimed();
    TrackingManager::WatchAdChallengeWeaponFor(MainModel::countRiviveChallenge);
  });
}

void RollBoosterChallenge::GetReward() {
  // A booster is told by its type and a weapon by an id of 0 or more. A booster without info is
  // still handed on, with a percent of 0.
  if (Reward.first != BoosterType::Unknown) {
    const BoosterInfo* info = FindBoosterInfo(Reward.first);
    ChallengeController::DetailGacha(std::map<BoosterType, float>{{Reward.first, info ? info->percent : 0.0f}});
  } else if (Reward.second >= 0) {
    PanelGachaChallenge::GiveWeapon(Reward.second);
  }
}
