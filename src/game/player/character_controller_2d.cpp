/*
 * Moves the player by turning input events into state that the physics step applies. The move
 * handlers record a direction, and the jump handler sets an upward speed at once. OnPhysicsStep
 * then works out falling, probes the ground and sets the horizontal speed, in that order, because
 * the later stages use the earlier results. Stop, LockDie and the lock methods suspend parts of
 * this, and Resume brings back simulation, jumping and input.
 */
#include "game/player/character_controller_2d.h"

#include <cmath>

#include "engine/physics/physics.h"
#include "game/core/animation_handler.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/main_model.h"
#include "game/player/input_controller.h"

REGISTER_COMPONENT(CharacterController2D);

namespace {

constexpr float kSavePointLift = 0.5f;  // units above the ground's hit point

}  // namespace

void CharacterController2D::Describe(Fields& f) {
  f.ListensFromCreation();
  f("m_maxVelocity", m_maxVelocity)("m_maxForceVelocityY", m_maxForceVelocityY)("m_groundLayer", m_groundLayer)
      .Required("m_collider", m_collider)
      .Required("m_rigidbody2D", m_rigidbody2D)("m_friction0", m_friction0)("m_friction1", m_friction1)
      .Required("m_animator", m_animator);
  f.Action("UpdatePhysicSimulation", &CharacterController2D::UpdatePhysicSimulation)
      .Action("ResetPhysicSimulation", &CharacterController2D::ResetPhysicSimulation);
}

void CharacterController2D::OnCreate() {
  SubscribeInput();
  // Kept out of SubscribeInput, so a release still gets through and ends the move while LockInput
  // is in force.
  InputController::releaseMove.Subscribe(this, &CharacterController2D::OnReleaseMove);
  GameController::stopPlayerEvent.Subscribe(this, &CharacterController2D::Stop);
  GameController::resumePlayerEvent.Subscribe(this, &CharacterController2D::Resume);
  GameController::activeInputEvent.Subscribe(this, &CharacterController2D::OnActiveInput);
  m_activeMoveInput = false;
  m_activeMoveLeft = m_activeMoveRight = m_activeLockX = true;
  m_lastY = Position().y;
  m_ignoreObject.clear();
  m_baseGravityScale = m_rigidbody2D->GravityScale();
}

void CharacterController2D::OnStart() { IsFlying = ParachuteTest(); }

void CharacterController2D::SubscribeInput() {
  if (m_inputSubscribed) return;
  InputController::leftAction.Subscribe(this, &CharacterController2D::OnMoveLeft);
  InputController::rightAction.Subscribe(this, &CharacterController2D::OnMoveRight);
  InputController::jumpAction.Subscribe(this, &CharacterController2D::OnJump);
  m_inputSubscribed = true;
}

void CharacterController2D::UnsubscribeInput() {
  InputController::leftAction.Unsubscribe(this, &CharacterController2D::OnMoveLeft);
  InputController::rightAction.Unsubscribe(this, &CharacterController2D::OnMoveRight);
  InputController::jumpAction.Unsubscribe(this, &CharacterController2D::OnJump);
  m_inputSubscribed = false;
}

void CharacterController2D::LockInput() { UnsubscribeInput(); }

// Unsubscribing first leaves exactly one subscription per action, whatever the state was before.
void CharacterController2D::UnLockInput() {
  LockInput();
  SubscribeInput();
}

// True if the ground lies at least kParachuteHeight below the probe point, which sits kProbeLift
// above the collider's centre. With no ground within kParachuteReach the answer is false.
bool CharacterController2D::ParachuteTest() const {
  const Bounds bounds = m_collider->GetBounds();
  const Vec2 start = bounds.Center() + Vec2{0, kProbeLift};
  const RaycastHit hit = Physics::Raycast(start, kDown, kParachuteReach, m_groundLayer);
  return hit && Distance(start, hit.point) >= kParachuteHeight;
}

void CharacterController2D::SetFriction(float friction) {
  if (m_currentFriction == friction) return;
  m_currentFriction = friction;
  m_collider->SetFriction(friction);
}

