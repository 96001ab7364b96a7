#pragma once

#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "engine/anim/skeleton.h"
#include "engine/core/event.h"

// Which clips play on a skeleton: three tracks, each over the ones below it, each with a current entry, the entries
// it is mixing out of, and a queue.
//
// The rules game code leans on: an entry's start comes before anything else it says; its events fire once per pass,
// time 0 included, however large the step; complete fires at the end of every pass and when the entry is mixed out to
// an empty entry, but never for an entry that something else replaced; a clip that has ended holds its last pose.
// Listeners may start clips: whatever they start is heard in the same frame.

class TrackEntry;

/// What a clip says as it plays: an entry tells its own listeners, then the tracks tell theirs, for every entry.
struct TrackEvents {
  Event<TrackEntry&> onStart;
  /// Something else took its track.
  Event<TrackEntry&> onInterrupt;
  /// It is no longer applied: the last thing it says.
  Event<TrackEntry&> onEnd;
  Event<TrackEntry&> onComplete;
  Event<TrackEntry&, const RigEvent&> onEvent;
};

/// One clip playing on a track. It lives until it has stopped mixing; a `Ref` to it reads as none after.
class TrackEntry : public Tracked, public TrackEvents {
 public:
  /// None for an empty entry, which fades the track out.
  const RigClip* Clip() const { return m_clip; }
  /// Empty for an empty entry.
  std::string_view Name() const;
  int Track() const { return m_track; }
  bool Loop() const { return m_loop; }
  /// Clip seconds since it started, counting every pass.
  float Time() const { return static_cast<float>(m_time); }
  /// Where in the clip the pose is taken.
  float ClipTime() const;
  /// The clip's length in clip seconds, whatever the time scale.
  float EndTime() const { return m_clip ? m_clip->length : 0; }
  /// It has played to its end at least once.
  bool IsComplete() const { return m_passes > 0; }

  /// Clip seconds per track second.
  float timeScale = 1;
  /// Seconds over which it takes over from what played before; may be changed until its first frame.
  float mixDuration = 0;

 private:
  friend class SkeletonTracks;

  const RigClip* m_clip = nullptr;
  int m_track = 0;
  bool m_loop = false;
  bool m_advanced = false;
  double m_time = 0;
  long m_passes = 0;
  float m_mixTime = 0;
  float m_delay = 0;
  /// The time of the entry ahead of it at which it begins, once that entry is current.
  std::optional<double> m_beginAt;
  std::unique_ptr<TrackEntry> m_mixingFrom;
};

/// Its events are heard for every entry, after the entry's own listeners.
class SkeletonTracks : public TrackEvents {
 public:
  static constexpr int kTracks = 3;

  SkeletonTracks() = default;
  SkeletonTracks(const SkeletonTracks&) = delete;
  SkeletonTracks& operator=(const SkeletonTracks&) = delete;
  ~SkeletonTracks();

  /// Plays `clip` on `track` at once, replacing what plays there and dropping its queue.
  TrackEntry& Set(int track, const RigClip* clip, bool loop, float mix);
  /// Plays `clip` `delay` seconds after the last entry queued on the track has reached its end (the end of its
  /// current pass when it loops), or after `delay` if the track is empty.
  TrackEntry& Add(int track, const RigClip* clip, bool loop, float delay, float mix);
  /// Clears the track at once, silently.
  void Clear(int track);

  /// None when the track is empty or has faded out.
  TrackEntry* Current(int track) const;

  /// Advances every track by `seconds` and tells the listeners; then `Apply` poses the skeleton.
  void Update(float seconds);
  void Apply(Skeleton& skeleton);
  /// Tells the listeners what has happened since the last call.
  void Dispatch();

 private:
  enum class Kind { Start, Interrupt, End, Complete, Event };
  struct Notice {
    TrackEntry* entry;
    Kind kind;
    const RigEvent* event;
  };
  struct Track {
    std::unique_ptr<TrackEntry> current;
    std::deque<std::unique_ptr<TrackEntry>> queue;
    float idle = 0;  // seconds without a current entry
  };

  std::unique_ptr<TrackEntry> Make(int track, const RigClip* clip, bool loop, float mix);
  void Begin(Track& track, std::unique_ptr<TrackEntry> entry);
  void AdvanceTrack(Track& track, float seconds);
  void Step(TrackEntry& entry, float seconds);
  void Play(TrackEntry& entry, double clipSeconds);
  void Events(TrackEntry& entry, double from, double to, bool throughEnd);
  void Finish(std::unique_ptr<TrackEntry> entry);
  void Evaluate(const TrackEntry& entry, Skeleton& skeleton, Pose& pose) const;
  void Sample(const TrackEntry& entry, Skeleton& skeleton, Pose& pose) const;

  std::array<Track, kTracks> m_tracks;
  std::vector<Notice> m_notices;
  /// Entries that have ended, kept until their notices are out.
  std::vector<std::unique_ptr<TrackEntry>> m_ended;
  bool m_dispatching = false;
  /// Cleared on destruction, which a listener may cause.
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
