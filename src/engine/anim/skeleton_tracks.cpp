/*
 * Advances the clips on each track and turns them into a pose. `Set`, `Add` and `Clear` change a
 * track; `Update` spends a step on it, handing over to queued entries on the way, and `Apply`
 * layers the tracks from the lowest up. Changes do not call listeners directly: they are queued in
 * `m_notices`, and `Dispatch` delivers them in order. Notices hold plain pointers, so an entry
 * that ends is parked in `m_ended` until the delivery is done.
 */
#include "engine/anim/skeleton_tracks.h"

#include <cmath>
#include <limits>

namespace {

/// Passes heard in one step at most, so that a clip a few frames long at a huge time scale cannot hang a frame.
constexpr long kMostPasses = 10'000;
/// Entries that may begin on one track in one step.
constexpr int kMostBegins = 64;

float Curved(RigCurve curve, float t) {
  switch (curve) {
    case RigCurve::Linear:
      return t;
    case RigCurve::Smooth:
      return 0.5f - 0.5f * std::cos(t * kPi);
    case RigCurve::Stepped:
      // The first key's value holds until `Find` moves to the next pair, at exactly the next key's
      // time.
      return 0;
  }
  return t;
}

/// The keys around `time` and how far it is from the first to the second.
struct Between {
  const RigKey* from;
  const RigKey* to;
  float t;
};

// Needs at least one key, and keys sorted by time. With keys at 0, 1 and 3, time 1.5 gives the
// pair 1 and 3 and a t of 0.25 before the curve. The early returns keep the search inside the
// list.
Between Find(const std::vector<RigKey>& keys, float time) {
  if (time <= keys.front().time || keys.size() == 1) return {&keys.front(), &keys.front(), 0};
  if (time >= keys.back().time) return {&keys.back(), &keys.back(), 0};
  std::size_t next = 1;
  while (keys[next].time <= time) ++next;
  const RigKey& from = keys[next - 1];
  const RigKey& to = keys[next];
  return {&from, &to, Curved(from.curve, (time - from.time) / (to.time - from.time))};
}

}  // namespace

std::string_view TrackEntry::Name() const { return m_clip ? std::string_view(m_clip->name) : std::string_view(); }

float TrackEntry::ClipTime() const {
  if (!m_clip || m_clip->length <= 0) return 0;
  // With a length of 2, a time of 5 reads as 1 when looping and as 2 when not.
  if (m_loop) return static_cast<float>(std::fmod(m_time, static_cast<double>(m_clip->length)));
  return std::min(static_cast<float>(m_time), m_clip->length);
}

std::unique_ptr<TrackEntry> SkeletonTracks::Make(int track, const RigClip* clip, bool loop, float mix) {
  auto entry = std::make_unique<TrackEntry>();
  entry->m_clip = clip;
  entry->m_track = track;
  entry->m_loop = loop;
  entry->mixDuration = mix;
  return entry;
}

TrackEntry& SkeletonTracks::Set(int track, const RigClip* clip, bool loop, float mix) {
  Track& lane = m_tracks[track];
  lane.queue.clear();  // they never started, so they have nothing to say
  // Start is only queued here, so a caller that subscribes to the returned entry right away still
  // hears it.
  Begin(lane, Make(track, clip, loop, mix));
  return *lane.current;
}

TrackEntry& SkeletonTracks::Add(int track, const RigClip* clip, bool loop, float delay, float mix) {
  Track& lane = m_tracks[track];
  // A wait cut short by `Clear` leaves its `idle` behind: 0.4 left over would end a new delay of
  // 0.5 after 0.1 seconds.
  if (!lane.current && lane.queue.empty()) lane.idle = 0;
  std::unique_ptr<TrackEntry> entry = Make(track, clip, loop, mix);
  entry->m_delay = delay;
  lane.queue.push_back(std::move(entry));
  return *lane.queue.back();
}

