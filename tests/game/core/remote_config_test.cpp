/*
 * Follows remote settings from the service into the game. Each Remote test hands Start a map of
 * answers; a fake service returns them through the same calls as a real one, and InitRemoteConfig
 * applies them and announces the result. Outcomes are read from RemoteConfig's static fields, from
 * LevelConfig's list and from the store, whose copies LoadLocalData applies on a later start. The
 * weapon tests at the end need no service and check merging and unlock order directly.
 */
#include "game/core/remote_config.h"

#include <map>

#include "engine/platform/store.h"
#include "game/core/config_assets.h"
#include "game/core/hubs/system_controller.h"
#include "game/core/level_config.h"
#include "game/core/main_model.h"
#include "game_fixture.h"
#include "services/remote_settings.h"

namespace {

using testing::ElementsAre;

/// A service that answers at once, from a map, over the defaults it was given.
class FakeRemote final : public RemoteSettings {
 public:
  explicit FakeRemote(std::map<std::string, Data, std::less<>> values) : m_values(std::move(values)) {}

  // The callbacks run inside the calls that receive them, so the whole chain is finished when
  // InitRemoteConfig returns and no frames need to run.
  void CheckDependencies(std::function<void(bool, std::string)> done) override { done(true, ""); }
  void SetDefaults(std::vector<std::pair<std::string, Data>> defaults) override {
    for (auto& [key, value] : defaults) m_defaults[key] = value;
  }
  void Fetch(std::function<void()> done) override { done(); }
  void Activate(std::function<void()> done) override { done(); }
  bool GetBool(std::string_view key) const override { return Value(key).Bool(); }
  long GetLong(std::string_view key) const override { return static_cast<long>(Value(key).Number()); }
  std::string GetString(std::string_view key) const override { return Value(key).Text(); }

 private:
  // An answer wins over a default, and a key in neither gives an empty Data. Only m_values has a
  // comparator that can look up a string_view, hence the string built for m_defaults.
  Data Value(std::string_view key) const {
    if (const auto found = m_values.find(key); found != m_values.end()) return found->second;
    const auto fallback = m_defaults.find(std::string(key));
    return fallback == m_defaults.end() ? Data() : fallback->second;
  }

  std::map<std::string, Data, std::less<>> m_values;
  std::map<std::string, Data> m_defaults;
};

class Remote : public GameTest {
 protected:
  void Start(std::map<std::string, Data, std::less<>> values) {
    RemoteSettings::Use(std::make_unique<FakeRemote>(std::move(values)));
    levels = &Make(R"({"LevelConfig": {"levels": ["a", "b"]}})").Require<LevelConfig>().operator*();
    Make(R"({"RemoteConfig": {}})");
    // Subscribing has to come before the init: the fake answers at once, so a later subscriber
    // would miss the announcement.
    SystemController::configLoadedEvt.Subscribe(levels, [this] { ++announced; });
    SystemController::InitRemoteConfig();
  }

