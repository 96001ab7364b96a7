/*
 * Writes the entries to a temporary zip beside the target and renames it into place once it is
 * complete, so a failure while writing leaves an earlier bundle as it was.
 */
#include "bundles.h"

#include <zip.h>

std::string WriteBundle(const std::filesystem::path& path, const Entries& entries) {
  const std::filesystem::path temporary = path.string() + ".part";
  int code = 0;
  zip_t* archive = zip_open(temporary.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!archive) return "cannot create " + temporary.string();
  for (const Entry& entry : entries) {
    // The final 0 leaves the bytes owned by `entries`; libzip reads them during zip_close, so they
    // must stay unchanged until then.
    zip_source_t* source = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
    const zip_int64_t index = source ? zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
      // The archive owns a source only once it is added. The error text is copied before
      // zip_discard frees it.
      if (source) zip_source_free(source);
      const std::string error = zip_strerror(archive);
      zip_discard(archive);
      return entry.name + ": " + error;
    }
    // Pictures and sounds are compressed already.
    if (entry.name.ends_with(".png") || entry.name.starts_with("sound/") || entry.name.starts_with("music/")) {
      zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
    }
    // A fixed time, so that the same entries make the same bundle.
    zip_file_set_mtime(archive, index, 0, 0);
  }
  if (zip_close(archive) != 0) {
    const std::string error = zip_strerror(archive);
    zip_discard(archive);
    return error;
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  return error ? error.message() : "";
}