void CharacterController2D::ActivateMove() {
  if (!m_activeMoveInput) {
    m_rigidbody2D->Freeze(false, false, true);
    SetFriction(m_friction0);
  }
  m_activeMoveInput = true;
}

void CharacterController2D::OnMoveRight() {
  if (m_stop || !m_activeMoveRight) return;
  m_moveInputValue = EDirection::Right;
  faceChangeEvent.Raise(EDirection::Right);
  ActivateMove();
}

void CharacterController2D::OnMoveLeft() {
  if (m_stop || !m_activeMoveLeft) return;
  m_moveInputValue = EDirection::Left;
  faceChangeEvent.Raise(EDirection::Left);
  ActivateMove();
}

void CharacterController2D::OnReleaseMove() {
  if (!m_activeMoveInput) return;
  m_moveInputValue = EDirection::None;
  m_activeMoveInput = false;
  m_rigidbody2D->SetVelocity({0, m_rigidbody2D->Velocity().y});
  FreezeX();
}

void CharacterController2D::OnJump(bool active) {
  if (m_stop || !active || !isGrounded || m_lockJump) return;
  // Just after take-off the ground probe can still hit and set isGrounded again, so this lock is
  // what holds off a second jump for kJumpLock seconds.
  m_lockJump = true;
  m_forceGrouned = false;
  isGrounded = false;
  m_animator->SetTrigger(StateParam::JUMP);
  m_rigidbody2D->SetVelocity({m_rigidbody2D->Velocity().x, m_maxForceVelocityY});
  m_lastY = Position().y;
  jumpEvent.Raise();
  m_timerLockJump = Run(IJumpLock());
}

Routine CharacterController2D::IJumpLock() {
  co_await Seconds(kJumpLock);
  m_lockJump = false;
}

void CharacterController2D::OnPhysicsStep() {
  const float y = Position().y;
  // A height of 1.9 after 2.0 is falling; an equal height is not. This must precede CheckGround,
  // which lands on wood and cloud only in a fall.
  isFalling = y - m_lastY < 0;
  m_lastY = y;
  CheckGround();
  if (m_activeLockX) MoveHorizontal();
  if (isGrounded && IsFlying) {
    IsFlying = false;
    m_rigidbody2D->SetGravityScale(m_baseGravityScale);
    jumpEvent.Raise();
  }
  m_animator->SetFloat(StateParam::SPEED_X, std::abs(static_cast<float>(m_moveInputValue)));
  m_animator->SetFloat(StateParam::SPEED_Y, m_rigidbody2D->Velocity().y);
}

// A grounded character stays grounded while the box cast hits; an airborne one must land. Both
// cases return early without ground, so what follows them runs for a grounded character alone: the
// camera's target height does not follow a jump, and groundEvent is raised on the landing step
// only.
void CharacterController2D::CheckGround() {
  m_groundTag.clear();
  const bool wasGrounded = isGrounded;
  auto airborne = [this] { m_animator->SetBool(StateParam::IS_GROUNDED, false); };
  if (m_forceGrouned) {
    isGrounded = true;
  } else {
    const Bounds bounds = m_collider->GetBounds();
    const RaycastHit hit =
        Physics::BoxCast(bounds.Center(), bounds.Size(), 0, kDown, M_GROUNDED_RAY_CAST_DISTANCE, m_groundLayer);
    if (wasGrounded) {
      if (!hit) {
        isGrounded = false;
        airborne();
        return;
      }
      Object& ground = hit.collider->object();
      m_groundTag = ground.Tag();
      // The character's own object and its direct children never give a save point. A hit at
      // height 3 is saved as 3.5.
      if (MainModel::IsChallenge() && m_groundTag == GameConstant::TAG_GROUND && &ground != &object() &&
          ground.Parent() != &object()) {
        GameController::SavePoint({hit.point.x, hit.point.y + kSavePointLift});
      }
    } else {
      if (hit) {
        const std::string& tag = hit.collider->object().Tag();
        // Wood and cloud can be passed from below: while the character rises the hit is ignored,
        // and isGrounded turns true in the fall.
        if ((tag != GameConstant::TAG_WOOD && tag != GameConstant::TAG_CLOUD) || isFalling) {
          isGrounded = true;
          m_groundTag = tag;
        }
      }
      SetFriction(m_friction0);
      if (!isGrounded) {
        airborne();
        return;
      }
    }
  }
  GameController::UpdateTargetYCamera(m_rigidbody2D->Position().y);
  if (!m_activeMoveInput) SetFriction(m_friction1);
  if (!wasGrounded) groundEvent.Raise();
  m_animator->SetBool(StateParam::IS_GROUNDED, true);
}

