/*
 * Plays sounds on a machine made to look as if it had no speakers, and checks that sources still
 * keep time, stop, fade and share the music slot as their state says. The audio system is opened
 * once for the suite, with short generated clips added to Content. Each test makes its own sources
 * and moves time with RunSeconds. Clips are asked for by short name and found under "sound/" or
 * "music/"; those under "music/" compete for the one music slot.
 */
#include "engine/audio/audio_source.h"

#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/audio/audio.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/content.h"
#include "support/harness.h"

namespace {

class Sounds : public testing::Test {
 protected:
  // Runs once before the first test. The driver name has to be set before Audio::Open, which picks
  // the device. A missing device must be reported as a plain log line and not as an error.
  static void SetUpTestSuite() {
    // No driver by that name: the same path as a machine without speakers.
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    const CapturedLog log;
    Audio::Open();
    ASSERT_FALSE(Audio::HasDevice());
    ASSERT_THAT(log.lines, testing::Contains(testing::HasSubstr("no audio device")));
    ASSERT_TRUE(log.errors.empty());
    Content::Add("sound/beep", Wav(0.5f));
    Content::Add("music/tune", Wav(1));
    Content::Add("music/other", Wav(1));
  }

  // The time scale is global, so a test that stops the clock would otherwise stop it for the tests
  // that follow.
  void TearDown() override { Clock::SetTimeScale(1); }

  AudioSource& Source(std::string_view clip, bool loop = false) {
    auto& source = Object::Create("sound").Add<AudioSource>();
    source.SetClip(AudioClip::Load(clip));
    source.SetLoop(loop);
    return source;
  }
};

TEST_F(Sounds, WithoutADeviceASoundEndsAfterItsLengthInRealTimeWhateverTheTimeScale) {
  AudioSource& beep = Source("beep");
  EXPECT_NEAR(beep.Clip()->Length(), 0.5f, 1e-3);
  Clock::SetTimeScale(0);
  beep.Play();
  RunSeconds(0.45f);
  EXPECT_TRUE(beep.IsPlaying());
  EXPECT_NEAR(beep.Time(), 0.45f, 1e-3);
  // 0.55 seconds in all, past the clip's 0.5, though game time has stood still.
  RunSeconds(0.1f);
  EXPECT_FALSE(beep.IsPlaying());
}

TEST_F(Sounds, ALoopPlaysOnPastItsLengthUntilStopped) {
  AudioSource& beep = Source("beep", true);
  beep.Play();
  RunSeconds(1.25f);
  EXPECT_TRUE(beep.IsPlaying());
  // 1.25 seconds are two passes of 0.5 and 0.25 into the third; Time counts within the pass.
  EXPECT_NEAR(beep.Time(), 0.25f, 1e-3);
  beep.Stop();
  EXPECT_FALSE(beep.IsPlaying());
}

TEST_F(Sounds, PlaysOnEnableAndStopsWithItsObject) {
  Object& object = Make(R"({"AudioSource": {"clip": "beep", "loop": true, "playOnEnable": true}})");
  auto& source = *object.Get<AudioSource>();
  EXPECT_TRUE(source.IsPlaying());
  object.SetActive(false);
  EXPECT_FALSE(source.IsPlaying());
  object.SetActive(true);
  EXPECT_TRUE(source.IsPlaying());
}

TEST_F(Sounds, WithoutAClipNothingPlaysAndAnUnknownNameIsAnError) {
  auto& source = Object::Create("sound").Add<AudioSource>();
  source.Play();
  EXPECT_FALSE(source.IsPlaying());
  const CapturedLog log;
  EXPECT_EQ(AudioClip::Load("nothing"), nullptr);
  Make(R"({"AudioSource": {"clip": "nothing"}})");
  // One error from loading the name directly, one from the object's data.
  EXPECT_EQ(log.errors.size(), 2u);
}

TEST_F(Sounds, APositionedSoundFadesWithDistanceFromTheListenerAndRangeZeroIsSilent) {
  Object::Create("ears").Add<AudioListener>().SetPosition({2, 0});
  struct Case {
    bool positioned;
    float range;
    Vec2 at;
    float heard;
  };
  // The listener is at (2, 0) and the volume 0.8. A sound 5 away with range 10 is heard at 0.8 *
  // (1 - 5 / 10) = 0.4, and at exactly 10 away it is silent. Range 0 is silent even at distance 0,
  // while a sound that is not positioned ignores both.
  for (const Case& c : {Case{false, 0, {50, 0}, 0.8f}, Case{true, 0, {2, 0}, 0}, Case{true, 10, {2, 0}, 0.8f},
                        Case{true, 10, {2, 5}, 0.4f}, Case{true, 10, {-8, 0}, 0}, Case{true, 10, {20, 0}, 0}}) {
    AudioSource& beep = Source("beep");
    beep.SetVolume(0.8f);
    beep.SetPositioned(c.positioned);
    beep.SetRange(c.range);
    beep.SetPosition(c.at);
    EXPECT_NEAR(beep.Loudness(), c.heard, 1e-4) << c.positioned << " range " << c.range << " at " << c.at.x;
  }
}

TEST_F(Sounds, OneMusicSlotWhoseNewestTrackWinsAndLoops) {
  AudioSource& first = Source("tune", true);
  first.Play();
  RunSeconds(2.5f);
  EXPECT_TRUE(first.IsPlaying());
  EXPECT_EQ(Audio::MusicOwner(), first.Id());

  AudioSource& second = Source("other");
  second.Play();
  // Playing the second track took the slot, which stops the first even though it loops.
  EXPECT_FALSE(first.IsPlaying());
  EXPECT_TRUE(second.IsPlaying());
  // Stopping a track that has already lost the slot leaves the newer one playing.
  first.Stop();
  EXPECT_EQ(Audio::MusicOwner(), second.Id());
  RunSeconds(1.1f);
  EXPECT_FALSE(second.IsPlaying());
  // The second does not loop, so it ends after its one second and frees the slot; 0 means that no
  // source owns it.
  EXPECT_EQ(Audio::MusicOwner(), 0u);
}

}  // namespace
