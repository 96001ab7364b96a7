#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

/// A sound that an object plays: plain, or positioned and heard up to `range` from the listener. A music clip plays
/// in the one music slot, and a newer track there stops the older.
///
/// Playback follows real time and ignores the time scale, with or without an audio device, so a one-shot sound stops
/// playing exactly its clip's length after it started.
class AudioSource : public Component {
 public:
  void Describe(Fields& f) override {
    f("clip", m_clip)("volume", m_volume)("loop", m_loop)("playOnEnable", m_playOnEnable)("positioned", m_positioned)(
        "range", m_range);
    f.Action("Play", &AudioSource::Play).Action("Stop", &AudioSource::Stop);
  }

  /// From the start of the clip; a sound already playing restarts. Without a clip nothing plays.
  void Play();
  void Stop();
  bool IsPlaying() const;
  /// Real seconds since the clip's start, counting from its top again on each loop.
  float Time() const;

  const AudioClipPtr& Clip() const { return m_clip; }
  /// Takes effect at the next `Play`.
  void SetClip(AudioClipPtr clip) { m_clip = std::move(clip); }
  float Volume() const { return m_volume; }
  void SetVolume(float volume);
  bool Loop() const { return m_loop; }
  /// Takes effect at the next `Play`.
  void SetLoop(bool loop) { m_loop = loop; }
  void SetPositioned(bool positioned);
  /// World units; a positioned sound with range 0 is silent.
  float Range() const { return m_range; }
  void SetRange(float range);

  /// What the listener hears, 0 to 1: the volume, faded with distance for a positioned sound.
  float Loudness() const;

 private:
  /// A positioned sound this far off to the side is heard from one speaker only, as a share of its range.
  static constexpr float kFullPanShare = 1;

  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void Apply();

  AudioClipPtr m_clip;
  float m_volume = 1;
  bool m_loop = false;
  bool m_playOnEnable = false;
  bool m_positioned = false;
  float m_range = 10;  // world units

  bool m_playing = false;
  bool m_looping = false;  // as it was at the start
  double m_startedAt = 0;  // real seconds
  int m_voice = -1;
};
