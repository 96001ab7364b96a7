#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/store.h"
#include "support/harness.h"
#include "support/packed_game.h"

/// A throw-away profile folder with the store open in it, for as long as the test lives.
class GameTest : public testing::Test {
 protected:
  GameTest() {
    m_folder = std::filesystem::temp_directory_path() /
               ("brass-storm-test-" + std::to_string(::getpid()) + "-" + std::to_string(s_count++));
    std::filesystem::create_directories(m_folder);
    if (const auto refused = Store::Open(m_folder.string())) ADD_FAILURE() << *refused;
  }
  ~GameTest() override {
    RemovePlaced();
    Store::Close();
    std::filesystem::remove_all(m_folder);
  }

  const std::filesystem::path& Folder() const { return m_folder; }

  /// Builds an object into the scene for this test alone. It comes down with the test, or earlier by
  /// `RemovePlaced`, so that nothing the test leaves steers the next one's (levers share a sync label, a star counts).
  Object& Place(std::string_view definition) { return Keep(Make(definition)); }
  /// An object made some other way, to come down as a placed one does.
  Object& Keep(Object& object) {
    m_placed.emplace_back(&object);
    return object;
  }
  /// How many objects have been placed so far, a mark for `RemovePlaced`.
  std::size_t PlacedCount() const { return m_placed.size(); }
  /// Takes down what was placed after the first `mark` objects.
  void RemovePlaced(std::size_t mark = 0) {
    for (std::size_t index = mark; index < m_placed.size(); ++index) {
      if (m_placed[index]) m_placed[index]->DestroyNow();
    }
    if (mark < m_placed.size()) m_placed.resize(mark);
  }

 private:
  static inline int s_count = 0;
  std::filesystem::path m_folder;
  std::vector<Ref<Object>> m_placed;
};
