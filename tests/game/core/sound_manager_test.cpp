/*
 * Exercises SoundManager on a silent audio device, with generated clips and a template from which
 * the sound objects are made. PlaySound hands back the object it made, or null when it refuses, so
 * the tests use the result both as a yes or no and to inspect the AudioSource. The repeat guard,
 * the mute settings and the list of unknown names belong to the manager and carry over from call
 * to call.
 */
#include "game/core/sound_manager.h"

#include "engine/audio/audio.h"
#include "engine/core/content.h"
#include "game_fixture.h"

namespace {

class Sound : public GameTest {
 protected:
  Sound() {
    Audio::OpenSilent();
    Content::Add("sound/collect-coin", Wav(0.3f));
    Content::Add("sound/click", Wav(0.2f));
    Content::Add("music/music-main", Wav(2));
    Content::Add("music/music-game-1", Wav(2));
    Content::Add("template/sound-object", R"({"AudioSource": {}, "AudioHelper": {"m_source": "."}})");
    // Made last, since it refers to the template and clips added above.
    Make(R"({"SoundManager": {"m_audioTemplate": "@sound-object",
             "m_clips": ["collect-coin", "click", "music-main", "music-game-1"]}})");
  }
};

TEST_F(Sound, ACoinSoundIsRefusedWithinATenthOfASecondOfTheLast) {
  EXPECT_TRUE(SoundManager::PlaySound("collect-coin", false));
  RunSeconds(0.05f);
  EXPECT_FALSE(SoundManager::PlaySound("collect-coin", false));
  EXPECT_TRUE(SoundManager::PlaySound("click", false));
  // Now 0.11 seconds after the first sound but only 0.06 after the refused one, so this passes
  // only because a refusal does not restart the guard.
  RunSeconds(0.06f);
  EXPECT_TRUE(SoundManager::PlaySound("collect-coin", false));

  // The guard counts game time: paused, it holds.
  Clock::SetTimeScale(0);
  RunSeconds(1);
  EXPECT_FALSE(SoundManager::PlaySound("collect-coin", false));
  EXPECT_TRUE(SoundManager::PlaySound("collect-coin", true)) << "a looping start is never refused";
  EXPECT_FALSE(SoundManager::PlaySound3D("collect-coin", 5, false, {})) << "but it arms the guard";
  Clock::SetTimeScale(1);
}

TEST_F(Sound, ANameTheListLacksPlaysSilentlyAndIsNotedOnceForTheCensus) {
  // The noted names are static, so leftovers from other tests are dropped before the exact list is
  // compared.
  SoundManager::ForgetUnknownClips();
  EXPECT_TRUE(SoundManager::PlaySound("moto_land", false)) << "the object is made, with no clip";
  SoundManager::PlaySound3D("moto_land", 5, false, {});
  SoundManager::PlaySound("object-teleport", true);
  SoundManager::PlaySound("click", false);
  // Names stand in the order first asked for, and the second moto_land adds nothing.
  EXPECT_EQ(SoundManager::UnknownClips(), (std::vector<std::string>{"moto_land", "object-teleport"}));
  SoundManager::ForgetUnknownClips();
}

TEST_F(Sound, OneShotsRemoveThemselvesAndAMusicRequestKeepsTheTrackPlaying) {
  Object* coin = SoundManager::PlaySound("click", false);
  // The Ref turns false once the object is gone, whereas the raw pointer would dangle.
  const Ref<Object> kept = coin;
  RunSeconds(0.5f);
  EXPECT_FALSE(kept);

  Object* game = SoundManager::PlaySound("music-game-1", true, true);
  // While a track plays, a request for another returns the playing object unchanged; the new track
  // starts only after StopMusic and a frame.
  EXPECT_EQ(SoundManager::PlaySound("music-main", true, true), game);
  SoundManager::StopMusic();
  RunFrames();
  Object* home = SoundManager::PlaySound("music-main", true, true);
  EXPECT_NE(home, nullptr);
  EXPECT_EQ(home->Get<AudioSource>()->Clip()->Name(), "music-main");
}

TEST_F(Sound, MutingKeepsPlayingSilentlyAndIsStored) {
  Object* music = SoundManager::PlaySound("music-main", true, true);
  Object* loop = SoundManager::PlaySound("click", true);
  SoundManager::MuteMusic(true);
  SoundManager::MuteSound(true);
  EXPECT_EQ(music->Get<AudioSource>()->Volume(), 0);
  EXPECT_EQ(loop->Get<AudioSource>()->Volume(), 0);
  EXPECT_TRUE(music->Get<AudioSource>()->IsPlaying());
  EXPECT_EQ(Store::GetInt("music-setting"), 0);
  // A sound started while muted is still made, at volume 0.
  EXPECT_EQ(SoundManager::PlaySound("click", false)->Get<AudioSource>()->Volume(), 0);

  SoundManager::MuteSound(false);
  EXPECT_EQ(loop->Get<AudioSource>()->Volume(), 1);
  // The second argument skips saving, so the stored 0 decides and the music stays off.
  SoundManager::MuteMusic(false, false);
  EXPECT_FALSE(SoundManager::IsMusicOn()) << "an unsaved unmute brings back what is stored";
}

}  // namespace
