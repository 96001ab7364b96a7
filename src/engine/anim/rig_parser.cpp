/*
 * Parses the rig text in one pass, line by line, into a RigData. Parse strips comments and splits
 * each line into words, and Line sends them to the reader for the entry or for the block that is
 * open. A clip is collected in m_clip and joins the rig in FinishClip, when the next entry or the
 * end of the text closes it. Names are looked up among what has been read so far, so bones and
 * slots come before the lines that use them. A problem does not stop the pass: problems are
 * gathered, and no rig is returned if there was one.
 */
#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/anim/rig.h"

// The text format, line by line: a line starting with "bone", "slot", "box", "skin" or "clip" starts an entry; the
// lines after a skin or a clip belong to it until the next entry. Words are separated by spaces, settings are
// "key=value", and "#" starts a comment. docs/rigs.md has an example.

namespace {

constexpr std::string_view kSpaces = " \t\r";
// Stands for no attachment, in a slot's setting and in an attachment key.
constexpr std::string_view kNone = "-";
constexpr std::string_view kDefaultSkin = "default";

// The words are views into the line, so the text being parsed has to outlive them. Runs of spaces
// count as one gap: "bone  hip at=0,4" gives "bone", "hip" and "at=0,4".
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  while (true) {
    const std::size_t start = line.find_first_not_of(kSpaces);
    if (start == std::string_view::npos) break;
    const std::size_t end = line.find_first_of(kSpaces, start);
    words.push_back(line.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) break;
    line.remove_prefix(end);
  }
  return words;
}

