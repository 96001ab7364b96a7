/*
 * Drives the pet popup through mining, looks and skills, and checks both what it shows and what it
 * leaves in MainModel. The fixture gives the pet a known look, skill and fresh mining record, and
 * tests move the clock on before opening the popup to simulate time away. Looks and skills follow
 * one path: pick an item, unlock it with videos, then select it as a separate step. The list of
 * looks is built over several frames after its tab is chosen, so tests run frames before they use
 * it.
 */
#include "../store/shop_fixture.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/platform/store.h"
#include "game/core/game_constant.h"
#include "game/menus/pets/popup_pet.h"

namespace {

constexpr double kHour = 60 * 60;

class PetPopup : public ShopTest {
 protected:
  PetPopup() {
    MainModel::unlockPetSkins = {1};
    MainModel::unlockPetSkills = {1};
    MainModel::currentPetSkin = 1;
    MainModel::currentPetSkill = 0;
    MainModel::petInfo = PetInfo::Fresh();
  }
  static std::string Skin(int skin) { return "panel/skins/scroll/Viewport/Content/" + std::to_string(skin); }
  static std::string Skill(int skill) { return "panel/skills/scroll/Viewport/Content/" + std::to_string(skill); }
};

TEST_F(PetPopup, ThePetMinesWhileAwayAndAClaimPaysItAndStartsAgain) {
  // 60 minutes at 2 coins give 120. The clock moves before the popup opens, so the coins come from
  // the time away.
  Clock::SetUtc(Clock::Utc() + kHour);  // an hour at 2 coins a minute
  Object& popup = Open(PopupType::Pet);
  EXPECT_EQ(Text(popup, "panel/box/text"), "120");
  Tap(popup, "panel/box/claim");
  EXPECT_EQ(MainModel::totalCoin, 120);
  // 0.3 seconds at 2 coins a minute is far less than one coin, so the restarted count still reads
  // 0.
  RunSeconds(0.3f);
  EXPECT_EQ(Text(popup, "panel/box/text"), "0");
  EXPECT_EQ(MainModel::petInfo.CalculateTotalCoin(), 0);
}

TEST_F(PetPopup, AFullBoxShakesAndStopsCountingUntilItIsClaimed) {
  // 200 hours would come to 200 x 60 x 2 = 24,000 coins, but the box stops at 10,000, which is
  // also all that the claim pays.
  Clock::SetUtc(Clock::Utc() + 200 * kHour);
  Object& popup = Open(PopupType::Pet);
  EXPECT_EQ(Text(popup, "panel/box/text"), "10,000");
  const Vec2 rest = popup.Find("panel/box")->LocalPosition();
  RunSeconds(0.33f);
  EXPECT_NE(popup.Find("panel/box")->LocalPosition(), rest) << "it shakes";
  Tap(popup, "panel/box/claim");
  RunSeconds(0.2f);
  EXPECT_EQ(MainModel::totalCoin, GameConstant::MAX_PET_MINING);
  EXPECT_EQ(Text(popup, "panel/box/text"), "0") << "the count starts again";
}

TEST_F(PetPopup, ALookIsOwnedByAWholeVideoAndThenChosenForGood) {
  Object& popup = Open(PopupType::Pet);
  Tap(popup, "panel/toggles/skin");
  // Gives the list of looks the frames it needs to make its three items.
  RunFrames(6);
  auto& pet = *popup.Get<PopupPet>();
  ASSERT_EQ(pet.SkinItems().size(), 3u);
  EXPECT_EQ(pet.SkinSelecting()->Name(), "1") << "the look worn";
  EXPECT_TRUE(Shown(popup, Skin(2) + "/lock"));

  Tap(popup, Skin(2));
  EXPECT_EQ(Text(popup, "panel/skin-details/info/text-mining-coin"), "+5");
  EXPECT_EQ(Text(popup, "panel/skin-details/info/text-time"), "/90s");
  EXPECT_FALSE(Shown(popup, "panel/skin-details/button-select"));
  Tap(popup, "panel/skin-details/button-unlock");
  RunSeconds(1);
  // Closing the video after a second earns nothing, even once the remaining time has run out; the
  // second video is watched whole and unlocks the look.
  DesktopVideos::CloseCard();
  WatchToTheEnd();
  EXPECT_EQ(MainModel::unlockPetSkins, std::vector<int>{1});
  Tap(popup, "panel/skin-details/button-unlock");
  WatchToTheEnd();
  EXPECT_EQ(MainModel::unlockPetSkins, (std::vector<int>{1, 2}));
  EXPECT_FALSE(Shown(popup, Skin(2) + "/lock"));
  Tap(popup, "panel/skin-details/button-select");
  EXPECT_EQ(MainModel::currentPetSkin, 2);
  EXPECT_EQ(MainModel::petInfo.mining_coin, 5) << "it mines at the new look's rate";
  EXPECT_TRUE(Shown(popup, Skin(2) + "/selected"));

  // Only the values in memory are put back here. LoadUserInfo then brings back look 2 and both
  // owned looks, which shows that unlocking and selecting had saved them.
  MainModel::currentPetSkin = 1;
  MainModel::unlockPetSkins = {1};
  MainModel::LoadUserInfo();
  EXPECT_EQ(MainModel::currentPetSkin, 2);
  EXPECT_EQ(MainModel::unlockPetSkins, (std::vector<int>{1, 2}));
}

TEST_F(PetPopup, ASkillCountsItsVideosUntilItIsOwnedAndThePreviewFliesWithIt) {
  Object& popup = Open(PopupType::Pet);
  Tap(popup, Skill(2));
  constexpr const char* kCount = "panel/skill-details/button-unlock/text-time";
  EXPECT_EQ(Text(popup, "panel/skill-details/text-title"), "Medic");
  EXPECT_EQ(Text(popup, kCount), "0/3");
  // Each whole video adds one to the count and the skill stays locked at 2/3; the third video,
  // below, makes it owned.
  for (const char* shown : {"1/3", "2/3"}) {
    Tap(popup, "panel/skill-details/button-unlock");
    WatchToTheEnd();
    EXPECT_EQ(Text(popup, kCount), shown);
  }
  Tap(popup, "panel/skill-details/button-unlock");
  WatchToTheEnd();
  EXPECT_TRUE(std::ranges::count(MainModel::unlockPetSkills, 2));
  Tap(popup, "panel/skill-details/button-select");
  EXPECT_EQ(MainModel::currentPetSkill, 2);
  // The preview is read after two frames, so that the choice has had time to reach its animation.
  RunFrames(2);
  EXPECT_EQ(popup.Find("panel/preview/pet")->Get<SkeletonAnimation>()->Current(0)->Name(), "fly_heart");
}

TEST_F(PetPopup, AFreshProfileOwnsTheSkillItUsesAndMarksItOnlyAsInUse) {
  // Emptying the Store before loading replaces the fixture's values with the defaults of a new
  // player. Skill 0 is then in use, skill 1 is owned but idle, and skill 2 is locked.
  Store::DeleteAll();
  MainModel::LoadUserInfo();
  Object& popup = Open(PopupType::Pet);
  RunFrames(6);
  const struct {
    int skill;
    bool locked;
    bool inUse;
  } cases[] = {{0, false, true}, {1, false, false}, {2, true, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(Shown(popup, Skill(c.skill) + "/lock"), c.locked) << "skill " << c.skill;
    EXPECT_EQ(Shown(popup, Skill(c.skill) + "/selected"), c.inUse) << "skill " << c.skill;
  }
  Tap(popup, Skill(0));
  EXPECT_FALSE(Shown(popup, "panel/skill-details/button-unlock")) << "no video for the skill in use";
  EXPECT_FALSE(Shown(popup, "panel/skill-details/button-select"));
}

TEST_F(PetPopup, LooksCannotBeTappedWhileTheirListIsBuilt) {
  Object& popup = Open(PopupType::Pet);
  auto& pet = *popup.Get<PopupPet>();
  Tap(popup, "panel/toggles/skin");
  // Leaving the tab halts the building: six more frames do not finish it, and they do once the tab
  // is shown again.
  Tap(popup, "panel/toggles/skill");  // before the last look is made
  RunFrames(6);
  EXPECT_TRUE(pet.Building());
  // The handler is called directly because the list is hidden at this point; it must ignore the
  // item while the building is unfinished.
  pet.SkinItemOnclick(pet.SkinItems().front(), true);
  EXPECT_EQ(pet.SkinSelecting(), nullptr);
  Tap(popup, "panel/toggles/skin");
  RunFrames(6);
  EXPECT_FALSE(pet.Building());
}

TEST_F(PetPopup, WithNothingPickedTheLookAndSkillButtonsOnlyClick) {
  Object& popup = OpenShop(PopupType::Pet);
  auto& pet = *popup.Get<PopupPet>();
  Tap(popup, "panel/toggles/skin");  // the skill picked so far is dropped, and no look is picked until the list is made
  ASSERT_EQ(pet.SkinSelecting(), nullptr);
  ASSERT_EQ(pet.SkillSelecting(), nullptr);
  // Reading the click count also resets it, so this drops the clicks made so far and the four
  // handlers below account for exactly four.
  Clicks();
  pet.SelectSkinOnclick();
  pet.UnlockSkinOnclick();
  pet.SelectSkillOnclick();
  pet.UnlockSkillOnclick();
  EXPECT_EQ(Clicks(), 4);
  // Gives a video, had one been started, the time to finish and pay out before the owned lists are
  // checked.
  WatchToTheEnd();
  EXPECT_EQ(MainModel::currentPetSkin, 1);
  EXPECT_EQ(MainModel::currentPetSkill, 0);
  EXPECT_EQ(MainModel::unlockPetSkins, std::vector<int>{1});
  EXPECT_EQ(MainModel::unlockPetSkills, std::vector<int>{1});
}

}  // namespace
