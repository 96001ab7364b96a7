#pragma once

#include <vector>

#include "engine/anim/tween.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/component.h"
#include "game/vehicles/moto/player_moto.h"

/// The driver of a motorbike level, one per level: it runs the bike in to the start of the track, starts the ride,
/// paces it with itself moving along the track for `totalTime` seconds, ends it when that move arrives (a ride is
/// won by time), and leads the level camera by the bike's own camera lead.
class ObjectActionMoto : public Component {
 public:
  void Describe(Fields& f) override;
  void Verify(FieldReader& report) override;

  /// Seconds of the ride from the start to the end of the track.
  float totalTime = 30;

  /// Sum of the distances between the track's points: 0 for fewer than two.
  static float TrackLength(const std::vector<Vec2>& path);
  /// Moves the camera's follow offset there in a second.
  void UpdateFollowOffset(Vec2 offset);

  void OnBegin();
  void OnCompleted();
  void OnFailed();
  void OnFollowOffsetCamera(float offsetX);

 private:
  static constexpr int kWaitFrames = 3;          // frames for the rider and the camera to settle in
  static constexpr float kWheelieShare = 0.5f;   // of the run-in, when the bike rears up
  static constexpr float kFinishWheelie = 0.3f;  // seconds after the finish
  static constexpr float kFinishSpeedUp = 2;     // the bike rides off this much faster
  static constexpr float kOffsetSeconds = 1;

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  Routine IStart();
  void StartGame();

  float m_timeDelay = 1;
  std::vector<Vec2> m_path;
  Ease m_ease = Ease::Linear;
  float m_distanceCamera = 7.5f;

  Tween m_sequence;
  Tween m_offsetTween;
  Ref<Object> m_objectMoto;
  Ref<PlayerMoto> m_playerMoto;
  Ref<VirtualCamera> m_vitrualCamera;
  bool m_lockOffsetCamera = true;
};
