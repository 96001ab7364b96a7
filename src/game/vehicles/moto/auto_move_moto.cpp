/*
 * Drives a rigid body at a set horizontal speed each physics step, reading back its vertical
 * velocity unchanged.
 */
#include "game/vehicles/moto/auto_move_moto.h"

REGISTER_COMPONENT(AutoMoveMoto);

void AutoMoveMoto::OnCreate() { StopMove(); }

void AutoMoveMoto::StopMove() {
  m_stop = true;
  m_rigidBody->SetVelocity({});
}

void AutoMoveMoto::OnPhysicsStep() {
  if (m_stop) return;
  m_velocity = {m_velocityX, m_rigidBody->Velocity().y};
  m_rigidBody->SetVelocity(m_velocity);
}
