#pragma once

#include <optional>
#include <vector>

#include "engine/physics/world.h"
#include "engine/scene/component.h"

class b2Body;
struct ContactPoint;

enum class BodyType { Dynamic, Kinematic, Static };

/// A simulated body: it moves its object, and the colliders on the object and below it move with it. Writing the
/// object's transform teleports it; a body whose parent moves is carried along and keeps its velocity.
class Rigidbody : public Component {
 public:
  static constexpr float kGravity = 9.81f;

  void Describe(Fields& f) override;

  BodyType Type() const { return m_type; }
  void SetType(BodyType type);
  /// A body that is not simulated neither moves nor touches, and queries miss its colliders.
  bool IsSimulated() const { return m_simulated; }
  void SetSimulated(bool simulated);
  float Mass() const { return m_mass; }
  void SetMass(float mass);
  float GravityScale() const { return m_gravityScale; }
  void SetGravityScale(float scale);
  void Freeze(bool x, bool y, bool rotation);
  /// Drawing sees the body between its last two steps.
  void SetInterpolates(bool interpolate) { m_interpolate = interpolate; }

  Vec2 Velocity() const;
  void SetVelocity(Vec2 velocity);
  void SetAngularVelocity(float degrees);
  /// Acts for one step: the velocity changes by force × step / mass.
  void AddForce(Vec2 force);
  void AddImpulse(Vec2 impulse);
  /// Moves there during the next step, pushing what is in the way; a kinematic body carries what rests on it.
  void MovePosition(Vec2 position);
  /// The last step's contacts of every collider on the body, each with its normal towards the body.
  std::vector<ContactPoint> GetContacts() const;
  /// Where the body is in the simulation, which may lead the object's transform while it interpolates.
  Vec2 SimulatedPosition() const;

  // For the physics layer.

  b2Body* Handle() const { return m_handle; }
  const BodyPose& PoseBeforeStep() const { return m_beforeStep; }
  /// Applies the explicit mass after the fixtures have changed.
  void UpdateMass();
  /// The object's transform has been written: the body follows it.
  void Follow();
  void BeforeStep(float seconds);
  void AfterStep();
  void WriteBack();
  void Interpolate(float alpha);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override;
  void OnReparented() override;

  void ApplyType();
  void ApplyFreeze();

  BodyType m_type = BodyType::Dynamic;
  bool m_simulated = true;
  float m_mass = 1;
  float m_gravityScale = 1;
  bool m_freezeX = false;
  bool m_freezeY = false;
  bool m_freezeRotation = false;
  bool m_interpolate = false;
  float m_linearDamping = 0;
  float m_angularDamping = 0.05f;
  bool m_bullet = false;

  b2Body* m_handle = nullptr;
  std::optional<Vec2> m_moveTarget;
  std::optional<Vec2> m_velocityBeforeMove;
  BodyPose m_beforeStep;
  BodyPose m_previousStep;
  /// The pose last written to the object by interpolation, which is not a teleport.
  std::optional<BodyPose> m_drawn;
  Affine m_parentAtStep;
  float m_parentRotationAtStep = 0;
};
