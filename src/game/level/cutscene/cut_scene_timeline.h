#pragma once

#include <string>
#include <vector>

#include "engine/core/data.h"
#include "engine/scene/component.h"

/// One line of a cut scene: what it changes on its target, and when.
///
/// Kinds: "Active" switches the target on and off (keys [time, bool]); "Position" and "Scale" move it in its parent's
/// space, joined by straight lines between keys (keys [time, [x, y]]); "Clip" plays a rig's clip on track 0 (keys
/// [time, "clip"] or [time, {"clip": "run", "loop": true}]); "Field" sets a component's field, named
/// "Component.field", to a bool or a number (keys [time, value]); "Signal" calls actions (`signals`).
struct TimelineTrack {
  struct Signal {
    float time = 0;  // seconds
    Callback call;

    void Describe(Fields& f) { f("time", time)("call", call); }
  };

  std::string group;  // tracks of a muted group change nothing
  std::string kind;
  Ref<Object> target;
  std::string field;
  Data keys;
  std::vector<Signal> signals;

  void Describe(Fields& f) {
    f("group", group)("kind", kind)("target", target)("field", field)("keys", keys)("signals", signals);
  }
};

/// Plays a cut scene: tracks of timed changes to the objects of its template, with signals that call actions at
/// their moments. It runs on game time at its own speed, can be paused, and mutes and unmutes groups of tracks while
/// it plays; a signal fires once as its moment is passed, whatever the speed, and never again after a rebuild.
class CutSceneTimeline : public Component {
 public:
  void Describe(Fields& f) override { f("tracks", m_tracks)("duration", m_duration)("playOnAwake", m_playOnAwake); }
  /// Names the packer can check: kinds, keys, fields on their targets.
  void Verify(FieldReader& report) override;

  void Play();
  void SetPaused(bool paused) { m_paused = paused; }
  bool IsPaused() const { return m_paused; }
  bool IsPlaying() const { return m_playing; }
  void SetSpeed(float speed) { m_speed = speed; }
  float Speed() const { return m_speed; }
  /// Seconds from the start.
  float Time() const { return m_time; }
  /// The end: the last key or signal, unless a duration is given.
  float Duration() const;
  /// Mutes or unmutes every track of the group, then poses the tracks at the time they have reached, so that the
  /// change shows at once.
  void SetGroupMuted(const std::string& group, bool muted);
  bool IsGroupMuted(const std::string& group) const;
  /// Whether any track belongs to the group.
  bool HasGroup(const std::string& group) const;
  /// Moves to `time` without firing the signals on the way.
  void Seek(float time);

 private:
  void OnStart() override;
  void OnUpdate() override;

  bool Muted(const TimelineTrack& track) const;
  void Pose(TimelineTrack& track, float time);
  void Fire(const TimelineTrack& track, float from, float to);

  std::vector<TimelineTrack> m_tracks;
  float m_duration = 0;  // seconds; 0 takes the last moment of the tracks
  bool m_playOnAwake = false;

  std::vector<std::string> m_mutedGroups;
  float m_time = 0;
  float m_speed = 1;
  bool m_playing = false;
  bool m_paused = false;
};