void SkeletonTracks::Clear(int track) {
  Track& lane = m_tracks[track];
  lane.queue.clear();
  // Queues End for the entry and for what it mixes out of, but neither Interrupt nor Complete.
  if (lane.current) Finish(std::move(lane.current));
}

TrackEntry* SkeletonTracks::Current(int track) const {
  TrackEntry* entry = m_tracks[track].current.get();
  return entry && entry->m_clip ? entry : nullptr;
}

void SkeletonTracks::Begin(Track& lane, std::unique_ptr<TrackEntry> entry) {
  if (std::unique_ptr<TrackEntry> old = std::move(lane.current)) {
    // Fading out to nothing counts as finishing, so that code waiting for the end goes on.
    const bool finishing = !entry->m_clip && old->m_clip && (old->m_loop || !old->IsComplete());
    // A one-shot that has reached its end said this already, so it is left out; a looping clip
    // says it once more.
    if (finishing) m_notices.push_back({old.get(), Kind::Complete, nullptr});
    m_notices.push_back({old.get(), Kind::Interrupt, nullptr});
    if (entry->mixDuration > 0) {
      // An entry replaced in mid-mix brings its own `m_mixingFrom` along, which makes the chain
      // that `Evaluate` walks.
      entry->m_mixingFrom = std::move(old);
    } else {
      Finish(std::move(old));
    }
  }
  lane.current = std::move(entry);
  m_notices.push_back({lane.current.get(), Kind::Start, nullptr});
}

void SkeletonTracks::Finish(std::unique_ptr<TrackEntry> entry) {
  // The oldest entry of the chain ends first, and none is dropped without its End.
  if (entry->m_mixingFrom) Finish(std::move(entry->m_mixingFrom));
  m_notices.push_back({entry.get(), Kind::End, nullptr});
  m_ended.push_back(std::move(entry));
}

void SkeletonTracks::Update(float seconds) {
  // What callers changed since the last step is told before time moves; what this step causes
  // waits for the next `Dispatch`.
  Dispatch();
  for (Track& lane : m_tracks) AdvanceTrack(lane, seconds);
}

// Splits the step among the entries that fall in it: each handover takes its share of `remaining`,
// and the next entry plays on with the rest. After `kMostBegins` rounds the rest is dropped.
void SkeletonTracks::AdvanceTrack(Track& lane, float seconds) {
  float remaining = seconds;
  for (int begins = 0; begins < kMostBegins; ++begins) {
    TrackEntry* entry = lane.current.get();
    if (!entry) {
      if (lane.queue.empty()) return;
      const float wait = lane.queue.front()->m_delay - lane.idle;
      if (remaining < wait) {
        lane.idle += remaining;
        return;
      }
      // A delay of 0.5 with 0.4 idle and a step of 0.3 leaves 0.2 for the new entry. A negative
      // delay makes the wait negative, which must not add time.
      remaining -= std::max(wait, 0.0f);
      lane.idle = 0;
      std::unique_ptr<TrackEntry> next = std::move(lane.queue.front());
      lane.queue.pop_front();
      Begin(lane, std::move(next));
      continue;
    }
    if (!lane.queue.empty()) {
      TrackEntry& next = *lane.queue.front();
      // Fixed once, in the current entry's own time. Worked out anew in each step, the end of a
      // loop would keep moving a pass ahead.
      if (!next.m_beginAt) {
        double end = 0;
        if (const RigClip* clip = entry->m_clip) {
          const double length = clip->length;
          // A loop of length 2 at time 5 ends its pass at 6. A delay of 0.5 at time scale 2 makes
          // that 7, one track second away.
          end = entry->m_loop && length > 0 ? (std::floor(entry->m_time / length) + 1) * length : length;
        }
        next.m_beginAt = end + static_cast<double>(next.m_delay) * entry->timeScale;
      }
      // An entry that stands still does not reach the handover, so its queue waits.
      const double until = entry->timeScale > 0 ? (*next.m_beginAt - entry->m_time) / entry->timeScale
                                                : std::numeric_limits<double>::infinity();
      if (until <= remaining) {
        // `until` is negative if the clip had ended before the next one was queued, which then
        // begins at once.
        const float step = static_cast<float>(std::max(until, 0.0));
        Step(*entry, step);
        remaining -= step;
        std::unique_ptr<TrackEntry> following = std::move(lane.queue.front());
        lane.queue.pop_front();
        Begin(lane, std::move(following));
        continue;
      }
    }
    Step(*entry, remaining);
    // An empty entry that has faded out frees the track, but stays while something is queued,
    // since that start is counted in its time.
    if (!entry->m_clip && !entry->m_mixingFrom && lane.queue.empty()) Finish(std::move(lane.current));
    return;
  }
}

