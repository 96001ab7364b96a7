#pragma once

#include <vector>

#include "engine/render/draw.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/config_assets.h"

/// One day's tile of the daily reward: its number, what it pays and whether it is claimed or due.
class ItemDayReward : public Component {
 public:
  enum class RewardType { CoinHeart = 0, Coin = 1, Heart = 2, Weapon = 3 };
  /// What `GetInfoRewards` reports of a day that pays coins alone or hearts alone.
  struct Info {
    bool isCoin = false;
    int amount = 0;
    const Sprite* sprite = nullptr;
  };

  void Describe(Fields& f) override;

  void Initialized(int day, const DayRewardConfig& config, int indexWeapon);
  void OnDiplay();
  Info GetInfoRewards() const;
  void ActiveDayGlow(bool active);
  void ActiveDayCheck(bool active);
  /// Pays the day's reward `ratio` times over.
  void ClaimReward(int ratio);

  RewardType Type() const { return m_rewardType; }
  int Day() const { return m_day; }
  /// The weapon a weapon day pays pieces of.
  int skin = 0;

 private:
  static constexpr int kBigCoins = 5000;
  static constexpr float kHeartDelay = 1.5f;  // seconds after the coins of a coins-and-hearts day

  Ref<Label> m_textDay;
  Ref<Label> m_textDescription;
  Ref<Label> m_textPuzzle;
  Ref<Image> m_iconReward;
  Ref<Object> m_glow;
  Ref<Object> m_check;
  Ref<Object> m_puzzleWeapon;
  /// Coins below 5000, coins from 5000, one heart, several hearts, coins and hearts.
  std::vector<const Sprite*> m_sprites;

  int m_day = 0;
  DayRewardConfig m_config;
  int m_indexWeapon = 0;
  RewardType m_rewardType = RewardType::Coin;
};

/// The daily reward: a week of day tiles, one claim a calendar day, doubled by a rewarded video. The first two weeks
/// have tables of their own and every later week repeats the third.
class PopupDailyReward : public Component {
 public:
  void Describe(Fields& f) override;

  void InitRewards();
  void OnUpdateRewards();
  void SetupWeaponPuzzle(int totalDay);
  /// A store weapon for a random-weapon day, one the player does not own and the week has not drawn, if the dice
  /// find one in eleven throws.
  static int GetRandomWeapon();
  void ClaimReward(int ratio);
  void OnClaimX2();

  void ClaimOnclick();
  void ClaimX2Onclick();
  void CloseOnclick();

  const std::vector<Ref<ItemDayReward>>& Days() const { return m_days; }

 private:
  static constexpr int kDaysInWeek = 7;
  static constexpr int kLastTable = 3;
  static constexpr int kFirstDrawnDay = 14;  // the first claim of the third week
  static constexpr int kMostDraws = 11;

  void OnEnable() override;
  void OnDisable() override;

  std::vector<Ref<ItemDayReward>> m_days;
  Ref<Object> m_buttonClaim;
  Ref<Object> m_buttonClaimX2;
  int m_count = 0;
  Ref<ItemDayReward> m_itemReward;
};
