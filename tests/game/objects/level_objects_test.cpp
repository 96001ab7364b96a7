#include "engine/core/content.h"
#include "engine/ui/text_renderer.h"
#include "game/core/main_model.h"
#include "stand_in_hero.h"

namespace {

using testing::ElementsAre;

/// A level's objects with a stand-in hero far to the left.
class LevelObjectsTest : public StandInHeroTest {
  // The pickup row is empty, yet the hero collects pickups: a pair of layers needs to be named in
  // only one of the two rows, here the player's. This member is destroyed after the destructor's
  // body has run, so the objects removed there go while the layers are still in place.
  ScopedEntry m_layers{"config/layers", R"({"default": ["default", "ground"], "ground": ["ground", "player"],
      "player": ["pickup", "zone"], "pickup": [], "zone": ["ground"], "item": []})"};

 protected:
  LevelObjectsTest()
      : StandInHeroTest(R"({"tag": "Player", "layer": "player", "position": [-50, 0],
        "Rigidbody": {"type": "Kinematic"}, "BoxCollider": {"size": [0.8, 1.8], "offset": [0, 0.9]}})") {
    MainModel::levelCoin = 0;
    MainModel::keys.clear();
    MainModel::savePoint.reset();
  }
  ~LevelObjectsTest() override {
    RemovePlaced();
    MainModel::keys.clear();
  }
};

constexpr std::string_view kCoin = R"({"layer": "pickup", "CircleCollider": {"radius": 0.4, "trigger": true},
  "ObjectCoin": {"m_text": "text", "m_quantity": 1},
  "children": {"text": {"active": false, "TextRenderer": {"text": ""}}}})";

TEST_F(LevelObjectsTest, APlacedCoinWaitsForPlayThenCreditsOneUnitAndShowsFive) {
  Hero();
  Object& coin = Place(kCoin);
  // Kept as a Ref because the text is destroyed during the test; the Ref then turns false, which
  // the last check relies on.
  Ref<Object> text = coin.Find("text");
  MoveHero({0, 0});
  EXPECT_EQ(MainModel::levelCoin, 0) << "inert before play starts";
  // He has to leave first, so that the move after the start of play enters the coin afresh.
  MoveHero({-50, 0});
  GameController::ReadyPlay();
  MoveHero({0, 0});
  EXPECT_EQ(MainModel::levelCoin, 1);
  ASSERT_TRUE(text);
  EXPECT_EQ(text->Get<TextRenderer>()->text, "+5");
  RunSeconds(1.2f);
  EXPECT_FALSE(text) << "the text fades out and goes";
}

TEST_F(LevelObjectsTest, AMonsterBurstsOneCoinAFrameOnlyOnce) {
  // Inactive because it is only the template that the drops are copied from.
  Object& coin = Place(R"({"active": false, "Rigidbody": {"gravityScale": 0}, "CoinMonster": {}})");
  Object& monster = Place(R"({"DropCoinMonster": {"m_piece": 5}})");
  Object& holder = Place("{}");
  monster.SetParent(&holder);
  // The monster itself is a child of the holder, hence the one taken off; it has to stay there for
  // the count to be right.
  auto count = [&holder] { return holder.Children().size() - 1; };
  auto* dropper = monster.Components().front();
  // The coin template is set by hand: references in test definitions all share one name.
  Fields fields(dropper);
  dropper->Describe(fields);
  *fields.Get<Ref<Object>>("m_objectCoin") = &coin;
  monster.Send("Drop", 3);
  // The second call must be ignored: with 3 then 9 the total below stays 3, reached over several
  // frames instead of at once.
  monster.Send("Drop", 9);
  RunFrames(1);
  EXPECT_LE(count(), 2u);
  RunFrames(4);
  EXPECT_EQ(count(), 3u);
  RunSeconds(6);
  EXPECT_EQ(count(), 0u) << "untaken coins vanish";
  EXPECT_EQ(MainModel::levelCoin, 0);
}

