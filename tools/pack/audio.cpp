/*
 * Turns ABC scores and sox recipes into OGG Vorbis by running command-line programs that hand WAV
 * files on through a scratch folder. A score is played by way of MIDI, cut at the length its tempo
 * changes add up to, and has its fading tail mixed over its start. A recipe is rendered one layer
 * at a time and then mixed. Both paths end in LevelAndEncode, which measures the mix, sets its
 * loudness and encodes it. A program that fails adds to `problems` and ends the conversion with an
 * empty optional.
 */
#include "audio.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <vector>

#include "files.h"

namespace {

constexpr int kSampleRate = 44100;
constexpr double kMicrosecondsPerSecond = 1e6;
// Equals 120 crotchets a minute, the tempo MIDI assumes before the first tempo event.
constexpr double kDefaultTempo = 500'000;  // microseconds a crotchet, until a score says otherwise
// Loudness targets, as RMS in dB below full scale, and the ceiling that no peak passes.
constexpr double kMusicRms = -18;
constexpr double kSoundRms = -16;
constexpr double kCeiling = -1;
constexpr double kSilence = -60;  // fluidsynth's dither alone measures about -90
constexpr std::string_view kVorbisQuality = "5";
constexpr std::string_view kSoundfontFolder = "/usr/share/sounds/sf3";
constexpr std::string_view kSoundfontName = "MuseScore_General_Lite.sf3";

// `rms` and `peak` are in dB relative to full scale, so they are normally negative and a louder
// sound is nearer 0.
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

/// Runs sox; a warning of clipped samples counts as a failure. Noise and dither are seeded (`-R`), so a recipe
/// gives the same sound on every machine and a clip shows on the first pack, not on some later one.
bool Sox(const std::vector<std::string>& arguments, const std::string& file, Problems& problems,
         std::string* errors = nullptr) {
  std::vector<std::string> command = {"sox", "-R"};
  command.insert(command.end(), arguments.begin(), arguments.end());
  std::string text;
  const int status = RunProgram(command, &text);
  // Handed over before the checks below, because sox prints its statistics to the error stream
  // even when it succeeds, and Measure reads them from here.
  if (errors) *errors = text;
  if (status != 0) {
    problems.Add(file, "sox failed: " + text.substr(0, text.find('\n')));
    return false;
  }
  // sox only warns about clipping and still exits with 0, so the status alone would let a clipped
  // sound through.
  if (text.find("clipped") != std::string::npos) {
    problems.Add(file, "clips: " + text.substr(0, text.find('\n')));
    return false;
  }
  return true;
}

std::optional<Level> Measure(const std::filesystem::path& wav, const std::string& file, Problems& problems) {
  std::string stats;
  // `-n` as the output discards the audio: the file is run through `stats` and nothing is written.
  if (!Sox({wav.string(), "-n", "stats"}, file, problems, &stats)) return std::nullopt;
  const auto rms = StatOf(stats, "RMS lev dB");
  const auto peak = StatOf(stats, "Pk lev dB");
  const auto seconds = StatOf(stats, "Length s");
  // Digital silence has an RMS of minus infinity, which can be given no finite gain. A figure that
  // could not be read is reported as silence too.
  if (!rms || !peak || !seconds || !std::isfinite(*rms) || *rms < kSilence) {
    problems.Add(file, "is silent");
    return std::nullopt;
  }
  return Level{*rms, *peak, *seconds};
}

/// Brings the sound to `target` RMS unless that would push a peak past the ceiling, then encodes it.
std::optional<std::string> LevelAndEncode(const std::filesystem::path& wav, double target, const ScratchFolder& scratch,
                                          const std::string& file, Problems& problems) {
  const auto level = Measure(wav, file, problems);
  if (!level) return std::nullopt;
  // The smaller gain wins. With a target of -16, an RMS of -24 and a peak of -6, the target asks
  // for +8 dB but the ceiling allows +5, so the sound ends at -19 RMS with its peak at -1.
  const double gain = std::min(target - level->rms, kCeiling - level->peak);
  const std::filesystem::path levelled = scratch / "levelled.wav";
  if (!Sox({wav.string(), levelled.string(), "gain", fmt::format("{:.2f}", gain)}, file, problems)) {
    return std::nullopt;
  }
  const std::filesystem::path ogg = scratch / "out.ogg";
  std::string errors;
  if (RunProgram({"oggenc", "-Q", "-q", std::string(kVorbisQuality), "-o", ogg.string(), levelled.string()}, &errors) !=
      0) {
    problems.Add(file, "oggenc failed: " + errors.substr(0, errors.find('\n')));
    return std::nullopt;
  }
  return ReadFile(ogg);
}

/// A MIDI file reader, just far enough to know where the music ends.
class MidiReader {
 public:
  explicit MidiReader(std::string_view bytes) : m_bytes(bytes) {}

