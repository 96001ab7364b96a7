/*
 * Plays each sound on an object of its own, copied from a template and started through
 * AudioHelper. The static calls work on the manager in s_api and do nothing while there is none.
 * Effects pass a repeat guard and are kept in a list, so that a mute change reaches those already
 * playing; music has a single slot. The on/off flags are read from the store on creation, decide
 * each source's volume, and are written back by a saving mute.
 */
#include "game/core/sound_manager.h"

#include <algorithm>

#include "engine/platform/store.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "game/core/game_constant.h"
#include "game/core/main_model.h"

REGISTER_COMPONENT(AudioHelper);
REGISTER_COMPONENT(SoundManager);

namespace {

float VolumeFor(bool on) { return on ? 1.0f : 0.0f; }

}  // namespace

void AudioHelper::Play(const AudioClipPtr& clip, bool loop) {
  m_source->SetPositioned(false);
  m_source->SetClip(clip);
  m_source->SetLoop(loop);
  m_source->Play();
  // A loop gets no routine to remove it, so its object stays until its scene or other code ends
  // it.
  if (!loop) Run(IWaitComplete());
}

void AudioHelper::Play3D(const AudioClipPtr& clip, float distance, bool loop, Vec2 position) {
  object().SetPosition(position);
  m_source->SetClip(clip);
  m_source->SetRange(distance);
  m_source->SetLoop(loop);
  m_source->Play();
  if (!loop) Run(IWaitComplete());
}

Routine AudioHelper::IWaitComplete() {
  while (m_source->IsPlaying()) co_await NextFrame();
  object().Destroy();
}

void SoundManager::OnCreate() {
  Scene::KeepAcrossScenes(object());
  // The first manager stays the one behind the static calls; a later one does not replace it while
  // it lives.
  if (!s_api) s_api = this;
  LoadCache();
  // TooSoon refuses only names listed in this table.
  m_durationConfig = {{std::string(GameConstant::AUDIO_EAT_COIN), kMinRepeat},
                      {std::string(GameConstant::AUDIO_BOSS_MONKEY_CHARGE), kMinRepeat}};
  m_duration.clear();
}

void SoundManager::OnApplicationQuit() { MainModel::SaveAllInfo(); }

AudioClipPtr SoundManager::GetClip(std::string_view clipName) const {
  for (const AudioClipPtr& clip : m_clips) {
    if (clip && clip->Name() == clipName) return clip;
  }
  // The search keeps each missing name in the list once. The list is static, so this const method
  // can add to it.
  if (std::find(s_unknownClips.begin(), s_unknownClips.end(), clipName) == s_unknownClips.end()) {
    s_unknownClips.emplace_back(clipName);
  }
  return nullptr;
}

void SoundManager::LoadCache() {
  // A missing key counts as on, and a stored number other than 1 as off.
  m_musicOn = Store::GetInt(GameConstant::PLAYER_PREF_MUSIC, 1) == 1;
  m_soundOn = Store::GetInt(GameConstant::PLAYER_PREF_SOUND, 1) == 1;
}

// Writes both flags as they stand, not just the one a caller changed.
void SoundManager::SaveCache() const {
  Store::SetInt(GameConstant::PLAYER_PREF_MUSIC, m_musicOn ? 1 : 0);
  Store::SetInt(GameConstant::PLAYER_PREF_SOUND, m_soundOn ? 1 : 0);
  Store::Flush();
}

bool SoundManager::TooSoon(std::string_view name, bool loop) const {
  if (loop) return false;
  const auto guard = m_durationConfig.find(name);
  const auto last = m_duration.find(name);
  // With a guard of 0.1 seconds, a clip started at 5.00 is refused at 5.05 and allowed at 5.20. A
  // name without a guard or without an earlier start passes.
  return guard != m_durationConfig.end() && last != m_duration.end() && Clock::Now() - last->second < guard->second;
}

AudioHelper& SoundManager::MakeSound() const {
  Object& sound = Instantiate(*m_audioTemplate);
  sound.SetActive(true);
  return *sound.Require<AudioHelper>();
}

void SoundManager::KeepEffect(AudioSource& source) {
  // Sounds that have ended are dropped here, so the list holds only live ones.
  std::erase_if(m_sounds, [](const Ref<AudioSource>& kept) { return !kept; });
  m_sounds.push_back(source);
}

