#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/provider.h"
#include "engine/core/content.h"

struct zip;
struct zip_source;

/// The entries of a bundle, a zip archive held in memory or read where it lies. Entry names are content names.
class Bundle final : public ContentSource {
 public:
  /// None if `bytes` is not a readable zip; `error` then says why.
  static std::shared_ptr<Bundle> Open(std::string name, std::string bytes, std::string* error = nullptr);
  /// The same, reading the archive from where it lies whenever an entry is read, so that it costs no memory.
  static std::shared_ptr<Bundle> Open(std::string name, std::shared_ptr<const ByteSource> source,
                                      std::string* error = nullptr);
  ~Bundle() override;
  Bundle(const Bundle&) = delete;
  Bundle& operator=(const Bundle&) = delete;

  const std::string& Name() const { return m_name; }

  bool Has(std::string_view name) const override;
  std::optional<std::string> Read(std::string_view name) const override;
  std::vector<std::string> Names() const override { return m_names; }

 private:
  Bundle(std::string name, std::string bytes) : m_name(std::move(name)), m_bytes(std::move(bytes)) {}
  /// Opens the archive through `source`, which it then owns; none if it is not a readable zip.
  static std::shared_ptr<Bundle> OpenArchive(std::shared_ptr<Bundle> bundle, zip_source* source, std::string* error);

  std::string m_name;
  std::string m_bytes;  // the archive reads from these for as long as it is open, unless it reads from a source
  std::shared_ptr<const ByteSource> m_source;
  zip* m_archive = nullptr;
  std::vector<std::string> m_names;
};