  bool AtEnd() const { return m_at >= m_bytes.size(); }
  bool Has(std::size_t count) const { return m_at + count <= m_bytes.size(); }
  // Past the end this gives 0 and sets the failure flag instead of stopping, so callers can read a
  // whole event and check Failed() once afterwards.
  std::uint32_t Byte() { return Has(1) ? static_cast<unsigned char>(m_bytes[m_at++]) : (m_failed = true, 0); }
  // Big-endian, as MIDI stores numbers: the bytes 0x01 0xe0 give 1 * 256 + 224 = 480.
  std::uint32_t Number(int bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) value = value << 8 | Byte();
    return value;
  }
  /// A variable-length quantity: seven bits a byte, the top bit saying that more follow.
  std::uint32_t Variable() {
    std::uint32_t value = 0;
    // MIDI allows four bytes at most, so a fourth that still announces more is a failure. For
    // example 0x83 0x60 gives 3 * 128 + 96 = 480.
    for (int i = 0; i < 4; ++i) {
      const std::uint32_t byte = Byte();
      value = value << 7 | (byte & 0x7f);
      if ((byte & 0x80) == 0) return value;
    }
    m_failed = true;
    return value;
  }
  std::string_view Take(std::size_t count) {
    if (!Has(count)) {
      m_failed = true;
      // Jumping to the end makes AtEnd() true, so a loop over the events stops after a length that
      // overruns the data.
      m_at = m_bytes.size();
      return {};
    }
    const std::string_view part = m_bytes.substr(m_at, count);
    m_at += count;
    return part;
  }
  bool Failed() const { return m_failed; }

 private:
  std::string_view m_bytes;
  std::size_t m_at = 0;
  bool m_failed = false;
};

