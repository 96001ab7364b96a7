/*
 * Checks what chests and reward stands give the hero, and that they give it once. A chest is
 * dropped on the floor, shot open through ObjectBase and then watched on the clock as it throws
 * coins, shards or a skin. A stand pays when the hero walks into its zone. Results are read from
 * MainModel and from events that the fixtures subscribe to, and a Ref to the object tells when it
 * has gone.
 */
#include "engine/anim/skeleton_animation.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/text_renderer.h"
#include "game/combat/object_base.h"
#include "game/core/hubs/main_controller.h"
#include "trap_fixture.h"

namespace {

// A fragment for the chest's children. It goes in as an argument of fmt::format, not as part of
// the format string, so its braces are single where those in `Chest` are doubled.
constexpr std::string_view kBar = R"("bar": {"active": false, "children": {
    "hp-progress-white": {"SpriteRenderer": {"drawMode": "Sliced", "size": [0.78125, 0.1]}},
    "hp-progress": {"SpriteRenderer": {"drawMode": "Sliced", "size": [0.78125, 0.1]}}}})";

/// A chest dropped onto the floor, with coin pickups of its own, and a hero whose two colliders arrive together.
class RewardTest : public TrapTest {
 protected:
  RewardTest() {
    // One rig serves the chest, the skin it shows and the stands' preview, so it has the clips of
    // them all and the skin 2 that the tests ask for.
    Content::Add("rig/test-chest", R"(bone root
skin 2
clip idle length=1
clip open length=0.9
clip Free-form length=1
)");
    Floor();
    MainController::changeSkinEvent.Subscribe(&m_listener, [this](int, int) { ++skinChanges; });
  }

  // Builds a chest 1 unit up and returns it once it has had time to land. `settings` follows the
  // last field of ObjectChest and so must be empty or begin with a comma. The smaller box is solid
  // and carries it on the floor; the larger is a trigger around it. The coin and shard children
  // are inactive patterns for what it throws.
  Object& Chest(std::string_view settings) {
    Object& chest = Place(fmt::format(R"({{"position": [0, 1], "layer": "enemy",
        "Rigidbody": {{"gravityScale": 3, "freezeRotation": true}}, "BoxCollider": {{"size": [1, 1], "offset": [0, 0.5]}},
        "BoxCollider#2": {{"size": [1.4, 1.4], "offset": [0, 0.7], "trigger": true}},
        "DropCoins": {{"m_objectCoin": "coin"}},
        "ObjectChest": {{"m_health": 20, "m_rigidbody2D": ".", "m_boxCollider": ".", "healthProgress": "bar/hp-progress",
          "spine": "skeleton", "center": ".", "m_effectBlood": "hit", "m_effectDamage": "hit", "m_objectSkin": "skin",
          "m_objectShard": "shard"{}}},
        "children": {{{}, "hit": {{"active": false}},
          "skeleton": {{"SkeletonAnimation": {{"rig": "test-chest", "clip": "idle"}}}},
          "skin": {{"active": false, "SkeletonAnimation": {{"rig": "test-chest"}}}},
          "coin": {{"active": false, "layer": "default", "CircleCollider": {{"radius": 0.2}}, "CoinDropEffect": {{}}}},
          "shard": {{"active": false, "layer": "default", "Rigidbody": {{}}, "BoxCollider": {{"size": [0.3, 0.3]}},
            "DropShards": {{}}}}}}}})",
                                      settings, kBar));
    RunSeconds(0.5f);
    return chest;
  }
  /// The hero with a second collider of its own, both reaching `at` in the same step.
  void TwoCollidersTo(Vec2 at) {
    // The second collider is added once and stays a child of the hero, so later calls only move
    // him, and a plain `MoveHero` then brings both colliders as well.
    if (!Hero().Find("feet")) {
      Make(R"({"tag": "Player", "layer": "player",
          "BoxCollider": {"size": [0.6, 0.4], "offset": [0, 0.2], "trigger": true}})",
           &Hero())
          .SetName("feet");
    }
    MoveHero(at);
  }

  int skinChanges = 0;
};

