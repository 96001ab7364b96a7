#pragma once

#include <vector>

#include "engine/scene/component.h"

/// Moves its object through a list of nodes: back and forth, round a loop, or forwards and backwards on command.
class MovingPlatform : public Component {
 public:
  enum class MovingPlatformType { PingPong, Elevator, Loop };

  void Describe(Fields& f) override;
  void Verify(FieldReader& report) override;

  void Init();
  /// Plays the course forwards, or backwards, from where the platform stands.
  void MoveForward();
  void MoveBackward();
  void StopMove();
  void ResumeMove();
  const std::vector<Vec2>& worldNode() const { return m_worldNode; }

  bool autoPlay = false;
  float speed = 1;  // units per second
  MovingPlatformType platformType = MovingPlatformType::PingPong;
  /// In the platform's own space; the first is where it stands.
  std::vector<Vec2> localNodes{Vec2{}};
  /// Seconds before leaving each node.
  std::vector<float> waitTimes{0};

 private:
  static constexpr double kPingPongPasses = 1000001;  // an odd number of passes: it stands at the far end
  static constexpr double kLoopPasses = 1000000;
  static constexpr float kEndPauseShare = 0.5f;  // of the last wait, paused at each end of a pass

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  std::vector<Vec2> m_worldNode;
  Tween m_sequence;
};
