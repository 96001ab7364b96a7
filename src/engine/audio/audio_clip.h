#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/data.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;
class FieldReader;

/// A sound or a music track from Content: "sound/<name>" is decoded whole, "music/<name>" streams from its bytes. The
/// bytes are decoded the first time they are needed, and once per run.
class AudioClip {
 public:
  /// The cached clip, or none with an error when neither entry exists.
  static std::shared_ptr<const AudioClip> Load(std::string_view name);
  /// The same without the error.
  static std::shared_ptr<const AudioClip> Find(std::string_view name);

  AudioClip(std::string name, bool music) : m_name(std::move(name)), m_music(music) {}
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  /// Without its "sound/" or "music/".
  const std::string& Name() const { return m_name; }
  bool IsMusic() const { return m_music; }
  /// Seconds; 0 when the bytes do not decode, or for a track whose length the decoder cannot tell.
  float Length() const;

  // For the audio components. Null when the bytes do not decode.

  Mix_Chunk* Chunk() const;
  Mix_Music* Music() const;

 private:
  void Decode() const;

  std::string m_name;
  bool m_music;
  mutable bool m_decoded = false;
  mutable std::string m_bytes;  // a track streams from these
  mutable Mix_Chunk* m_chunk = nullptr;
  mutable Mix_Music* m_track = nullptr;
  mutable float m_length = 0;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// A clip by its name, "collect-coin".
void ReadField(AudioClipPtr& clip, const Data& data, FieldReader& reader);
