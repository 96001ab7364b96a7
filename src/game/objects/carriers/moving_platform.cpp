/*
 * Fixes the course in world space on creation, then on start builds one tween sequence from it,
 * with a wait and a constant-speed move for each leg. The platform type decides whether the
 * sequence repeats and where its playhead begins. The movement commands only play, reverse or
 * pause that sequence, so Init has to run first.
 */
#include "game/objects/carriers/moving_platform.h"

REGISTER_COMPONENT(MovingPlatform);

void MovingPlatform::Describe(Fields& f) {
  f("autoPlay", autoPlay)("speed", speed)("platformType", platformType)("localNodes", localNodes)("waitTimes",
                                                                                                  waitTimes);
}

void MovingPlatform::Verify(FieldReader& report) {
  if (localNodes.empty()) report.Fail("a moving platform needs at least one node");
  const std::size_t moves = platformType == MovingPlatformType::Loop ? localNodes.size() : localNodes.size() - 1;
  // With no nodes the subtraction above wraps round, so that case is ruled out before counting. A
  // single node still needs one wait.
  if (!localNodes.empty() && waitTimes.size() < std::max<std::size_t>(moves, 1)) {
    report.Fail("a moving platform needs a wait for every move");
  }
}

void MovingPlatform::OnCreate() {
  // The nodes stay where they were laid out, however the platform moves afterwards.
  const Affine& world = object().World();
  m_worldNode.clear();
  for (const Vec2 node : localNodes) m_worldNode.push_back(world.Point(node));
}

void MovingPlatform::OnStart() { Init(); }

void MovingPlatform::OnDestroy() { m_sequence.Kill(); }

void MovingPlatform::Init() {
  m_sequence.Kill();
  std::vector<Vec2> nodes = m_worldNode;
  // Nodes A, B, C become A, B, C, A: three moves, hence three waits.
  if (platformType == MovingPlatformType::Loop && !nodes.empty()) nodes.push_back(nodes.front());
  m_sequence = Animate().Sequence();
  for (std::size_t i = 0; i + 1 < nodes.size(); ++i) {
    const float wait = i < waitTimes.size() ? waitTimes[i] : 0;
    m_sequence.Append(
        Animate().Move(nodes[i + 1], Distance(nodes[i], nodes[i + 1]) / speed).SetEase(Ease::Linear).SetDelay(wait));
  }
  if (platformType != MovingPlatformType::Loop && !waitTimes.empty()) {
    // A last wait of 2 adds 1 second here; Yoyo plays it going out and again coming back, so
    // PingPong rests 2 seconds at the far end.
    m_sequence.AppendInterval(waitTimes.back() * kEndPauseShare);
  }
  // A finished Elevator course must survive, or MoveBackward would have nothing to reverse.
  m_sequence.KeepAlive();
  switch (platformType) {
    case MovingPlatformType::PingPong:
      m_sequence.SetLoops(Tween::kForever, LoopType::Yoyo).Seek(m_sequence.Duration() * kPingPongPasses);
      break;
    case MovingPlatformType::Loop:
      m_sequence.SetLoops(Tween::kForever, LoopType::Restart).Seek(m_sequence.Duration() * kLoopPasses);
      break;
    case MovingPlatformType::Elevator:
      break;
  }
  if (autoPlay) {
    m_sequence.Play();
  } else {
    m_sequence.Pause();
  }
}

void MovingPlatform::MoveForward() { m_sequence.PlayForward(); }

void MovingPlatform::MoveBackward() { m_sequence.PlayBackwards(); }

void MovingPlatform::StopMove() { m_sequence.Pause(); }

void MovingPlatform::ResumeMove() { m_sequence.Play(); }
