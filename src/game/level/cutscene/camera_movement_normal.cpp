#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/clock.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/challenge_controller.h"
#include "game/core/hubs/game_controller.h"
#include "game/player/player.h"

/// A plain follow camera that moves the engine camera itself, without virtual cameras: it keeps the view inside the
/// level by casting four rays at the border colliders around it, frames a fixed point during a boss's entrance, at
/// the finish and while the arena shows its next door, and zooms by changing the camera's height. The repeating
/// background follows the camera by itself.
class CameraMovementNormal : public Component {
 public:
  enum class State { Player = 0, Boss = 1, Finish = 2, Wave = 3 };

  void Describe(Fields& f) override {
    f.ListensFromCreation();
    f("m_borderLayerMask", m_borderLayerMask)("smoothTime", smoothTime).Optional("m_camera", m_camera);
  }

 private:
  static constexpr float kFree = std::numeric_limits<float>::max();
  static constexpr float kRiseToFollow = 4;  // world units of rise that the camera lets pass
  static constexpr float kAimAbove = 1;      // world units above the remembered height
  static constexpr float kRevivalDelay = 0.5f;
  static constexpr float kWaveSeconds = 2;
  static constexpr float kShakeSeconds = 0.2f;
  static constexpr float kShakeUnits = 0.15f;  // world units at the start of a shake
  static constexpr float kShakesPerSecond = 30 / kShakeSeconds;
  static constexpr float kHalfTurn = 3.14159265f;
  static constexpr float kSecondAxis = 1.3f;  // the other axis shudders out of step
  static constexpr float kMinSmooth = 1e-4f;
  void OnCreate() override {
    if (!m_camera) m_camera = object().Get<Camera>();
    m_baseSize = m_camera ? m_camera->height : 0;
    GameController::finishEvent.Subscribe(this, [this](Vec2 /*start*/, Vec2 finish) {
      m_state = State::Finish;
      m_targetPoint = finish;
    });
    GameController::updateTargetYCameraEvent.Subscribe(this, [this](float y) {
      if (m_state == State::Player) m_targetY = y;
    });
    GameController::updateRevivalCameraEvent.Subscribe(this, &CameraMovementNormal::OnUpdateTarget);
    GameController::zoomCameraEvent.Subscribe(this, &CameraMovementNormal::OnZoom);
    GameController::shakeCameraEvent.Subscribe(this, &CameraMovementNormal::OnShake);
    GameController::beginBossEvent.Subscribe(this, [this](Vec2 boss) {
      m_targetPoint = boss;
      m_state = State::Boss;
      m_targetY = boss.y;
    });
    GameController::readyPlayEvent.Subscribe(this, [this] { m_state = State::Player; });
    GameController::activeBossEvent.Subscribe(this, [this] { m_state = State::Player; });
    ChallengeController::updateCameraEvent.Subscribe(this, &CameraMovementNormal::OnUpdateCamera);
  }

  void OnUpdateCamera(Vec2 position) {
    const State remembered = m_state;
    m_targetPoint = position;
    m_state = State::Wave;
    After(kWaveSeconds, [this, remembered] { m_state = remembered; });
  }

  void OnUpdateTarget(Vec2 checkpoint) {
    if (m_target) m_target->SetPosition(checkpoint);
    m_targetY = checkpoint.y;
    After(kRevivalDelay, [] { GameController::BuffHeart(); });
  }

  void OnZoom(float ratio, float time) {
    m_tweener.Kill();
    if (!m_camera) return;
    const float from = m_camera->height;
    m_tweener = TweenValue(from, m_baseSize * ratio, time, [this](float size) {
      if (m_camera) m_camera->SetHeight(size);
    });
  }

  void OnShake() { m_shakeLeft = kShakeSeconds; }

