/*
 * Turns enabled hinges into Box2D revolute joints. Enabling only queues a hinge; ConnectAll makes
 * its joint once both bodies have handles, and Lost queues an awake hinge again after its joint is
 * gone. Apply does nothing without a joint, so settings changed earlier take effect when
 * ConnectAll calls it.
 */
#include "engine/physics/hinge_joint.h"

#include <vector>

#include "engine/physics/rigidbody.h"
#include "engine/physics/world.h"

namespace {

std::vector<Ref<HingeJoint>> g_waiting;

b2Body* BodyOf(const Object* object) {
  const Rigidbody* body = object ? object->Get<Rigidbody>() : nullptr;
  return body ? body->Handle() : nullptr;
}

}  // namespace

REGISTER_COMPONENT(HingeJoint);

float HingeJoint::Angle() const { return m_joint ? Degrees(m_joint->GetJointAngle()) : 0; }

void HingeJoint::SetLimits(bool use, float lower, float upper) {
  m_useLimits = use;
  m_lowerAngle = lower;
  m_upperAngle = upper;
  Apply();
}

void HingeJoint::ConnectAll() {
  if (g_waiting.empty()) return;
  std::erase_if(g_waiting, [](const Ref<HingeJoint>& hinge) {
    // A hinge queued twice gets one joint: its second entry finds m_joint set and is dropped.
    if (!hinge || !hinge->IsAwake() || hinge->m_joint) return true;
    b2Body* own = BodyOf(&hinge->object());
    b2Body* other = hinge->m_connected ? BodyOf(hinge->m_connected) : &World::Ground();
    // Keeps the hinge queued, to be tried again on the next call.
    if (!own || !other) return false;
    b2RevoluteJointDef def;
    def.Initialize(other, own, ToB2(hinge->object().World().Point(hinge->m_anchor)));
    def.userData.pointer = reinterpret_cast<uintptr_t>(hinge.Get());
    hinge->m_joint = static_cast<b2RevoluteJoint*>(World::Get().CreateJoint(&def));
    hinge->Apply();
    return true;
  });
}

void HingeJoint::Lost() {
  m_joint = nullptr;
  if (IsAwake()) g_waiting.emplace_back(*this);
}

void HingeJoint::OnEnable() { g_waiting.emplace_back(*this); }

void HingeJoint::OnDisable() {
  if (m_joint) World::Get().DestroyJoint(std::exchange(m_joint, nullptr));
}

void HingeJoint::Apply() {
  if (!m_joint) return;
  m_joint->EnableLimit(m_useLimits);
  // Box2D requires lower <= upper, so limits given as 30 and -10 go in as -10 and 30.
  m_joint->SetLimits(Radians(std::min(m_lowerAngle, m_upperAngle)), Radians(std::max(m_lowerAngle, m_upperAngle)));
  m_joint->EnableMotor(m_useMotor);
  m_joint->SetMotorSpeed(Radians(m_motorSpeed));
  m_joint->SetMaxMotorTorque(m_maxTorque);
}
