/*
 * Plays a route written as text, one command a line, against a `GameWindow`. `Run` splits each
 * line into words and `Execute` acts on them, with points and views kept by name for later lines
 * to use. Pauses are counted from a shared due time, `m_due`, not from the moment each sleep
 * starts, so the time spent on sending commands does not add up. A step fails by putting a text in
 * `m_failure`; the first failure ends the run, gets the source and line number in front, and
 * leaves a picture behind.
 */
#include "window_script.h"

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <thread>

namespace {

constexpr double kDefaultSeeSeconds = 10;
constexpr int kColourDistance = 24;  // per channel: the virtual display's colours are exact, blending is not
constexpr double kLookEvery = 0.02;  // seconds between pictures while waiting for a view
// Playtest runs a frame after each key and each half of a tap; the same pauses keep a route's timing here.
constexpr double kFrame = 1.0 / 60;

double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

/// xdotool's key names for SDL's, where they differ.
std::string KeySym(const std::string& sdlName) {
  if (sdlName == "Space") return "space";
  // X names the unshifted key of a letter in lower case, so "A" becomes "a".
  if (sdlName.size() == 1) return std::string(1, static_cast<char>(std::tolower(sdlName[0])));
  return sdlName;
}

bool ParseColour(const std::string& text, GameWindow::Rgb* colour) {
  if (text.size() != 6) return false;
  char* end = nullptr;
  const unsigned long value = std::strtoul(text.c_str(), &end, 16);
  // Parsing has to reach the end of the text, so "12345g" is refused. "ff8000" gives 255, 128 and
  // 0, each cast keeping the low byte.
  if (*end != '\0') return false;
  *colour = {static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
             static_cast<std::uint8_t>(value)};
  return true;
}

}  // namespace