TEST_F(RewardTest, ACoinChestLandsOpensWhenShotAndThrowsOnePickupThatCreditsItself) {
  Object& chest = Chest("");
  Ref<Object> alive = &chest;
  EXPECT_NEAR(chest.Position().y, 0, 0.05f) << "landed on the floor";
  EXPECT_TRUE(chest.Get<BoxCollider>()->IsTrigger());
  // Exactly the chest's health of 20, so this one blow opens it.
  chest.Get<ObjectBase>()->Hurt(20);
  // Past the 0.9 s "open" clip but well before the pickup's 1.5 s are over, so nothing is credited
  // yet.
  RunSeconds(1.05f);
  EXPECT_EQ(MainModel::levelCoin, 0);
  RunSeconds(1.6f);
  EXPECT_EQ(MainModel::levelCoin, 100) << "one pickup of 100 units, taken 1.5 s after it was thrown";
  // Now 3.45 s after the blow, and 3.75 s after the next wait: the two checks close in on 3.6 s.
  RunSeconds(0.8f);
  EXPECT_TRUE(alive);
  RunSeconds(0.3f);
  EXPECT_FALSE(alive) << "gone 3.6 s after it opened";
}

TEST_F(RewardTest, CoinsStillWaitingWhenTheChestGoesAreCreditedFirst) {
  // At one a frame, 100 pickups take about 1.7 s to throw. The last leaves some 2.6 s after the
  // blow and would pay at about 4.1 s, while the chest goes at 3.6 s.
  Object& chest = Chest(R"(, "m_quantity": 100, "m_pieceCoin": 1)");
  Ref<Object> alive = &chest;
  chest.Get<ObjectBase>()->Hurt(20);
  EXPECT_TRUE(RunUntil([&] { return !alive; }, 6));
  RunFrames(2);
  EXPECT_EQ(MainModel::levelCoin, 100) << "a hundred pickups thrown one a frame: the last ones outlast the chest";
}

TEST_F(RewardTest, AShardChestThrowsItsShardsWhichCollectThemselves) {
  int shards = 0;
  MainController::updateShardEvent.Subscribe(&m_listener, [&](const auto&) { ++shards; });
  Object& chest = Chest(R"(, "m_typeChest": "Shard", "m_quantity": 3)");
  chest.Get<ObjectBase>()->Hurt(20);
  // The lid is open but no shard's 2 s are over; the next check, at 3.3 s, comes after all three.
  RunSeconds(1.2f);
  EXPECT_EQ(shards, 0);
  RunSeconds(2.1f);
  EXPECT_EQ(shards, 3) << "each on its own 2 s after it was thrown";
}

TEST_F(RewardTest, ASkinChestGivesItsSkinOnceEvenToTwoCollidersInOneStep) {
  Object& chest = Chest(R"(, "m_typeChest": "Skin", "m_skin": 2)");
  Ref<Object> alive = &chest;
  TwoCollidersTo({0, 0});
  EXPECT_EQ(skinChanges, 0) << "nothing before it opens";
  // The hero leaves before the chest opens, so that his return is a new contact for both colliders
  // in the same step.
  MoveHero({-15, 0});
  chest.Get<ObjectBase>()->Hurt(20);
  RunSeconds(1.2f);
  EXPECT_TRUE(chest.Find("skin")->IsActiveSelf()) << "the skin pops up once the lid is open";
  TwoCollidersTo({0, 0});
  EXPECT_EQ(skinChanges, 1);
  EXPECT_FALSE(alive);
}

// Adds reward stands to the fixture and records each swap of the main character as a pair of skin
// and weapon. The two swap flags are shared by the whole program: the tests start with both off,
// meaning no team member waits, and the destructor sets both on again.
class StandTest : public RewardTest {
 protected:
  StandTest() {
    Content::Add("rig/test-stand", "bone root\nskin tv_demo\nclip Free-form length=1\n");
    MainModel::buttonSwap1 = MainModel::buttonSwap2 = false;
    MainController::swapMainCharacterEvent.Subscribe(
        &m_listener, [this](int skin, int weapon) { swaps.emplace_back(skin, weapon); });
  }
  ~StandTest() override { MainModel::buttonSwap1 = MainModel::buttonSwap2 = true; }