// Sets the x speed afresh and keeps the y speed, adding m_bonusVelocity to both for this one step.
// On the ground a ray from the middle looks kWallReach past the side: a box ahead halves the
// speed, so 6 would become 3, and plain ground ahead counts as a wall.
void CharacterController2D::MoveHorizontal() {
  float vx = m_maxVelocity * static_cast<float>(m_moveInputValue);
  std::string tagAhead;
  if (isGrounded && m_moveInputValue != EDirection::None) {
    const Bounds bounds = m_collider->GetBounds();
    const Vec2 direction = m_moveInputValue == EDirection::Right ? kRight : kLeft;
    const RaycastHit hit = Physics::Raycast(bounds.Center() + Vec2{0, kProbeLift}, direction,
                                            bounds.Size().x / 2 + kWallReach, m_groundLayer);
    if (hit) tagAhead = hit.collider->object().Tag();
    if (tagAhead == GameConstant::TAG_OBJECT_BOX) vx /= 2;
  }
  m_isWalled = tagAhead == GameConstant::TAG_GROUND;
  const Vec2 velocity = m_rigidbody2D->Velocity();
  m_rigidbody2D->SetVelocity({vx + m_bonusVelocity.x, velocity.y + m_bonusVelocity.y});
  m_bonusVelocity = {};
  m_animator->SetBool(StateParam::IS_PUSH, tagAhead == GameConstant::TAG_OBJECT_BOX ||
                                               (m_isWalled && m_groundTag == GameConstant::TAG_OBJECT_BOX));
}

// A finish removes just the horizontal speed, and the body stays simulated so it can still fall.
// Otherwise m_stop blocks the input handlers and the body leaves the simulation until Resume.
void CharacterController2D::Stop(bool isFinish) {
  if (isFinish) {
    m_rigidbody2D->SetVelocity({0, m_rigidbody2D->Velocity().y});
    return;
  }
  m_stop = true;
  m_rigidbody2D->SetVelocity({});
  m_rigidbody2D->SetAngularVelocity(0);
  m_rigidbody2D->SetSimulated(false);
}

// Also undoes LockDie, which sets m_stop, drops the input subscriptions and ends with the
// simulation off.
void CharacterController2D::Resume() {
  m_stop = false;
  m_rigidbody2D->SetSimulated(true);
  m_activeLockX = true;
  m_lockJump = false;
  UnLockInput();
}

void CharacterController2D::OnActiveInput(bool active) {
  if (active) return;
  m_rigidbody2D->SetVelocity({});
  m_rigidbody2D->SetAngularVelocity(0);
}

void CharacterController2D::LockMove() { m_activeMoveLeft = m_activeMoveRight = false; }

void CharacterController2D::UnlockMove() { m_activeMoveLeft = m_activeMoveRight = true; }

// Turning it off leaves the horizontal speed to others: OnPhysicsStep no longer sets it and
// FreezeX does nothing.
void CharacterController2D::ActiveLockX(bool active) {
  m_activeLockX = active;
  if (!active) UnFreezeX();
}

void CharacterController2D::FreezeX() {
  if (!m_activeLockX) return;
  m_timerLockX.Stop();
  m_timerLockX = Run(IFreezeX());
}

Routine CharacterController2D::IFreezeX() {
  while (!isGrounded) co_await NextFrame();
  // The player may have started moving again during the wait for the ground, and ActivateMove does
  // not stop this routine.
  if (!m_activeMoveInput) m_rigidbody2D->Freeze(true, false, true);
}

