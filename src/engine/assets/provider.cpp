/*
 * Gives out fetched files as `Fetch` handles, whose copies share one state, and reads them from a
 * local folder by default. The folder provider does all its reading inside `Get`, so its fetches
 * are over when returned; a fetch with an `advance` function is moved on by calls to `IsDone`.
 */
#include "engine/assets/provider.h"

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// The accessors return references, so a fetch without state needs lasting strings to refer to.
const std::string kNothing;
const std::string kNoFetch = "nothing was fetched";

}  // namespace

Fetch Fetch::Done(std::string bytes, std::string error) {
  auto state = std::make_shared<State>();
  state->done = true;
  state->bytes = std::move(bytes);
  state->error = std::move(error);
  return Fetch(std::move(state));
}

bool Fetch::IsDone() const {
  if (m_state && !m_state->done && m_state->advance) m_state->advance(*m_state);
  // A fetch without state counts as done, so that waiting for it ends.
  return !m_state || m_state->done;
}

const std::string& Fetch::Error() const { return m_state ? m_state->error : kNoFetch; }

const std::string& Fetch::Bytes() const { return m_state ? m_state->bytes : kNothing; }

std::shared_ptr<const ByteSource> Fetch::Source() const { return m_state ? m_state->source : nullptr; }

FolderBundleProvider::FolderBundleProvider(std::string folder) : m_folder(std::move(folder)) {}

std::string FolderBundleProvider::DefaultFolder() {
  std::filesystem::path base;
  if (char* path = SDL_GetBasePath()) {
    base = path;
    SDL_free(path);
  } else {
    std::error_code error;
    // The error code overload reports failure without throwing; the path is then empty and the
    // folder becomes the relative `bundles`.
    base = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
  }
  return (base / "bundles").string();
}

Fetch FolderBundleProvider::Get(std::string_view file) {
  // Only a plain file name: content names never become paths outside the folder.
  if (file.empty() || file.find('/') != std::string_view::npos || file.starts_with(".")) {
    return Fetch::Done({}, "not a bundle file name: " + std::string(file));
  }
  const std::filesystem::path path = std::filesystem::path(m_folder) / file;
  std::ifstream in(path, std::ios::binary);
  if (!in) return Fetch::Done({}, "cannot read " + path.string());
  std::ostringstream bytes;
  bytes << in.rdbuf();
  // An empty file gives no bytes and no error here; `Bundle::Open` is what refuses it.
  return Fetch::Done(std::move(bytes).str());
}
