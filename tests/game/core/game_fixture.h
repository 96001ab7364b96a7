#pragma once

#include <filesystem>
#include <string>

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
    Store::Close();
    std::filesystem::remove_all(m_folder);
  }

  const std::filesystem::path& Folder() const { return m_folder; }

 private:
  static inline int s_count = 0;
  std::filesystem::path m_folder;
};