void SkeletonTracks::Step(TrackEntry& entry, float seconds) {
  Play(entry, static_cast<double>(seconds) * entry.timeScale);
  entry.m_mixTime += seconds;
  for (TrackEntry* from = &entry; from->m_mixingFrom; from = from->m_mixingFrom.get()) {
    TrackEntry& out = *from->m_mixingFrom;
    // Only the clock moves, without `Play`, so an entry being mixed out still poses but raises no
    // events or completes.
    out.m_time += static_cast<double>(seconds) * out.timeScale;
    out.m_mixTime += seconds;
    if (from->m_mixTime >= from->mixDuration) {
      Finish(std::move(from->m_mixingFrom));
      // The link just emptied is the one the walk would follow next, so going on would dereference
      // null.
      break;
    }
  }
}

void SkeletonTracks::Play(TrackEntry& entry, double clipSeconds) {
  const double before = entry.m_time;
  const double after = before + clipSeconds;
  entry.m_time = after;
  const RigClip* clip = entry.m_clip;
  if (!clip) return;
  const double length = clip->length;
  if (length <= 0) {
    // A clip of no length completes once if played once, and in every step if looping.
    if (entry.m_advanced && !entry.m_loop) return;
    entry.m_advanced = true;
    Events(entry, 0, 0, true);
    ++entry.m_passes;
    m_notices.push_back({&entry, Kind::Complete, nullptr});
    return;
  }
  if (clipSeconds > 0) entry.m_advanced = true;
  if (!entry.m_loop) {
    // Already at the end, so a one-shot does not complete twice.
    if (before >= length) return;
    const bool ends = after >= length;
    Events(entry, before, std::min(after, length), ends);
    if (ends) {
      ++entry.m_passes;
      m_notices.push_back({&entry, Kind::Complete, nullptr});
    }
    return;
  }
  // With a length of 2, going from 1.5 to 4.5 covers 1.5 to 2, 0 to 2 and 0 to 0.5, and completes
  // twice. The cap limits what is heard, not the time, which is already set.
  const long first = static_cast<long>(std::floor(before / length));
  const long last = std::min(static_cast<long>(std::floor(after / length)), first + kMostPasses);
  for (long pass = first; pass <= last; ++pass) {
    const double start = pass == first ? before - static_cast<double>(pass) * length : 0;
    const bool whole = pass < last;
    Events(entry, start, whole ? length : after - static_cast<double>(pass) * length, whole);
    if (whole) {
      ++entry.m_passes;
      m_notices.push_back({&entry, Kind::Complete, nullptr});
    }
  }
}

void SkeletonTracks::Events(TrackEntry& entry, double from, double to, bool throughEnd) {
  for (const RigEvent& event : entry.m_clip->events) {
    // `to` is left out so that an event on the border of two steps is heard once, but let in where
    // a pass ends, or an event at the clip's full length would be lost.
    const bool inside = event.time >= from && (event.time < to || (throughEnd && event.time <= to));
    if (inside) m_notices.push_back({&entry, Kind::Event, &event});
  }
}

