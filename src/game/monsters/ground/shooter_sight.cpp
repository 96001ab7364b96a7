/*
 * Eases an aim bone onto a target, plays the two-track attack and places rounds at muzzle bones.
 * Find has to run first, because aiming and attacking rest on what it stores; after a null spine,
 * AimTarget and Fight do nothing.
 */
#include "game/monsters/ground/shooter_sight.h"

#include "engine/scene/templates.h"

void ShooterSight::Find(SkeletonAnimation* spine, const std::vector<std::string_view>& muzzles) {
  m_spine = spine;
  m_aim = {};
  m_muzzles.clear();
  if (!spine || !spine->Rig()) return;
  // A rig may leave out the aim or a muzzle: the monster then fires without aiming or attacks without rounds.
  const auto has = [spine](std::string_view name) { return spine->Rig()->FindBone(name) >= 0; };
  if (has(BONE_AIM)) m_aim = spine->FindBone(BONE_AIM);
  for (std::string_view muzzle : muzzles) {
    if (has(muzzle)) m_muzzles.push_back(spine->FindBone(muzzle));
  }
  // All or nothing: with one of two names missing the list empties, so an index matches the order
  // of the names asked for.
  if (m_muzzles.size() != muzzles.size()) m_muzzles.clear();
}

bool ShooterSight::HasGunHeads() const { return m_spine && !m_muzzles.empty(); }

void ShooterSight::AimTarget(Vec2 target) const {
  if (!HasAim()) return;
  const Vec2 from = m_aim.LocalPosition();
  const Vec2 to = m_aim.ParentPoint(target);
  // From 10 units off, a still target is 7 away after one call and 4.9 after two.
  m_aim.SetLocalPosition(from + (to - from) * kAimEase);
}

void ShooterSight::Fight(Component& owner) const {
  if (!m_spine) return;
  Ref<TrackEntry> attack = m_spine->SetAnimation(0, ANIM_ATTACK, false);
  m_spine->SetAnimation(1, ANIM_AIM_SHOOTER, true);
  const float fade = attack ? attack->EndTime() : 0;
  // The lambda holds the spine itself and checks it, since the wait may outlive it.
  owner.After(kAimSettle, [spine = m_spine, fade] {
    if (spine) spine->SetEmptyAnimation(1, fade);
  });
}

Vec2 ShooterSight::Aim(Vec2 from, Vec2 to) { return (to - from).Normalized(); }

Object& ShooterSight::Place(Object& bullet, Object& owner, Vec2 muzzle, Vec2 direction) {
  return Spawn(bullet, owner.Parent(), muzzle + direction * kMuzzleClearance);
}