  /// A reward stand by its template's parts, with a screen that has the stand's skin and loop.
  Object& Stand(std::string_view component, std::string_view settings) {
    // `component` becomes the key of the stand's own component, so one layout serves both
    // ObjectAds and ObjectAdsSkin. `settings` follows "m_background" and starts with a comma.
    return Place(
        fmt::format(R"({{"layer": "zone", "BoxCollider": {{"size": [2, 3], "offset": [0, 1.5], "trigger": true}},
      "{}": {{"m_background": "booth"{}}},
      "children": {{"booth": {{"SkeletonAnimation": {{"rig": "test-stand"}}}},
        "label": {{"TextRenderer": {{"text": "?"}}}}, "text": {{"active": false, "TextRenderer": {{"text": ""}}}},
        "preview": {{"SkeletonAnimation": {{"rig": "test-chest"}}}}}}}})",
                    component, settings));
  }

  std::string Label(Object& stand) const { return stand.Find("label")->Get<TextRenderer>()->text; }

  std::vector<std::pair<int, int>> swaps;
};

TEST_F(StandTest, ACoinStandShowsAndGivesItsCoinsOnceAndGoes) {
  Ref<Object> stand = &Stand("ObjectAds", R"(, "m_spriteType": "Coin", "m_quantity": 20, "m_text": "label",
      "m_textCointEffect": "text")");
  // Held by a Ref of its own, because this child has to outlive the stand, which is gone by the
  // time its text is read.
  Ref<Object> text = stand->Find("text");
  RunFrames(4);
  // The label and the credit are different figures: a quantity of 20 reads "+100" but adds 20 to
  // levelCoin.
  EXPECT_EQ(Label(*stand), "+100");
  EXPECT_EQ(stand->Find("booth")->Get<SkeletonAnimation>()->Current(0)->Name(), "Free-form");
  // An enemy body inside the zone comes first, to show that contact alone does not pay.
  Place(R"({"layer": "enemy", "position": [0, 1], "Rigidbody": {"type": "Kinematic"},
      "BoxCollider": {"size": [0.5, 0.5], "trigger": true}})");
  RunFrames(3);
  EXPECT_TRUE(stand) << "only the hero takes it";
  TwoCollidersTo({0, 0});
  EXPECT_EQ(MainModel::levelCoin, 20) << "once, though two of the hero's colliders came in together";
  EXPECT_FALSE(stand);
  ASSERT_TRUE(text);
  EXPECT_EQ(text->Get<TextRenderer>()->text, "+100");
}

TEST_F(StandTest, AHeartStandOfNothingShowsAnEmptyLabel) {
  Ref<Object> stand = &Stand("ObjectAds", R"(, "m_quantity": 0, "m_text": "label")");
  RunFrames(4);
  // The label started as "?", so an empty text shows that the stand did write it.
  EXPECT_EQ(Label(*stand), "");
}

TEST_F(StandTest, ASkinStandSwapsTheMainCharacterWhileATeamMemberWaitsAndElseTriesTheSkin) {
  int changedLooks = 0;
  GameController::changedSkinEvent.Subscribe(&m_listener, [&] { ++changedLooks; });
  // One flag on is enough to count as a waiting team member, and the stand then raises a swap
  // instead of trying the skin on.
  MainModel::buttonSwap2 = true;
  Stand("ObjectAdsSkin", R"(, "m_skin": 2, "m_spine": "preview")");
  TwoCollidersTo({0, 0});
  EXPECT_EQ(swaps, (std::vector<std::pair<int, int>>{{2, -1}})) << "the weapon kept";
  EXPECT_EQ(changedLooks, 0);
  // He steps away so that the second stand is not placed on top of him and his return is a fresh
  // contact.
  MoveHero({-15, 0});
  MainModel::buttonSwap2 = false;
  Stand("ObjectAdsSkin", R"(, "m_skin": 2, "m_spine": "preview")");
  // The "feet" collider is still on the hero, so this too is a double contact, and the look must
  // change only once.
  MoveHero({0, 0});
  EXPECT_EQ(swaps.size(), 1u);
  EXPECT_EQ(changedLooks, 1) << "tried on, with the change shown";
}

}  // namespace
