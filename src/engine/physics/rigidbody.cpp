/*
 * Ties an object to a Box2D body for as long as the component is enabled. Settings live in fields,
 * so they last while no body exists, and OnEnable builds the body from them. World::Step calls
 * BeforeStep, AfterStep and WriteBack in that order, and the later two compare with the pose that
 * BeforeStep recorded. In the other direction, a written transform marks the body as moved and
 * Follow brings it along. Interpolation writes the object too, so m_drawn remembers that pose to
 * tell drawing from teleporting.
 */
#include "engine/physics/rigidbody.h"

#include <algorithm>

#include "engine/physics/collider.h"

namespace {

/// Box2D needs a positive mass.
constexpr float kLightest = 1e-4f;
/// The spin inertia of a body without area, per unit of mass.
constexpr float kBareInertia = 0.1f;

b2BodyType TypeOf(BodyType type) {
  switch (type) {
    case BodyType::Dynamic:
      return b2_dynamicBody;
    case BodyType::Kinematic:
      return b2_kinematicBody;
    case BodyType::Static:
      return b2_staticBody;
  }
  return b2_staticBody;
}

BodyPose PoseOf(const b2Body& body) { return {FromB2(body.GetPosition()), Degrees(body.GetAngle())}; }

BodyPose Blend(const BodyPose& from, const BodyPose& to, float t) {
  return {Lerp(from.position, to.position, t), from.degrees + DeltaAngle(from.degrees, to.degrees) * t};
}

void Place(Object& object, const BodyPose& pose) {
  object.SetPosition(pose.position);
  if (std::abs(DeltaAngle(object.Rotation(), pose.degrees)) > 0) object.SetRotation(pose.degrees);
}

}  // namespace

REGISTER_COMPONENT(Rigidbody);

void Rigidbody::Describe(Fields& f) {
  f("type", m_type)("simulated", m_simulated)("mass", m_mass)("gravityScale", m_gravityScale)("freezeX", m_freezeX)(
      "freezeY", m_freezeY)("freezeRotation", m_freezeRotation)("interpolate", m_interpolate)(
      "linearDamping", m_linearDamping)("angularDamping", m_angularDamping)("bullet", m_bullet);
}

void Rigidbody::SetType(BodyType type) {
  m_type = type;
  ApplyType();
}

void Rigidbody::SetSimulated(bool simulated) {
  m_simulated = simulated;
  if (m_handle) m_handle->SetEnabled(simulated);
}

void Rigidbody::SetMass(float mass) {
  m_mass = mass;
  UpdateMass();
}

void Rigidbody::SetGravityScale(float scale) {
  m_gravityScale = scale;
  if (m_handle) m_handle->SetGravityScale(scale);
}

// Rotation is locked by Box2D itself; x and y are held by hand in BeforeStep and AfterStep.
void Rigidbody::Freeze(bool x, bool y, bool rotation) {
  m_freezeX = x;
  m_freezeY = y;
  m_freezeRotation = rotation;
  ApplyFreeze();
}

Vec2 Rigidbody::Velocity() const { return m_handle ? FromB2(m_handle->GetLinearVelocity()) : Vec2{}; }

void Rigidbody::SetVelocity(Vec2 velocity) {
  if (m_handle) m_handle->SetLinearVelocity(ToB2(velocity));
}

void Rigidbody::SetAngularVelocity(float degrees) {
  if (m_handle) m_handle->SetAngularVelocity(Radians(degrees));
}

// Box2D clears forces after each step, which is what makes this last one step.
void Rigidbody::AddForce(Vec2 force) {
  if (m_handle) m_handle->ApplyForceToCenter(ToB2(force), true);
}

void Rigidbody::AddImpulse(Vec2 impulse) {
  if (m_handle) m_handle->ApplyLinearImpulseToCenter(ToB2(impulse), true);
}

// Only stored here: BeforeStep turns it into a velocity and clears it, so a second call before the
// step replaces the first.
void Rigidbody::MovePosition(Vec2 position) { m_moveTarget = position; }

std::vector<ContactPoint> Rigidbody::GetContacts() const {
  std::vector<ContactPoint> contacts;
  for (Collider* collider : object().GetAllInChildren<Collider>()) {
    // A collider further down may belong to a body of its own.
    if (collider->Body() != this) continue;
    const std::vector<ContactPoint> own = collider->GetContacts();
    contacts.insert(contacts.end(), own.begin(), own.end());
  }
  return contacts;
}

Vec2 Rigidbody::SimulatedPosition() const { return m_handle ? FromB2(m_handle->GetPosition()) : Position(); }

// ResetMassData recomputes mass and inertia from the fixtures, and both are then scaled to the
// wanted mass: fixtures of mass 4 and inertia 2 with m_mass 1 end at inertia 0.5. Box2D takes this
// inertia about the body's origin, hence the term for the centre's offset on a bare body.
void Rigidbody::UpdateMass() {
  if (!m_handle || m_type != BodyType::Dynamic) return;
  m_handle->ResetMassData();
  b2MassData data;
  m_handle->GetMassData(&data);
  const float mass = std::max(m_mass, kLightest);
  // Box2D gives a body without area a mass of 1 and no inertia.
  const bool bare = data.I <= 0;
  data.I = bare ? mass * kBareInertia + mass * b2Dot(data.center, data.center) : data.I * mass / data.mass;
  data.mass = mass;
  m_handle->SetMassData(&data);
}

