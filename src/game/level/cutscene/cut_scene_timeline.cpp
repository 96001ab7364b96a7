/*
 * Plays a cut scene by running one clock, m_time, over a list of tracks. Each step advances the
 * clock by the frame time and the speed, poses the unmuted tracks at the new time and fires the
 * signals passed on the way. Poses depend on the time alone, so Seek and unmuting can apply them
 * at will, while signals depend on the stretch of time just covered and fire only from Play and
 * the regular step.
 */
#include "game/level/cutscene/cut_scene_timeline.h"

#include <algorithm>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/clock.h"

REGISTER_COMPONENT(CutSceneTimeline);

namespace {

constexpr std::string_view kActive = "Active";
constexpr std::string_view kPosition = "Position";
constexpr std::string_view kScale = "Scale";
constexpr std::string_view kClip = "Clip";
constexpr std::string_view kField = "Field";
constexpr std::string_view kSignal = "Signal";

float KeyTime(const Data& key) { return key[0].Float(); }
const Data& KeyValue(const Data& key) { return key[1]; }

Vec2 Point(const Data& value) { return {value[0].Float(), value[1].Float()}; }

/// The last key at or before `time`, or none before the first.
const Data* KeyAt(const Data& keys, float time) {
  // The walk stops at the first later key, so keys must be in rising order of time. With keys at
  // 0, 2 and 5, time 3 yields the key at 2.
  const Data* found = nullptr;
  for (const Data& key : keys.Items()) {
    if (KeyTime(key) > time) break;
    found = &key;
  }
  return found;
}

/// Straight lines between point keys; the first key holds before it, the last after it.
Vec2 PointAt(const Data& keys, float time) {
  const auto& items = keys.Items();
  if (items.empty()) return {};
  if (time <= KeyTime(items.front())) return Point(KeyValue(items.front()));
  for (std::size_t i = 1; i < items.size(); ++i) {
    const float start = KeyTime(items[i - 1]);
    const float end = KeyTime(items[i]);
    if (time > end) continue;
    // Keys (0, 0) at second 1 and (10, 4) at second 3 give a share of 0.5 at second 2, hence the
    // point (5, 2).
    const float share = end > start ? (time - start) / (end - start) : 1;
    const Vec2 from = Point(KeyValue(items[i - 1]));
    return from + (Point(KeyValue(items[i])) - from) * share;
  }
  return Point(KeyValue(items.back()));
}

/// The component of an object by its registered name.
Component* ComponentNamed(Object& object, std::string_view name) {
  for (Component* component : object.Components()) {
    if (component->TypeName() == name) return component;
  }
  return nullptr;
}

/// Writes a bool or number into "Component.field" of `object`; says whether such a field was there.
bool WriteField(Object& object, std::string_view path, const Data& value) {
  const auto dot = path.find('.');
  if (dot == std::string_view::npos) return false;
  Component* component = ComponentNamed(object, path.substr(0, dot));
  if (!component) return false;
  // Describe registers the component's members under their names, and Get hands back a pointer to
  // the member when name and type match. The value is therefore assigned straight into the
  // component, and no method of it hears of the change.
  Fields fields(component);
  component->Describe(fields);
  const std::string_view name = path.substr(dot + 1);
  if (bool* flag = fields.Get<bool>(name)) {
    *flag = value.Bool();
  } else if (float* number = fields.Get<float>(name)) {
    *number = value.Float();
  } else if (int* whole = fields.Get<int>(name)) {
    *whole = value.Int();
  } else {
    return false;
  }
  return true;
}

}  // namespace

void CutSceneTimeline::Verify(FieldReader& report) {
  for (const TimelineTrack& track : m_tracks) {
    const FieldReader::Scope scope(report, "track " + track.kind + (track.group.empty() ? "" : " of " + track.group));
    const bool known = track.kind == kActive || track.kind == kPosition || track.kind == kScale ||
                       track.kind == kClip || track.kind == kField || track.kind == kSignal;
    report.Expect(known, "Active, Position, Scale, Clip, Field or Signal", Data(track.kind));
    // Signal tracks work from their signals list and need neither a target nor keys.
    if (track.kind == kSignal) continue;
    report.Expect(static_cast<bool>(track.target), "a target object", Data(track.kind));
    report.Expect(track.keys.IsList(), "a list of [time, value] keys", track.keys);
    if (track.target && track.kind == kField) {
      // The check is a real write: the field on the target holds the first key's value afterwards,
      // or false when there are no keys.
      report.Expect(
          WriteField(*track.target, track.field, track.keys.Items().empty() ? Data(false) : KeyValue(track.keys[0])),
          "a bool or number field of a component on the target", Data(track.field));
    }
    if (track.target && track.kind == kClip) {
      report.Expect(track.target->Get<SkeletonAnimation>() != nullptr, "a rig on the target", Data(track.kind));
    }
  }
}

// A positive authored length wins; otherwise the latest key or signal sets the end. Keys up to 4
// and a signal at 5.5 give 5.5.
float CutSceneTimeline::Duration() const {
  if (m_duration > 0) return m_duration;
  float end = 0;
  for (const TimelineTrack& track : m_tracks) {
    for (const Data& key : track.keys.Items()) end = std::max(end, KeyTime(key));
    for (const TimelineTrack::Signal& signal : track.signals) end = std::max(end, signal.time);
  }
  return end;
}

