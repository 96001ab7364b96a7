#include "game/vehicles/moto/auto_move_moto.h"

REGISTER_COMPONENT(AutoMoveMoto);

void AutoMoveMoto::OnCreate() {
  if (!m_rigidBody) m_rigidBody = Get<Rigidbody>();
  StopMove();
}

void AutoMoveMoto::StopMove() {
  m_stop = true;
  if (m_rigidBody) m_rigidBody->SetVelocity({});
}

void AutoMoveMoto::OnPhysicsStep() {
  if (m_stop || !m_rigidBody) return;
  m_velocity = {m_velocityX, m_rigidBody->Velocity().y};
  m_rigidBody->SetVelocity(m_velocity);
}
