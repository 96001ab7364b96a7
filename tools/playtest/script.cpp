/*
 * Turns a playtest script's text into a list of checked commands, without running any of them.
 * ParseScript cuts the text into lines and hands each one that is neither blank nor a comment to
 * ParseLine, which splits it into words, looks up the verb and fills in the fields that verb uses.
 * The helpers throw LineError on a mistake, and ParseScript turns the first one into a message
 * with source and line number and gives up the whole script. Words are views into the text, but
 * commands keep copies.
 */
#include "script.h"

#include <SDL_keyboard.h>

#include <charconv>
#include <cmath>
#include <map>
#include <stdexcept>

#include "engine/core/enum_names.h"
#include "game/core/enums.h"

namespace {

using Verb = Command::Verb;

/// Words of the full game that this build cannot run yet.
constexpr std::string_view kNoRemote = "none";
constexpr Vec2 kDefaultScreen = {1280, 720};
/// A window side beyond this is a typing mistake, not a phone.
constexpr int kLargestSide = 8192;

// Built on the first call. The keys view string literals, so they stay valid for the whole run. A
// new verb needs a row here and a case in ParseLine's switch.
const std::map<std::string_view, Verb, std::less<>>& Verbs() {
  static const std::map<std::string_view, Verb, std::less<>> verbs = {
      {"set", Verb::Set},       {"boot", Verb::Boot},
      {"down", Verb::Down},     {"up", Verb::Up},
      {"hold", Verb::Hold},     {"tap", Verb::Tap},
      {"wait", Verb::Wait},     {"clock", Verb::Clock},
      {"spawn", Verb::Spawn},   {"shot", Verb::Shot},
      {"state", Verb::State},   {"objects", Verb::Objects},
      {"remote", Verb::Remote}, {"home", Verb::Home},
      {"level", Verb::Level},   {"popup", Verb::Popup},
      {"show", Verb::Show},     {"screen", Verb::Screen},
      {"press", Verb::Press},   {"slide", Verb::Slide},
      {"lift", Verb::Lift},     {"challenge", Verb::Challenge},
      {"fight", Verb::Fight},   {"await", Verb::Await},
      {"next", Verb::Next},     {"play", Verb::Play},
  };
  return verbs;
}

/// A mistake on the line being read.
struct LineError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Splits at runs of spaces and tabs. `rest` receives what follows the first `keep` words, as one word.
std::vector<std::string_view> Words(std::string_view line, std::size_t keep = SIZE_MAX) {
  // With `keep` 2, `set name "a  b"` gives `set`, `name` and `"a  b"`, inner blanks untouched;
  // without `keep` the quoted part would fall into two words.
  std::vector<std::string_view> words;
  // The carriage return counts as a blank, so lines ending in CR LF read the same as plain ones.
  constexpr std::string_view kBlanks = " \t\r";
  for (std::size_t at = line.find_first_not_of(kBlanks); at != line.npos; at = line.find_first_not_of(kBlanks, at)) {
    if (words.size() == keep) {
      words.push_back(line.substr(at, line.find_last_not_of(kBlanks) + 1 - at));
      break;
    }
    // The last word has no blank after it, and the search then gives npos; the minimum brings that
    // back to the line's end.
    const std::size_t end = std::min(line.find_first_of(kBlanks, at), line.size());
    words.push_back(line.substr(at, end - at));
    at = end;
  }
  return words;
}

double Number(std::string_view word, std::string_view what) {
  double value = 0;
  const auto [end, problem] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The whole word has to be used up, which refuses "1.5s", and the finite check refuses "inf" and
  // "nan", which from_chars itself accepts.
  if (problem != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
    throw LineError(std::string(what) + " must be a number, not \"" + std::string(word) + "\"");
  }
  return value;
}

double Seconds(std::string_view word) {
  const double seconds = Number(word, "the seconds");
  if (seconds < 0) throw LineError("the seconds cannot be negative");
  return seconds;
}

std::string Key(std::string_view word) {
  std::string key(word);
  // SDL wants a terminated string, which a view into the line is not, so the copy is what gets
  // looked up.
  if (SDL_GetKeyFromName(key.c_str()) == SDLK_UNKNOWN) throw LineError("unknown key \"" + key + "\"");
  return key;
}

/// A JSON number that is a whole number, or a JSON string.
Data StoreValue(std::string_view text) {
  const std::optional<Data> value = Data::Parse(text);
  if (value && value->IsText()) return *value;
  // Compares by value, not by spelling: 3.0 passes and is stored as the integer 3, while 3.5 is
  // refused.
  if (value && value->IsNumber() && std::trunc(value->Number()) == value->Number()) {
    return Data(static_cast<long>(value->Number()));
  }
  throw LineError("the value must be a whole JSON number or a JSON string, not " + std::string(text));
}

// `count` includes the command word itself. This has to run before a case indexes its arguments,
// since nothing else checks that they exist.
void Expect(const std::vector<std::string_view>& words, std::size_t count, std::string_view usage) {
  if (words.size() != count) throw LineError("usage: " + std::string(usage));
}

Command ParseLine(std::string_view line) {
  // The line must hold at least one word, or front() has nothing to return; ParseScript skips
  // blank lines before calling. This split keeps the tail whole for `set`, while `all` below
  // splits every word.
  const std::vector<std::string_view> words = Words(line, 2);
  const std::string_view word = words.front();
  const auto verb = Verbs().find(word);
  if (verb == Verbs().end()) {
    throw LineError("unknown command \"" + std::string(word) + "\"");
  }

  Command command;
  command.verb = verb->second;
  const std::vector<std::string_view> all = Words(line);
  switch (command.verb) {
    case Verb::Set:
      Expect(words, 3, "set KEY VALUE");
      command.name = words[1];
      command.value = StoreValue(words[2]);
      break;
    case Verb::Remote:
      Expect(words, 2, "remote FILE or remote none");
      // `none` leaves the name empty, which is how the command says there is no remote file.
      if (words[1] != kNoRemote) command.name = words[1];
      break;
    case Verb::Level: {
      Expect(all, 2, "level N or level NAME");
      int number = 0;
      const auto [end, problem] = std::from_chars(all[1].data(), all[1].data() + all[1].size(), number);
      // Only a word that is a number to its last character counts as a map level: "3" sets the
      // level, "3d" becomes a name, and "-1" is refused.
      if (problem == std::errc() && end == all[1].data() + all[1].size()) {
        if (number < 0) throw LineError("map levels count from 0, the tutorial");
        command.level = number;
      } else {
        command.name = all[1];
      }
      break;
    }
    case Verb::Next:
      Expect(all, 2, "next NAME");
      command.name = all[1];
      break;
    case Verb::Challenge: {
      Expect(all, 2, "challenge ID");
      int id = 0;
      const auto [end, problem] = std::from_chars(all[1].data(), all[1].data() + all[1].size(), id);
      if (problem != std::errc() || end != all[1].data() + all[1].size() || id < 0) {
        throw LineError("an arena is a whole number from 0");
      }
      command.level = id;
      break;
    }
    case Verb::Popup:
      Expect(all, 2, "popup NAME");
      // The enum is looked up only to catch a misspelt popup while parsing; the command still
      // carries the name.
      if (!EnumFromName<PopupType>(all[1])) throw LineError("unknown popup \"" + std::string(all[1]) + "\"");
      command.name = all[1];
      break;
    case Verb::Show:
      Expect(all, 2, "show PATH");
      command.name = all[1];
      break;
    case Verb::Boot:
    case Verb::Home:
    case Verb::Play:
    case Verb::State:
      Expect(all, 1, word);
      break;
    case Verb::Down:
    case Verb::Up:
      Expect(all, 2, std::string(word) + " KEY");
      command.name = Key(all[1]);
      break;
    case Verb::Hold:
      Expect(all, 3, "hold KEY SECONDS");
      command.name = Key(all[1]);
      command.seconds = Seconds(all[2]);
      break;
    case Verb::Tap:
    case Verb::Press:
    case Verb::Slide:
      // One argument is a widget path and two are a point. `tap 10 20` leaves the name empty, so
      // an empty name marks the point form.
      if (all.size() == 2) {
        command.name = all[1];
        break;
      }
      Expect(all, 3, std::string(word) + " PATH or " + std::string(word) + " X Y");
      command.point = {float(Number(all[1], "x")), float(Number(all[2], "y"))};
      break;
    case Verb::Lift:
      Expect(all, 1, word);
      break;
    case Verb::Wait:
      Expect(all, 2, "wait SECONDS");
      command.seconds = Seconds(all[1]);
      break;
    case Verb::Fight:
      Expect(all, 2, "fight SECONDS");
      command.seconds = Seconds(all[1]);
      break;
    case Verb::Await:
      Expect(all, 3, "await PATH SECONDS");
      command.name = all[1];
      command.seconds = Seconds(all[2]);
      break;
    case Verb::Clock:
      Expect(all, 2, "clock SECONDS");
      // Uses Number rather than Seconds, so a negative value is accepted here, unlike for `wait`.
      command.seconds = Number(all[1], "the seconds");
      break;
    case Verb::Spawn:
      Expect(all, 4, "spawn TEMPLATE X Y");
      command.name = all[1];
      command.point = {float(Number(all[2], "x")), float(Number(all[3], "y"))};
      break;
    case Verb::Shot:
      Expect(words, 2, "shot FILE");
      command.name = words[1];
      break;
    case Verb::Screen: {
      Expect(all, 3, "screen W H");
      const double width = Number(all[1], "the width");
      const double height = Number(all[2], "the height");
      for (double side : {width, height}) {
        // Checked as doubles before narrowing: 1280.0 passes, 1280.5 and 0 do not. Whole numbers
        // up to the limit fit a float exactly.
        if (side < 1 || side > kLargestSide || std::trunc(side) != side) {
          throw LineError("the window's sides are whole pixels from 1 to " + std::to_string(kLargestSide));
        }
      }
      command.point = {float(width), float(height)};
      break;
    }
    case Verb::Objects:
      if (all.size() > 2) throw LineError("usage: objects [COMPONENT]");
      if (all.size() == 2) command.name = all[1];
      break;
  }
  return command;
}

}  // namespace

