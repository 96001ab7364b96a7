// The hero's aim target and the point its arms follow.
#include "game/combat/object_base.h"
#include "game/player/player.h"

namespace {

constexpr std::string_view kBigTarget = "big_target";
constexpr std::string_view kSmallTarget = "small_target";

}  // namespace

ObjectBase* Player::aimTarget() const { return m_aimTargetObject.Get(); }

// The lead is multiplied by the spine's x scale, so it follows the facing: at scale -1 the point
// lies five units to the left of the aim bone. A target without a centre gets this fallback too.
Vec2 Player::m_target() const {
  const ObjectBase* target = m_aimTargetObject.Get();
  if (target && target->center) return target->center->Position();
  return m_rootAimBone.WorldPosition() + Vec2{m_spine->scale.x * kAimLead, 0};
}

// The target is stored before the crosshair is checked, so the arms aim even when the hero has no
// crosshair.
void Player::UpdateTarget(ObjectBase* target) {
  m_aimTargetObject = target;
  if (!m_aimAnim) return;
  if (!target) {
    m_aimAnim->object().SetActive(false);
    return;
  }
  m_aimAnim->object().SetActive(true);
  m_aimAnim->SetAnimation(0, target->isBigObject ? kBigTarget : kSmallTarget, false);
}
