/*
 * Turns left, right and jump input into a wheel speed factor, a camera offset and a lift, and
 * tracks whether the bike stands on ground. The input handlers record a direction or start a jump;
 * the physics step does the rest and reports through events. Its order matters: the falling flag
 * is refreshed first because CheckGround needs it for one-way ledges, and Drive comes after
 * because speed changes only on the ground.
 */
#include "game/vehicles/moto/character_moto_2d.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "game/core/animation_handler.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/hubs/moto_controller.h"
#include "game/player/input_controller.h"

REGISTER_COMPONENT(CharacterMoto2D);

namespace {

constexpr std::string_view kLockWheelie = "LockWheelie";
constexpr std::string_view kIsWheelie = "IsWheelie";

// The clamp makes an overlong step end on the target instead of beyond it.
float Lerp01(float from, float to, float t) { return from + (to - from) * std::clamp(t, 0.0f, 1.0f); }

}  // namespace

void CharacterMoto2D::Describe(Fields& f) {
  f.ListensFromCreation();
  f("m_maxForceVelocityY", m_maxForceVelocityY)("m_maxOffsetX", m_maxOffsetX)("m_minOffsetX", m_minOffsetX)
      .Required("m_animator", m_animator)
      .Required("m_colliders", m_colliders)
      .Required("m_rigidbody2D", m_rigidbody2D)("m_groundLayer", m_groundLayer)("m_friction0", m_friction0)(
          "m_friction1", m_friction1);
}

void CharacterMoto2D::OnCreate() {
  m_maxCollider = static_cast<int>(m_colliders.size());
  m_offsetX = m_minOffsetX;
  m_lastY = Position().y;
  UnLockInput();
  InputController::releaseMove.Subscribe(this, &CharacterMoto2D::OnRelease);
  GameController::stopPlayerEvent.Subscribe(this, &CharacterMoto2D::OnStop);
  GameController::resumePlayerEvent.Subscribe(this, &CharacterMoto2D::OnResume);
}

void CharacterMoto2D::LockInput() {
  InputController::leftAction.Unsubscribe(this, &CharacterMoto2D::OnMoveLeft);
  InputController::rightAction.Unsubscribe(this, &CharacterMoto2D::OnMoveRight);
  InputController::jumpAction.Unsubscribe(this, &CharacterMoto2D::OnJump);
}

void CharacterMoto2D::UnLockInput() {
  // Unsubscribing first lets this be called repeatedly, as OnResume does, without a press being
  // handled twice.
  LockInput();
  InputController::leftAction.Subscribe(this, &CharacterMoto2D::OnMoveLeft);
  InputController::rightAction.Subscribe(this, &CharacterMoto2D::OnMoveRight);
  InputController::jumpAction.Subscribe(this, &CharacterMoto2D::OnJump);
}

void CharacterMoto2D::OnPhysicsStep() {
  const float y = Position().y;
  isFalling = y - m_lastY < 0;
  m_lastY = y;
  CheckGround();
  Drive(Clock::Delta());
  m_animator->SetFloat(StateParam::SPEED_Y, m_rigidbody2D->Velocity().y);
}

void CharacterMoto2D::CheckGround() {
  auto cast = [this](const Collider& wheel) -> RaycastHit {
    const Bounds bounds = wheel.GetBounds();
    return Physics::BoxCast(bounds.Center(), bounds.Size(), 0, kDown, M_GROUNDED_RAY_CAST_DISTANCE, m_groundLayer);
  };
  // Leaving the ground takes a miss from every wheel, while landing takes one accepted hit. With
  // two wheels, one over an edge still leaves the bike grounded.
  if (isGrounded) {
    int missed = 0;
    for (const Ref<Collider>& wheel : m_colliders) {
      // An empty entry counts as a miss because m_maxCollider counts it too; otherwise the total
      // could not be reached.
      if (!wheel || !cast(*wheel)) ++missed;
    }
    if (missed == m_maxCollider) {
      isGrounded = false;
      SetLockWheelieNextFrame(true);
    } else {
      SetLockWheelieNextFrame(false);
    }
  } else {
    for (const Ref<Collider>& wheel : m_colliders) {
      if (!wheel) continue;
      const RaycastHit hit = cast(*wheel);
      if (hit) {
        const Object& ground = hit.collider->object();
        // One-way ledges carry the bike only when it comes down on them.
        const bool oneWay = ground.HasTag(GameConstant::TAG_WOOD) || ground.HasTag(GameConstant::TAG_CLOUD);
        if (!oneWay || isFalling) isGrounded = true;
      }
      SetMaterial(m_friction0);
      if (isGrounded) break;
    }
  }
  if (isGrounded) {
    // Updated only on the ground, so a jump does not pull the camera's target height along.
    GameController::UpdateTargetYCamera(m_rigidbody2D->SimulatedPosition().y);
    // Until the first move input the wheels grip, which overrides the frictionless setting made on
    // landing.
    if (!m_activeMoveInput) SetMaterial(m_friction1);
  }
  groundEvent.Raise(isGrounded);
  m_animator->SetBool(StateParam::IS_GROUNDED, isGrounded);
  m_animator->SetBool(kLockWheelie, lockWheelie);
}

