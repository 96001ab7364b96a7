#include "engine/assets/bundle.h"

#include <zip.h>

#include <algorithm>

namespace {

/// Bytes. The game's largest entry is a few megabytes; an entry said to be larger comes from a damaged or hostile
/// archive, and reading it would only take the memory.
constexpr zip_uint64_t kLargestEntry = zip_uint64_t{256} << 20;
/// Bytes read at a time: an entry's stated size is not trusted for the allocation, only the bytes that arrive.
constexpr std::size_t kChunk = std::size_t{64} << 10;

}  // namespace

std::shared_ptr<Bundle> Bundle::Open(std::string name, std::string bytes, std::string* error) {
  // libzip takes no bytes for an archive without entries, but a fetch that brought nothing has failed.
  if (bytes.empty()) {
    if (error) *error = "it is empty";
    return nullptr;
  }
  std::shared_ptr<Bundle> bundle(new Bundle(std::move(name), std::move(bytes)));
  zip_error_t problem;
  zip_error_init(&problem);
  zip_source_t* source = zip_source_buffer_create(bundle->m_bytes.data(), bundle->m_bytes.size(), 0, &problem);
  if (source) bundle->m_archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &problem);
  if (!bundle->m_archive) {
    if (source) zip_source_free(source);
    if (error) *error = zip_error_strerror(&problem);
    zip_error_fini(&problem);
    return nullptr;
  }
  zip_error_fini(&problem);
  const zip_int64_t count = zip_get_num_entries(bundle->m_archive, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    if (const char* entry = zip_get_name(bundle->m_archive, i, 0)) bundle->m_names.emplace_back(entry);
  }
  std::ranges::sort(bundle->m_names);
  return bundle;
}

Bundle::~Bundle() {
  if (m_archive) zip_discard(m_archive);
}

bool Bundle::Has(std::string_view name) const { return std::ranges::binary_search(m_names, name); }

std::optional<std::string> Bundle::Read(std::string_view name) const {
  const std::string key(name);
  zip_stat_t stat;
  if (zip_stat(m_archive, key.c_str(), 0, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0 ||
      stat.size > kLargestEntry) {
    return std::nullopt;
  }
  zip_file_t* file = zip_fopen(m_archive, key.c_str(), 0);
  if (!file) return std::nullopt;
  std::string bytes;
  zip_int64_t read = 0;
  while (bytes.size() < stat.size) {
    const std::size_t at = bytes.size();
    bytes.resize(at + std::min<std::size_t>(kChunk, stat.size - at));
    read = zip_fread(file, bytes.data() + at, bytes.size() - at);
    if (read <= 0) {
      bytes.resize(at);
      break;
    }
    bytes.resize(at + static_cast<std::size_t>(read));
  }
  // Closing is where a damaged entry's checksum is found out.
  const bool intact = zip_fclose(file) == 0 && read >= 0 && bytes.size() == stat.size;
  if (!intact) return std::nullopt;
  return bytes;
}
