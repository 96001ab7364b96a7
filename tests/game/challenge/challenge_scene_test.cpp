/*
 * Drives the arena screen, its coin revive panel and its boss booster panel through the static
 * hubs and checks what comes back. The fixtures build their objects from JSON and run one frame so
 * that these can start. A test then calls a hub, steps real time with RunSeconds, and reads the
 * recorded signals, the clock's scale or the model. MainModel, the hubs and the clock are shared
 * static state, so the counters are set before the screen is made.
 */
#include "game/challenge/challenge_scene.h"

#include "challenge_fixture.h"
#include "game/challenge/panel_gacha_challenge.h"
#include "game/challenge/panel_rivive_challenge.h"
#include "game/level/mode_screen_hud.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ArenaScreen : public ChallengeTest {
 protected:
  ArenaScreen() {
    screen =
        Make(WithScreenParts(
                 R"({"ChallengeScene": {"m_keyTarget": "key-point"}, "children": {"key-point": {"active": false}}})"))
            .Get<ChallengeScene>();
    RunFrames(1);
    // The pointer form of any_cast gives null on another type instead of throwing, so an entry is
    // true only when the offer carried its weapons as a vector of int.
    ChallengeController::onActiveGachaEvent.Subscribe(recorder, [this](bool show, const std::any& weapons) {
      if (show) gachas.push_back(std::any_cast<std::vector<int>>(&weapons) != nullptr);
    });
  }
  ChallengeScene* screen;
  std::vector<bool> gachas;
};

// The two seconds are real ones: the call is still due at 1.9 and has come by 2.1. Counted on the
// slowed clock they would last far longer.
TEST_F(ArenaScreen, SlowMotionRunsAFifthOfTimeForRealSecondsThenCallsBack) {
  int calls = 0;
  ChallengeController::SlowMotion(2, [&calls] { ++calls; });
  EXPECT_FLOAT_EQ(Clock::TimeScale(), ChallengeScene::kSlowMotionScale);
  RunSeconds(1.9f);
  EXPECT_EQ(calls, 0);
  RunSeconds(0.2f);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Clock::TimeScale(), 1);
}

// The slow motion would end one second into the pause. Its callback still comes, but it must not
// put the scale back to 1 under a paused game, and lifting the pause must give full speed, not the
// slow scale.
TEST_F(ArenaScreen, APauseDuringSlowMotionOutlastsIt) {
  bool called = false;
  ChallengeController::SlowMotion(2, [&called] { called = true; });
  RunSeconds(1);
  GameController::PauseAllProcessGame(true);
  RunSeconds(1.5f);
  EXPECT_TRUE(called);
  EXPECT_EQ(Clock::TimeScale(), 0);
  EXPECT_TRUE(MainModel::paused);
  GameController::PauseAllProcessGame(false);
  EXPECT_EQ(Clock::TimeScale(), 1);
}

TEST_F(ArenaScreen, TheBonusGachaComesTwoSecondsAfterEverySecondRevive) {
  for (int revive = 1; revive <= 4; ++revive) {
    ChallengeController::UpdateRiviveChallenge();
    RunSeconds(1.9f);
    // Integer division gives 0, 0, 1, 1 for revives 1 to 4. The second revive's gacha is not there
    // yet at 1.9 seconds, so it is first counted in the third round.
    EXPECT_EQ(gachas.size(), static_cast<std::size_t>((revive - 1) / 2)) << revive;
    RunSeconds(0.2f);
  }
  EXPECT_THAT(gachas, ElementsAre(true, true));
  // The flag is static and no panel here takes it down. Left set, it would make the next gacha
  // panel to open spin its weapon column at once.
  EXPECT_TRUE(PanelGachaChallenge::rollWeapon);
  PanelGachaChallenge::rollWeapon = false;
}

// Leaving for home within the two seconds: the gacha would hold the game, and nothing on the home screen lets it go.
TEST_F(ArenaScreen, ABonusGachaDueAfterTheArenaIsLeftNeverComes) {
  // With one revive already counted, the next is a second one, so a gacha is really due when the
  // level is left halfway through the wait.
  MainModel::countRiviveChallenge = 1;
  ChallengeController::UpdateRiviveChallenge();
  RunSeconds(1);
  GameController::QuitLevel();
  RunSeconds(1.5f);
  EXPECT_THAT(gachas, IsEmpty());
  GameController::Init();
}

// The wave panel comes in low and small as the arena's goal appears, swells while the view opens, then rises to its
// place and settles once play runs.
TEST_F(ChallengeTest, TheWavePanelSwellsBelowItsPlaceThenRisesIntoIt) {
  // The layout puts the point at y -30. The panel must come in at -180, 150 lower, and end at -20,
  // so both places come from the screen's animation and not from the layout.
  auto* screen =
      Make(WithScreenParts(R"({"ChallengeScene": {"m_point": "point"}, "children": {"point": {"active": false,
      "Rect": {"anchors": [0.5, 1], "pivot": [0.5, 1], "anchored": [0, -30], "size": [230, 66]}}}})"))
          .Get<ChallengeScene>();
  RunFrames(1);
  Object& panel = *screen->object().Find("point");
  Rect& rect = *panel.Get<Rect>();
  GameController::UpdateTarget(TargetType::Star);
  EXPECT_TRUE(panel.IsActiveSelf());
  EXPECT_EQ(rect.AnchoredPosition(), (Vec2{0, -180}));
  EXPECT_FLOAT_EQ(panel.LocalScale().x, 0);
  RunSeconds(2.3f);
  EXPECT_NEAR(panel.LocalScale().x, 1.4f, 0.01f);
  EXPECT_EQ(rect.AnchoredPosition(), (Vec2{0, -180})) << "it swells where it came in";
  RunSeconds(1.2f);
  EXPECT_NEAR(rect.AnchoredPosition().y, -20, 0.01f);
  EXPECT_NEAR(panel.LocalScale().x, 1, 0.01f);
}

