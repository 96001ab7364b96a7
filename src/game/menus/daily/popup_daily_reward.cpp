/*
 * Fills a week of day tiles from that week's reward table and pays the tile that is due, once or
 * doubled. Enabling the popup runs InitRewards, which draws random weapons before any tile reads
 * them, hands the tiles their configs and ends in OnUpdateRewards. That step leaves today's tile
 * and count in m_itemReward and m_count, and ClaimReward works from those two, so it has to come
 * later. A plain claim pays straight from its button, while a doubled one goes through a video and
 * returns as a hub event.
 */
#include "game/menus/daily/popup_daily_reward.h"

#include <algorithm>

#include "engine/core/random.h"
#include "game/core/game_utils.h"
#include "game/core/hubs/main_controller.h"
#include "game/core/main_model.h"
#include "game/core/tracking_manager.h"
#include "game/level/wheel/widgets.h"
#include "game/online/ads_manager.h"

REGISTER_COMPONENT(ItemDayReward);
REGISTER_COMPONENT(PopupDailyReward);

namespace {
// Positions in a tile's m_sprites, so the order here has to match the order of that list.
enum SpriteSlot { kSmallCoins, kBigCoinsSprite, kOneHeart, kHearts, kCoinsAndHearts, kSpriteCount };

// Gives null past the end of a short list instead of reading outside it.
const Sprite* SpriteAt(const std::vector<const Sprite*>& sprites, int slot) {
  return slot < static_cast<int>(sprites.size()) ? sprites[slot] : nullptr;
}

bool IsWeaponDay(const DayRewardConfig& day) { return day.weapon.isRandomWeapon || day.weapon.idWeapon > 0; }

bool Contains(const std::vector<int>& list, int value) { return std::ranges::find(list, value) != list.end(); }

}  // namespace

void ItemDayReward::Describe(Fields& f) {
  f.Required("m_textDay", m_textDay)
      .Required("m_textDescription", m_textDescription)
      .Required("m_textPuzzle", m_textPuzzle)
      .Required("m_iconReward", m_iconReward)
      .Required("m_glow", m_glow)
      .Required("m_check", m_check)
      .Required("m_puzzleWeapon", m_puzzleWeapon)
      .Required("m_sprites", m_sprites);
}

void ItemDayReward::Initialized(int day, const DayRewardConfig& config, int indexWeapon) {
  m_day = day;
  m_config = config;
  m_indexWeapon = indexWeapon;
  OnDiplay();
}

void ItemDayReward::OnDiplay() {
  Widgets::SetText(m_textDay, "Day " + std::to_string(m_day));
  const bool weaponDay = IsWeaponDay(m_config);
  Widgets::Show(m_puzzleWeapon, weaponDay);
  m_textDescription->object().SetActive(!weaponDay);
  // The weapon wins over the other kinds: coins or hearts in the same config are neither shown nor
  // paid.
  if (weaponDay) {
    m_rewardType = RewardType::Weapon;
    skin = m_config.weapon.idWeapon;
    if (m_config.weapon.isRandomWeapon) {
      // The week's list may hold fewer weapons than the table has random days, when a draw repeated the one before:
      // such a day shows the last weapon drawn, and draws one itself when there is none.
      std::vector<int>& drawn = MainModel::randomWeaponDailyReward;
      if (drawn.empty()) MainModel::AddRandomWeaponDailyReward(PopupDailyReward::GetRandomWeapon());
      skin = m_indexWeapon < static_cast<int>(drawn.size()) ? drawn[m_indexWeapon] : drawn.back();
    }
    if (ConfigLoader::instance) {
      Widgets::SetSprite(m_iconReward, ConfigLoader::instance->games.GetWeaponAvatar(skin));
    }
    Widgets::SetText(m_textPuzzle, "X" + std::to_string(m_config.weapon.puzzleQuantity));
    return;
  }
  if (m_config.coinQuantity >= 1 && m_config.heartQuantity >= 1) {
    m_rewardType = RewardType::CoinHeart;
    Widgets::SetSprite(m_iconReward, SpriteAt(m_sprites, kCoinsAndHearts));
    Widgets::SetText(m_textDescription, "+" + std::to_string(m_config.coinQuantity) + " COINS\n+" +
                                            std::to_string(m_config.heartQuantity) + " HEARTS");
    return;
  }
  const Info info = GetInfoRewards();
  m_rewardType = info.isCoin ? RewardType::Coin : RewardType::Heart;
  Widgets::SetSprite(m_iconReward, info.sprite);
  Widgets::SetText(m_textDescription, "+" + std::to_string(info.amount));
}

