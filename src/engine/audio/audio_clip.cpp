/*
 * Finds clips by name, shares one object per name through a cache, and decodes each on first use.
 * `Find` only checks that the entry exists; the first call for a length, chunk or track runs
 * `Decode`, which opens a silent output if there is none yet. The results sit in mutable members,
 * since clips are handed out as const.
 */
#include "engine/audio/audio_clip.h"

#include <SDL_mixer.h>

#include <map>

#include "engine/audio/audio.h"
#include "engine/core/content.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"

namespace {

constexpr std::string_view kSoundPrefix = "sound/";
constexpr std::string_view kMusicPrefix = "music/";
constexpr int kBitsPerByte = 8;

// The transparent comparison lets a `string_view` be looked up without building a string. The
// cache holds a reference to its clips, so they outlive the components that use them.
std::map<std::string, AudioClipPtr, std::less<>>& Cache() {
  static std::map<std::string, AudioClipPtr, std::less<>> cache;
  return cache;
}

std::string Entry(std::string_view prefix, std::string_view name) { return std::string(prefix).append(name); }

/// Seconds of sound in a chunk, at the output's format.
float ChunkLength(const Mix_Chunk& chunk) {
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
  if (Mix_QuerySpec(&frequency, &format, &channels) == 0) return 0;
  // With 16-bit stereo at 44100 Hz this is 176400, so a chunk of 88200 bytes lasts 0.5 seconds.
  const double bytesPerSecond = static_cast<double>(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / kBitsPerByte);
  return static_cast<float>(chunk.alen / bytesPerSecond);
}

}  // namespace

AudioClipPtr AudioClip::Find(std::string_view name) {
  if (const auto cached = Cache().find(name); cached != Cache().end()) return cached->second;
  // A sound wins over music of the same name. A missing name is not cached, so it can be found
  // once its content is mounted.
  const bool sound = Content::Has(Entry(kSoundPrefix, name));
  if (!sound && !Content::Has(Entry(kMusicPrefix, name))) return nullptr;
  auto clip = std::make_shared<const AudioClip>(std::string(name), !sound);
  Cache().emplace(std::string(name), clip);
  return clip;
}

AudioClipPtr AudioClip::Load(std::string_view name) {
  AudioClipPtr clip = Find(name);
  if (!clip) Log::Error("no sound or music named \"{}\"", name);
  return clip;
}

// The track is freed here, before the members go, because it reads from `m_bytes`.
AudioClip::~AudioClip() {
  if (m_chunk) Mix_FreeChunk(m_chunk);
  if (m_track) Mix_FreeMusic(m_track);
}

float AudioClip::Length() const {
  Decode();
  return m_length;
}

Mix_Chunk* AudioClip::Chunk() const {
  Decode();
  return m_chunk;
}

Mix_Music* AudioClip::Music() const {
  Decode();
  return m_track;
}

void AudioClip::Decode() const {
  if (m_decoded) return;
  // Set before the work, so a clip that fails is reported once and not tried again.
  m_decoded = true;
  Audio::OpenSilent();  // does nothing once the game has opened its output
  m_bytes = Content::Read(Entry(m_music ? kMusicPrefix : kSoundPrefix, m_name)).value_or("");
  SDL_RWops* reader = SDL_RWFromConstMem(m_bytes.data(), static_cast<int>(m_bytes.size()));
  if (m_music) {
    // The reader does not copy the bytes, so `m_bytes` must stay unchanged while the track lives.
    // The 1 hands the reader over to be closed.
    m_track = Mix_LoadMUS_RW(reader, 1);
    // The mixer gives a negative duration when it cannot tell, which becomes 0.
    if (m_track) m_length = static_cast<float>(std::max(0.0, Mix_MusicDuration(m_track)));
  } else {
    m_chunk = Mix_LoadWAV_RW(reader, 1);
    if (m_chunk) m_length = ChunkLength(*m_chunk);
    // The chunk has its own decoded samples, so the encoded bytes can go.
    m_bytes.clear();
    m_bytes.shrink_to_fit();
  }
  if (!m_chunk && !m_track)
    Log::Error("{} \"{}\" does not decode: {}", m_music ? "music" : "sound", m_name, Mix_GetError());
}

void ReadField(AudioClipPtr& clip, const Data& data, FieldReader& reader) {
  clip = nullptr;
  // Null is a valid way to say "no clip" and raises no complaint.
  if (data.IsNull() || !reader.Expect(data.IsText(), "a sound's name", data)) return;
  clip = AudioClip::Find(data.Text());
  reader.Expect(clip != nullptr, "the name of a sound or music entry", data);
}
