#pragma once

// What every playthrough needs: the routes' texts, a script played through the driver with what it printed, and a
// profile folder that outlives a single run.

#include <gtest/gtest.h>
#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "driver.h"

/// A file's whole text; empty when there is no such file.
std::string ReadFile(const std::string& path);

/// The route of a level or an arena under tests/routes, by its name.
std::string ReadRoute(const std::string& name);

/// The level's route from a profile whose next level it is, then `settle` seconds and a `state` line.
std::string RouteScript(const std::string& level, double settle = 4);

/// What a played script left behind. (Its members are made where the json type is whole, so that this header needs
/// only its declaration.)
struct Outcome {
  Outcome();
  Outcome(Outcome&&) noexcept;
  Outcome& operator=(Outcome&&) noexcept;
  ~Outcome();

  /// The driver's status; -1 when the text did not parse.
  int status = -1;
  /// Every `state` line, in order.
  std::vector<nlohmann::json> states;
  /// Every `objects` line, in order.
  std::vector<nlohmann::json> objects;
  /// All that was printed, as printed.
  std::string out;
  std::string log;

  /// The last `state` line; null when there was none.
  nlohmann::json Last() const;
};

/// Parses and plays the text, named `name` in its failures. A text that does not parse fails the test.
Outcome Play(std::string_view text, const std::string& name, const PlaytestOptions& options = {});

/// A fresh profile folder under the temporary folder, removed again with this.
class ProfileFolder {
 public:
  /// `name` tells the folders of concurrent tests apart; the process id does the rest.
  explicit ProfileFolder(const std::string& name);
  ~ProfileFolder();
  ProfileFolder(const ProfileFolder&) = delete;
  ProfileFolder& operator=(const ProfileFolder&) = delete;

  /// The options that play on this profile.
  PlaytestOptions Options() const { return {.profile = m_path.string()}; }

 private:
  std::filesystem::path m_path;
};

/// A test whose runs all play on one profile, each run a fresh start of the game.
class KeptProfileTest : public testing::Test {
 protected:
  /// `name` names the profile's folder and the runs in their failures.
  explicit KeptProfileTest(std::string name) : m_name(std::move(name)), m_profile(m_name) {}

  /// Plays the text and then a `state` line on the kept profile, expecting the run to pass; gives that state.
  nlohmann::json PlayKept(const std::string& text) const;

 private:
  std::string m_name;
  ProfileFolder m_profile;
};
