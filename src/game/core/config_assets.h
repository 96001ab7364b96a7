#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/draw.h"
#include "engine/scene/component.h"
#include "game/core/enums.h"
#include "game/core/records.h"

// The game's fixed tables, authored as data. Every look-up walks its list from the start and gives the first match.

struct TeamInfo {
  int id = 0;
  int skin1 = 0;
  int weapon1 = 0;
  int skin2 = 0;
  int weapon2 = 0;
  const Sprite* avatar = nullptr;
  int levelUnlock = 0;  // the map level from which it can be had
  int cost = 0;         // coins
  void Describe(Fields& f) {
    f("id", id)("skin1", skin1)("weapon1", weapon1)("skin2", skin2)("weapon2", weapon2)("avatar", avatar)(
        "levelUnlock", levelUnlock)("cost", cost);
  }
};

struct GameConfigObject {
  std::vector<WeaponInfo> weapons;
  std::vector<Ref<Object>> m_weaponTemplates;  // "bullet-" and the weapon's id
  std::vector<const Sprite*> m_playerAvatars;  // "avatar-" and the skin's id
  std::vector<const Sprite*> m_bossAvatars;
  std::vector<const Sprite*> m_bossChallengeAvatars;  // named after the bosses, with hyphens
  std::vector<const Sprite*> m_weaponAvatars;         // "weapon-" and the weapon's id
  std::vector<TeamInfo> teams;
  void Describe(Fields& f) {
    f("weapons", weapons)("m_weaponTemplates", m_weaponTemplates)("m_playerAvatars", m_playerAvatars)(
        "m_bossAvatars", m_bossAvatars)("m_bossChallengeAvatars", m_bossChallengeAvatars)(
        "m_weaponAvatars", m_weaponAvatars)("teams", teams);
  }

  /// The table's record, or with a remote override a new record that merges the two.
  std::optional<WeaponInfo> GetWeapon(int weaponId) const;
  static WeaponInfo ReUpdateWeapon(const WeaponInfo& oldInfo, const WeaponInfo& newInfo);
  Object* GetWeaponTemplate(int skin) const;
  const Sprite* GetPlayerAvatar(int skin) const;
  const Sprite* GetWeaponAvatar(int skin) const;
  /// "boss_3" is looked up as "boss-3"; "boss" alone gives the first of the level bosses' avatars.
  const Sprite* GetBossChallengeAvatar(std::string_view bossName) const;
  const TeamInfo* GetTeam(int id) const;
};

struct LevelInfo {
  std::string name;  // the level asset's name after "level-challenge-"
  int coin = 0;
  int challengeType = 0;  // a ChallengeType
  void Describe(Fields& f) { f("name", name)("coin", coin)("challengeType", challengeType); }
};

struct ChallengeLevelInfo {
  std::string level;
  int levelUnlock = 0;  // unlocks after this normal map level
  const Sprite* avatarBoss = nullptr;
  std::vector<LevelInfo> levelInfo;
  void Describe(Fields& f) {
    f("level", level)("levelUnlock", levelUnlock)("avatarBoss", avatarBoss)("levelInfo", levelInfo);
  }
};

struct BoosterInfo {
  int booster = 0;  // a BoosterType
  const Sprite* sprite = nullptr;
  float percent = 0;
  std::string detail;
  void Describe(Fields& f) { f("booster", booster)("sprite", sprite)("percent", percent)("detail", detail); }
};

struct BonusDifficult {
  int challengeType = 0;
  int quantity = 0;
  void Describe(Fields& f) { f("challengeType", challengeType)("quantity", quantity); }
};

struct ChallengeConfigObject {
  std::vector<ChallengeLevelInfo> challengeLevel;
  std::vector<BoosterInfo> boosters;
  std::vector<BonusDifficult> bonusDifficultCompleteWaves;
  void Describe(Fields& f) {
    f("challengeLevel", challengeLevel)("boosters", boosters)("bonusDifficultCompleteWaves",
                                                              bonusDifficultCompleteWaves);
  }

  const ChallengeLevelInfo* GetLeveLChallenge(std::string_view level) const;
  const BoosterInfo* GetBoosterChallenge(BoosterType booster) const;
  std::vector<int> GetAllUnlockLevel() const;
  int GetBonusCompleteWave(int challenge) const;
};

struct WeaponReward {
  bool isRandomWeapon = false;
  int idWeapon = 0;
  int puzzleQuantity = 0;  // weapon pieces
  void Describe(Fields& f) {
    f("isRandomWeapon", isRandomWeapon)("idWeapon", idWeapon)("puzzleQuantity", puzzleQuantity);
  }
};

struct DayRewardConfig {
  int coinQuantity = 0;
  int heartQuantity = 0;
  WeaponReward weapon;
  int skin = 0;
  void Describe(Fields& f) {
    f("coinQuantity", coinQuantity)("heartQuantity", heartQuantity)("weapon", weapon)("skin", skin);
  }
};

struct WeekRewardConfig {
  int week = 0;
  std::vector<DayRewardConfig> dayRewards;
  void Describe(Fields& f) { f("week", week)("dayRewards", dayRewards); }
};

struct DailyRewardConfigObject {
  std::vector<WeekRewardConfig> m_rewards;
  void Describe(Fields& f) { f("m_rewards", m_rewards); }

  const WeekRewardConfig* GetWeekRewards(int week) const;
};

struct WeaponOrderInfo {
  int id = 0;
  std::string name;
  void Describe(Fields& f) { f("id", id)("name", name); }
};

struct WeaponOrder {
  std::string nameGroup;
  std::vector<WeaponOrderInfo> orderInfos;  // in the order they must be unlocked
  void Describe(Fields& f) { f("nameGroup", nameGroup)("orderInfos", orderInfos); }
};

struct WeaponOrderConfigObject {
  std::vector<WeaponOrder> weaponOrder;
  void Describe(Fields& f) { f("weaponOrder", weaponOrder); }

  /// The first group whose name contains `name`.
  const WeaponOrder* GetGroup(std::string_view name) const;
  /// Weapon 1 always; another when every weapon before it in its group is owned.
  bool CanUnlock(int id, std::string_view name) const;
  /// The weapon's own name in its group's list; empty when no group lists it.
  std::string_view NameOf(int id) const;
};

/// Holds the tables for the whole run, on a kept object of the loading scene.
class ConfigLoader : public Component {
 public:
  void Describe(Fields& f) override {
    f.PlacedIn("scene-Loading");
    f("weaponOrder", weaponOrder);
  }

  static inline ConfigLoader* instance = nullptr;

  /// Reads a table from its content entry ("config/game", "config/challenge", "config/daily-reward"); says whether
  /// it read cleanly.
  template <Record T>
  static bool LoadTable(T& table, std::string_view entry);

  GameConfigObject games;
  ChallengeConfigObject challenges;
  DailyRewardConfigObject dailyReaward;
  WeaponOrderConfigObject weaponOrder;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  static bool LoadTableData(Fields& fields, std::string_view entry);
};

template <Record T>
bool ConfigLoader::LoadTable(T& table, std::string_view entry) {
  table = {};
  Fields fields;
  table.Describe(fields);
  return LoadTableData(fields, entry);
}