// Coins are looked at first: 4999 takes the small picture, 5000 the big one. A day with neither
// comes out as hearts, with amount 0 and the one-heart picture.
ItemDayReward::Info ItemDayReward::GetInfoRewards() const {
  if (m_config.coinQuantity >= 1) {
    const int amount = m_config.coinQuantity;
    return {true, amount, SpriteAt(m_sprites, amount < kBigCoins ? kSmallCoins : kBigCoinsSprite)};
  }
  const int amount = m_config.heartQuantity;
  return {false, amount, SpriteAt(m_sprites, amount <= 1 ? kOneHeart : kHearts)};
}

void ItemDayReward::ActiveDayGlow(bool active) { Widgets::Show(m_glow, active); }
void ItemDayReward::ActiveDayCheck(bool active) { Widgets::Show(m_check, active); }

// Pays by the type OnDiplay settled on, so the tile must have been displayed first. At ratio 2, a
// day of 500 coins and 2 hearts pays 1000 coins at once and 4 hearts 1.5 seconds later.
void ItemDayReward::ClaimReward(int ratio) {
  switch (m_rewardType) {
    case RewardType::CoinHeart: {
      MainController::BonusCoin(ratio * m_config.coinQuantity);
      // Goes to the routine as a parameter, which is copied into the coroutine's frame. A capture
      // would live in the temporary lambda, gone before the wait ends.
      const int hearts = m_config.heartQuantity * ratio;
      // On the shared host: the hearts come after the popup has gone.
      RoutineHelper::NewRoutine([](int hearts) -> Routine {
        co_await Seconds(kHeartDelay);
        MainController::BonusHeart(hearts);
      }(hearts));
      break;
    }
    case RewardType::Coin:
      MainController::BonusCoin(ratio * m_config.coinQuantity);
      break;
    case RewardType::Heart:
      MainController::BonusHeart(ratio * m_config.heartQuantity);
      break;
    case RewardType::Weapon:
      MainController::BonusPuzzle(skin, ratio * m_config.weapon.puzzleQuantity);
      break;
  }
}

void PopupDailyReward::Describe(Fields& f) {
  f.Required("m_days", m_days)
      .Required("m_buttonClaim", m_buttonClaim)
      .Required("m_buttonClaimX2", m_buttonClaimX2)
      .Action("ClaimOnclick", &PopupDailyReward::ClaimOnclick)
      .Action("ClaimX2Onclick", &PopupDailyReward::ClaimX2Onclick)
      .Action("CloseOnclick", &PopupDailyReward::CloseOnclick);
}

void PopupDailyReward::OnEnable() {
  MainController::claimX2DailyRewardEvent.Subscribe(this, &PopupDailyReward::OnClaimX2);
  InitRewards();
}

void PopupDailyReward::OnDisable() {
  MainController::claimX2DailyRewardEvent.Unsubscribe(this);
  StopRoutines();
}