bool WindowScript::Run(const std::string& text, const std::string& source) {
  std::istringstream lines(text);
  int number = 0;
  m_due = Now();
  for (std::string line; std::getline(lines, line);) {
    ++number;
    // Everything from a "#" on is a comment, so colours in a route are written without one.
    if (const std::size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    std::istringstream words(line);
    std::vector<std::string> parts;
    for (std::string word; words >> word;) parts.push_back(word);
    // Blank and comment lines are skipped but still counted, so the number in a failure matches
    // the text.
    if (parts.empty()) continue;
    if (!Execute(parts)) {
      m_failure = source + ":" + std::to_string(number) + ": " + m_failure;
      if (m_window.Grab()) m_window.Save((m_pictures / "failure.png").string());
      return false;
    }
  }
  return true;
}

// Most branches also check the number of words, so a known verb with too few or too many falls
// through to the "not a command" failure.
bool WindowScript::Execute(const std::vector<std::string>& w) {
  const std::string& verb = w[0];
  // A missing word or one that is not a number counts as 0.
  const auto number = [&](std::size_t index) { return index < w.size() ? std::atof(w[index].c_str()) : 0.0; };
  if (verb == "point" && w.size() == 4) {
    m_points[w[1]] = {std::atoi(w[2].c_str()), std::atoi(w[3].c_str())};
    return true;
  }
  // After the verb and the name come groups of x, y and colour: 5 words make one probe, 8 make
  // two.
  if (verb == "view" && w.size() >= 5 && (w.size() - 2) % 3 == 0) {
    std::vector<Probe>& probes = m_views[w[1]];
    // A view defined again replaces its old probes.
    probes.clear();
    for (std::size_t i = 2; i < w.size(); i += 3) {
      Probe probe{std::atoi(w[i].c_str()), std::atoi(w[i + 1].c_str()), {}};
      if (!ParseColour(w[i + 2], &probe.colour)) {
        m_failure = "not a colour: " + w[i + 2];
        return false;
      }
      probes.push_back(probe);
    }
    return true;
  }
  if (verb == "launch") {
    if (!m_window.Launch(m_game, m_dataHome)) m_failure = "the game does not start";
    // Starting the game takes an uneven time, so the pauses that follow are counted from here.
    m_due = Now();
    return m_failure.empty();
  }
  if (verb == "quit") {
    if (!m_window.Quit()) m_failure = "the game did not quit cleanly";
    m_due = Now();
    return m_failure.empty();
  }
  if ((verb == "see" || verb == "gone") && (w.size() == 2 || w.size() == 3)) {
    return WaitForView(w[1], w.size() == 3 ? number(2) : kDefaultSeeSeconds, verb == "see");
  }
  if (verb == "wait" && w.size() == 2) {
    SleepFor(number(1));
    return true;
  }
  if ((verb == "down" || verb == "up") && w.size() == 2) return Key(verb == "down" ? "keydown" : "keyup", w[1]);
  if (verb == "hold" && w.size() == 3) {
    // `Key` already spends one frame after the press, so a hold of 0.5 seconds lasts about 0.517.
    if (!Key("keydown", w[1])) return false;
    SleepFor(number(2));
    return Key("keyup", w[1]);
  }
  if ((verb == "click" || verb == "press" || verb == "slide") && w.size() == 2) {
    const Point* point = FindPoint(w[1]);
    if (!point) return false;
    // The move and the button go to xdotool as one command. A press leaves the button down until a
    // later "lift", and a slide in between just moves the pointer.
    std::vector<std::string> args = {"mousemove", std::to_string(point->x), std::to_string(point->y)};
    if (verb == "click") args.insert(args.end(), {"click", "1"});
    if (verb == "press") args.insert(args.end(), {"mousedown", "1"});
    if (!m_window.Xdotool(args)) m_failure = "xdotool failed";
    SleepFor(verb == "click" ? 2 * kFrame : kFrame);
    return m_failure.empty();
  }
  if (verb == "lift" && w.size() == 1) {
    if (!m_window.Xdotool({"mouseup", "1"})) m_failure = "xdotool failed";
    SleepFor(kFrame);
    return m_failure.empty();
  }
  if (verb == "shot" && w.size() == 2) {
    if (!m_window.Grab() || !m_window.Save((m_pictures / (w[1] + ".png")).string())) m_failure = "no picture";
    return m_failure.empty();
  }
  m_failure = "not a command: " + verb;
  return false;
}

bool WindowScript::Shows(const std::vector<Probe>& probes) {
  for (const Probe& probe : probes) {
    const GameWindow::Rgb seen = m_window.Pixel(probe.x, probe.y);
    // The bytes are widened to int before the subtraction, so differences below zero come out
    // right. The limit itself passes: against 100, a 124 matches and a 125 does not.
    if (std::abs(seen.r - probe.colour.r) > kColourDistance || std::abs(seen.g - probe.colour.g) > kColourDistance ||
        std::abs(seen.b - probe.colour.b) > kColourDistance) {
      return false;
    }
  }
  return true;
}

bool WindowScript::WaitForView(const std::string& name, double seconds, bool shown) {
  const auto view = m_views.find(name);
  if (view == m_views.end()) {
    m_failure = "no view named " + name;
    return false;
  }
  const double until = Now() + seconds;
  // With 0 seconds the loop is not entered, so the wait fails without a look.
  while (Now() < until) {
    if (!m_window.GameRunning()) {
      m_failure = "the game ended while waiting for " + name;
      return false;
    }
    // A view has gone as soon as one of its probes no longer matches, not when all have changed. A
    // failed picture settles neither case.
    if (m_window.Grab() && Shows(view->second) == shown) {
      // Later pauses count from the moment the view was seen, which ties the route to what the
      // game shows.
      m_due = Now();
      return true;
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(kLookEvery));
  }
  m_failure = name + (shown ? " never showed" : " never went") + " within " + std::to_string(seconds) + " s";
  return false;
}

// If the due time is 10.0 and sending a command took 0.03 seconds, a wait of 0.5 sleeps for 0.47.
// When the route is already late there is no sleep, and later waits shrink until it has caught up.
void WindowScript::SleepFor(double seconds) {
  m_due += seconds;
  const double left = m_due - Now();
  if (left > 0) std::this_thread::sleep_for(std::chrono::duration<double>(left));
}

bool WindowScript::Key(const std::string& action, const std::string& key) {
  if (!m_window.Xdotool({action, KeySym(key)})) m_failure = "xdotool failed";
  SleepFor(kFrame);
  return m_failure.empty();
}

// The pointer leads into `m_points`. On null the failure text is already set, so a caller can
// simply return false.
const WindowScript::Point* WindowScript::FindPoint(const std::string& name) {
  const auto point = m_points.find(name);
  if (point != m_points.end()) return &point->second;
  m_failure = "no point named " + name;
  return nullptr;
}