  /// A shudder that dies away over the shake's time, laid over the followed position.
  Vec2 Jitter() {
    if (m_shakeLeft <= 0) return {};
    m_shakeLeft -= Clock::Delta();
    const float fade = std::max(0.0f, m_shakeLeft / kShakeSeconds);
    const float phase = m_shakeLeft * kShakesPerSecond * kHalfTurn;
    return Vec2{std::sin(phase), std::cos(phase * kSecondAxis)} * (kShakeUnits * fade);
  }

  void OnLateUpdate() override {
    if (!m_target) {
      Player* player = Scene::Find<Player>();
      m_target = player ? &player->object() : Scene::FindTagged(GameConstant::TAG_PLAYER);
      if (!m_target) return;
    }
    if (!m_camera) return;
    const float a = m_camera->height / 2;
    const Bounds view = m_camera->View();
    const float w = (view.max.x - view.min.x) / 2;
    const Vec2 p = m_state == State::Player ? m_target->Position() : m_targetPoint;
    const Vec2 here = m_placed ? m_followed : object().Position();
    m_placed = true;
    Lock(here, a, w);
    if (p.y < m_targetY || p.y - m_targetY >= kRiseToFollow) m_targetY = p.y;
    float y = m_targetY + kAimAbove;
    if (y > m_lockMaxY) {
      y = m_lockMaxY;
    } else if (y < m_lockMinY) {
      y = m_lockMinY;
    }
    float x = p.x;
    if (x < m_lockMinX) {
      x = m_lockMinX;
    } else if (x > m_lockMaxX) {
      x = m_lockMaxX;
    }
    const float smooth = std::max(kMinSmooth, smoothTime * (m_baseSize > 0 ? m_camera->height / m_baseSize : 1));
    const float dt = Clock::Delta();
    m_followed = {SmoothDamp(here.x, x, m_velocity.x, smooth, dt), SmoothDamp(here.y, y, m_velocity.y, smooth, dt)};
    // The smoothing lags behind a zoom that widens the view; the view itself never passes the borders.
    m_followed = {Within(m_followed.x, m_lockMinX, m_lockMaxX), Within(m_followed.y, m_lockMinY, m_lockMaxY)};
    object().SetPosition(m_followed + Jitter());
  }

  /// This frame's limits of the camera's centre from the borders around it; a side without one is free.
  void Lock(Vec2 from, float halfHeight, float halfWidth) {
    const RaycastHit down = Physics::Raycast(from, {0, -1}, Physics::kUnlimited, m_borderLayerMask);
    const RaycastHit left = Physics::Raycast(from, {-1, 0}, Physics::kUnlimited, m_borderLayerMask);
    const RaycastHit up = Physics::Raycast(from, {0, 1}, Physics::kUnlimited, m_borderLayerMask);
    const RaycastHit right = Physics::Raycast(from, {1, 0}, Physics::kUnlimited, m_borderLayerMask);
    m_lockMinY = down.collider ? down.point.y + halfHeight : -kFree;
    m_lockMinX = left.collider ? left.point.x + halfWidth : -kFree;
    m_lockMaxY = up.collider ? up.point.y - halfHeight : kFree;
    m_lockMaxX = right.collider ? right.point.x - halfWidth : kFree;
  }

  /// Between the limits, unless they leave no room (a view wider than the borders' gap), where it stays as it is.
  static float Within(float value, float low, float high) { return low <= high ? std::clamp(value, low, high) : value; }

  LayerMask m_borderLayerMask;
  float smoothTime = 0.3f;  // seconds at the base size
  Ref<Camera> m_camera;

  Ref<Object> m_target;  // the hero's object
  State m_state = State::Player;
  float m_targetY = 0;
  float m_lockMinX = -kFree;
  float m_lockMaxX = kFree;
  float m_lockMinY = -kFree;
  float m_lockMaxY = kFree;
  Vec2 m_targetPoint;
  Vec2 m_velocity;
  Vec2 m_followed;  // where the camera is without its shake
  bool m_placed = false;
  float m_shakeLeft = 0;  // seconds
  float m_baseSize = 0;
  Tween m_tweener;
};
REGISTER_COMPONENT(CameraMovementNormal);