/// Where the last track of a MIDI file ends, in seconds, by its tempo changes.
std::optional<double> MidiSeconds(std::string_view midi) {
  constexpr std::uint32_t kMeta = 0xff;
  constexpr std::uint32_t kTempo = 0x51;
  constexpr std::uint32_t kSysex = 0xf0;
  constexpr std::uint32_t kSysexEscape = 0xf7;
  constexpr std::uint32_t kProgram = 0xc0;
  constexpr std::uint32_t kPressure = 0xd0;
  constexpr std::uint32_t kSmpteBit = 0x8000;
  MidiReader file(midi);
  if (file.Take(4) != "MThd" || file.Number(4) != 6) return std::nullopt;
  file.Number(2);
  const std::uint32_t tracks = file.Number(2);
  const std::uint32_t division = file.Number(2);
  // With the top bit set the division counts ticks within SMPTE frames, not ticks a crotchet, and
  // the sums below would not hold. Zero would be divided by.
  if (division == 0 || (division & kSmpteBit) != 0) return std::nullopt;

  std::vector<std::pair<std::uint64_t, double>> tempos;  // tick, microseconds a crotchet
  std::uint64_t end = 0;
  for (std::uint32_t track = 0; track < tracks && !file.AtEnd(); ++track) {
    if (file.Take(4) != "MTrk") return std::nullopt;
    // The track gets a reader of its own, so a malformed event cannot read on into the next chunk.
    MidiReader events(file.Take(file.Number(4)));
    std::uint64_t tick = 0;
    std::uint32_t status = 0;
    while (!events.AtEnd() && !events.Failed()) {
      tick += events.Variable();
      std::uint32_t first = events.Byte();
      // A byte below 0x80 is running status: it is already the first data byte of an event that
      // repeats the last status. After a new channel status, the first data byte is read here
      // instead, so both cases go on from the same place.
      if (first & 0x80) {
        status = first;
        if (status < kSysex) first = events.Byte();
      }
      if (status == kMeta) {
        const std::uint32_t type = events.Byte();
        const std::string_view data = events.Take(events.Variable());
        if (type == kTempo && data.size() == 3) {
          MidiReader tempo(data);
          tempos.emplace_back(tick, tempo.Number(3));
        }
        // Meta and sysex events end running status, so the next event has to bring its own.
        status = 0;
      } else if (status == kSysex || status == kSysexEscape) {
        events.Take(events.Variable());
        status = 0;
      } else if ((status & 0xf0) != kProgram && (status & 0xf0) != kPressure) {
        events.Byte();
      }
    }
    if (events.Failed()) return std::nullopt;
    // `tick` includes the delay before the end-of-track event, so a rest that closes the score
    // counts towards the loop.
    end = std::max(end, tick);
  }
  // Tempo changes were gathered track by track, and the sum below needs them in order of time.
  std::ranges::sort(tempos);
  double seconds = 0;
  std::uint64_t from = 0;
  double tempo = kDefaultTempo;
  for (const auto& [tick, microseconds] : tempos) {
    // A change at or after the end affects nothing, and taking it would let `from` pass `end`,
    // wrapping the unsigned subtraction after the loop.
    if (tick >= end) break;
    seconds += static_cast<double>(tick - from) / division * tempo / kMicrosecondsPerSecond;
    from = tick;
    tempo = microseconds;
  }
  // At 480 ticks a crotchet, a track of 960 ticks whose tempo goes from 500,000 to 1,000,000 at
  // tick 480 lasts 0.5 + 1 = 1.5 seconds.
  return seconds + static_cast<double>(end - from) / division * tempo / kMicrosecondsPerSecond;
}

}  // namespace

