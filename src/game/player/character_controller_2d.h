#pragma once

#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/event.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "game/core/enums.h"

/// Moves the hero: the controls' left, right and jump become the body's velocity, with no inertia sideways. Every
/// physics step it probes the ground below and the wall ahead, and feeds the animator. Level objects reach it through
/// the player to carry, launch, stop or script-move the hero.
class CharacterController2D : public Component {
 public:
  static constexpr float M_GROUNDED_RAY_CAST_DISTANCE = 0.1f;

  void Describe(Fields& f) override;

  bool isGrounded = false;
  bool isFalling = false;
  /// Started the level high above the ground and is still coming down under the canopy.
  bool IsFlying = false;

  Event<> jumpEvent;
  Event<> groundEvent;
  Event<EDirection> faceChangeEvent;

  bool isWalled() const { return m_isWalled; }
  EDirection moveDirection() const { return m_moveInputValue; }
  Collider* GetColidder() const { return m_collider.Get(); }
  Rigidbody* Body() const { return m_rigidbody2D.Get(); }

  void OnMoveRight();
  void OnMoveLeft();
  void OnReleaseMove();
  void OnJump(bool active);

  /// With `isFinish` only the sideways velocity goes; otherwise the body stops being simulated.
  void Stop(bool isFinish);
  void Resume();
  void OnActiveInput(bool active);

  void LockInput();
  void UnLockInput();
  void LockMove();
  void UnlockMove();
  void ActiveLockX(bool active);
  /// Freezes x at the first grounded frame, unless a move starts first.
  void FreezeX();
  void UnFreezeX();
  void AddForce(Vec2 force);
  void AddSpringForce(Vec2 force);
  void FakeJump();
  /// A scripted move that ignores the stop and the locks: -1, 0 or 1.
  void FakeMove(int move);
  void ClearInputMove();
  /// Added to the next physics step only.
  void AddBonusVelocity(Vec2 velocity) { m_bonusVelocity = m_bonusVelocity + velocity; }
  void ForceGrounded(bool grounded) { m_forceGrouned = grounded; }
  /// For a carrier that has taken the sideways speed over: this step's velocity is the scripted walk plus the carry
  /// added so far, and the carry is spent.
  void StepCarried();
  void ClearInterpolation();
  void ResetState();
  void Reset() { ResetState(); }
  void UpdateGravityScale(float gravityScale);
  /// The hero drops through the level until the death sequence stops the body.
  void LockDie();

 private:
  static constexpr float kProbeLift = 0.5f;      // units above the bounds' centre where side and parachute rays start
  static constexpr float kWallReach = 0.1f;      // units beyond the bounds' side
  static constexpr float kParachuteReach = 200;  // units
  static constexpr float kParachuteHeight = 3;   // units of drop below which the start is a plain fall
  static constexpr float kJumpLock = 0.2f;       // seconds between two jumps
  static constexpr float kDeathSweep = 100;      // units across the box whose colliders the dying body passes
  static constexpr float kStillFactor = 1000;    // the dying body is still when its vy times this is 0

  void OnCreate() override;
  void OnStart() override;
  void OnPhysicsStep() override;
  void CheckGround();
  void MoveHorizontal();
  void ActivateMove();
  void SetFriction(float friction);
  bool ParachuteTest() const;
  void SubscribeInput();
  void UnsubscribeInput();
  void UpdatePhysicSimulation();
  void ResetPhysicSimulation();
  Routine IJumpLock();
  Routine IFreezeX();
  Routine IDying();

  float m_maxVelocity = 20;
  float m_maxForceVelocityY = 20;
  LayerMask m_groundLayer;
  Ref<Collider> m_collider;
  Ref<Rigidbody> m_rigidbody2D;
  float m_friction0 = 0;
  float m_friction1 = 1;
  Ref<Animator> m_animator;

  EDirection m_moveInputValue = EDirection::None;
  bool m_activeMoveInput = false;
  bool m_activeMoveLeft = true;
  bool m_activeMoveRight = true;
  bool m_activeLockX = true;
  bool m_stop = false;
  bool m_lockJump = false;
  bool m_forceGrouned = false;
  bool m_isWalled = false;
  bool m_inputSubscribed = false;
  std::string m_groundTag;
  Vec2 m_bonusVelocity;
  float m_lastY = 0;
  float m_baseGravityScale = 1;
  float m_currentFriction = -1;
  RoutineHandle m_timerLockX;
  RoutineHandle m_timerLockJump;
  RoutineHandle m_timerDying;
  std::vector<Ref<Collider>> m_ignoreObject;
};