void SkeletonTracks::Dispatch() {
  if (m_dispatching) return;  // a listener's own changes are heard in the loop below
  m_dispatching = true;
  const std::shared_ptr<bool> alive = m_alive;
  for (std::size_t i = 0; i < m_notices.size() && *alive; ++i) {
    // Copied, since a listener may queue more notices and so move the vector's contents; the loop
    // reads the size anew to reach those too.
    const Notice notice = m_notices[i];
    TrackEntry& entry = *notice.entry;
    switch (notice.kind) {
      case Kind::Start:
        entry.onStart.Raise(entry);
        if (*alive) onStart.Raise(entry);
        break;
      case Kind::Interrupt:
        entry.onInterrupt.Raise(entry);
        if (*alive) onInterrupt.Raise(entry);
        break;
      case Kind::End:
        entry.onEnd.Raise(entry);
        if (*alive) onEnd.Raise(entry);
        break;
      case Kind::Complete:
        entry.onComplete.Raise(entry);
        if (*alive) onComplete.Raise(entry);
        break;
      case Kind::Event:
        entry.onEvent.Raise(entry, *notice.event);
        if (*alive) onEvent.Raise(entry, *notice.event);
        break;
    }
  }
  // A listener has destroyed the tracks, so no member may be touched; the local `alive` keeps the
  // flag readable.
  if (!*alive) return;
  m_notices.clear();
  m_ended.clear();
  m_dispatching = false;
}

SkeletonTracks::~SkeletonTracks() { *m_alive = false; }

void SkeletonTracks::Apply(Skeleton& skeleton) {
  Pose& pose = skeleton.Current();
  skeleton.ResetPose(pose);
  for (const Track& lane : m_tracks) {
    if (lane.current) Evaluate(*lane.current, skeleton, pose);
  }
  skeleton.UpdateWorld();
}

// Both sides of a mix start from the pose of the tracks below, so a channel that only one clip
// moves blends with what lies beneath. For an empty entry `to` is just that pose, which makes the
// fade-out. After 0.05 of 0.2 seconds, alpha is 0.25.
void SkeletonTracks::Evaluate(const TrackEntry& entry, Skeleton& skeleton, Pose& pose) const {
  const float alpha = entry.mixDuration > 0 ? Clamp01(entry.m_mixTime / entry.mixDuration) : 1;
  if (alpha >= 1) return Sample(entry, skeleton, pose);
  Pose from = pose;
  if (entry.m_mixingFrom) Evaluate(*entry.m_mixingFrom, skeleton, from);
  Pose to = pose;
  Sample(entry, skeleton, to);
  pose.Blend(from, to, alpha);
}

void SkeletonTracks::Sample(const TrackEntry& entry, Skeleton& skeleton, Pose& pose) const {
  if (!entry.m_clip) return;
  const float time = entry.ClipTime();
  const RigData& rig = skeleton.Rig();
  for (const RigTimeline& timeline : entry.m_clip->timelines) {
    const auto [from, to, t] = Find(timeline.keys, time);
    const int target = timeline.target;
    switch (timeline.channel) {
      case RigChannel::Rotate:
        if (!skeleton.IsHeld(target, Skeleton::kHoldRotation)) {
          // Keys are offsets from the rig's own value: 30 degrees with keys 0 and 40 at a t of
          // 0.25 gives 40. It is assigned, not added, so a higher track replaces a lower one.
          pose.bones[target].rotation = rig.bones[target].rotation + Lerp(from->value.x, to->value.x, t);
        }
        break;
      case RigChannel::Translate:
        if (!skeleton.IsHeld(target, Skeleton::kHoldPosition)) {
          pose.bones[target].position = rig.bones[target].position + Lerp(from->value, to->value, t);
        }
        break;
      case RigChannel::Scale:
        if (!skeleton.IsHeld(target, Skeleton::kHoldScale)) {
          pose.bones[target].scale = rig.bones[target].scale * Lerp(from->value, to->value, t);
        }
        break;
      case RigChannel::Attachment:
        // A name cannot be interpolated, so the earlier key's holds until the next key.
        pose.slots[target].attachment = from->name;
        break;
      case RigChannel::Color:
        pose.slots[target].color = from->color + (to->color - from->color) * t;
        break;
    }
  }
}
