#pragma once

#include <cstdint>

#include "engine/core/math.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

/// The sound output. Without an audio device the game runs silent: clips still decode and sounds still keep time, so
/// "is it still playing" reads the same with and without speakers.
class Audio {
 public:
  /// Opens the audio device, or, when there is none, goes silent with a warning.
  static void Open();
  /// Silent from the start, whatever the machine has: for playtest and tests.
  static void OpenSilent();
  static bool IsOpen();
  /// False when the game is silent.
  static bool HasDevice();

  // For the audio components: each voice remembers the id of the sound that started it, so a sound that has
  // finished never stops or changes the sound that took its voice over.

  /// The voice it plays on, or -1 when all are busy (the sound then keeps time without being heard).
  static int PlayChunk(Mix_Chunk* chunk, bool loop, std::uint64_t owner);
  static void StopChunk(int voice, std::uint64_t owner);
  /// `volume` 0 to 1; `pan` from -1 (left) to 1 (right).
  static void SetChunkMix(int voice, std::uint64_t owner, float volume, float pan);

  /// There is one music slot: a new track replaces the one playing.
  static void PlayMusic(Mix_Music* music, bool loop, float volume, std::uint64_t owner);
  static void StopMusic(std::uint64_t owner);
  static void SetMusicVolume(std::uint64_t owner, float volume);
  /// The id of the sound in the music slot, 0 for none.
  static std::uint64_t MusicOwner();
};
