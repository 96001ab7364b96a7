#pragma once

#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/event.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

/// The motorbike's movement: whether its wheels stand on ground, the jump, and what left and right do. The bike never
/// moves sideways by itself (its drive does that): right and left only speed up or slow down the drive clip's wheels
/// and move the camera's lead. Heard by the rider; follows the stop and resume of the level's hub.
class CharacterMoto2D : public Component {
 public:
  static constexpr float M_GROUNDED_RAY_CAST_DISTANCE = 0.1f;
  static constexpr float M_MAX_VELOCITY = 1.0f;      // the wheels' speed factor while right is held
  static constexpr float M_BETWEEN_VELOCITY = 0.4f;  // with nothing held
  static constexpr float M_MIN_VELOCITY = 0.2f;      // while left is held

  void Describe(Fields& f) override;

  /// A jump's velocity was applied.
  Event<> jumpEvent;
  /// Every physics step: whether the bike stands on ground.
  Event<bool> groundEvent;
  /// Every physics step: the wheels' speed factor.
  Event<float> driveEvent;

  bool isGrounded = false;
  /// The bike moved down since the last physics step.
  bool isFalling = false;
  /// The bike is in the air: follows the ground flag one frame late.
  bool lockWheelie = false;

  /// The first move input frees the body's x and gives the wheels their riding grip.
  void ActiveMove();
  /// Once the bike is down, pins it where it stands unless the player ever moved.
  void FreezeX();
  void LockInput();
  void UnLockInput();

  void OnMoveLeft();
  void OnMoveRight();
  void OnRelease();
  void OnJump(bool pressed);
  void OnStop(bool isFinish);
  void OnResume();

  float Speed() const { return m_speed; }
  float OffsetX() const { return m_offsetX; }
  bool IsStopped() const { return m_stop; }

 private:
  static constexpr float kJumpDelay = 0.1f;  // seconds from the press to the lift, while the clip crouches
  static constexpr float kJumpLock = 0.2f;   // seconds before another jump
  static constexpr float kLeftLerp = 2;      // slowing down answers twice as fast

  void OnCreate() override;
  void OnPhysicsStep() override;
  void CheckGround();
  void Drive(float dt);
  void SetMaterial(float friction);
  void SetLockWheelieNextFrame(bool value);
  Routine IJump(float velocityX);
  Routine IFreezeX();

  float m_maxForceVelocityY = 20;
  float m_maxOffsetX = -1;
  float m_minOffsetX = 7.5f;
  Ref<Animator> m_animator;
  std::vector<Ref<Collider>> m_colliders;
  Ref<Rigidbody> m_rigidbody2D;
  LayerMask m_groundLayer;
  float m_friction0 = 0;
  float m_friction1 = 1;

  int m_moveInputValue = 0;
  float m_lastY = 0;
  float m_speed = M_BETWEEN_VELOCITY;
  float m_offsetX = 0;
  float m_friction = -1;
  RoutineHandle m_timerLockX;
  RoutineHandle m_timerLockWheelie;
  bool m_pendingLockWheelie = false;
  int m_maxCollider = 0;
  bool m_lockJump = false;
  bool m_stop = false;
  bool m_activeMoveInput = false;
  bool m_activeMoveLeft = true;
  bool m_activeMoveRight = true;
  bool m_activeLockX = false;
  bool m_inputSubscribed = false;
};
