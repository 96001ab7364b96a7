#include "audio.h"

#include <cmath>
#include <sstream>
#include <vector>

#include <fmt/core.h>

#include "files.h"

namespace {

constexpr int kSampleRate = 44100;
constexpr double kTailSeconds = 3;  // fluidsynth plays on this long after the last note ends
// Loudness targets, as RMS in dB below full scale, and the ceiling that no peak passes.
constexpr double kMusicRms = -18;
constexpr double kSoundRms = -16;
constexpr double kCeiling = -1;
constexpr std::string_view kVorbisQuality = "5";
constexpr std::string_view kSoundfontFolder = "/usr/share/sounds/sf3";
constexpr std::string_view kSoundfontName = "MuseScore_General_Lite.sf3";

struct Level {
  double rms = 0;
  double peak = 0;
  double seconds = 0;
};

/// The first number after `label` in sox's statistics, from the first (overall) column.
std::optional<double> StatOf(const std::string& text, std::string_view label) {
  const std::size_t at = text.find(label);
  if (at == std::string::npos) return std::nullopt;
  std::istringstream in(text.substr(at + label.size()));
  double value = 0;
  if (!(in >> value)) return std::nullopt;
  return value;
}

/// Runs sox; a warning of clipped samples counts as a failure.
bool Sox(const std::vector<std::string>& arguments, const std::string& file, Problems& problems,
         std::string* errors = nullptr) {
  std::vector<std::string> command = {"sox"};
  command.insert(command.end(), arguments.begin(), arguments.end());
  std::string text;
  const int status = RunProgram(command, &text);
  if (errors) *errors = text;
  if (status != 0) {
    problems.Add(file, "sox failed: " + text.substr(0, text.find('\n')));
    return false;
  }
  if (text.find("clipped") != std::string::npos) {
    problems.Add(file, "clips: " + text.substr(0, text.find('\n')));
    return false;
  }
  return true;
}

std::optional<Level> Measure(const fs::path& wav, const std::string& file, Problems& problems) {
  std::string stats;
  if (!Sox({wav.string(), "-n", "stats"}, file, problems, &stats)) return std::nullopt;
  const auto rms = StatOf(stats, "RMS lev dB");
  const auto peak = StatOf(stats, "Pk lev dB");
  const auto seconds = StatOf(stats, "Length s");
  if (!rms || !peak || !seconds || !std::isfinite(*rms)) {
    problems.Add(file, "is silent");
    return std::nullopt;
  }
  return Level{*rms, *peak, *seconds};
}

/// Brings the sound to `target` RMS unless that would push a peak past the ceiling, then encodes it.
std::optional<std::string> LevelAndEncode(const fs::path& wav, double target, const ScratchFolder& scratch,
                                          const std::string& file, Problems& problems) {
  const auto level = Measure(wav, file, problems);
  if (!level) return std::nullopt;
  const double gain = std::min(target - level->rms, kCeiling - level->peak);
  const fs::path levelled = scratch / "levelled.wav";
  if (!Sox({wav.string(), levelled.string(), "gain", fmt::format("{:.2f}", gain)}, file, problems)) {
    return std::nullopt;
  }
  const fs::path ogg = scratch / "out.ogg";
  std::string errors;
  if (RunProgram({"oggenc", "-Q", "-q", std::string(kVorbisQuality), "-o", ogg.string(), levelled.string()},
                 &errors) != 0) {
    problems.Add(file, "oggenc failed: " + errors.substr(0, errors.find('\n')));
    return std::nullopt;
  }
  return ReadFile(ogg);
}

}  // namespace

std::string FindSoundfont() {
  const fs::path known = fs::path(kSoundfontFolder) / kSoundfontName;
  if (fs::exists(known)) return known.string();
  std::error_code error;
  for (const auto& item : fs::recursive_directory_iterator("/usr/share/sounds", error)) {
    const std::string extension = item.path().extension().string();
    if (extension == ".sf2" || extension == ".sf3") return item.path().string();
  }
  return {};
}

