/*
 * Plays the treasure room, where keys open nine chests, from the number of keys to the gifts and
 * the way out. OpenWith sets the keys and opens the room, and OpenChest taps one chest and waits
 * for its gift. What a chest paid is read from MainModel's coins, hearts and weapons, since the
 * gifts are drawn at random. The remote count in RemoteConfig::chestHaveBestPrize is shared by all
 * tests, so the fixture sets it to zero before and after each one.
 */
#include "game/menus/chests/popup_treasure.h"

#include "../../level/wheel/popup_fixture.h"
#include "engine/core/random.h"
#include "engine/platform/store.h"
#include "engine/ui/button.h"
#include "game/core/remote_config.h"

namespace {

constexpr int kChests = 9;

class Treasure : public PopupTest {
 protected:
  Treasure() {
    MainModel::totalCoin = 0;
    MainModel::totalHeart = 3;
    MainModel::unlockWeapons = {1};
    RemoteConfig::chestHaveBestPrize = 0;
  }
  ~Treasure() override { RemoteConfig::chestHaveBestPrize = 0; }
  Object& OpenWith(int keys) {
    // The hub takes a change, not a total. With 3 keys held and 9 wanted it is given 6.
    MainController::UpdateKeyTreasure(keys - MainModel::keyQuantity);
    Object& room = Open(PopupType::Treasure);
    RunFrames(3);
    return room;
  }
  static std::string Chest(int i) { return "panel/grid/chest-" + std::to_string(i); }
  /// Opens a chest and waits for its gift to arrive; whether the weapon was in it.
  bool OpenChest(Object& room, int i) {
    // A won weapon shows only as a longer list, so the size is taken before the tap. It is
    // compared after two seconds, because the gift is not there at the moment of the tap.
    const std::size_t owned = MainModel::unlockWeapons.size();
    Tap(room, Chest(i));
    RunSeconds(2);
    return MainModel::unlockWeapons.size() > owned;
  }
  static bool Pressable(Object& room, int i) { return room.Find(Chest(i))->Get<Button>()->IsInteractable(); }
};

TEST_F(Treasure, EachKeyOpensOneChestAndWithNoKeyLeftTheRoomOffersKeysOrTheWayOut) {
  Object& room = OpenWith(3);
  EXPECT_FALSE(Shown(room, "panel/button-back")) << "keys to spend first";
  for (int i = 1; i <= 3; ++i) OpenChest(room, i);
  EXPECT_EQ(MainModel::keyQuantity, 0);
  // The sum starts at 0 coins, 3 hearts and 1 weapon, which is 4. Any kind of gift raises it, so
  // the check holds whatever the draw was.
  EXPECT_GT(MainModel::totalCoin + MainModel::totalHeart + static_cast<int>(MainModel::unlockWeapons.size()), 3 + 1)
      << "the three chests paid";
  EXPECT_FALSE(Pressable(room, 1)) << "an opened chest stays open";
  EXPECT_EQ(room.Get<PopupTreasure>()->Gifts().size(), static_cast<std::size_t>(kChests - 3));
  EXPECT_TRUE(Reachable(room, "panel/button-back"));
  ASSERT_TRUE(Reachable(room, "panel/button-get"));

  Tap(room, "panel/button-get");
  WatchToTheEnd();
  EXPECT_EQ(MainModel::keyQuantity, 3);
  RunSeconds(1);
  EXPECT_FALSE(Shown(room, "panel/button-get"));
  EXPECT_FALSE(Shown(room, "panel/button-back"));

  // With no key, a chest stays shut and the keys blink.
  MainController::UpdateKeyTreasure(-3);
  RunSeconds(1);
  const int coins = MainModel::totalCoin;
  Tap(room, Chest(9));
  RunSeconds(0.3f);
  EXPECT_TRUE(Pressable(room, 9));
  EXPECT_EQ(MainModel::totalCoin, coins);
}

TEST_F(Treasure, KeysLeftAfterTheLastChestStillLetThePlayerOutAndAreLostWithTheRoom) {
  Object& room = OpenWith(12);
  for (int i = 1; i <= kChests; ++i) OpenChest(room, i);
  EXPECT_EQ(MainModel::keyQuantity, 3);
  EXPECT_FALSE(Shown(room, "panel/button-get")) << "no chest is left to fetch keys for";
  // Twelve keys less nine chests leaves three, and the back button appears only after a pause.
  RunSeconds(1.5f);
  ASSERT_TRUE(Reachable(room, "panel/button-back"));
  Tap(room, "panel/button-back");
  RunSeconds(0.5f);
  EXPECT_FALSE(room.IsActive());
  EXPECT_EQ(MainModel::keyQuantity, 0);
  // The default of -1 tells a saved zero from a key that was never written.
  EXPECT_EQ(Store::GetInt("key-quantity", -1), 0);
}

TEST_F(Treasure, TheBestPrizeWaitsForTheRemoteCountOfChestsEvenWhenThatIsTooMany) {
  // The bound below is the smaller of the wait and 8. A wait of 3 puts the weapon at chest 4 or
  // later; waits of 9 and 14 both leave only the ninth chest.
  for (const int wait : {3, kChests, kChests + 5}) {
    RemoteConfig::chestHaveBestPrize = wait;
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
      Random::Seed(seed * 31 + static_cast<std::uint64_t>(wait));
      // Weapons won in the pass before are taken back, so that each pass starts with the same
      // prizes to win.
      MainModel::unlockWeapons = {1};
      Object& room = OpenWith(kChests);
      // Zero means that no chest held a weapon, and it fails the check below because the bound is
      // at least 3.
      int weaponAt = 0;
      for (int i = 1; i <= kChests; ++i) {
        if (OpenChest(room, i)) weaponAt = i;
      }
      EXPECT_GT(weaponAt, std::min(wait, kChests - 1)) << "wait " << wait;
      EXPECT_TRUE(room.Get<PopupTreasure>()->Gifts().empty());
      Tap(room, "panel/button-back");
      RunSeconds(0.5f);
    }
  }
}

TEST_F(Treasure, AVideoClosedEarlyGivesNoKeys) {
  Object& room = OpenWith(0);
  ASSERT_TRUE(Reachable(room, "panel/button-get"));
  Tap(room, "panel/button-get");
  RunSeconds(1);
  DesktopVideos::CloseCard();
  RunSeconds(1);
  EXPECT_EQ(MainModel::keyQuantity, 0);
  EXPECT_TRUE(Reachable(room, "panel/button-back"));
  EXPECT_TRUE(Reachable(room, "panel/button-get"));
}

TEST_F(Treasure, WhenEveryPrizeWeaponIsOwnedTheFirstIsGivenAgain) {
  // With the whole prize list owned there is no new weapon to draw, so the fallback is fixed and
  // can be compared with a plain number.
  MainModel::unlockWeapons.assign(PopupTreasure::WEAPON_REWARD.begin(), PopupTreasure::WEAPON_REWARD.end());
  EXPECT_EQ(PopupTreasure::GetRandomWeapon(), 17);
}

}  // namespace
