/*
 * Plays sounds on a fixed set of mixer voices and one music slot, and keeps the id of the sound
 * that started each. Opening tries the real device, then SDL's dummy driver, and happens once:
 * later calls return at once. The play calls record an owner id, and the stop and volume calls
 * must pass the same id, or they do nothing.
 */
#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <vector>

#include "engine/core/log.h"

namespace {

constexpr int kFrequency = 44100;  // Hz
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;
/// Sounds that can be heard at once; more keep time unheard.
constexpr int kVoices = 32;
constexpr int kLoopForever = -1;

bool g_open = false;
bool g_device = false;
std::vector<std::uint64_t> g_voiceOwners;
std::uint64_t g_musicOwner = 0;

bool TryOpen() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferFrames) == 0) return true;
  // SDL picks its driver when the subsystem starts, so it is shut down here to let `OpenDummy`
  // start it again with another driver.
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

/// SDL's dummy driver takes the samples and drops them, so clips still decode to the output's format.
bool OpenDummy() {
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  return TryOpen();
}

void Finish() {
  // Set even when no output could be opened, so neither `Open` nor `OpenSilent` tries again.
  g_open = true;
  if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) Log::Warning("no OGG decoder: {}", Mix_GetError());
  Mix_AllocateChannels(kVoices);
  g_voiceOwners.assign(kVoices, 0);
}

// Rounds down: 0.5 gives 64 of the mixer's 128.
int ToMixVolume(float volume) { return static_cast<int>(Clamp01(volume) * MIX_MAX_VOLUME); }

// The range check comes before the index, so a caller may pass on the -1 that `PlayChunk` gave it.
bool Owns(int voice, std::uint64_t owner) {
  return g_open && voice >= 0 && voice < kVoices && g_voiceOwners[voice] == owner;
}

}  // namespace

void Audio::Open() {
  if (g_open) return;
  g_device = TryOpen();
  if (!g_device) {
    Log::Warning("no audio device ({}): the game plays silently", SDL_GetError());
    if (!OpenDummy()) Log::Warning("sounds cannot be decoded either: {}", SDL_GetError());
  }
  Finish();
}

void Audio::OpenSilent() {
  if (g_open) return;
  if (!OpenDummy()) Log::Warning("sounds cannot be decoded: {}", SDL_GetError());
  Finish();
}

bool Audio::IsOpen() { return g_open; }

bool Audio::HasDevice() { return g_device; }

int Audio::PlayChunk(Mix_Chunk* chunk, bool loop, std::uint64_t owner) {
  if (!g_open || !chunk) return -1;
  // The first -1 asks for any free voice. A voice keeps the volume of its last sound, so the
  // caller must follow with `SetChunkMix`.
  const int voice = Mix_PlayChannel(-1, chunk, loop ? kLoopForever : 0);
  if (voice < 0 || voice >= kVoices) return -1;
  g_voiceOwners[voice] = owner;
  return voice;
}

void Audio::StopChunk(int voice, std::uint64_t owner) {
  if (!Owns(voice, owner)) return;
  g_voiceOwners[voice] = 0;
  Mix_HaltChannel(voice);
}

void Audio::SetChunkMix(int voice, std::uint64_t owner, float volume, float pan) {
  if (!Owns(voice, owner)) return;
  Mix_Volume(voice, ToMixVolume(volume));
  constexpr float kLoudest = 255;
  // A pan of 0.5 gives 0.75 here, so the left side gets 127 and the right 255.
  const float right = std::clamp((pan + 1) / 2, 0.0f, 1.0f);
  // Each side at full strength up to the centre, so a centred sound is not quieter than a plain one.
  Mix_SetPanning(voice, static_cast<Uint8>(kLoudest * std::min(1.0f, 2 * (1 - right))),
                 static_cast<Uint8>(kLoudest * std::min(1.0f, 2 * right)));
}

void Audio::PlayMusic(Mix_Music* music, bool loop, float volume, std::uint64_t owner) {
  if (!g_open) return;
  // Taken even when the track is null, so the previous owner sees in `MusicOwner` that it has lost
  // the slot.
  g_musicOwner = owner;
  Mix_HaltMusic();
  if (!music) return;
  Mix_VolumeMusic(ToMixVolume(volume));
  Mix_PlayMusic(music, loop ? kLoopForever : 0);
}

void Audio::StopMusic(std::uint64_t owner) {
  if (!g_open || owner != g_musicOwner) return;
  g_musicOwner = 0;
  Mix_HaltMusic();
}

void Audio::SetMusicVolume(std::uint64_t owner, float volume) {
  if (g_open && owner == g_musicOwner) Mix_VolumeMusic(ToMixVolume(volume));
}

std::uint64_t Audio::MusicOwner() { return g_musicOwner; }