void CharacterMoto2D::SetLockWheelieNextFrame(bool value) {
  // Asked again every physics step: a wait already under way for the same value is kept, or it would never end.
  if (m_timerLockWheelie.IsRunning() ? m_pendingLockWheelie == value : lockWheelie == value) return;
  m_timerLockWheelie.Stop();
  m_pendingLockWheelie = value;
  m_timerLockWheelie = After(NextFrame(), [this, value] { lockWheelie = value; });
}

void CharacterMoto2D::Drive(float dt) {
  if (isGrounded) {
    switch (m_moveInputValue) {
      case 1:
        // From 0.4, a 0.02 second step gives 0.412 with right held and 0.392 with left. In the air
        // both values stay as they were.
        m_speed = Lerp01(m_speed, M_MAX_VELOCITY, dt);
        m_offsetX = Lerp01(m_offsetX, m_maxOffsetX, dt);
        break;
      case -1:
        m_speed = Lerp01(m_speed, M_MIN_VELOCITY, kLeftLerp * dt);
        m_offsetX = Lerp01(m_offsetX, m_minOffsetX, kLeftLerp * dt);
        break;
      default:
        m_speed = Lerp01(m_speed, M_BETWEEN_VELOCITY, dt);
        m_offsetX = Lerp01(m_offsetX, m_minOffsetX, dt);
        break;
    }
  }
  driveEvent.Raise(m_speed);
  MotoController::DistanceCamera(m_offsetX);
}

void CharacterMoto2D::SetMaterial(float friction) {
  // The stored value starts at -1, so with the default grips of 0 and 1 the first call gets
  // through.
  if (m_friction == friction) return;
  m_friction = friction;
  for (const Ref<Collider>& wheel : m_colliders) {
    if (wheel) wheel->SetFriction(friction);
  }
}

void CharacterMoto2D::OnJump(bool pressed) {
  if (m_stop || !pressed || !isGrounded || m_lockJump || lockWheelie) return;
  if (m_animator->GetBool(kIsWheelie)) return;
  // The 0.2 second lock outlasts the 0.1 second crouch. During the crouch the wheels still touch,
  // so the next physics step can ground the bike again and a second press would start another
  // jump.
  m_lockJump = true;
  isGrounded = false;
  m_animator->SetTrigger(StateParam::JUMP);
  Run(IJump(m_rigidbody2D->Velocity().x));
  After(kJumpLock, [this] { m_lockJump = false; });
}

Routine CharacterMoto2D::IJump(float velocityX) {
  co_await Seconds(kJumpDelay);
  // The sideways speed is the one measured at the press, whatever happened to it during the
  // crouch.
  m_rigidbody2D->SetVelocity({velocityX, m_maxForceVelocityY});
  m_lastY = Position().y;
  jumpEvent.Raise();
}

void CharacterMoto2D::OnMoveRight() {
  if (m_stop || !m_activeMoveRight) return;
  m_moveInputValue = 1;
  ActiveMove();
}

void CharacterMoto2D::OnMoveLeft() {
  if (m_stop || !m_activeMoveLeft) return;
  m_moveInputValue = -1;
  ActiveMove();
}

void CharacterMoto2D::OnRelease() {
  if (!m_stop) m_moveInputValue = 0;
}

void CharacterMoto2D::ActiveMove() {
  // The flag is not cleared again, so after the first input FreezeX no longer pins the bike and
  // CheckGround no longer applies the standing grip.
  if (!m_activeMoveInput) {
    m_rigidbody2D->Freeze(false, false, true);
    SetMaterial(m_friction0);
  }
  m_activeMoveInput = true;
}

void CharacterMoto2D::OnStop(bool isFinish) {
  // At the finish only the sideways motion ends; the body stays simulated, so a bike in the air
  // still comes down.
  if (isFinish) {
    m_rigidbody2D->SetVelocity({0, m_rigidbody2D->Velocity().y});
    return;
  }
  m_stop = true;
  m_rigidbody2D->SetSimulated(false);
  m_rigidbody2D->SetVelocity({});
  m_rigidbody2D->SetAngularVelocity(0);
}

void CharacterMoto2D::OnResume() {
  m_stop = false;
  m_rigidbody2D->SetSimulated(true);
  // FreezeX has no effect until the first resume has set this.
  m_activeLockX = true;
  m_lockJump = false;
  UnLockInput();
}

void CharacterMoto2D::FreezeX() {
  if (!m_activeLockX) return;
  m_timerLockX.Stop();
  m_timerLockX = Run(IFreezeX());
}

Routine CharacterMoto2D::IFreezeX() {
  while (!isGrounded) co_await NextFrame();
  // Tested after the wait, since the player may have steered while the bike was still falling.
  if (!m_activeMoveInput) m_rigidbody2D->Freeze(true, false, true);
}
