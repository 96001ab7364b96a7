/*
 * Plays a clip for an object and decides from the clock, not from the mixer, whether it is still
 * playing. `Play` records the start time and takes a voice or the music slot under the component's
 * id; `OnUpdate` stops the sound when its time is up and otherwise refreshes a positioned one.
 * Volume and pan reach the output through `Apply`.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/audio/audio_listener.h"

REGISTER_COMPONENT(AudioSource);

void AudioSource::Play() {
  Stop();
  if (!m_clip) return;
  m_playing = true;
  // Copied so that `SetLoop` does not change a sound that has already started.
  m_looping = m_loop;
  m_startedAt = Clock::RealNow();
  if (m_clip->IsMusic()) {
    Audio::PlayMusic(m_clip->Music(), m_looping, Loudness(), Id());
  } else {
    // May be -1 when no voice is free; `Audio` then ignores the mix and stop calls while the time
    // still runs.
    m_voice = Audio::PlayChunk(m_clip->Chunk(), m_looping, Id());
    Apply();
  }
}

void AudioSource::Stop() {
  if (!m_playing) return;
  m_playing = false;
  if (m_clip && m_clip->IsMusic()) {
    Audio::StopMusic(Id());
  } else {
    Audio::StopChunk(m_voice, Id());
    m_voice = -1;
  }
}

bool AudioSource::IsPlaying() const {
  if (!m_playing || !m_clip) return false;
  // Another sound has taken the music slot, so this one is over even if time remains.
  if (m_clip->IsMusic() && Audio::MusicOwner() != Id()) return false;
  // A track of unknown length plays until it is stopped.
  const float length = m_clip->Length();
  return m_looping || length <= 0 || Clock::RealNow() - m_startedAt < length;
}

float AudioSource::Time() const {
  if (!IsPlaying()) return 0;
  const double elapsed = Clock::RealNow() - m_startedAt;
  const float length = m_clip->Length();
  // A looping clip of 2 seconds reads 1 after 5 seconds.
  return static_cast<float>(length > 0 ? std::fmod(elapsed, length) : elapsed);
}

void AudioSource::SetVolume(float volume) {
  m_volume = volume;
  Apply();
}

void AudioSource::SetPositioned(bool positioned) {
  m_positioned = positioned;
  Apply();
}

void AudioSource::SetRange(float range) {
  m_range = range;
  Apply();
}

float AudioSource::Loudness() const {
  const float volume = Clamp01(m_volume);
  if (!m_positioned) return volume;
  // Also keeps the division below from dividing by zero.
  if (m_range <= 0) return 0;
  // Fades in a straight line: at volume 1 and range 10, a sound 5 units away gives 0.5.
  return volume * Clamp01(1 - Distance(AudioListener::Where(), Position()) / m_range);
}

void AudioSource::OnEnable() {
  if (m_playOnEnable) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnUpdate() {
  if (!m_playing) return;
  if (!IsPlaying()) {
    Stop();
    return;
  }
  if (m_positioned) Apply();
}

void AudioSource::Apply() {
  if (!m_playing || !m_clip) return;
  if (m_clip->IsMusic()) {
    Audio::SetMusicVolume(Id(), Loudness());
    return;
  }
  // Only the sideways offset counts: with range 10, a sound 5 units to the right pans to 0.5.
  const float pan = m_positioned && m_range > 0
                        ? std::clamp((Position().x - AudioListener::Where().x) / (m_range * kFullPanShare), -1.0f, 1.0f)
                        : 0;
  Audio::SetChunkMix(m_voice, Id(), Loudness(), pan);
}