bool Script::Draws() const {
  for (const Command& command : commands) {
    if (command.verb == Command::Verb::Shot) return true;
  }
  return false;
}

Vec2 Script::ScreenSize() const {
  Vec2 size = kDefaultScreen;
  for (const Command& command : commands) {
    // Each `screen` overwrites the one before, so the last one sets the size for the whole script,
    // wherever it stands.
    if (command.verb == Command::Verb::Screen) size = command.point;
  }
  return size;
}

std::optional<Script> ParseScript(std::string_view text, std::string source, std::string* error) {
  Script script{std::move(source), {}};
  int number = 0;
  // The bound includes the text's size, so text ending in a newline gives one more, empty line,
  // which is skipped as blank.
  for (std::size_t start = 0; start <= text.size(); ++start) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line = text.substr(start, end - start);
    ++number;
    // Moves to the newline before any `continue`, and the loop's increment then steps past it. Set
    // later, a skipped line would be read again from its second character.
    start = end;
    const std::size_t first = line.find_first_not_of(" \t\r");
    if (first == line.npos || line[first] == '#') continue;
    try {
      script.commands.push_back(ParseLine(line));
      script.commands.back().line = number;
    } catch (const LineError& problem) {
      // `source` has been moved from by now, so the message takes the name from the script.
      if (error) *error = script.source + ":" + std::to_string(number) + ": " + problem.what();
      return std::nullopt;
    }
  }
  return script;
}
