/*
 * Drives SkeletonTracks by hand, without an object or a clock, and checks both the pose it leaves
 * in a Skeleton and the order of the lines TrackLog hears. A frame is Update, Apply, Dispatch:
 * time moves and notices queue up, the pose is written, then listeners are called. The expected
 * numbers rest on the test rig's clips: "hit" lasts 0.2 seconds, "wave" 0.5, "idle" 1, and "point"
 * has no length and holds the arm at 45 degrees.
 */
#include "engine/anim/skeleton_tracks.h"

#include "rig_fixture.h"

namespace {

using testing::ElementsAre;

class Tracks : public testing::Test {
 protected:
  const RigClip* Clip(std::string_view name) const { return rig->FindClip(name); }
  /// One frame as a skeleton has it.
  void Advance(float seconds) {
    tracks.Update(seconds);
    tracks.Apply(skeleton);
    tracks.Dispatch();
  }
  float Rotation(std::string_view bone) const { return skeleton.Current().bones[rig->FindBone(bone)].rotation; }
  Vec2 Position(std::string_view bone) const { return skeleton.Current().bones[rig->FindBone(bone)].position; }

  // The order of these members matters: the skeleton is built from the rig, and the log listens to
  // the tracks, so each must come after what it uses.
  std::shared_ptr<const RigData> rig = TestRig();
  Skeleton skeleton{rig};
  SkeletonTracks tracks;
  TrackLog log{tracks};
};

TEST_F(Tracks, EveryEventFiresOncePerPassWhateverTheStep) {
  constexpr float kTotal = 2.1f;  // four whole passes of "wave" and the start of a fifth
  for (const float step : {1.0f / 60, 0.1f, 0.7f, kTotal}) {
    SkeletonTracks fresh;
    TrackLog heard(fresh);
    fresh.Set(0, Clip("wave"), true, 0);
    // The small margin keeps rounding in the sum from adding a step. At 0.7 the loop takes three
    // steps, each longer than a whole pass, so one Update may have to report events from two
    // passes.
    for (float done = 0; done < kTotal - 1e-4f; done += step) fresh.Update(step);
    fresh.Dispatch();
    // The fifth pass has only run 0.1 seconds: its opening event has fired, its later ones and its
    // completion have not.
    EXPECT_EQ(heard.Count("event wave begin"), 5) << step;
    EXPECT_EQ(heard.Count("event wave wave"), 4) << step;
    EXPECT_EQ(heard.Count("event wave done"), 4) << step;
    EXPECT_EQ(heard.Count("complete wave"), 4) << step;
    EXPECT_EQ(heard.lines.front(), "start wave") << step;
  }
}

TEST_F(Tracks, AClipPlayedOnceSpeaksInOrderThenHoldsItsLastPose) {
  TrackEntry& entry = tracks.Set(0, Clip("hit"), false, 0);
  entry.timeScale = 4;
  EXPECT_EQ(entry.EndTime(), 0.2f);  // the clip's length, whatever the scale
  tracks.Set(1, Clip("wave"), false, 0);
  Advance(1);
  // Both clips ended within the first frame, so this one must add no line to the log.
  Advance(1);
  EXPECT_THAT(log.lines, ElementsAre("start hit", "start wave", "complete hit", "event wave begin", "event wave wave",
                                     "event wave done", "complete wave"));
  EXPECT_THAT(Position("body"), IsNear({0, 0.8f}));
  // A finished entry stays current until something replaces it.
  EXPECT_EQ(tracks.Current(0), &entry);
}

TEST_F(Tracks, AClipWithNoLengthCompletesOnceOrEveryFrameWhenLooping) {
  tracks.Set(0, Clip("point"), false, 0);
  tracks.Set(1, Clip("point"), true, 0);
  for (int frame = 0; frame < 3; ++frame) Advance(0.1f);
  // One completion from the entry played once, plus one in each of three frames from the looping
  // one.
  EXPECT_EQ(log.Count("complete point"), 4);
  EXPECT_FLOAT_EQ(Rotation("arm"), 45);
}

TEST_F(Tracks, AReplacedEntryNeverCompletesButOneMixedOutToEmptyDoes) {
  tracks.Set(0, Clip("idle"), true, 0);
  Advance(0.3f);
  tracks.Set(0, Clip("wave"), true, 0.2f);
  Advance(0.1f);
  EXPECT_EQ(log.Count("complete idle"), 0);
  EXPECT_EQ(log.Count("interrupt idle"), 1);
  EXPECT_EQ(log.Count("end idle"), 0);  // still mixing out
  // 0.25 seconds since the change, past the 0.2 second mix, so the old entry is let go and ends.
  Advance(0.15f);
  EXPECT_EQ(log.Count("end idle"), 1);

  tracks.Set(0, nullptr, false, 0.2f);
  Advance(0.1f);
  // "wave" has run only 0.35 of its 0.5 seconds, so this completion comes from being mixed out to
  // empty. Current is already null while that mix is still under way.
  EXPECT_EQ(log.Count("complete wave"), 1);
  EXPECT_EQ(tracks.Current(0), nullptr);

  // A clip that has already played to its end is not completed a second time.
  tracks.Set(1, Clip("hit"), false, 0);
  Advance(0.5f);
  tracks.Set(1, nullptr, false, 0);
  Advance(0.1f);
  EXPECT_EQ(log.Count("complete hit"), 1);
  EXPECT_EQ(log.Count("end hit"), 1);
}

TEST_F(Tracks, ListenersMayStartClipsAndAreHeardInTheSameFrame) {
  Tracked owner;
  TrackEntry& hit = tracks.Set(0, Clip("hit"), false, 0);
  hit.onComplete.Subscribe(&owner, [&](TrackEntry&) {
    // The entry's own onStart listener is heard before the log, which listens to all the tracks;
    // hence "mine" comes ahead of "start wave".
    tracks.Set(0, Clip("wave"), true, 0).onStart.Subscribe(&owner, [&](TrackEntry&) { log.lines.push_back("mine"); });
  });
  Advance(0.3f);
  EXPECT_THAT(log.lines, ElementsAre("start hit", "complete hit", "interrupt hit", "end hit", "mine", "start wave"));
  // "wave" was set during Dispatch, after that frame's Update, so its first event has to wait for
  // this frame.
  Advance(0.1f);
  EXPECT_EQ(log.lines.back(), "event wave begin");
}

TEST_F(Tracks, QueuedClipsWaitForTheEndAndTheirDelay) {
  tracks.Set(0, Clip("hit"), false, 0);
  tracks.Add(0, Clip("wave"), false, 0.1f, 0);
  Advance(0.25f);
  EXPECT_EQ(tracks.Current(0)->Name(), "hit");
  Advance(0.1f);
  ASSERT_EQ(tracks.Current(0)->Name(), "wave");
  // The queued clip was due at 0.2 + 0.1 = 0.3 seconds. The frame ended at 0.35, and the 0.05 left
  // over is carried into the new clip.
  EXPECT_NEAR(tracks.Current(0)->Time(), 0.05f, 1e-4);

  // After a looping clip, the queued one waits for the pass to end; on an empty track, only for its delay.
  tracks.Set(0, Clip("idle"), true, 0);
  Advance(1.2f);
  tracks.Add(0, Clip("hit"), false, 0, 0);
  tracks.Add(1, Clip("point"), false, 0.5f, 0);
  Advance(0.7f);
  // "idle" stands at 1.9 seconds, inside its second pass; the next step crosses 2.0, which
  // completes that pass and lets "hit" in.
  EXPECT_EQ(tracks.Current(0)->Name(), "idle");
  EXPECT_NE(tracks.Current(1), nullptr);
  Advance(0.2f);
  EXPECT_EQ(tracks.Current(0)->Name(), "hit");
  EXPECT_EQ(log.Count("complete idle"), 2);
}

TEST_F(Tracks, UpperTracksOverrideWhatTheyKeyAndMixInAndOut) {
  tracks.Set(0, Clip("idle"), true, 0);
  tracks.Set(1, Clip("point"), true, 0.2f);
  Advance(0.1f);
  EXPECT_NEAR(Rotation("arm"), 22.5f, 1e-3);  // halfway from the lower track's pose
  Advance(0.1f);
  EXPECT_NEAR(Rotation("arm"), 45, 1e-3);
  Advance(0.3f);
  EXPECT_NEAR(Rotation("body"), 10, 1e-3);  // track 0 still moves what track 1 leaves alone

  tracks.Set(1, nullptr, false, 0.2f);
  Advance(0.1f);
  EXPECT_NEAR(Rotation("arm"), 22.5f, 1e-3);
  Advance(0.15f);
  EXPECT_NEAR(Rotation("arm"), 0, 1e-3);
  EXPECT_EQ(tracks.Current(1), nullptr);
  // The empty entry ends too once its mix is over, which leaves the track with nothing on it.
  EXPECT_EQ(log.Count("end empty"), 1);
}

TEST_F(Tracks, CrossfadingOnOneTrackBlendsTheTwoClips) {
  tracks.Set(0, Clip("point"), true, 0);
  Advance(0.1f);
  tracks.Set(0, Clip("wave"), false, 0.25f);
  Advance(0.0625f);  // a quarter of the way: point's 45 degrees against wave's 22.5
  // 0.75 * 45 + 0.25 * 22.5 = 39.375. The old clip's share shrinks as the new one's grows, and
  // both keep being applied until the mix ends.
  EXPECT_NEAR(Rotation("arm"), 39.375f, 1e-3);
  Advance(0.1875f);
  EXPECT_NEAR(Rotation("arm"), 90, 1e-3);
}

}  // namespace
