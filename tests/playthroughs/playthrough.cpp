/*
 * Turns script text into a parsed script, runs it through the driver and sorts the printed lines
 * into an Outcome that tests can query. Route helpers build such texts from files under ROUTES.
 * Kept-profile runs go through the same Play, with options pointing at one folder.
 */
#include "playthrough.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <sstream>

#include "script.h"

std::string ReadFile(const std::string& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

std::string ReadRoute(const std::string& name) { return ReadFile(std::string(ROUTES) + "/" + name + ".txt"); }

// The route file must end in a newline, or the appended wait would join its last line. With
// "yard-23" and 8, the tail is "wait 8" and then "state".
std::string RouteScript(const std::string& level, double settle) {
  std::ostringstream wait;
  wait << settle;
  return "next " + level + "\n" + ReadRoute(level) + "wait " + wait.str() + "\nstate\n";
}

Outcome::Outcome() = default;
Outcome::Outcome(Outcome&&) noexcept = default;
Outcome& Outcome::operator=(Outcome&&) noexcept = default;
Outcome::~Outcome() = default;

nlohmann::json Outcome::Last() const { return states.empty() ? nlohmann::json() : states.back(); }

Outcome Play(std::string_view text, const std::string& name, const PlaytestOptions& options) {
  std::string error;
  const std::optional<Script> script = ParseScript(text, name, &error);
  Outcome outcome;
  if (!script) {
    // ADD_FAILURE doesn't stop the caller, which gets status -1 and empty lists.
    ADD_FAILURE() << error;
    return outcome;
  }
  std::ostringstream out;
  std::ostringstream log;
  outcome.status = Playtest::Run(*script, options, out, log);
  outcome.out = out.str();
  outcome.log = log.str();
  std::istringstream lines(outcome.out);
  for (std::string line; std::getline(lines, line);) {
    // A `state` line is an object, an `objects` line a list.
    if (line.starts_with("{")) outcome.states.push_back(nlohmann::json::parse(line));
    if (line.starts_with("[")) outcome.objects.push_back(nlohmann::json::parse(line));
  }
  return outcome;
}

ProfileFolder::ProfileFolder(const std::string& name)
    : m_path(std::filesystem::temp_directory_path() / ("brass-storm-" + name + "-" + std::to_string(::getpid()))) {
  // Process ids get reused, so an earlier run's leftover folder may carry this name.
  std::filesystem::remove_all(m_path);
  std::filesystem::create_directories(m_path);
}

ProfileFolder::~ProfileFolder() { std::filesystem::remove_all(m_path); }

nlohmann::json KeptProfileTest::PlayKept(const std::string& text) const {
  // The text must end in a newline, since "state" is appended directly.
  const Outcome played = Play(text + "state\n", m_name, m_profile.Options());
  EXPECT_EQ(played.status, 0) << played.log;
  return played.Last();
}
