#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/rig.h"

// A rig's pose at run time, in skeleton space: the rig's own units, before the skeleton's scale and its object's
// placement. `SkeletonAnimation` puts it in the world.

struct BonePose {
  Vec2 position;
  float rotation = 0;
  Vec2 scale = kOne;
};

struct SlotPose {
  /// The attachment's name as the rig spells it; empty for none.
  std::string_view attachment;
  Color color;
};

/// Everything that clips change.
struct Pose {
  std::vector<BonePose> bones;
  std::vector<SlotPose> slots;

  /// `from` and `to` mixed by `alpha`; angles take the short way, attachments switch at the halfway mark.
  void Blend(const Pose& from, const Pose& to, float alpha);
};

class Skeleton {
 public:
  /// What code may hold on a bone, against the clips.
  enum Hold : std::uint8_t { kHoldNone = 0, kHoldPosition = 1, kHoldRotation = 2, kHoldScale = 4 };

  explicit Skeleton(std::shared_ptr<const RigData> rig);

  const RigData& Rig() const { return *m_rig; }

  // Skins

  /// The skins to combine, later ones over earlier ones, all over "default": {"body_3", "gun_7"}. Logs an error for
  /// an unknown skin and leaves it out. Slots showing an attachment that the new skins lack show nothing.
  void SetSkins(std::span<const std::string> skins);
  const std::vector<std::string>& Skins() const { return m_skinNames; }
  /// The attachment that the combined skins give a slot under this name, or none.
  const RigAttachment* FindAttachment(int slot, std::string_view name) const;

  // The pose that clips start from each frame

  /// The rig's pose with whatever code has written into it.
  void ResetPose(Pose& pose) const;
  Pose& Current() { return m_pose; }
  const Pose& Current() const { return m_pose; }
  /// After the clips have been applied, or after code changed the pose.
  void UpdateWorld();
  /// Bone to skeleton space, as of the last `UpdateWorld`.
  const Affine& BoneTransform(int bone) const { return m_world[bone]; }

  // Code writing the pose; what it writes stays until `Release`.

  void SetBonePosition(int bone, Vec2 position);
  void SetBoneRotation(int bone, float degrees);
  void SetBoneScale(int bone, Vec2 scale);
  void Release(int bone);
  bool IsHeld(int bone, Hold hold) const { return (m_held[bone] & hold) != 0; }

 private:
  std::shared_ptr<const RigData> m_rig;
  std::vector<std::string> m_skinNames;
  std::vector<const RigSkin*> m_skins;  // "default" first
  Pose m_base;                          // the rig's pose with what code wrote
  std::vector<std::uint8_t> m_held;
  Pose m_pose;
  std::vector<Affine> m_world;
};