// The whole word has to be a number: "12px" is refused although from_chars reads the 12, and so
// are an empty word and a leading plus sign.
std::optional<float> Number(std::string_view text) {
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// As strict as Number; "2.5" is refused because reading stops at the point.
std::optional<int> Integer(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// A single number fills both coordinates, so "scale=2" means 2,2. With a comma both sides are
// needed: "1," fails on its empty second half.
std::optional<Vec2> Pair(std::string_view text) {
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) {
    const std::optional<float> both = Number(text);
    return both ? std::optional<Vec2>(Vec2{*both, *both}) : std::nullopt;
  }
  const std::optional<float> x = Number(text.substr(0, comma));
  const std::optional<float> y = Number(text.substr(comma + 1));
  return x && y ? std::optional<Vec2>(Vec2{*x, *y}) : std::nullopt;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

/// "#rrggbb" or "#rrggbbaa".
std::optional<Color> Hex(std::string_view text) {
  // Both sizes count the leading "#".
  constexpr std::size_t kRgb = 7;
  constexpr std::size_t kRgba = 9;
  if (text.empty() || text[0] != '#' || (text.size() != kRgb && text.size() != kRgba)) return std::nullopt;
  // Alpha starts at 255 and stays so for the short form.
  int bytes[4] = {0, 0, 0, 255};
  // Runs three times for 7 characters and four times for 9. In "#ff8000" the second pass reads "8"
  // and "0", which is 8 * 16 + 0 = 128.
  for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
    const int high = HexDigit(text[1 + i * 2]);
    const int low = HexDigit(text[2 + i * 2]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes[i] = high * 16 + low;
  }
  return Color::Bytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

// Holds the state of one pass: the rig so far, the open block and the clip being collected. A
// Parser is good for one text, since Parse moves the rig out and the line count and failure flag
// are not reset.
class Parser {
 public:
  Parser(std::string_view file, std::vector<std::string>& problems) : m_file(file), m_problems(problems) {}

  std::shared_ptr<const RigData> Parse(std::string_view text) {
    std::size_t start = 0;
    // A last line without a newline ends at text.size(), and the start after it is past the end,
    // which stops the loop. Text that ends in a newline gets one more pass with an empty line,
    // which has no words.
    while (start <= text.size()) {
      const std::size_t end = std::min(text.find('\n', start), text.size());
      // Counted before the line is read, so that problems number lines from 1.
      ++m_line;
      std::string_view line = text.substr(start, end - start);
      // A "#" starts a comment only at the start of the line or after a space, so the one in
      // "color=#ff0000" stays part of the value.
      line = line.substr(0, line.find('#') == 0 ? 0 : line.find(" #"));
      if (const std::vector<std::string_view> words = Words(line); !words.empty()) Line(words);
      start = end + 1;
    }
    // No entry follows the last clip to close it. This comes before the check of m_failed because
    // closing a clip can fail too.
    FinishClip();
    if (m_failed) return nullptr;
    return std::make_shared<const RigData>(std::move(m_rig));
  }

 private:
  enum class Block { None, Skin, Clip };

  // Records the problem under the current line and lets the caller go on, so one pass can report
  // many.
  void Fail(std::string_view reason) {
    m_failed = true;
    m_problems.push_back(fmt::format("{}:{}: {}", m_file, m_line, reason));
  }

  /// The settings after the leading words, as key and value; complains about any not in `allowed`.
  std::vector<std::pair<std::string_view, std::string_view>> Settings(const std::vector<std::string_view>& words,
                                                                      std::size_t from,
                                                                      std::initializer_list<std::string_view> allowed) {
    std::vector<std::pair<std::string_view, std::string_view>> settings;
    for (std::size_t i = from; i < words.size(); ++i) {
      // Splits at the first "=", so "string=a=b" keeps "a=b" as its value. A repeated key is kept
      // twice, and callers apply them in order, so the last one wins.
      const std::size_t equals = words[i].find('=');
      const std::string_view key = words[i].substr(0, equals);
      if (equals == std::string_view::npos || std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
        Fail(fmt::format("unknown setting \"{}\"", words[i]));
        continue;
      }
      settings.emplace_back(key, words[i].substr(equals + 1));
    }
    return settings;
  }

  // A value that could not be read leaves into as it was. Reading goes on with that, as the
  // failure already keeps the rig from being returned.
  template <class T>
  void Read(std::optional<T> value, std::string_view key, std::string_view text, T& into) {
    if (value) {
      into = *value;
    } else {
      Fail(fmt::format("{} \"{}\" is not {}", key, text, std::is_same_v<T, Vec2> ? "x,y" : "a number"));
    }
  }

  // Sees only the bones read so far. ReadBone adds its bone after its settings, so a parent's
  // index is lower than the child's and a bone cannot be its own parent.
  int Bone(std::string_view name) {
    const int bone = m_rig.FindBone(name);
    if (bone < 0) Fail(fmt::format("no bone \"{}\" above this line", name));
    return bone;
  }

  int Slot(std::string_view name) {
    const int slot = m_rig.FindSlot(name);
    if (slot < 0) Fail(fmt::format("no slot \"{}\" above this line", name));
    return slot;
  }

  // True if the name is still free, so callers can return early on false.
  bool Unique(bool taken, std::string_view kind, std::string_view name) {
    if (taken) Fail(fmt::format("a second {} \"{}\"", kind, name));
    return !taken;
  }

  void Line(const std::vector<std::string_view>& words) {
    const std::string_view head = words[0];
    if (head == "bone" || head == "slot" || head == "box" || head == "skin" || head == "clip") {
      // A new entry closes the clip before it, whatever the entry's kind and even if its own line
      // turns out wrong.
      FinishClip();
      // Only a skin or a clip opens a block again, so that lines after a bone, slot or box are not
      // added to an earlier one.
      m_block = Block::None;
      if (words.size() < 2) return Fail(fmt::format("a {} needs a name", head));
      if (head == "bone") return ReadBone(words);
      if (head == "slot") return ReadSlot(words);
      if (head == "box") return ReadBox(words);
      if (head == "skin") return ReadSkin(words);
      return ReadClip(words);
    }
    if (m_block == Block::Skin) return ReadAttachment(words);
    if (m_block == Block::Clip) return ReadClipLine(words);
    Fail(fmt::format("\"{}\" is not bone, slot, box, skin or clip", head));
  }

  void ReadBone(const std::vector<std::string_view>& words) {
    if (!Unique(m_rig.FindBone(words[1]) >= 0, "bone", words[1])) return;
    RigBone bone{.name = std::string(words[1])};
    for (const auto& [key, value] : Settings(words, 2, {"parent", "at", "rotate", "scale", "length"})) {
      if (key == "parent") bone.parent = Bone(value);
      if (key == "at") Read(Pair(value), key, value, bone.position);
      if (key == "rotate") Read(Number(value), key, value, bone.rotation);
      if (key == "scale") Read(Pair(value), key, value, bone.scale);
      if (key == "length") Read(Number(value), key, value, bone.length);
    }
    m_rig.bones.push_back(std::move(bone));
  }

  void ReadSlot(const std::vector<std::string_view>& words) {
    if (!Unique(m_rig.FindSlot(words[1]) >= 0, "slot", words[1])) return;
    // -1 replaces the default of 0, so that a missing "bone=" can be told from bone 0.
    RigSlot slot{.name = std::string(words[1]), .bone = -1};
    for (const auto& [key, value] : Settings(words, 2, {"bone", "attachment", "color"})) {
      if (key == "bone") slot.bone = Bone(value);
      // The name is not looked up here, as the skins that hold it may come later in the text.
      if (key == "attachment") slot.attachment = value == kNone ? "" : std::string(value);
      if (key == "color") Read(Hex(value), key, value, slot.color);
    }
    if (slot.bone < 0) return Fail(fmt::format("slot \"{}\" needs bone=", slot.name));
    m_rig.slots.push_back(std::move(slot));
  }

  void ReadBox(const std::vector<std::string_view>& words) {
    if (!Unique(m_rig.FindBox(words[1]) != nullptr, "box", words[1])) return;
    RigBox box{.name = std::string(words[1]), .bone = -1};
    for (std::size_t i = 2; i < words.size(); ++i) {
      if (words[i].starts_with("bone=")) {
        box.bone = Bone(words[i].substr(std::string_view("bone=").size()));
      } else if (const std::optional<Vec2> point =
                     words[i].find(',') != std::string_view::npos ? Pair(words[i]) : std::nullopt) {
        box.points.push_back(*point);
      } else {
        Fail(fmt::format("\"{}\" is neither bone= nor a point x,y", words[i]));
      }
    }
    constexpr std::size_t kFewestCorners = 3;
    if (box.bone < 0) Fail(fmt::format("box \"{}\" needs bone=", box.name));
    if (box.points.size() < kFewestCorners) Fail(fmt::format("box \"{}\" needs at least three points", box.name));
    m_rig.boxes.push_back(std::move(box));
  }

  void ReadSkin(const std::vector<std::string_view>& words) {
    // Opened before the name is checked, so the lines under a refused skin are read as attachments
    // and not each reported as an unknown entry.
    m_block = Block::Skin;
    if (!Unique(m_rig.FindSkin(words[1]) != nullptr, "skin", words[1])) return;
    if (words.size() > 2) Fail("a skin's attachments go on the lines after it");
    m_rig.skins.push_back({.name = std::string(words[1])});
  }

  void ReadAttachment(const std::vector<std::string_view>& words) {
    if (words.size() < 2) return Fail("an attachment needs a slot and a name");
    if (Slot(words[0]) < 0) return;
    RigAttachment attachment{.slot = std::string(words[0]), .name = std::string(words[1])};
    // Stands unless a "sprite=" setting replaces it below.
    attachment.sprite = attachment.name;
    for (const auto& [key, value] : Settings(words, 2, {"sprite", "at", "rotate", "scale"})) {
      if (key == "sprite") attachment.sprite = value;
      if (key == "at") Read(Pair(value), key, value, attachment.position);
      if (key == "rotate") Read(Number(value), key, value, attachment.rotation);
      if (key == "scale") Read(Pair(value), key, value, attachment.scale);
    }
    if (m_rig.skins.empty()) return;
    auto& list = m_rig.skins.back().attachments;
    // Slot and name together have to be unique within a skin; the same name may appear on another
    // slot.
    const bool taken = std::any_of(list.begin(), list.end(), [&](const RigAttachment& other) {
      return other.slot == attachment.slot && other.name == attachment.name;
    });
    if (Unique(taken, "attachment", attachment.slot + " " + attachment.name)) list.push_back(std::move(attachment));
  }

  void ReadClip(const std::vector<std::string_view>& words) {
    m_block = Block::Clip;
    m_clip.reset();
    if (!Unique(m_rig.FindClip(words[1]) != nullptr, "clip", words[1])) return;
    m_clip.emplace();
    m_clip->name = words[1];
    // Kept because a length that is too short shows only when the clip is closed, and m_line has
    // moved on by then.
    m_clipLine = m_line;
    m_clipLength.reset();
    for (const auto& [key, value] : Settings(words, 2, {"length"})) {
      float length = 0;
      Read(Number(value), key, value, length);
      if (length < 0) Fail("a clip's length cannot be negative");
      // Stays unset if no length was written, and FinishClip then derives one.
      m_clipLength = length;
    }
  }

  void FinishClip() {
    if (!m_clip) return;
    float last = 0;
    // Needs at least one key per timeline, with the latest last. ReadClipLine drops timelines
    // without keys and reports keys out of order.
    for (const RigTimeline& timeline : m_clip->timelines) last = std::max(last, timeline.keys.back().time);
    for (const RigEvent& event : m_clip->events) last = std::max(last, event.time);
    // Without a written length the clip ends at its last key or event: keys up to 0.8 and an event
    // at 1.2 give 1.2. A written length of 1 would be reported for the same clip, while a longer
    // one is kept.
    if (m_clipLength && last > *m_clipLength) {
      // Added directly, since Fail would name the line where the clip was closed and not its
      // header.
      m_problems.push_back(
          fmt::format("{}:{}: clip \"{}\" has keys or events after its length", m_file, m_clipLine, m_clip->name));
      m_failed = true;
    }
    m_clip->length = m_clipLength.value_or(last);
    // Events may be written in any order. The stable sort keeps those at the same time in the
    // order they were written.
    std::stable_sort(m_clip->events.begin(), m_clip->events.end(),
                     [](const RigEvent& a, const RigEvent& b) { return a.time < b.time; });
    m_rig.clips.push_back(std::move(*m_clip));
    // A moved-from optional still counts as filled, so without this the next entry would add the
    // clip again.
    m_clip.reset();
  }

  void ReadClipLine(const std::vector<std::string_view>& words) {
    if (!m_clip) return;  // its header already failed
    const std::string_view head = words[0];
    if (head == "event") return ReadEvent(words);
    static constexpr std::pair<std::string_view, RigChannel> kChannels[] = {{"rotate", RigChannel::Rotate},
                                                                            {"translate", RigChannel::Translate},
                                                                            {"scale", RigChannel::Scale},
                                                                            {"attachment", RigChannel::Attachment},
                                                                            {"color", RigChannel::Color}};
    const auto* channel = std::find_if(std::begin(kChannels), std::end(kChannels),
                                       [&](const auto& known) { return known.first == head; });
    if (channel == std::end(kChannels)) {
      return Fail(fmt::format("\"{}\" is not rotate, translate, scale, attachment, color or event", head));
    }
    if (words.size() < 3) return Fail(fmt::format("{} needs a target and at least one key", head));
    RigTimeline timeline{.channel = channel->second};
    // Attachment and colour keys name a slot, the other channels a bone, so the same index means
    // different lists depending on the channel.
    const bool onSlot = timeline.channel == RigChannel::Attachment || timeline.channel == RigChannel::Color;
    timeline.target = onSlot ? Slot(words[1]) : Bone(words[1]);
    if (timeline.target < 0) return;
    for (std::size_t i = 2; i < words.size(); ++i) {
      if (std::optional<RigKey> key = ReadKey(timeline.channel, words[i])) {
        // Equal times are refused as well, so two neighbouring keys have a gap above 0 between
        // them.
        if (!timeline.keys.empty() && key->time <= timeline.keys.back().time) {
          Fail(fmt::format("key \"{}\" is not later than the one before", words[i]));
        }
        timeline.keys.push_back(std::move(*key));
      }
    }
    // A timeline whose keys all failed is left out, because FinishClip reads the last key of each
    // one.
    if (!timeline.keys.empty()) m_clip->timelines.push_back(std::move(timeline));
  }

  /// "time=value", with "/smooth" or "/step" after it for the ease into the next key.
  std::optional<RigKey> ReadKey(RigChannel channel, std::string_view word) {
    const std::size_t equals = word.find('=');
    if (equals == std::string_view::npos) {
      Fail(fmt::format("key \"{}\" is not time=value", word));
      return std::nullopt;
    }
    RigKey key;
    std::string_view value = word.substr(equals + 1);
    // Takes the curve off the end, so "0.5=30/smooth" leaves the value "30". Attachment keys are
    // exempt: a slash there is part of the name.
    if (const std::size_t slash = value.rfind('/');
        slash != std::string_view::npos && channel != RigChannel::Attachment) {
      const std::string_view curve = value.substr(slash + 1);
      value = value.substr(0, slash);
      if (curve == "smooth") {
        key.curve = RigCurve::Smooth;
      } else if (curve == "step") {
        key.curve = RigCurve::Stepped;
      } else {
        Fail(fmt::format("curve \"{}\" is not smooth or step", curve));
      }
    }
    const std::optional<float> time = Number(word.substr(0, equals));
    if (!time || *time < 0) {
      Fail(fmt::format("key \"{}\" has no time of 0 or more", word));
      return std::nullopt;
    }
    key.time = *time;
    bool read = true;
    switch (channel) {
      case RigChannel::Rotate:
        if (const std::optional<float> angle = Number(value)) key.value.x = *angle;
        read = Number(value).has_value();
        break;
      case RigChannel::Translate:
      case RigChannel::Scale:
        if (const std::optional<Vec2> pair = Pair(value)) key.value = *pair;
        read = Pair(value).has_value();
        break;
      case RigChannel::Color:
        if (const std::optional<Color> color = Hex(value)) key.color = *color;
        read = Hex(value).has_value();
        break;
      case RigChannel::Attachment:
        key.name = value == kNone ? "" : std::string(value);
        // One name cannot be blended into another, so the picture changes at the key.
        key.curve = RigCurve::Stepped;
        break;
    }
    if (!read) {
      Fail(fmt::format("key \"{}\" has a value of the wrong kind", word));
      return std::nullopt;
    }
    return key;
  }

  /// "event TIME NAME [int=N] [float=F] [string=S]"
  void ReadEvent(const std::vector<std::string_view>& words) {
    if (words.size() < 3) return Fail("an event needs a time and a name");
    // The words are "event", the time, then the name, so the name is the third and the settings
    // start at the fourth.
    RigEvent event{.name = std::string(words[2])};
    Read(Number(words[1]), "time", words[1], event.time);
    for (const auto& [key, value] : Settings(words, 3, {"int", "float", "string"})) {
      if (key == "int") Read(Integer(value), key, value, event.intValue);
      if (key == "float") Read(Number(value), key, value, event.floatValue);
      if (key == "string") event.text = value;
    }
    if (event.time < 0) Fail("an event's time cannot be negative");
    // Relies on an open clip, which ReadClipLine has checked before calling. The order does not
    // matter here, as FinishClip sorts.
    m_clip->events.push_back(std::move(event));
  }

  std::string_view m_file;
  // Refers to the caller's list, so problems are added to what it already holds.
  std::vector<std::string>& m_problems;
  int m_line = 0;
  bool m_failed = false;
  RigData m_rig;
  Block m_block = Block::None;
  // Empty outside a clip and also under a clip header that was refused, whose lines are then
  // skipped.
  std::optional<RigClip> m_clip;
  std::optional<float> m_clipLength;
  int m_clipLine = 0;
};

}  // namespace

// Gives none if any line failed; otherwise the rig is sure to have a default skin.
std::shared_ptr<const RigData> ParseRig(std::string_view text, std::string_view file,
                                        std::vector<std::string>& problems) {
  std::shared_ptr<const RigData> rig = Parser(file, problems).Parse(text);
  if (rig && !rig->FindSkin(kDefaultSkin)) {
    // Every rig has a default skin, empty if it was not written, so that lookups need no special case.
    auto filled = std::make_shared<RigData>(*rig);
    // Put in front on a copy, since the parsed rig is const. A default skin that was written keeps
    // its place in the list.
    filled->skins.insert(filled->skins.begin(), RigSkin{.name = std::string(kDefaultSkin)});
    rig = std::move(filled);
  }
  return rig;
}