  LevelConfig* levels = nullptr;
  int announced = 0;
};

TEST_F(Remote, WithoutAnswersEverySettingTakesTheDefaultGivenToTheService) {
  Start({});
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(RemoteConfig::timeDelayNothanks, 2);
  // Defaults are written to the store too, not just real answers.
  EXPECT_EQ(Store::GetInt("TIME_DELAY_NOTHANKS"), 2);
  EXPECT_TRUE(RemoteConfig::forcePlayBegin);
  EXPECT_THAT(levels->levels, ElementsAre("a", "b"));
  EXPECT_EQ(Store::GetText("WEAPON_STAT"), "{}");
}

TEST_F(Remote, ListsTestLevelsAndWeaponsAreParsed) {
  // A blank sort order is treated as no order, so the levels keep a, b.
  Start({{"MAP_SORT_ORDER", "  "},
         {"SHOW_SPECIAL_SHOP", "3,7"},
         {"LEVEL_TEST_LIST", "LEVEL_TEST_a,LEVEL_TEST_b, LEVEL_TEST_c,LEVEL_TEST_a"},
         {"LEVEL_TEST_a", "roof-9"},
         {"LEVEL_TEST_b", "  "},
         {"WEAPON_STAT", R"({"weapons": [{"id": 3, "damage": 9}, {"id": 3, "damage": 1}], "extra": 1})"},
         {"FORCE_PLAY_BEGIN", false}});
  EXPECT_THAT(levels->levels, ElementsAre("a", "b"));
  EXPECT_THAT(RemoteConfig::levelsSpecialShop, ElementsAre("3", "7"));
  ASSERT_EQ(RemoteConfig::testLevels.size(), 1u);
  EXPECT_EQ(RemoteConfig::testLevels.Get("a"), "roof-9");
  EXPECT_EQ(RemoteConfig::weaponStats.Get(3).damage, 9);
  EXPECT_FALSE(RemoteConfig::forcePlayBegin);
  EXPECT_EQ(Store::GetInt("FORCE_PLAY_BEGIN"), 0);
}

TEST_F(Remote, AMalformedWeaponTableCountsAsEmpty) {
  CapturedLog log;
  // The bad table must not stop the settings beside it, so the sort order x,y still applies.
  Start({{"WEAPON_STAT", R"({"weapons": [{"id": "three"}]})"}, {"MAP_SORT_ORDER", "x,y"}});
  EXPECT_TRUE(RemoteConfig::weaponStats.empty());
  EXPECT_THAT(levels->levels, ElementsAre("x", "y"));
}

TEST_F(Remote, CachedValuesApplyFromTheNextStart) {
  Store::SetInt("FORCE_PLAY_BEGIN", 0);
  Store::SetInt("CHEST_REWARD", 250);
  RemoteConfig::LoadLocalData();
  EXPECT_FALSE(RemoteConfig::forcePlayBegin);
  EXPECT_EQ(RemoteConfig::chestReward, 250);
}

TEST(WeaponMerge, RemoteFieldsReplaceOnlyWhenSet) {
  WeaponInfo table{.name = "rivet gun", .id = 2, .damage = 10, .range = 6, .angle = 15};
  // Damage 0 and angle -1 count as not set and leave the table's 10 and 15, while a small positive
  // range such as 0.5 replaces the 6.
  WeaponInfo remote{.id = 2, .damage = 0, .range = 0.5f, .angle = -1};
  const WeaponInfo merged = GameConfigObject::ReUpdateWeapon(table, remote);
  EXPECT_EQ(merged.name, "rivet gun");
  EXPECT_EQ(merged.damage, 10);
  EXPECT_FLOAT_EQ(merged.range, 0.5f);
  EXPECT_FLOAT_EQ(merged.angle, 15);

  GameConfigObject games;
  games.weapons = {table};
  RemoteConfig::weaponStats.Set(2, remote);
  EXPECT_FLOAT_EQ(games.GetWeapon(2)->range, 0.5f);
  // GetWeapon merges into its own result, so the table row still holds 6 and merging again starts
  // from the original numbers.
  EXPECT_FLOAT_EQ(games.weapons[0].range, 6);
  EXPECT_FALSE(games.GetWeapon(5));
}

TEST(WeaponOrder, WeaponsUnlockInTheirGroupsOrder) {
  WeaponOrderConfigObject order;
  order.weaponOrder = {{"rifles and carbines", {{4, "a"}, {6, "b"}, {8, "c"}}}};
  // Weapon 1 is owned and passes whatever the group. Weapon 6 passes because 4, just before it, is
  // owned, while 8 has to wait for 6. The short name "rifles" finds the longer group title.
  MainModel::unlockWeapons = {1, 4};
  EXPECT_TRUE(order.CanUnlock(1, "nothing"));
  EXPECT_TRUE(order.CanUnlock(6, "rifles"));
  EXPECT_FALSE(order.CanUnlock(8, "rifles"));
  EXPECT_FALSE(order.CanUnlock(6, "pistols"));
  EXPECT_FALSE(order.CanUnlock(9, "rifles"));
}

}  // namespace
