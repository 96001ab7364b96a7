#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"

/// Plays interface clips: keyed changes of the elements below it, written in data, such as a popup's opening. Keys
/// are straight lines between values; "active" holds each key's value until the next.
///
/// ```jsonc
/// "ClipPlayer": {"play": "Open", "realTime": true, "clips": {"Open": {
///   "length": 0.4,                                          // the last key's time if left out
///   "tracks": [{"path": "panel", "property": "Scale", "keys": [[0, 0], [0.3, 1.1], [0.4, 1]]},
///              {"path": "", "property": "Alpha", "keys": [[0, 0], [0.2, 1]]}],
///   "events": [{"time": 0.4, "action": "OnOpened"}],
///   "loop": false}}}
/// ```
/// Properties: "Position" (anchored for elements), "Scale", "Rotation", "Alpha" (an alpha group's, else the
/// graphic's), "Color", "Fill", "Active".
class ClipPlayer : public Component {
 public:
  void Describe(Fields& f) override { f("clips", m_definitions)("play", m_playOnEnable)("realTime", realTime); }

  /// From the start; the one playing stops without ending. Game time unless `realTime` (or the field) says so.
  void Play(const std::string& name);
  void Play(const std::string& name, bool inRealTime);
  /// Where it stands, without an end.
  void Stop();
  bool IsPlaying() const;
  bool IsPlaying(const std::string& name) const { return IsPlaying() && m_current == name; }
  /// The clip last played or sampled, and its time.
  const std::string& Current() const { return m_current; }
  float Time() const { return m_time; }
  bool Has(const std::string& name);
  float Length(const std::string& name);
  /// Puts everything where the clip has it at `time`, stopping whatever plays. Reaching the end ends it.
  void Sample(const std::string& name, float time);

  /// A clip played or sampled to its end. Looping clips never end.
  Event<std::string> endedEvent;
  bool realTime = false;

 private:
  enum class Property { Position, Scale, Rotation, Alpha, Color, Fill, Active };
  using Value = std::array<float, 4>;
  struct Track {
    Ref<Object> target;
    Property property = Property::Position;
    std::vector<std::pair<float, Value>> keys;
  };
  struct Moment {
    float time = 0;
    Callback action;
  };
  struct Clip {
    float length = 0;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Moment> events;
  };

  void OnEnable() override;
  Clip* Find(const std::string& name);
  Clip Parse(const Data& definition);
  /// Applies the clip at `time` and fires the events in (`from`, `time`].
  void Apply(Clip& clip, float from, float time);
  void End();

  Data m_definitions;
  std::string m_playOnEnable;
  std::map<std::string, Clip, std::less<>> m_clips;
  std::string m_current;
  float m_time = 0;
  Tween m_tween;
};