Object* SoundManager::StartEffect(const AudioClipPtr& clip, std::string_view name, bool loop) {
  // Asked before an object is made or the time is recorded. A refused start therefore does not
  // extend the wait: of starts at 0, 0.06 and 0.12 the third plays.
  if (TooSoon(name, loop)) return nullptr;
  m_duration[std::string(name)] = Clock::Now();
  AudioHelper& sound = MakeSound();
  sound.Play(clip, loop);
  // A muted effect still runs, at volume 0, so an unmute before its end makes it audible.
  sound.Source().SetVolume(VolumeFor(m_soundOn));
  KeepEffect(sound.Source());
  return &sound.object();
}

Object* SoundManager::PlaySound(std::string_view clipName, bool loop, bool music) {
  if (!s_api) return nullptr;
  SoundManager& self = *s_api;
  if (music) {
    // A Ref reads as null once its object is destroyed, so a one-shot track that has ended frees
    // the slot without StopMusic.
    if (!self.m_music) {
      AudioHelper& sound = self.MakeSound();
      sound.Play(self.GetClip(clipName), loop);
      self.m_music = sound.Source();
      self.m_music->SetVolume(VolumeFor(self.m_musicOn));
    }
    return &self.m_music->object();
  }
  return self.StartEffect(self.GetClip(clipName), clipName, loop);
}

Object* SoundManager::PlaySound(const AudioClipPtr& clip, bool loop, bool music) {
  if (!s_api) return nullptr;
  SoundManager& self = *s_api;
  const std::string name = clip ? clip->Name() : std::string();
  if (music) {
    // The slot is the only link by which StopMusic and MuteMusic reach a track, so the old one
    // must go before the slot is overwritten.
    if (self.m_music) self.m_music->object().Destroy();
    AudioHelper& sound = self.MakeSound();
    sound.Play(clip, loop);
    self.m_music = sound.Source();
    self.m_music->SetVolume(VolumeFor(self.m_musicOn));
    return &sound.object();
  }
  return self.StartEffect(clip, name, loop);
}

Object* SoundManager::PlaySound3D(std::string_view clipName, float distance, bool loop, Vec2 position) {
  return s_api ? PlaySound3D(s_api->GetClip(clipName), distance, loop, position) : nullptr;
}

Object* SoundManager::PlaySound3D(const AudioClipPtr& clip, float distance, bool loop, Vec2 position) {
  if (!s_api) return nullptr;
  SoundManager& self = *s_api;
  if (self.TooSoon(clip ? clip->Name() : std::string(), loop)) return nullptr;
  AudioHelper& sound = self.MakeSound();
  // Play3D leaves this switch alone, unlike Play, which turns it off.
  sound.Source().SetPositioned(true);
  sound.Play3D(clip, distance, loop, position);
  sound.Source().SetVolume(VolumeFor(self.m_soundOn));
  self.KeepEffect(sound.Source());
  return &sound.object();
}

void SoundManager::StopMusic() {
  if (!s_api) return;
  if (s_api->m_music) s_api->m_music->object().Destroy();
  // Cleared here so that the next request by name starts a new track, whenever the destroyed
  // object actually goes.
  s_api->m_music = nullptr;
}

void SoundManager::MuteMusic(bool mute, bool save) {
  if (!s_api) return;
  SoundManager& self = *s_api;
  if (save) {
    self.m_musicOn = !mute;
    self.SaveCache();
  } else if (mute) {
    self.m_musicOn = false;
  } else {
    // An unsaved unmute returns to the stored choice, so music the player has switched off stays
    // off.
    self.LoadCache();
  }
  if (self.m_music) self.m_music->SetVolume(VolumeFor(self.m_musicOn));
}

void SoundManager::MuteSound(bool mute, bool save) {
  if (!s_api) return;
  SoundManager& self = *s_api;
  if (save) {
    self.m_soundOn = !mute;
    self.SaveCache();
  } else if (mute) {
    self.m_soundOn = false;
  } else {
    self.LoadCache();
  }
  // The loop below dereferences each Ref, so those whose sound has ended must be dropped first.
  std::erase_if(self.m_sounds, [](const Ref<AudioSource>& kept) { return !kept; });
  for (const Ref<AudioSource>& source : self.m_sounds) source->SetVolume(VolumeFor(self.m_soundOn));
}

// Without a manager both settings read as off.
bool SoundManager::IsMusicOn() { return s_api && s_api->m_musicOn; }
bool SoundManager::IsSoundOn() { return s_api && s_api->m_soundOn; }