void CutSceneTimeline::OnStart() {
  if (m_playOnAwake) Play();
}

// Restarts from 0 even in mid-play. Muted groups and the speed stay as they were set before.
void CutSceneTimeline::Play() {
  m_playing = true;
  m_paused = false;
  m_time = 0;
  // The moment 0 counts as passed once, so its signals fire on the first step.
  for (TimelineTrack& track : m_tracks) {
    if (Muted(track)) continue;
    Fire(track, -1, 0);
    Pose(track, 0);
  }
}

void CutSceneTimeline::OnUpdate() {
  if (!m_playing || m_paused) return;
  const float from = m_time;
  const float end = Duration();
  // Capped at the end, so a signal placed exactly there still falls within the last step.
  m_time = std::min(end, m_time + Clock::Delta() * m_speed);
  // Index by position: a signal may mute a group, or stop the cut scene, while this walk is under way.
  for (std::size_t i = 0; i < m_tracks.size() && m_playing; ++i) {
    TimelineTrack& track = m_tracks[i];
    if (Muted(track)) continue;
    // Posed before firing, so a signal's receiver finds this track's target already at the new
    // time.
    Pose(track, m_time);
    Fire(track, from, m_time);
  }
  if (m_time >= end) m_playing = false;
}

// Jumps without firing the signals in between; the next step counts from the new time.
void CutSceneTimeline::Seek(float time) {
  m_time = time;
  for (TimelineTrack& track : m_tracks) {
    if (!Muted(track)) Pose(track, m_time);
  }
}

// A track without a group can't be muted.
bool CutSceneTimeline::Muted(const TimelineTrack& track) const {
  return !track.group.empty() && IsGroupMuted(track.group);
}

bool CutSceneTimeline::IsGroupMuted(const std::string& group) const {
  return std::find(m_mutedGroups.begin(), m_mutedGroups.end(), group) != m_mutedGroups.end();
}

bool CutSceneTimeline::HasGroup(const std::string& group) const {
  return std::any_of(m_tracks.begin(), m_tracks.end(), [&](const TimelineTrack& t) { return t.group == group; });
}

void CutSceneTimeline::SetGroupMuted(const std::string& group, bool muted) {
  // Removing the name first keeps it in the list at most once, so a single unmute undoes repeated
  // mutes. Muting itself leaves the targets in their last pose.
  std::erase(m_mutedGroups, group);
  if (muted) m_mutedGroups.push_back(group);
  // The rebuild keeps the time: the tracks take their pose at once and no signal already passed fires again.
  if (!muted && (m_playing || m_time > 0)) {
    for (TimelineTrack& track : m_tracks) {
      if (track.group == group) Pose(track, m_time);
    }
  }
}

// Position and Scale glide between keys in local space and take their first key's value even
// before its time. The other kinds step from key to key and leave the target alone until the first
// one is reached.
void CutSceneTimeline::Pose(TimelineTrack& track, float time) {
  if (!track.target || track.kind == kSignal) return;
  Object& target = *track.target;
  if (track.kind == kPosition) {
    if (!track.keys.Items().empty()) target.SetLocalPosition(PointAt(track.keys, time));
    return;
  }
  if (track.kind == kScale) {
    if (!track.keys.Items().empty()) target.SetLocalScale(PointAt(track.keys, time));
    return;
  }
  const Data* key = KeyAt(track.keys, time);
  if (!key) return;
  const Data& value = KeyValue(*key);
  if (track.kind == kActive) {
    if (target.IsActiveSelf() != value.Bool()) target.SetActive(value.Bool());
  } else if (track.kind == kField) {
    // Written again on each step, so a value set elsewhere lasts only until the next pose.
    WriteField(target, track.field, value);
  } else if (track.kind == kClip) {
    // A clip starts once, when its key is reached, and then plays by itself.
    SkeletonAnimation* rig = target.Get<SkeletonAnimation>();
    // The value is either a bare clip name, which plays without looping, or a map with "clip" and
    // "loop".
    const std::string clip = value.IsMap() ? value["clip"].Text() : value.Text();
    const bool loop = value.IsMap() && value["loop"].Bool();
    const TrackEntry* current = rig ? rig->Current(0) : nullptr;
    // Pose runs every step, and setting the clip each time would hold it at its start. Clips are
    // compared by name, so a second key with the clip already on the rig does not restart it.
    if (rig && (!current || !current->Clip() || current->Clip()->name != clip)) rig->SetAnimation(0, clip, loop);
  }
}

// The start is excluded and the end included, so adjoining steps never fire a signal twice: one at
// 1.1 fires in the step from 1.0 to 1.1, not in the one from 1.1 to 1.2.
void CutSceneTimeline::Fire(const TimelineTrack& track, float from, float to) {
  for (const TimelineTrack::Signal& signal : track.signals) {
    if (signal.time > from && signal.time <= to && signal.call) signal.call();
  }
}
