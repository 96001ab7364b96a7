#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/core/hubs/game_controller.h"

/// A platform body that heads, one physics step at a time, for the node whose trigger key was raised, and runs on
/// through the nodes that have no key.
class MovingPlatformByKey : public Component {
 public:
  enum class MovingPlatformType { PingPong, Elevator, Loop };

  void Describe(Fields& f) override {
    f.ListensFromCreation();
    f("speed", speed)("platformType", platformType)("localNodes", localNodes)("waitTimes", waitTimes)("keys", keys);
    f.Action("StopMoving", &MovingPlatformByKey::StopMoving)
        .Action("StartMoving", &MovingPlatformByKey::StartMoving)
        .Action("ResetPlatform", &MovingPlatformByKey::ResetPlatform)
        .Action("MoveForward", &MovingPlatformByKey::MoveForward)
        .Action("MoveBackward", &MovingPlatformByKey::MoveBackward);
  }

  void Verify(FieldReader& report) override {
    if (localNodes.empty()) report.Fail("a keyed platform needs at least one node");
    if (waitTimes.empty()) report.Fail("a keyed platform needs at least one wait");
    if (keys.size() < localNodes.size() || waitTimes.size() < localNodes.size()) {
      report.Fail("a keyed platform needs a key and a wait for every node");
    }
  }

  void Init() {
    m_current = 0;
    m_next = localNodes.size() >= 2 ? 1 : 0;
    m_waitTime = waitTimes.empty() ? 0 : waitTimes[0];
    m_started = platformType == MovingPlatformType::PingPong;
  }
  void StopMoving() { m_started = false; }
  void StartMoving() { m_started = true; }
  void ResetPlatform() {
    if (!m_worldNode.empty()) SetPosition(m_worldNode[0]);
    Init();
  }
  void MoveForward() {
    std::swap(m_current, m_next);
    m_started = true;
  }
  void MoveBackward() { MoveForward(); }
  void UpdateVelocity(float ratio) { m_slowSpeedRatio = ratio; }
  Vec2 velocity() const { return m_velocity; }
  const std::vector<Vec2>& worldNode() const { return m_worldNode; }

  float speed = 1;
  MovingPlatformType platformType = MovingPlatformType::PingPong;
  std::vector<Vec2> localNodes{Vec2{}};
  std::vector<float> waitTimes{0};
  /// The key that sends the platform to each node; "" for a node it passes through.
  std::vector<std::string> keys{""};

 private:
  static constexpr float kArrived = 0.1f;  // units from a node
  // The platform covers only a tenth of `speed` each second: levels are tuned to that pace.
  static constexpr float kStepShare = 0.1f;

  void OnCreate() override {
    const Affine& world = object().World();
    m_worldNode.clear();
    for (const Vec2 node : localNodes) m_worldNode.push_back(world.Point(node));
    GameController::triggerEvent.Subscribe(this, &MovingPlatformByKey::OnTrigger);
    Init();
  }

  void OnTrigger(const std::string& key, bool state) {
    if (!state) return;
    const int target = FindTargetNodeIndex(key);
    if (target < 0) return;
    m_next = target;
    m_waitTime = static_cast<std::size_t>(target) < waitTimes.size() ? waitTimes[target] : 0;
    m_started = true;
  }

  int FindTargetNodeIndex(const std::string& key) const {
    for (std::size_t i = 0; i < keys.size(); ++i) {
      if (keys[i] == key) return static_cast<int>(i);
    }
    return -1;
  }

  void OnPhysicsStep() override {
    if (!m_started || m_current == m_next || m_worldNode.empty()) return;
    const float dt = Clock::Delta();
    if (m_waitTime > 0) {
      m_waitTime -= dt;
      return;
    }
    const Vec2 target = m_worldNode[m_next];
    const Vec2 position = Position();
    if (Distance(position, target) < kArrived) {
      const std::size_t following = static_cast<std::size_t>(m_next) + 1;
      if (following < m_worldNode.size() && following < keys.size() && keys[following].empty()) {
        m_next = static_cast<int>(following);
      } else {
        m_started = false;
      }
    }
    const Vec2 direction = (target - position).Normalized();
    m_velocity = direction * speed * dt * m_slowSpeedRatio;
    // Placed before the step rather than pushed through it, so that a rider the platform holds as a child moves
    // with it once, not once by the push and again as its child.
    SetPosition(position + m_velocity * kStepShare);
  }

  std::vector<Vec2> m_worldNode;
  int m_current = 0;
  int m_next = 0;
  float m_waitTime = -1;
  Vec2 m_velocity;
  bool m_started = false;
  float m_slowSpeedRatio = 1;
};
REGISTER_COMPONENT(MovingPlatformByKey);
