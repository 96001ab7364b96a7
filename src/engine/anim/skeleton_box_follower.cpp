/*
 * Averages the corners of a named rig box on each late update and moves its object there, so that
 * the collider sits where the animation has put it.
 */
#include "engine/anim/skeleton_box_follower.h"

REGISTER_COMPONENT(SkeletonBoxFollower);

void SkeletonBoxFollower::OnCreate() {
  if (collider) collider->SetEnabled(false);
}

void SkeletonBoxFollower::Switch(bool on) {
  // Moved first, so that the collider does not come on at an older pose.
  Follow();
  if (collider) collider->SetEnabled(on);
}

void SkeletonBoxFollower::OnLateUpdate() { Follow(); }

void SkeletonBoxFollower::Follow() {
  if (!skeleton || !skeleton->GetSkeleton()) return;
  const std::vector<Vec2> points = skeleton->BoundingBox(box);
  if (points.empty()) return;
  Vec2 middle;
  for (const Vec2& point : points) middle += point;
  SetPosition(middle / static_cast<float>(points.size()));
}
