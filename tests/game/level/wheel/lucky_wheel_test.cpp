/*
 * Checks the wheel's rules on their own, then the level's spin panel from opening to closing. The
 * rules are called as static functions on rects and seeds chosen here. The panel tests set the
 * number of spins, open the panel, tap a spin button and wait 6.2 seconds for the wheel to stop;
 * only then is Reward read. The pieces reach the collection when the player answers the result,
 * not when the wheel stops.
 */
#include "game/level/wheel/lucky_wheel.h"

#include "engine/core/random.h"
#include "game/core/hubs/game_controller.h"
#include "game/level/wheel/panel_spin.h"
#include "popup_fixture.h"

namespace {

/// The shared rules, reached through the level's wheel.
class WheelRules : public LuckyWheel {
 public:
  using LuckyWheel::PickSlot;
  using LuckyWheel::RandomWeaponPiece;
};

TEST_F(PopupTest, ThePointerTakesTheFirstSlotItMeetsOrElseTheNearest) {
  // The arrow is 16 wide at (0, 200). Slots b and c, 80 wide, both cover it. Slot d lies 80 below
  // it and does not reach it, and a is about 361 away.
  Object& canvas = Make(R"({"Canvas": {}, "Rect": {}, "children": {
    "arrow": {"Rect": {"anchored": [0, 200], "size": [16, 16]}},
    "a": {"Rect": {"anchored": [-300, 0], "size": [80, 80]}},
    "b": {"Rect": {"anchored": [0, 200], "size": [80, 80]}},
    "c": {"Rect": {"anchored": [10, 210], "size": [80, 80]}},
    "d": {"Rect": {"anchored": [0, 120], "size": [40, 40]}}}})");
  RunFrames(1);
  const auto rect = [&](const char* name) { return Ref<Rect>(canvas.Find(name)->Get<Rect>()); };
  Rect& arrow = *rect("arrow");
  const struct {
    std::vector<const char*> slots;
    int picked;
  } cases[] = {
      {{"a", "b", "c"}, 1},                   // two meet it: the first in order
      {{"a", "c", "b"}, 1}, {{"a", "d"}, 1},  // none meets it: the nearest, never none
      {{"d", "a"}, 0},      {{}, -1},
  };
  for (const auto& c : cases) {
    std::vector<Ref<Rect>> slots;
    for (const char* name : c.slots) slots.push_back(rect(name));
    EXPECT_EQ(WheelRules::PickSlot(slots, arrow), c.picked) << c.slots.size();
  }
}

TEST_F(PopupTest, TheSectorsGetDistinctWeaponsThePlayerLacks) {
  // Ownership is stored by skin, whereas RandomWeaponPiece returns positions in `coin_weapons`.
  // That is why positions 0 and 3 are looked for below.
  MainModel::unlockWeapons = {MainModel::storeConfig.coin_weapons.at(0).skin,
                              MainModel::storeConfig.coin_weapons.at(3).skin};
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    Random::Seed(seed);
    const std::vector<int> picked = WheelRules::RandomWeaponPiece(10);
    ASSERT_EQ(picked.size(), 10u);
    std::set<int> distinct(picked.begin(), picked.end());
    EXPECT_EQ(distinct.size(), 10u) << seed;
    EXPECT_FALSE(distinct.contains(0) || distinct.contains(3)) << seed;
  }
}

/// The level's wheel, held open over a level with spins picked up.
class LevelWheel : public PopupTest {
 protected:
  LevelWheel() {
    GameController::pauseAllProcessEvent.Subscribe(home, [this](bool paused) { held = paused; });
    // The collection is static in the model; emptied, it lets a test expect exact numbers of
    // pieces.
    MainModel::collectionPieceSkin.Clear();
    panel = &Instantiate(*Templates::Get("panel-spin"), home);
  }
  void OpenWith(int spins) {
    MainModel::spinQuantityIngame = spins;
    // Set by hand, so a later false can only come from the event that the panel raises on closing.
    held = true;
    panel->SetActive(true);
    RunFrames(2);
  }
  int Held(int weapon) { return MainModel::GetCollectionPieceSkin(weapon); }

  Object* panel;
  bool held = false;
};

TEST_F(LevelWheel, SpinsInRealTimeWhileHeldAndTakesThePiecesOfTheSectorUnderThePointer) {
  // With game time stopped, the wheel can only turn on real time.
  Clock::SetTimeScale(0);
  OpenWith(2);
  auto& wheel = *panel->Get<PanelSpin>();
  ASSERT_TRUE(Reachable(*panel, "panel/button-spin"));
  EXPECT_FALSE(Shown(*panel, "panel/button-spin-ads"));
  for (int turn = 1; turn <= 2; ++turn) {
    Tap(*panel, "panel/button-spin");
    EXPECT_FALSE(Shown(*panel, "panel/button-back")) << "no way out while it turns";
    RunSeconds(6.2f);
    ASSERT_TRUE(wheel.Reward());
    EXPECT_EQ(MainModel::spinQuantityIngame, 2 - turn);
    const int weapon = wheel.Reward()->config;
    // Both turns may land on the same weapon, so the count is read anew before each reward is
    // taken.
    const int before = Held(weapon);
    EXPECT_EQ(Text(*panel, "panel/result/text"), "X" + std::to_string(wheel.Reward()->pieceWeapon));
    Tap(*panel, "panel/result/button-nothanks");
    EXPECT_EQ(Held(weapon), before + wheel.Reward()->pieceWeapon);
    RunSeconds(3);
    EXPECT_TRUE(Reachable(*panel, "panel/button-back"));
  }
  EXPECT_TRUE(Shown(*panel, "panel/button-spin-ads")) << "no spin left: a video pays for the next";
  EXPECT_FALSE(Shown(*panel, "panel/button-spin"));
  Tap(*panel, "panel/button-back");
  RunSeconds(0.5f);
  EXPECT_FALSE(panel->IsActive());
  EXPECT_FALSE(held) << "closing lets the level go on";
}

TEST_F(LevelWheel, AWatchedVideoDoublesThePiecesAndOneClosedEarlyChangesNothing) {
  OpenWith(1);
  auto& wheel = *panel->Get<PanelSpin>();
  Tap(*panel, "panel/button-spin");
  RunSeconds(6.2f);
  ASSERT_TRUE(wheel.Reward());
  const int weapon = wheel.Reward()->config;
  Tap(*panel, "panel/result/button-x2");
  RunSeconds(1);
  DesktopVideos::CloseCard();
  RunSeconds(1);
  // Closing the video early does not even hand out the single amount; the result still waits for
  // an answer.
  EXPECT_EQ(Held(weapon), 0);
  EXPECT_TRUE(Reachable(*panel, "panel/result/button-x2")) << "the offer stays";
  Tap(*panel, "panel/result/button-x2");
  WatchToTheEnd();
  EXPECT_EQ(Held(weapon), 2 * wheel.Reward()->pieceWeapon);
}

TEST_F(LevelWheel, AVideoSpinLeavesTheCountAtZero) {
  OpenWith(0);
  Tap(*panel, "panel/button-spin-ads");
  WatchToTheEnd();
  RunSeconds(6.2f);
  EXPECT_TRUE(panel->Get<PanelSpin>()->Reward());
  // The video paid for this spin, so nothing is taken from the count, which would otherwise fall
  // to -1.
  EXPECT_EQ(MainModel::spinQuantityIngame, 0);
}

}  // namespace
