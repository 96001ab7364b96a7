/*
 * Copies the named bone's world position to the object, retrying the lookup until the bone is
 * found.
 */
#include "game/bosses/boss_bone_follower.h"

REGISTER_COMPONENT(BossBoneFollower);

void BossBoneFollower::OnLateUpdate() {
  if (!m_skeleton) return;
  if (!m_bone) m_bone = m_skeleton->FindBone(m_boneName);
  if (m_bone) SetPosition(m_bone.WorldPosition());
}
