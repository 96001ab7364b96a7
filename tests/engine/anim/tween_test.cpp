/*
 * Runs tweens on one host component against the simulated clock and checks where the object ends
 * up and how often callbacks fire. Tweens are started through host.Animate() and advance only
 * while RunSeconds or RunFrames runs, so a test can change the object between steps. The shared
 * count action adds to calls, which starts at zero for each test.
 */
#include "support/harness.h"

namespace {

class Tweens : public testing::Test {
 protected:
  float X() const { return host.Position().x; }

  Component& host = Object::Create("host").Add<Component>();
  int calls = 0;
  const Tween::Action count = [this] { ++calls; };
};

TEST_F(Tweens, ReadsItsStartAfterTheDelayAndEasesOut) {
  const Tween tween = host.Animate().MoveX(10, 1).SetDelay(0.5f).OnComplete(count);
  RunSeconds(0.25f);
  host.SetPosition({2, 0});
  host.object().SetActive(false);
  RunSeconds(0.75f);
  // Half of the one-second move has passed. The start was read as 2 when the delay ended, and the
  // default ease is three quarters done at half time: 2 + 0.75 * 8 = 8. The object being inactive
  // did not hold it up.
  EXPECT_NEAR(X(), 8, 1e-3);
  RunSeconds(0.5f);
  EXPECT_EQ(X(), 10);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(tween.IsAlive());
}

TEST_F(Tweens, EveryEaseRunsFromZeroToOne) {
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
    const auto ease = static_cast<Ease>(i);
    // Tested just inside the ends, so a jump right after the start or right before the finish
    // would be caught.
    EXPECT_NEAR(Eased(ease, 1e-4f), 0, 0.02) << EnumName(ease);
    EXPECT_NEAR(Eased(ease, 1 - 1e-4f), 1, 0.02) << EnumName(ease);
  }
}

TEST_F(Tweens, KillingNeverCompletesEvenFromACallback) {
  host.Animate().MoveX(1, 0).OnUpdate([&] { KillTweens(host.object()); }).OnComplete(count);
  host.Animate().MoveY(1, 0).OnComplete(count);
  RunFrames();
  // The callback destroys the tween's own target in mid-update, so host must not be touched after
  // this.
  host.Animate().MoveY(1, 0.1f).OnUpdate([&] { host.object().DestroyNow(); }).OnComplete(count);
  RunSeconds(1);
  EXPECT_EQ(calls, 0);
}

TEST_F(Tweens, AFarSeekIntoAYoyoSequenceLandsOnTheRightPass) {
  const Tween shuttle = host.Animate().Sequence();
  shuttle.Append(host.Animate().MoveX(4, 2).SetEase(Ease::Linear).SetDelay(1)).AppendInterval(1.5f);
  // One pass is 1 + 2 + 1.5 = 4.5 seconds. After an odd number of passes the next runs backwards:
  // 1.5 seconds resting at 4, two moving to 0, then the delay, which is waited out again in the
  // forward pass.
  shuttle.SetLoops(Tween::kForever, LoopType::Yoyo).Seek(shuttle.Duration() * 1'000'001);
  for (const auto& [seconds, x] : {std::pair{0.0f, 4}, {1.5f, 4}, {1.0f, 2}, {1.0f, 0}, {2.0f, 0}, {1.0f, 2}}) {
    RunSeconds(seconds);
    EXPECT_NEAR(X(), x, 1e-2);
  }
}

TEST_F(Tweens, SequenceCallbacksFireOncePerLoop) {
  host.Animate()
      .Sequence()
      .AppendCallback(count)
      .Append(host.Animate().MoveX(1, 0.5f))
      .AppendCallback(count)
      .SetLoops(3);
  RunSeconds(2);
  EXPECT_EQ(calls, 6);
}

TEST_F(Tweens, OneThatIsKeptAlivePlaysBothWays) {
  const Tween lift = host.Animate().MoveX(6, 1).KeepAlive().OnRewind(count);
  RunSeconds(2);
  EXPECT_EQ(X(), 6);
  lift.PlayBackwards();
  RunSeconds(2);
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(calls, 1);
}

TEST_F(Tweens, PathsStartWhereTheObjectStandsAndSurviveEmptyLegs) {
  for (const PathType type : {PathType::Linear, PathType::CatmullRom}) {
    host.SetPosition({});
    host.Animate().FollowPath({{0, 0}, {1, 0}, {1, 0}, {4, 0}}, 1, type).SetEase(Ease::Linear);
    RunSeconds(0.5f);
    // The path is 4 long, so half the time gives x 2: progress goes by distance, not by leg, and
    // the repeated points take no time.
    EXPECT_THAT(host.Position(), IsNear({2, 0}, 0.05f));
    RunSeconds(0.5f);
    EXPECT_THAT(host.Position(), IsNear({4, 0}));
  }
}

TEST_F(Tweens, IncrementalLoopsAddUpInRealTime) {
  Clock::SetTimeScale(0);
  host.Animate().RotateBy(360, 1).SetEase(Ease::Linear).SetLoops(Tween::kForever, LoopType::Incremental).InRealTime();
  RunSeconds(2.5f);
  // 2.5 turns of 360 degrees; the angle adds up without wrapping, and the stopped clock has no
  // effect.
  EXPECT_NEAR(host.object().LocalRotation(), 900, 0.1);
}

}  // namespace