void CharacterController2D::UnFreezeX() {
  m_timerLockX.Stop();
  m_timerLockX = {};
  m_rigidbody2D->Freeze(false, false, true);
}

void CharacterController2D::AddForce(Vec2 force) {
  m_rigidbody2D->AddForce(force);
  UnFreezeX();
}

// StopRoutines also ends a running jump lock before it can clear m_lockJump, so that is done here.
// Removing the vertical speed first makes the bounce independent of how fast the character was
// falling.
void CharacterController2D::AddSpringForce(Vec2 force) {
  StopRoutines();
  if (force.y > 0) isGrounded = false;
  m_lockJump = false;
  m_lastY = Position().y;
  m_rigidbody2D->SetVelocity({m_rigidbody2D->Velocity().x, 0});
  m_rigidbody2D->AddForce(force);
  jumpEvent.Raise();
  UnFreezeX();
}

void CharacterController2D::FakeJump() {
  if (!isGrounded) return;
  isGrounded = false;
  m_lastY = Position().y;
  jumpEvent.Raise();
}

// move is cast straight to EDirection, so it must be one of its values. m_stop and the left and
// right locks are not consulted.
void CharacterController2D::FakeMove(int move) {
  m_activeMoveInput = true;
  SetFriction(m_friction0);
  m_moveInputValue = static_cast<EDirection>(move);
  if (m_moveInputValue != EDirection::None) faceChangeEvent.Raise(m_moveInputValue);
}

void CharacterController2D::ClearInputMove() {
  m_moveInputValue = EDirection::None;
  SetFriction(m_friction1);
}

// A horizontal step without the wall probe and animator of MoveHorizontal. Both use up
// m_bonusVelocity, so whichever runs first takes it.
void CharacterController2D::StepCarried() {
  const Vec2 velocity = m_rigidbody2D->Velocity();
  m_rigidbody2D->SetVelocity(
      {m_maxVelocity * static_cast<float>(m_moveInputValue) + m_bonusVelocity.x, velocity.y + m_bonusVelocity.y});
  m_bonusVelocity = {};
}

void CharacterController2D::ClearInterpolation() { m_rigidbody2D->SetInterpolates(false); }

void CharacterController2D::ResetState() { m_rigidbody2D->SetInterpolates(true); }

void CharacterController2D::UpdateGravityScale(float gravityScale) { m_rigidbody2D->SetGravityScale(gravityScale); }

// The switch belongs to Physics as a whole, not to this body, and ResetPhysicSimulation turns it
// back.
void CharacterController2D::UpdatePhysicSimulation() { Physics::SetSteppedPerFrame(true); }

void CharacterController2D::ResetPhysicSimulation() { Physics::SetSteppedPerFrame(false); }

void CharacterController2D::LockDie() {
  m_stop = true;
  m_timerDying = Run(IDying());
  m_rigidbody2D->SetAngularVelocity(0);
  m_rigidbody2D->SetVelocity({0, m_rigidbody2D->Velocity().y});
  LockInput();
}

// Ignores collisions with the other colliders in a kDeathSweep square until the vertical speed has
// died out. The pairs are restored only after the simulation is off, so they cannot push the body,
// and a collider that has gone meanwhile is skipped through its Ref.
Routine CharacterController2D::IDying() {
  for (Collider* other : Physics::OverlapBoxAll(Position(), {kDeathSweep, kDeathSweep}, 0)) {
    if (other == m_collider.Get()) continue;
    m_ignoreObject.emplace_back(other);
    Physics::IgnoreCollision(*m_collider, *other);
  }
  while (m_rigidbody2D->Velocity().y * kStillFactor != 0) co_await NextFrame();
  m_rigidbody2D->SetSimulated(false);
  for (const Ref<Collider>& other : m_ignoreObject) {
    if (other) Physics::IgnoreCollision(*m_collider, *other, false);
  }
  m_ignoreObject.clear();
}