// Needs a body; Sync checks for one. An object still where interpolation drew it, or already at
// the body's pose, leaves the simulation alone. Another pose is a teleport, which keeps the
// velocity.
void Rigidbody::Follow() {
  const BodyPose pose = World::PoseOf(object());
  if (m_drawn && pose.IsNear(*m_drawn)) return;
  m_drawn.reset();
  if (pose.IsNear(PoseOf(*m_handle))) return;
  m_handle->SetTransform(ToB2(pose.position), Radians(pose.degrees));
  // Drawn from where it was put, not on the way from where it was.
  m_previousStep = pose;
  // A body put somewhere new must not stay asleep in mid-air.
  m_handle->SetAwake(true);
}

void Rigidbody::BeforeStep(float seconds) {
  // The object still shows a blended pose, so it goes back to the simulated one before the step.
  if (m_drawn) {
    m_drawn.reset();
    Place(object(), PoseOf(*m_handle));
    World::PoseOf(object());
  }
  m_beforeStep = m_previousStep = PoseOf(*m_handle);
  const Object* parent = object().Parent();
  m_parentAtStep = parent ? parent->World() : Affine{};
  m_parentRotationAtStep = parent ? parent->Rotation() : 0;

  if (m_moveTarget && m_type != BodyType::Static) {
    m_velocityBeforeMove = Velocity();
    // The speed that covers the distance in one step: 0.5 units in 0.02 seconds is 25 a second.
    // AfterStep puts the old velocity back.
    m_handle->SetLinearVelocity(ToB2((*m_moveTarget - m_beforeStep.position) / seconds));
    m_handle->SetAwake(true);
  }
  m_moveTarget.reset();
  // Comes after the move, so that a frozen axis also wins over a move target.
  if (m_freezeX || m_freezeY) {
    const Vec2 velocity = Velocity();
    m_handle->SetLinearVelocity({m_freezeX ? 0 : velocity.x, m_freezeY ? 0 : velocity.y});
  }
}

void Rigidbody::AfterStep() {
  if (m_velocityBeforeMove) m_handle->SetLinearVelocity(ToB2(*std::exchange(m_velocityBeforeMove, std::nullopt)));
  if (!m_freezeX && !m_freezeY) return;
  const Vec2 position = FromB2(m_handle->GetPosition());
  // The solver can still push the body along a frozen axis, so that coordinate returns to its
  // value before the step.
  const Vec2 held{m_freezeX ? m_beforeStep.position.x : position.x, m_freezeY ? m_beforeStep.position.y : position.y};
  if (!(held == position)) m_handle->SetTransform(ToB2(held), m_handle->GetAngle());
  const Vec2 velocity = Velocity();
  m_handle->SetLinearVelocity({m_freezeX ? 0 : velocity.x, m_freezeY ? 0 : velocity.y});
}

// A parent that has moved in this step carries the body along by as much.
void Rigidbody::WriteBack() {
  if (m_type == BodyType::Static || !m_simulated) return;
  BodyPose pose = PoseOf(*m_handle);
  if (pose.IsNear(m_beforeStep)) return;
  if (const Object* parent = object().Parent(); parent && !(parent->World() == m_parentAtStep)) {
    // Out of the parent's old frame and into its new one: if the parent went from x 0 to 2 and the
    // body was simulated to 6, the object lands at 8.
    pose.position = parent->World().Point(m_parentAtStep.Inverse().Point(pose.position));
    pose.degrees += parent->Rotation() - m_parentRotationAtStep;
  }
  Place(object(), pose);
}

void Rigidbody::Interpolate(float alpha) {
  if (!m_interpolate || !m_handle || m_type != BodyType::Dynamic) return;
  if (alpha >= 1) {
    if (std::exchange(m_drawn, std::nullopt)) Place(object(), PoseOf(*m_handle));
    return;
  }
  Place(object(), Blend(m_previousStep, PoseOf(*m_handle), alpha));
  // Read back from the object, so that Follow compares with what the object itself reports.
  m_drawn = World::PoseOf(object());
}

void Rigidbody::OnEnable() {
  const BodyPose pose = World::PoseOf(object());
  b2BodyDef def;
  def.type = TypeOf(m_type);
  def.position = ToB2(pose.position);
  def.angle = Radians(pose.degrees);
  def.gravityScale = m_gravityScale;
  def.fixedRotation = m_freezeRotation;
  def.enabled = m_simulated;
  def.linearDamping = m_linearDamping;
  def.angularDamping = m_angularDamping;
  def.bullet = m_bullet;
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  m_handle = World::Get().CreateBody(&def);
  m_beforeStep = m_previousStep = pose;
  World::Enlist(*this);
  World::MarkBodiesChanged(object());
  UpdateMass();
}

void Rigidbody::OnDisable() {
  World::Delist(*this);
  for (Collider* collider : object().GetAllInChildren<Collider>()) {
    // Destroying the body frees its fixtures too, so the colliders it holds let go first.
    if (collider->Holder() != m_handle) continue;
    collider->Detach();
    collider->Reshape();
  }
  World::Get().DestroyBody(std::exchange(m_handle, nullptr));
  m_drawn.reset();
}

void Rigidbody::OnMoved() {
  if (m_handle) World::MarkMoved(*this);
}

void Rigidbody::OnReparented() { World::MarkBodiesChanged(object()); }

void Rigidbody::ApplyType() {
  if (!m_handle) return;
  m_handle->SetType(TypeOf(m_type));
  // Box2D recomputes the mass from the fixtures when the type changes, so the explicit one is
  // applied again. Changing the rotation lock in ApplyFreeze has the same effect.
  UpdateMass();
}

void Rigidbody::ApplyFreeze() {
  if (!m_handle) return;
  m_handle->SetFixedRotation(m_freezeRotation);
  UpdateMass();
}
