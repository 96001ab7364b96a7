// The whole loop in the shipped game's real window, played through xdotool as a person plays it: each script under
// tests/window plays from a fresh profile, and what it leaves in the profile is checked here.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/platform/store.h"
#include "window_script.h"

namespace {

constexpr long kFewestCoins = 200;  // of the tutorial's and the first roof's, along the routes

std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

/// Plays tests/window/NAME.txt, after the shared points and views, on a fresh profile; returns the profile's folder.
std::filesystem::path Play(const std::string& name) {
  const std::filesystem::path dataHome = std::filesystem::path(PICTURES) / name / "data";
  std::filesystem::remove_all(std::filesystem::path(PICTURES) / name);
  std::filesystem::create_directories(dataHome);
  GameWindow window;
  if (!window.Problem().empty()) {
    ADD_FAILURE() << window.Problem();
    return {};
  }
  WindowScript script(window, GAME, dataHome.string(), std::filesystem::path(PICTURES) / name);
  const std::filesystem::path folder = std::filesystem::path(SCRIPTS);
  const bool played = script.Run(Read(folder / "screen.txt"), "screen.txt") &&
                      script.Run(Read(folder / (name + ".txt")), name + ".txt");
  EXPECT_TRUE(played) << script.Failure() << " (pictures in " << (std::filesystem::path(PICTURES) / name).string()
                      << ")";
  window.Quit();
  return dataHome / "brass-storm";
}

/// What the played loop leaves in the profile: the tutorial and the first roof won, their coins doubled.
void ExpectTheFirstRoofWon(const std::filesystem::path& profile) {
  ASSERT_FALSE(Store::Open(profile.string()).has_value());
  EXPECT_EQ(Store::GetInt("map-level", -1), 1) << "the first roof is the last level won";
  EXPECT_GE(Store::GetInt("user-coin"), 2 * kFewestCoins) << "its coins, doubled by the video";
  EXPECT_EQ(Store::GetInt("user-heart", -1), 0) << "three hearts spent before the video";
  Store::Close();
}

}  // namespace

// Keys for the hero, the mouse for the pad's reload and for the panels and the home screen.
TEST(Window, TheLoopWithTheKeys) { ExpectTheFirstRoofWon(Play("loop-keys")); }

// The on-screen pad with the mouse, as a player without a keyboard plays.
TEST(Window, TheLoopWithThePad) { ExpectTheFirstRoofWon(Play("loop-pad")); }
