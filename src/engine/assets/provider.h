#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

/// Bytes that stay where they lie, such as a file on disk, read a range at a time.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  virtual std::uint64_t Size() const = 0;
  /// Fills `into` with `length` bytes from `offset`; false unless all of them could be read.
  virtual bool ReadAt(std::uint64_t offset, char* into, std::size_t length) const = 0;
};

/// The bytes of one file of the bundle folder, on their way. A routine can `co_await` it.
class Fetch {
 public:
  struct State {
    bool done = false;
    std::string bytes;
    /// The same bytes where they can be read again, for a file on this machine: a bundle mounted from them reads its
    /// entries there as they are wanted instead of holding the whole archive. None for bytes that came from afar.
    std::shared_ptr<const ByteSource> source;
    /// Empty unless the fetch failed.
    std::string error;
    /// For a provider that needs polling: moves the fetch on, setting `done` when it is over.
    std::function<void(State&)> advance;
  };

  Fetch() = default;
  explicit Fetch(std::shared_ptr<State> state) : m_state(std::move(state)) {}
  /// Already over, with these bytes or this error.
  static Fetch Done(std::string bytes, std::string error = {});

  /// Moves the fetch along, so polling it is all it needs.
  bool IsDone() const;
  bool Failed() const { return !m_state || (IsDone() && !m_state->error.empty()); }
  const std::string& Error() const;
  const std::string& Bytes() const;
  std::shared_ptr<const ByteSource> Source() const;

 private:
  std::shared_ptr<State> m_state;
};

/// Where bundles come from. The game puts in its own, which unscrambles them; tests put in one that fails.
class BundleProvider {
 public:
  virtual ~BundleProvider() = default;
  /// `file` is "catalog.json" or "<bundle>.bundle".
  virtual Fetch Get(std::string_view file) = 0;
};

/// Reads plain files from a folder, by default `bundles/` beside the executable.
class FolderBundleProvider final : public BundleProvider {
 public:
  explicit FolderBundleProvider(std::string folder = DefaultFolder());
  static std::string DefaultFolder();

  Fetch Get(std::string_view file) override;

 private:
  std::string m_folder;
};
