#include "game/vehicles/helicopter/helicopter_scene.h"

#include "../../level/level_fixture.h"

namespace {

/// The helicopter screen with the panels its exit closes, and a stand-in hero aboard.
class HelicopterScreen : public LevelTest {
 protected:
  HelicopterScreen() {
    MainModel::modePlaying = ModeType::Helicopter;
    GameController::updatePosMaskEvent.Subscribe(recorder, [this](Vec2 at) { maskMoves.push_back(at); });
  }

  HelicopterScene& Open() {
    hero = &Make(R"({"tag": "Player", "position": [4, 2]})");
    HelicopterScene& screen = *Make(WithScreenParts(R"({
      "HelicopterScene": {"m_panelPause": "pause", "m_handTutorialUI": "hand"},
      "children": {"pause": {"active": false}, "hand": {"active": false}}
    })"))
                                   .Require<HelicopterScene>();
    RunFrames(1);
    GameController::LevelReady();
    return screen;
  }

  Object* hero = nullptr;
  std::vector<Vec2> maskMoves;
};

// The closing circle centres on the hero's feet after a crash and one unit above them for any other way out; the
// pause panel and the tutorial hand go at once.
TEST_F(HelicopterScreen, TheExitClosesOnTheHeroItselfAfterAFailure) {
  struct Case {
    QuitGameReason reason;
    Vec2 offset;
  };
  for (const Case& c : {Case{QuitGameReason::Fail, {0, 0}}, Case{QuitGameReason::Win, {0, 1}}}) {
    HelicopterScene& screen = Open();
    ASSERT_TRUE(opened);
    opened();
    Object& pause = *screen.object().Find("pause");
    Object& hand = *screen.object().Find("hand");
    pause.SetActive(true);
    hand.SetActive(true);
    screen.OnShowHome(c.reason);
    EXPECT_EQ(screen.BonusMaskPos(), c.offset);
    EXPECT_FALSE(pause.IsActiveSelf());
    EXPECT_FALSE(hand.IsActiveSelf());
    maskMoves.clear();
    hero->SetPosition({10, 2});
    RunFrames(1);
    ASSERT_FALSE(maskMoves.empty());
    EXPECT_THAT(maskMoves.back(), IsNear(Vec2{10, 2} + c.offset)) << "the centre follows the hero";
    screen.object().Destroy();
    hero->Destroy();
    RunFrames(1);
  }
}

}  // namespace
