/*
 * Checks when coroutines run by a component resume and what ends them. Finished waits leave their
 * frame number in a shared list, so a missing mark shows a routine that was stopped.
 */
#include "support/harness.h"

namespace {

using testing::ElementsAre;

class Routines : public testing::Test {
 protected:
  Routine IWait(Wait wait) {
    co_await std::move(wait);
    marks.push_back(Clock::Frame());
  }

  Routine ITick() {
    while (true) co_await IWait(NextFrame());
  }

  // The -1 shows that code after the ending still ran. The ticking that follows must leave no
  // marks.
  Routine IEndWith(std::function<void()> ending) {
    co_await NextFrame();
    ending();
    marks.push_back(-1);
    co_await ITick();
  }

  Component& host = Object::Create("host").Add<Component>();
  std::vector<std::int64_t> marks;
};

TEST_F(Routines, WaitsTakeTheRightNumberOfFrames) {
  for (const Wait& wait : {Seconds(0), Seconds(1.0f / 60), EndOfFrame(), Frames(3), Seconds(0.5f)})
    host.Run(IWait(wait));
  host.Run(IWait(Until([] { return true; })));
  RunSeconds(1);
  // At 60 frames a second, half a second ends on frame 30.
  EXPECT_THAT(marks, ElementsAre(0, 1, 1, 1, 3, 30));
}

TEST_F(Routines, OnlyRealTimePassesWhileTheGameIsHeld) {
  Clock::SetTimeScale(0);
  host.Run(IWait(Seconds(0.1f)));
  host.Run(IWait(RealSeconds(0.1f)));
  RunSeconds(1);
  // Game time stands still, so only the real-time wait finishes, after 0.1 * 60 = 6 frames.
  EXPECT_THAT(marks, ElementsAre(6));
}

TEST_F(Routines, DeactivationEndsThemForGoodButDisablingDoesNot) {
  const RoutineHandle ticking = host.Run(ITick());
  host.SetEnabled(false);
  RunFrames(2);
  host.object().SetActive(false);
  host.object().SetActive(true);
  RunFrames(2);
  EXPECT_THAT(marks, ElementsAre(1, 2));
  EXPECT_TRUE(ticking.IsDone());
}

TEST_F(Routines, OneThatEndsItselfGoesOnToItsNextWait) {
  host.Run(IEndWith([&] { host.StopRoutines(); }));
  RunFrames(3);
  host.Run(IEndWith([&] { host.object().DestroyNow(); }));
  RunFrames(3);
  EXPECT_THAT(marks, ElementsAre(-1, -1));
}

TEST_F(Routines, ADeadHandleEndsTheWholeChain) {
  const CapturedLog log;
  const RoutineHandle handle = host.Run(IEndWith([] { Ref<Object>()->SetActive(true); }));
  RunFrames(3);
  EXPECT_EQ(log.errors.size(), 1);
  // The failed handle skips even the -1.
  EXPECT_TRUE(marks.empty() && handle.IsDone());
}

}  // namespace
