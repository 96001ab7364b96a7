#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"

/// On every sound object: starts its source and removes the object when a one-shot has finished.
class AudioHelper : public Component {
 public:
  void Describe(Fields& f) override { f.Required("m_source", m_source); }

  void Play(const AudioClipPtr& clip, bool loop);
  void Play3D(const AudioClipPtr& clip, float distance, bool loop, Vec2 position);
  AudioSource& Source() const { return *m_source; }

 private:
  Routine IWaitComplete();

  Ref<AudioSource> m_source;
};

/// The game's one sound service: clips by name, one music track, and every effect as a sound object of its own that
/// ends with its scene. Music and effects each have an on/off setting that mutes without stopping.
class SoundManager : public Component {
 public:
  void Describe(Fields& f) override {
    f.PlacedIn("sound-manager");
    f.Required("m_audioTemplate", m_audioTemplate)("m_clips", m_clips);
  }

  static inline Ref<SoundManager> s_api;

  /// A music request while a track plays keeps that track: call `StopMusic` first to change it.
  static Object* PlaySound(std::string_view clipName, bool loop, bool music = false);
  /// With `music`, this clip always replaces the current track.
  static Object* PlaySound(const AudioClipPtr& clip, bool loop, bool music = false);
  static Object* PlaySound3D(std::string_view clipName, float distance, bool loop, Vec2 position);
  static Object* PlaySound3D(const AudioClipPtr& clip, float distance, bool loop, Vec2 position);
  static void StopMusic();
  /// With `save`, the setting is stored; without it, muting lasts until an unmute, which restores both settings.
  static void MuteMusic(bool mute, bool save = true);
  static void MuteSound(bool mute, bool save = true);
  static bool IsMusicOn();
  static bool IsSoundOn();

  AudioClipPtr GetClip(std::string_view clipName) const;
  /// Every name asked for that the clip list lacks, in the order first asked: such a sound plays silently, so the
  /// playtest census reports them.
  static const std::vector<std::string>& UnknownClips() { return s_unknownClips; }
  static void ForgetUnknownClips() { s_unknownClips.clear(); }
  void LoadCache();
  void SaveCache() const;

 private:
  static constexpr float kMinRepeat = 0.1f;  // seconds between two starts of a guarded clip
  static inline std::vector<std::string> s_unknownClips;

  void OnCreate() override;
  void OnApplicationQuit() override;
  /// The repeat guard refuses this start.
  bool TooSoon(std::string_view name, bool loop) const;
  AudioHelper& MakeSound() const;
  /// An effect, unless the repeat guard refuses it; its start arms the guard.
  Object* StartEffect(const AudioClipPtr& clip, std::string_view name, bool loop);
  void KeepEffect(AudioSource& source);

  Ref<Object> m_audioTemplate;
  std::vector<AudioClipPtr> m_clips;

  Ref<AudioSource> m_music;
  std::vector<Ref<AudioSource>> m_sounds;
  bool m_musicOn = true;
  bool m_soundOn = true;
  std::map<std::string, float, std::less<>> m_durationConfig;
  std::map<std::string, double, std::less<>> m_duration;  // game time of the last start
};