TEST_F(ArenaScreen, TheDoorKeysFlyToAnUnseenPointOfTheHud) {
  ASSERT_TRUE(ModeScreenHud::keyTarget);
  EXPECT_EQ(ModeScreenHud::keyTarget->Name(), "key-point");
  // Asking for the base type finds a component of whatever kind, so null means the point carries
  // nothing that could be drawn.
  EXPECT_EQ(ModeScreenHud::keyTarget->Get<Component>(), nullptr);
}

TEST_F(ArenaScreen, ARevivesShieldLastsThreeSecondsOfPlay) {
  std::vector<bool> shields;
  ChallengeController::onActiveShieldEvent.Subscribe(recorder, [&shields](bool on) { shields.push_back(on); });
  ChallengeController::ActiveImmortal();
  EXPECT_TRUE(MainModel::immortalRevivalChallenge);
  RunSeconds(2.9f);
  EXPECT_TRUE(MainModel::immortalRevivalChallenge);
  RunSeconds(0.2f);
  EXPECT_FALSE(MainModel::immortalRevivalChallenge);
  EXPECT_THAT(shields, ElementsAre(true, false));
}

}  // namespace

namespace {

using testing::ElementsAre;

// The revive panel with just the two labels it writes to, beside a running arena screen.
class CoinRevive : public ChallengeTest {
 protected:
  CoinRevive() {
    panel = Make(R"({"Rect": {}, "PanelRiviveChallenge": {"m_textTime": "time", "m_textCoin": "coin"},
                    "children": {"time": {"Rect": {}, "Label": {}}, "coin": {"Rect": {}, "Label": {}}}})")
                .Get<PanelRiviveChallenge>();
    // The arena's screen starts the level and answers the pauses.
    Make(WithScreenParts(R"({"ChallengeScene": {}})"));
    RunFrames(1);
    ChallengeController::onBonusGachaRiviveEvent.Subscribe(recorder, [this] { ++bonuses; });
  }
  // The label shows five for one coin of the level: a price of 40 reads "200", and one of 80 reads
  // "400".
  std::string Price() const { return panel->object().Find("coin")->Get<Label>()->text; }
  PanelRiviveChallenge* panel;
  int bonuses = 0;
};

TEST_F(CoinRevive, EachCoinReviveCostsMoreOfTheCoinsPickedUpHere) {
  // One coin short of the price of 40: the press must leave the panel open, the coins untouched
  // and the bonus unsent. At exactly 40 it pays.
  MainModel::levelCoin = 39;
  panel->Initialized(10, MainModel::countRiviveCoin);
  EXPECT_EQ(Price(), "200");
  panel->RiviveCoinOnclick();
  EXPECT_TRUE(panel->object().IsActiveSelf());
  EXPECT_EQ(MainModel::levelCoin, 39);
  EXPECT_EQ(bonuses, 0);
  MainModel::levelCoin = 40;
  panel->RiviveCoinOnclick();
  EXPECT_FALSE(panel->object().IsActiveSelf());
  EXPECT_EQ(MainModel::levelCoin, 0);
  EXPECT_EQ(bonuses, 1);
  EXPECT_EQ(Clock::TimeScale(), 1);
  panel->object().SetActive(true);
  // The test never changes countRiviveCoin itself, so the higher price shows that the paid revive
  // raised it.
  panel->Initialized(10, MainModel::countRiviveCoin);
  EXPECT_EQ(Price(), "400");
  EXPECT_EQ(panel->Price(), 80);
}

TEST_F(CoinRevive, TheOfferRunsOutInTenRealSecondsAndFailsTheArena) {
  panel->Initialized(10, 1);
  RunSeconds(9.5f);
  EXPECT_TRUE(quits.empty());
  RunSeconds(1);
  EXPECT_THAT(quits, ElementsAre(QuitGameReason::Fail));
}

}  // namespace

namespace {

// The boss booster panel listens to the hub's boss offers while the arena screen lives, and no longer after it.
TEST_F(ChallengeTest, TheArenaScreenSetsUpTheBossBoosterPanelAndClearsItWhenItGoes) {
  Object& screen =
      Make(WithScreenParts(R"({"ChallengeScene": {"m_keyTarget": "key-point", "m_panelBoostItems": "boost"},
      "children": {"key-point": {"active": false}, "boost": {"active": false, "PanelBoostItems": {}}}})"));
  RunFrames(1);
  // The booster panel is still switched off, yet both events must have listeners by now, since an
  // offer has to reach it before it is first shown.
  EXPECT_TRUE(GameController::activeBoostItemEvent.HasSubscribers());
  EXPECT_TRUE(GameController::useBoostItemEvent.HasSubscribers());
  screen.DestroyNow();
  RunFrames(1);
  EXPECT_FALSE(GameController::activeBoostItemEvent.HasSubscribers());
  EXPECT_FALSE(GameController::useBoostItemEvent.HasSubscribers());
}

}  // namespace
