#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// What the fuzz targets share. Each target's input is something a player's machine could hand the game: its saved
// profile, the remote settings, the bundle folder, a server's reply.

namespace fuzz {

/// Sets the process up once: a log that keeps quiet about the world's trouble but stops the run on an error (an error
/// means the code took hostile input for its own fault), and a store with no file behind it.
void Start();

/// A folder of this process's own under the temporary folder, removed at exit.
const std::filesystem::path& Scratch();

/// A file of the game's source assets, such as "config/store.json".
std::string Asset(std::string_view path);

/// Writes `bytes` to `path`, replacing what was there.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

/// Runs whatever reads the saved profile at start and on the home screen over what the store holds now, then saves it
/// as the game does.
void ReadProfile();

/// Runs `frames` frames of the headless engine.
void RunFrames(int frames);

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
