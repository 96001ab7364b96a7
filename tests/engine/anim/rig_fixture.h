#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/rig.h"
#include "engine/anim/skeleton_tracks.h"
#include "support/harness.h"

// A small rig that every rig test shares: a body, an arm holding a gun, an aim bone, and clips whose events sit at
// the start, the middle and the very end.
inline constexpr std::string_view kTestRig = R"(# a test rig
bone root
bone body parent=root at=0,1 length=0.5
bone arm parent=body at=0.5,0.5 length=0.4
bone crosshair parent=root at=2,1
slot body bone=body attachment=body
slot gun bone=arm attachment=gun color=#ffffff
box hurt bone=body -0.5,0 0.5,0 0.5,1 -0.5,1
skin default
  body body sprite=test/body
skin body_3
  body body sprite=test/body_3
skin gun_7
  gun gun sprite=test/gun_7 at=0.2,0
clip idle length=1
  rotate body 0=0 0.5=10/smooth 1=0
  event 0 breath
clip wave length=0.5
  rotate arm 0=0 0.25=90 0.5=0
  event 0 begin
  event 0.25 wave int=2 float=0.5 string=hi
  event 0.5 done
clip hit length=0.2
  translate body 0=0,0 0.2=0,-0.2
clip point
  rotate arm 0=45
)";

inline std::shared_ptr<const RigData> TestRig() {
  std::vector<std::string> problems;
  auto rig = ParseRig(kTestRig, "test.rig", problems);
  EXPECT_THAT(problems, testing::IsEmpty());
  return rig;
}

/// Writes down everything a skeleton's tracks say, in order: "start wave", "event wave begin", "complete wave".
class TrackLog : public Tracked {
 public:
  explicit TrackLog(SkeletonTracks& tracks) {
    tracks.onStart.Subscribe(this, [this](TrackEntry& e) { Note("start", e); });
    tracks.onInterrupt.Subscribe(this, [this](TrackEntry& e) { Note("interrupt", e); });
    tracks.onEnd.Subscribe(this, [this](TrackEntry& e) { Note("end", e); });
    tracks.onComplete.Subscribe(this, [this](TrackEntry& e) { Note("complete", e); });
    tracks.onEvent.Subscribe(this, [this](TrackEntry& e, const RigEvent& event) {
      lines.push_back("event " + std::string(e.Name()) + " " + event.name);
    });
  }

  int Count(std::string_view line) const { return static_cast<int>(std::count(lines.begin(), lines.end(), line)); }

  std::vector<std::string> lines;

 private:
  void Note(std::string_view what, TrackEntry& entry) {
    lines.push_back(std::string(what) + " " + (entry.Clip() ? std::string(entry.Name()) : "empty"));
  }
};
