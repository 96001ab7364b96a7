/*
 * Reads entries out of zip archives through libzip, whether the archive is held in memory or left
 * behind a `ByteSource`. Each `Open` wraps its input as a libzip source and passes it to
 * `OpenArchive`, which opens it read-only and gathers the sorted entry names. After that `Has`
 * consults only those names, while `Read` goes back to the archive. What the archive reads from
 * must outlive it, so the bundle keeps the bytes or shares the source until its destructor has
 * closed the archive.
 */
#include "engine/assets/bundle.h"

#include <zip.h>

#include <algorithm>

namespace {

/// Bytes. The game's largest entry is a few megabytes; an entry said to be larger comes from a damaged or hostile
/// archive, and reading it would only take the memory.
constexpr zip_uint64_t kLargestEntry = zip_uint64_t{256} << 20;
/// Bytes read at a time: an entry's stated size is not trusted for the allocation, only the bytes that arrive.
constexpr std::size_t kChunk = std::size_t{64} << 10;

/// What libzip asks of an archive that lies elsewhere: its size, and bytes from where it last sought.
struct SourceReader {
  std::shared_ptr<const ByteSource> source;
  zip_uint64_t at = 0;
  // Holds the last failure until libzip fetches it with `ZIP_SOURCE_ERROR`.
  zip_error_t error{};

  // libzip calls this for each operation, with `state` being the reader given at creation. A
  // failing read or seek records its reason in `error` and returns -1.
  static zip_int64_t Command(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command) {
    auto& reader = *static_cast<SourceReader*>(state);
    const zip_uint64_t size = reader.source->Size();
    switch (command) {
      case ZIP_SOURCE_OPEN:
        reader.at = 0;
        return 0;
      case ZIP_SOURCE_READ: {
        // The inner minimum keeps the unsigned subtraction from wrapping when `at` lies past the
        // end. With size 100, `at` 90 and length 64 this gives 10; at 100 it gives 0, which libzip
        // takes as the end.
        const zip_uint64_t count = std::min(length, size - std::min(reader.at, size));
        if (count > 0 && !reader.source->ReadAt(reader.at, static_cast<char*>(data), count)) {
          zip_error_set(&reader.error, ZIP_ER_READ, 0);
          return -1;
        }
        reader.at += count;
        return static_cast<zip_int64_t>(count);
      }
      case ZIP_SOURCE_SEEK: {
        // `data` carries the offset and origin of the seek; a target outside 0 to `size` gives -1
        // with `error` set.
        const zip_int64_t to = zip_source_seek_compute_offset(reader.at, size, data, length, &reader.error);
        if (to < 0) return -1;
        reader.at = static_cast<zip_uint64_t>(to);
        return 0;
      }
      case ZIP_SOURCE_TELL:
        return static_cast<zip_int64_t>(reader.at);
      case ZIP_SOURCE_STAT: {
        auto* stat = static_cast<zip_stat_t*>(data);
        zip_stat_init(stat);
        stat->size = size;
        stat->valid |= ZIP_STAT_SIZE;
        return sizeof(zip_stat_t);
      }
      case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&reader.error, data, length);
      case ZIP_SOURCE_FREE:
        zip_error_fini(&reader.error);
        // The reader lives on the heap and ends itself here, so nothing may touch it afterwards.
        delete &reader;
        return 0;
      case ZIP_SOURCE_SUPPORTS:
        // The -1 ends the variable argument list.
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                              ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, ZIP_SOURCE_SEEK, ZIP_SOURCE_TELL,
                                              ZIP_SOURCE_SUPPORTS, -1);
      default:
        return 0;  // closing needs nothing
    }
  }
};

}  // namespace

std::shared_ptr<Bundle> Bundle::Open(std::string name, std::string bytes, std::string* error) {
  // libzip takes no bytes for an archive without entries, but a fetch that brought nothing has failed.
  if (bytes.empty()) {
    if (error) *error = "it is empty";
    return nullptr;
  }
  // The bytes move into the bundle first because the 0 passed below makes libzip use them in
  // place, neither copying nor freeing them.
  std::shared_ptr<Bundle> bundle(new Bundle(std::move(name), std::move(bytes)));
  zip_error_t problem;
  zip_error_init(&problem);
  zip_source_t* source = zip_source_buffer_create(bundle->m_bytes.data(), bundle->m_bytes.size(), 0, &problem);
  if (!source) {
    if (error) *error = zip_error_strerror(&problem);
    zip_error_fini(&problem);
    return nullptr;
  }
  zip_error_fini(&problem);
  return OpenArchive(std::move(bundle), source, error);
}

std::shared_ptr<Bundle> Bundle::Open(std::string name, std::shared_ptr<const ByteSource> source, std::string* error) {
  if (!source || source->Size() == 0) {
    if (error) *error = "it is empty";
    return nullptr;
  }
  std::shared_ptr<Bundle> bundle(new Bundle(std::move(name), {}));
  bundle->m_source = source;
  auto* reader = new SourceReader{std::move(source)};
  zip_error_init(&reader->error);
  zip_error_t problem;
  zip_error_init(&problem);
  zip_source_t* archive = zip_source_function_create(&SourceReader::Command, reader, &problem);
  if (!archive) {
    // Without a source libzip never sends `ZIP_SOURCE_FREE`, so the reader has to be released by
    // hand. Once creation succeeds, freeing the source does it.
    zip_error_fini(&reader->error);
    delete reader;
    if (error) *error = zip_error_strerror(&problem);
    zip_error_fini(&problem);
    return nullptr;
  }
  zip_error_fini(&problem);
  return OpenArchive(std::move(bundle), archive, error);
}

std::shared_ptr<Bundle> Bundle::OpenArchive(std::shared_ptr<Bundle> bundle, zip_source* source, std::string* error) {
  zip_error_t problem;
  zip_error_init(&problem);
  bundle->m_archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &problem);
  if (!bundle->m_archive) {
    // A failed open leaves the source with the caller; a successful one hands it to the archive.
    zip_source_free(source);
    if (error) *error = zip_error_strerror(&problem);
    zip_error_fini(&problem);
    return nullptr;
  }
  zip_error_fini(&problem);
  const zip_int64_t count = zip_get_num_entries(bundle->m_archive, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    if (const char* entry = zip_get_name(bundle->m_archive, i, 0)) bundle->m_names.emplace_back(entry);
  }
  // `Has` does a binary search, which needs this order.
  std::ranges::sort(bundle->m_names);
  return bundle;
}

Bundle::~Bundle() {
  // Discarding closes without writing, and happens before the members that the archive reads from
  // are destroyed.
  if (m_archive) zip_discard(m_archive);
}

bool Bundle::Has(std::string_view name) const { return std::ranges::binary_search(m_names, name); }

std::optional<std::string> Bundle::Read(std::string_view name) const {
  // libzip wants a terminated string, which a view does not promise.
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
    // An entry of 150 KiB grows by 64, 64 and then 22 KiB if each read is filled.
    bytes.resize(at + std::min<std::size_t>(kChunk, stat.size - at));
    read = zip_fread(file, bytes.data() + at, bytes.size() - at);
    if (read <= 0) {
      bytes.resize(at);
      break;
    }
    // A short read keeps only what arrived, and the loop asks for the rest.
    bytes.resize(at + static_cast<std::size_t>(read));
  }
  // Closing is where a damaged entry's checksum is found out.
  const bool intact = zip_fclose(file) == 0 && read >= 0 && bytes.size() == stat.size;
  if (!intact) return std::nullopt;
  return bytes;
}