void PopupDailyReward::InitRewards() {
  // Index of the next claim, counted from 0: a dailyRewardCount of 8 gives 9, the third tile of
  // week two.
  const int totalDay = MainModel::dailyRewardCount + 1;
  // 9 / 7 + 1 is week 2. From 21 on the sum gives 4 or more, and the clamp holds it at the third
  // table.
  const int week = std::clamp(totalDay / kDaysInWeek + 1, 1, kLastTable);
  const WeekRewardConfig* table =
      ConfigLoader::instance ? ConfigLoader::instance->dailyReaward.GetWeekRewards(week) : nullptr;
  SetupWeaponPuzzle(totalDay);
  if (!table) {
    Log::Error("the daily rewards have no table for week {}", week);
    return;
  }
  int randomDays = 0;
  for (std::size_t i = 0; i < m_days.size() && i < table->dayRewards.size(); ++i) {
    const DayRewardConfig& day = table->dayRewards[i];
    // Counts the random days alone, so the first takes drawn weapon 0 and the second weapon 1.
    // Other days get 0, which they don't read.
    const int index = day.weapon.isRandomWeapon ? randomDays++ : 0;
    // The labels go by the real week, not the clamped one: at 9 they run from 8 to 14, at 23 from
    // 22 to 28.
    if (m_days[i]) m_days[i]->Initialized((totalDay / kDaysInWeek) * kDaysInWeek + static_cast<int>(i) + 1, day, index);
  }
  OnUpdateRewards();
}

void PopupDailyReward::SetupWeaponPuzzle(int totalDay) {
  const int week = totalDay / kDaysInWeek + 1;
  if (totalDay < kFirstDrawnDay || !MainModel::IsNextWeekDailyReward(week)) return;
  MainModel::UpdateNewWeekDailyReward(week);
  MainModel::AddRandomWeaponDailyReward(GetRandomWeapon());
  MainModel::AddRandomWeaponDailyReward(GetRandomWeapon());
}

// Stops at the first weapon neither owned nor already drawn. If all eleven draws miss, the last
// one stands, so the result can be owned or repeated. An empty store gives 0.
int PopupDailyReward::GetRandomWeapon() {
  const auto& weapons = MainModel::storeConfig.coin_weapons;
  if (weapons.empty()) return 0;
  int weapon = 0;
  for (int draw = 0; draw < kMostDraws; ++draw) {
    weapon = Random::Pick(weapons).skin;
    if (!Contains(MainModel::unlockWeapons, weapon) && !Contains(MainModel::randomWeaponDailyReward, weapon)) break;
  }
  return weapon;
}

// With a count of 8 and a reward due, m_count is 9 and today is tile 2: tiles 0 and 1 are ticked
// and tile 2 only glows. With none due, today is tile 1, which both glows and is ticked.
void PopupDailyReward::OnUpdateRewards() {
  const bool due = MainModel::HasDailyReward();
  m_count = MainModel::dailyRewardCount + (due ? 1 : 0);
  const int today = m_count % kDaysInWeek;
  for (int i = 0; i < static_cast<int>(m_days.size()); ++i) {
    ItemDayReward* day = m_days[i];
    if (!day) continue;
    day->ActiveDayGlow(i == today);
    day->ActiveDayCheck(i < today || (i == today && !due));
    if (i == today) m_itemReward = day;
  }
  Widgets::Show(m_buttonClaim, due);
  Widgets::Show(m_buttonClaimX2, due);
}

void PopupDailyReward::ClaimReward(int ratio) {
  if (m_itemReward) m_itemReward->ClaimReward(ratio);
  MainModel::ClaimDailyReward(m_count);
  MainController::ClosePopup(PopupType::DailyReward);
}

void PopupDailyReward::OnClaimX2() {
  ClaimReward(2);
  OnUpdateRewards();
}

void PopupDailyReward::ClaimOnclick() {
  Widgets::Click();
  ClaimReward(1);
  OnUpdateRewards();
}

void PopupDailyReward::ClaimX2Onclick() {
  Widgets::Click();
  if (!AdsManager::api) return;
  // The callback captures nothing, so it doesn't need this popup to exist when the video ends.
  AdsManager::api->ShowVideoReward([] {
    MainController::ClaimX2DailyReward();
    TrackingManager::WatchAdDailyX2();
  });
}

void PopupDailyReward::CloseOnclick() {
  Widgets::Click();
  MainController::ClosePopup(PopupType::DailyReward);
}