std::string FindSoundfont() {
  const std::filesystem::path known = std::filesystem::path(kSoundfontFolder) / kSoundfontName;
  if (std::filesystem::exists(known)) return known.string();
  std::error_code error;
  // With the error code, a missing folder gives an empty range instead of an exception, and the
  // search ends with an empty text.
  for (const auto& item : std::filesystem::recursive_directory_iterator("/usr/share/sounds", error)) {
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
  const std::filesystem::path score = scratch / "score.abc";
  const std::filesystem::path midi = scratch / "score.mid";
  const std::filesystem::path played = scratch / "played.wav";
  const std::filesystem::path trimmed = scratch / "trimmed.wav";
  WriteFile(score, abc);
  std::string output;
  // The printed text is searched as well as the status, so an error that abc2midi only prints
  // still refuses the score.
  if (RunProgram({"abc2midi", score.string(), "-o", midi.string()}, nullptr, &output) != 0 ||
      !std::filesystem::exists(midi) || output.find("Error") != std::string::npos) {
    const std::size_t at = output.find("Error");
    problems.Add(file, "abc2midi refuses it: " +
                           (at == std::string::npos ? output : output.substr(at, output.find('\n', at) - at)));
    return std::nullopt;
  }
  std::string errors;
  // `-n` and `-i` do without a MIDI input and the interactive shell, so fluidsynth exits once it
  // has rendered the file.
  if (RunProgram({"fluidsynth", "-n", "-i", "-q", "-r", std::to_string(kSampleRate), "-F", played.string(), soundfont,
                  midi.string()},
                 &errors) != 0 ||
      !std::filesystem::exists(played)) {
    problems.Add(file, "fluidsynth failed: " + errors.substr(0, errors.find('\n')));
    return std::nullopt;
  }
  // fluidsynth plays on while the last notes die away. The music loops where the score ends, so that tail is cut
  // off and laid over the start, where it sounds as the loop comes round.
  const auto length = MidiSeconds(ReadFile(midi).value_or(""));
  const auto level = Measure(played, file, problems);
  if (!level) return std::nullopt;
  // The cut must fall inside what was played. An unreadable MIDI file also ends here, since it has
  // no length.
  if (!length || *length <= 0 || *length > level->seconds) {
    problems.Add(file, "abc2midi wrote a MIDI file that cannot be timed");
    return std::nullopt;
  }
  // One text serves all the trims, so body and tail meet at the same sample.
  const std::string loop = fmt::format("{:.6f}", *length);
  const std::filesystem::path body = scratch / "body.wav";
  const std::filesystem::path tail = scratch / "tail.wav";
  if (!Sox({played.string(), body.string(), "trim", "0", loop}, file, problems) ||
      !Sox({played.string(), tail.string(), "trim", loop}, file, problems)) {
    return std::nullopt;
  }
  // A remainder of a sample or less leaves no tail worth mixing, so the body is then used as it
  // is.
  const bool hasTail = level->seconds - *length > 1.0 / kSampleRate;
  // `-v 1` keeps both inputs at full volume, where sox would otherwise halve each. The mix lasts
  // as long as its longer input, so it is trimmed again: a 12 second rendering of a 10 second
  // score lays 2 seconds over the start and stays 10 long.
  if (hasTail ? !Sox({"-m", "-v", "1", body.string(), "-v", "1", tail.string(), trimmed.string(), "trim", "0", loop},
                     file, problems)
              : !Sox({body.string(), trimmed.string()}, file, problems)) {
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
    // Drops a comment; without a `#` the whole line stays. Blank lines are skipped but still
    // counted, so reported numbers match the recipe.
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
      // Any slash refuses the recipe, even one that is not part of a path, such as in a fraction.
      if (argument.find('/') != std::string::npos) {
        problems.Add(file, where, "a recipe names no files: " + argument);
        return std::nullopt;
      }
    }
    const std::filesystem::path layer = scratch / fmt::format("layer-{}.wav", layers.size());
    // Options before the output name set its format, and words after it are effects, so the
    // recipe's words go last. The layers share one rate because sox cannot mix differing ones.
    std::vector<std::string> command = {"-n", "-r", std::to_string(kSampleRate), "-c", "1", "-b", "16", layer.string()};
    command.insert(command.end(), arguments.begin(), arguments.end());
    Problems failure;
    if (!Sox(command, file, failure)) {
      // Sox adds a problem before each `return false`, so there is a first line. Its leading file
      // name and separator are cut off, as `problems` is given the file again along with the line
      // number.
      problems.Add(file, where, failure.Lines().front().substr(file.size() + 2));
      return std::nullopt;
    }
    layers.push_back(layer.string());
  }
  if (layers.empty()) {
    problems.Add(file, "has no layers");
    return std::nullopt;
  }
  const std::filesystem::path mixed = scratch / "mixed.wav";
  std::vector<std::string> mix;
  // sox refuses to mix fewer than two inputs. Without `-v` it scales each of n layers by 1/n, and
  // LevelAndEncode then makes up the loudness.
  if (layers.size() > 1) mix.push_back("-m");
  mix.insert(mix.end(), layers.begin(), layers.end());
  mix.push_back(mixed.string());
  if (!Sox(mix, file, problems)) return std::nullopt;
  return LevelAndEncode(mixed, kSoundRms, scratch, file, problems);
}