TEST_F(LevelObjectsTest, APlateStaysDownUntilTheLastBodyLeavesAndADoorToggles) {
  Hero();
  // A minimal rig with the two clips, down and up, for the plate to play.
  Content::Add("rig/test-plate", "bone root\nclip down length=0.2\nclip up length=0.2\n");
  Place(R"({"layer": "zone", "BoxCollider": {"size": [2, 1], "trigger": true},
    "ObjectSwitchPress": {"m_key": "", "m_button": "plate"},
    "children": {"plate": {"SkeletonAnimation": {"rig": "test-plate"}}}})");
  // It shares the empty key with the plate, so pressing and releasing the plate opens and closes
  // this door. Each way takes 0.2 s, within the half second run at the end.
  Object& door = Place(R"({"ObjectDoor": {"m_key": "", "m_door": "panel", "m_collider": "panel", "m_sprite": "panel",
    "m_time": 0.2}, "children": {"panel": {"layer": "ground", "BoxCollider": {"size": [1, 4]}, "SpriteRenderer": {}}}})");
  Object& box = Place(R"({"tag": "object-box", "layer": "player", "position": [-40, 0],
    "Rigidbody": {"type": "Kinematic"}, "BoxCollider": {"size": [0.5, 0.5]}})");
  MoveHero({0, 0});
  box.SetPosition({0.5f, 0});
  RunFrames(3);
  // The hero goes while the box still lies on the plate, so no " off" may be raised until the box
  // goes too.
  MoveHero({-50, 0});
  EXPECT_THAT(raised, ElementsAre(" on")) << "the empty key is an ordinary key";
  box.SetPosition({-40, 0});
  RunFrames(3);
  EXPECT_THAT(raised, ElementsAre(" on", " off"));
  RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(door.Find("panel")->LocalPosition().y, 0) << "opened and closed again";
}

TEST_F(LevelObjectsTest, AZoneFiresItsValueOnceAndGoes) {
  Ref<Object> zone = &Place(R"({"layer": "zone", "BoxCollider": {"size": [2, 2], "trigger": true},
    "ObjectTrigger": {"m_key": "boss", "m_value": false}})");
  MoveHero({0, 0});
  MoveHero({-50, 0});
  // A second entry; with the zone gone after the first, it adds nothing to the list.
  MoveHero({0, 0});
  EXPECT_THAT(raised, ElementsAre("boss off"));
  EXPECT_FALSE(zone);
}

TEST_F(LevelObjectsTest, ACheckpointSavesOnce) {
  Place(R"({"position": [3, 0], "layer": "zone", "BoxCollider": {"size": [1, 2], "trigger": true},
    "ObjectSavePoint": {"m_off": "off", "m_on": "on"}, "children": {"off": {}, "on": {}}})");
  MoveHero({3, 0});
  ASSERT_TRUE(MainModel::savePoint);
  EXPECT_THAT(*MainModel::savePoint, IsNear({3, 0}));
  // Cleared so that a second save at the same place would show up as a new value.
  MainModel::savePoint.reset();
  MoveHero({-50, 0});
  MoveHero({3, 0});
  EXPECT_FALSE(MainModel::savePoint) << "a flag flips once";
}

TEST_F(LevelObjectsTest, AKeyIsPocketedThenFliesToItsGateAndRaisesItsName) {
  Object& key = Place(R"({"layer": "pickup", "BoxCollider": {"size": [1, 1], "trigger": true},
    "ObjectKey": {"m_key": "red", "m_effect": "effect"}, "children": {"effect": {"active": false}}})");
  MoveHero({0, 0});
  EXPECT_THAT(MainModel::keys, ElementsAre("red"));
  // The key is switched off, not destroyed: it still has to fly to its gate later.
  EXPECT_FALSE(key.IsActiveSelf());
  GameController::ActiveKey("blue", {5, 5});
  EXPECT_TRUE(raised.empty()) << "a key that is not held raises nothing";
  GameController::ActiveKey("red", {5, 5});
  // The key leaves the pocket at once, but its trigger is raised only when the flight ends, within
  // the 0.7 s run next.
  EXPECT_TRUE(MainModel::keys.empty());
  RunSeconds(0.7f);
  EXPECT_THAT(raised, ElementsAre("red on"));
}

TEST_F(LevelObjectsTest, TheLitExitFinishesBeforeItCompletesTheLevel) {
  Place(R"({"layer": "zone", "BoxCollider": {"size": [1, 2], "trigger": true},
    "ObjectHomeLight": {"m_hitBox": ".", "m_textStar": "count", "m_starIcon": "star", "m_ballIcon": "ball"},
    "children": {"count": {"TextRenderer": {}}, "star": {}, "ball": {}}})");
  MainModel::levelResult = LevelResult{};
  MainModel::levelResult->isReplay = true;  // so the completion records nothing and leaves the scene alone
  std::vector<std::string> calls;
  GameController::finishEvent.Subscribe(&m_listener, [&calls](Vec2, Vec2) { calls.push_back("finish"); });
  GameController::stopPlayerEvent.Subscribe(&m_listener, [&calls](bool) { calls.push_back("stop"); });
  MoveHero({0, 0});
  MoveHero({-50, 0});
  // A second entry, which must not repeat either call.
  MoveHero({0, 0});
  EXPECT_THAT(calls, ElementsAre("finish", "stop"));
  // Static state, so it is cleared here to keep the replay result out of later tests.
  MainModel::levelResult.reset();
}

}  // namespace