std::optional<std::string> ConvertScore(const std::string& file, std::string_view abc, Problems& problems) {
  const std::string soundfont = FindSoundfont();
  if (soundfont.empty()) {
    problems.Add(file, "the General MIDI soundfont is not installed (musescore-general-soundfont-small)");
    return std::nullopt;
  }
  ScratchFolder scratch;
  const fs::path score = scratch / "score.abc";
  const fs::path midi = scratch / "score.mid";
  const fs::path played = scratch / "played.wav";
  const fs::path trimmed = scratch / "trimmed.wav";
  WriteFile(score, abc);
  std::string output;
  if (RunProgram({"abc2midi", score.string(), "-o", midi.string()}, nullptr, &output) != 0 || !fs::exists(midi) ||
      output.find("Error") != std::string::npos) {
    const std::size_t at = output.find("Error");
    problems.Add(file, "abc2midi refuses it: " +
                           (at == std::string::npos ? output : output.substr(at, output.find('\n', at) - at)));
    return std::nullopt;
  }
  std::string errors;
  if (RunProgram({"fluidsynth", "-n", "-i", "-q", "-r", std::to_string(kSampleRate), "-F", played.string(), soundfont,
                  midi.string()},
                 &errors) != 0 ||
      !fs::exists(played)) {
    problems.Add(file, "fluidsynth failed: " + errors.substr(0, errors.find('\n')));
    return std::nullopt;
  }
  const auto level = Measure(played, file, problems);
  if (!level) return std::nullopt;
  if (level->seconds <= kTailSeconds) {
    problems.Add(file, "is shorter than fluidsynth's tail");
    return std::nullopt;
  }
  if (!Sox({played.string(), trimmed.string(), "trim", "0", fmt::format("{:.3f}", level->seconds - kTailSeconds)},
           file, problems)) {
    return std::nullopt;
  }
  return LevelAndEncode(trimmed, kMusicRms, scratch, file, problems);
}

std::optional<std::string> ConvertRecipe(const std::string& file, std::string_view recipe, Problems& problems) {
  ScratchFolder scratch;
  std::vector<std::string> layers;
  std::istringstream lines{std::string(recipe)};
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    line = line.substr(0, line.find('#'));
    std::istringstream words(line);
    std::vector<std::string> arguments;
    for (std::string word; words >> word;) arguments.push_back(word);
    if (arguments.empty()) continue;
    const std::string where = fmt::format("line {}", number);
    if (arguments.front() != "synth") {
      problems.Add(file, where, "a layer starts with \"synth\"");
      return std::nullopt;
    }
    for (const std::string& argument : arguments) {
      if (argument.find('/') != std::string::npos) {
        problems.Add(file, where, "a recipe names no files: " + argument);
        return std::nullopt;
      }
    }
    const fs::path layer = scratch / fmt::format("layer-{}.wav", layers.size());
    std::vector<std::string> command = {"-n", "-r", std::to_string(kSampleRate), "-c", "1", "-b", "16",
                                        layer.string()};
    command.insert(command.end(), arguments.begin(), arguments.end());
    Problems failure;
    if (!Sox(command, file, failure)) {
      problems.Add(file, where, failure.Lines().front().substr(file.size() + 2));
      return std::nullopt;
    }
    layers.push_back(layer.string());
  }
  if (layers.empty()) {
    problems.Add(file, "has no layers");
    return std::nullopt;
  }
  const fs::path mixed = scratch / "mixed.wav";
  std::vector<std::string> mix;
  if (layers.size() > 1) mix.push_back("-m");
  mix.insert(mix.end(), layers.begin(), layers.end());
  mix.push_back(mixed.string());
  if (!Sox(mix, file, problems)) return std::nullopt;
  return LevelAndEncode(mixed, kSoundRms, scratch, file, problems);
}
