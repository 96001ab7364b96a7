#include <cmath>

#include "engine/anim/skeleton_animation.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/core/game_constant.h"
#include "game/core/sound_manager.h"
#include "game/player/input_controller.h"
#include "game/player/player.h"

/// A cart that rolls on the ground: the hero walks on its floor and drives it from the seat at its front.
class ObjectGroundCar : public Component {
 public:
  void Describe(Fields& f) override {
    f.ListensFromCreation();
    f("m_speed", m_speed)
        .Required("m_rigidbody", m_rigidbody)
        .Required("m_spine", m_spine)
        .Required("m_collider", m_collider)("m_layerWall", m_layerWall);
    f.Action("OnLeftEnter", &ObjectGroundCar::OnLeftEnter)
        .Action("OnLeftExit", &ObjectGroundCar::OnZoneExit)
        .Action("OnRightEnter", &ObjectGroundCar::OnRightEnter)
        .Action("OnRightExit", &ObjectGroundCar::OnZoneExit)
        .Action("OnFloorTriggerEnter", &ObjectGroundCar::OnFloorTriggerEnter)
        .Action("OnFloorTriggerExit", &ObjectGroundCar::OnFloorTriggerExit)
        .Action("OnFloorCollisionEnter", &ObjectGroundCar::OnFloorCollisionEnter)
        .Action("OnFloorCollisionExit", &ObjectGroundCar::OnFloorCollisionExit);
  }

  /// Facing right when positive.
  float m_face() const { return object().LocalScale().x; }
  bool moving() const { return m_moving; }
  Player* rider() const { return m_player.Get(); }

 private:
  static constexpr float kTiltLimit = 45;  // degrees either way
  static constexpr float kTurn = 360;
  static constexpr float kHalfTurn = 180;
  static constexpr float kWallGap = 0.1f;  // units ahead of the cart's front
  static constexpr float kHearing = 10;    // units
  static constexpr std::string_view kMotor = "object-cart";

  static Player* Hero(const Collider* other) {
    return other && other->object().HasTag(GameConstant::TAG_PLAYER) ? other->Get<Player>() : nullptr;
  }

  void OnCreate() override {
    InputController::leftAction.Subscribe(this, &ObjectGroundCar::OnMoveLeft);
    InputController::rightAction.Subscribe(this, &ObjectGroundCar::OnMoveRight);
    InputController::releaseMove.Subscribe(this, &ObjectGroundCar::OnStopMove);
  }

  void OnLeftEnter(Collider* other) {
    if (Hero(other)) m_activeLeft = true;
  }
  void OnRightEnter(Collider* other) {
    if (Hero(other)) m_activeRight = true;
  }
  void OnZoneExit(Collider* other) {
    if (Hero(other)) m_activeLeft = m_activeRight = false;
  }

  void OnFloorTriggerEnter(Collider* other) {
    Player* player = Hero(other);
    if (!player) return;
    m_playerEnter = true;
    player->object().SetParent(&object());
    CharacterController2D* controller = player->controller();
    // The cart moves the hero from now on: its own physics no longer sets the sideways speed.
    controller->ActiveLockX(false);
    controller->LockMove();
    controller->ClearInterpolation();
  }

  void OnFloorCollisionEnter(Collision* collision) {
    if (m_player || !m_playerEnter || !collision) return;
    if (Player* player = Hero(collision->other)) m_player = player;
  }
  void OnFloorCollisionExit(Collision* /*collision*/) {}

  void OnFloorTriggerExit(Collider* other) {
    Player* player = Hero(other);
    if (!player) return;
    Leave(*player);
  }

  void Leave(Player& player) {
    m_player = nullptr;
    m_playerEnter = false;
    m_moving = false;
    StopMotor();
    CharacterController2D* controller = player.controller();
    controller->ActiveLockX(true);
    player.ResetState();
    controller->ForceGrounded(false);
  }

  int Front() const { return m_face() > 0 ? 1 : -1; }

  void Press(int direction) {
    if (!m_player) return;
    CharacterController2D* controller = m_player->controller();
    if (direction == Front() && m_activeRight) {
      if (!m_moving) m_spine->SetAnimation(0, "active", true);
      if (!m_motor) m_motor = SoundManager::PlaySound3D(kMotor, kHearing, true, Position());
      m_moving = true;
      m_moveDirection = direction;
      m_player->UpdateFace(direction);
      controller->ClearInputMove();
      controller->ForceGrounded(true);
      return;
    }
    if (direction == -Front() && m_activeLeft) {
      controller->ClearInputMove();
      return;
    }
    controller->FakeMove(direction);
  }

  void OnMoveLeft() { Press(-1); }
  void OnMoveRight() { Press(1); }

  void OnStopMove() {
    if (!m_player) return;
    if (m_moving) m_spine->SetAnimation(0, "idle", true);
    m_moving = false;
    StopMotor();
    m_player->controller()->ClearInputMove();
  }

  void OnPhysicsStep() override {
    LimitTilt();
    Vec2 velocity = m_rigidbody->Velocity();
    if (WallAhead()) {
      m_rigidbody->SetVelocity({0, velocity.y});
      if (m_player) m_player->controller()->StepCarried();
      return;
    }
    if ((m_activeLeft || m_activeRight) && m_moving) {
      velocity.x = m_speed * static_cast<float>(m_moveDirection);
      m_rigidbody->SetVelocity(velocity);
    }
    // The hero rides as the cart's child, so the cart's own speed already moves it: adding it again would send the
    // hero off the front. What the step applies is the hero's walk along the floor, and any carry is spent with it,
    // so nothing piles up for the moment the hero steps off.
    if (m_player) m_player->controller()->StepCarried();
  }

  void StopMotor() {
    if (m_motor) m_motor->Destroy();
    m_motor = nullptr;
  }

  void OnUpdate() override {
    if (m_motor) m_motor->SetPosition(Position());
  }

  void OnDestroy() override { StopMotor(); }

  void LimitTilt() {
    float angle = std::fmod(object().LocalRotation(), kTurn);
    if (angle < 0) angle += kTurn;
    if (angle > kTiltLimit && angle < kHalfTurn) object().SetLocalRotation(kTiltLimit);
    if (angle > kHalfTurn && angle < kTurn - kTiltLimit) object().SetLocalRotation(kTurn - kTiltLimit);
  }

  bool WallAhead() const {
    const Bounds bounds = m_collider->GetBounds();
    // The x axis carries the mirroring, so it points to the front.
    const Vec2 direction = object().World().xAxis.Normalized();
    return static_cast<bool>(Physics::Raycast(bounds.Center(), direction, bounds.Size().x / 2 + kWallGap, m_layerWall));
  }

  float m_speed = 5;  // units per second
  Ref<Rigidbody> m_rigidbody;
  Ref<SkeletonAnimation> m_spine;
  Ref<Collider> m_collider;
  LayerMask m_layerWall;
  Ref<Player> m_player;
  bool m_playerEnter = false;
  bool m_activeLeft = false;
  bool m_activeRight = false;
  bool m_moving = false;
  int m_moveDirection = 0;
  Ref<Object> m_motor;  // the running motor sound
};
REGISTER_COMPONENT(ObjectGroundCar);
