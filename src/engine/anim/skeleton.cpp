/*
 * Keeps two poses: m_base, the rig's rest pose overlaid with what code wrote, and m_pose, the
 * working pose that clips change. ResetPose hands out m_base as the starting point, and
 * UpdateWorld turns m_pose into bone transforms, so it has to run after bones are changed through
 * Current. Skins only decide which attachment a slot's name resolves to.
 */
#include "engine/anim/skeleton.h"

#include "engine/core/log.h"

namespace {

constexpr float kAttachmentSwitch = 0.5f;  // of a mix, when the new clip's attachments show
constexpr std::string_view kDefaultSkin = "default";

}  // namespace

void Pose::Blend(const Pose& from, const Pose& to, float alpha) {
  // This pose's own sizes drive both loops, so it must already be sized and the two inputs must
  // have at least as many entries.
  for (std::size_t i = 0; i < bones.size(); ++i) {
    const BonePose& a = from.bones[i];
    const BonePose& b = to.bones[i];
    // The sum isn't wrapped: from 350 to 10 degrees at 0.5 gives 350 + 20 * 0.5 = 360.
    bones[i] = {Lerp(a.position, b.position, alpha), a.rotation + DeltaAngle(a.rotation, b.rotation) * alpha,
                Lerp(a.scale, b.scale, alpha)};
  }
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const SlotPose& a = from.slots[i];
    const SlotPose& b = to.slots[i];
    slots[i] = {alpha < kAttachmentSwitch ? a.attachment : b.attachment, a.color + (b.color - a.color) * alpha};
  }
}

Skeleton::Skeleton(std::shared_ptr<const RigData> rig) : m_rig(std::move(rig)) {
  for (const RigBone& bone : m_rig->bones) m_base.bones.push_back({bone.position, bone.rotation, bone.scale});
  for (const RigSlot& slot : m_rig->slots) m_base.slots.push_back({slot.attachment, slot.color});
  m_held.assign(m_rig->bones.size(), kHoldNone);
  m_world.resize(m_rig->bones.size());
  SetSkins({});
  m_pose = m_base;
  UpdateWorld();
}

void Skeleton::SetSkins(std::span<const std::string> skins) {
  m_skinNames.clear();
  m_skins = {m_rig->FindSkin(kDefaultSkin)};
  for (const std::string& name : skins) {
    if (const RigSkin* skin = m_rig->FindSkin(name)) {
      m_skins.push_back(skin);
      m_skinNames.push_back(name);
    } else {
      Log::Error("Rig \"{}\" has no skin \"{}\"", m_rig->name, name);
    }
  }
}

const RigAttachment* Skeleton::FindAttachment(int slot, std::string_view name) const {
  if (name.empty()) return nullptr;
  const std::string& slotName = m_rig->slots[slot].name;
  // Searched backwards so that the last skin wins: with {"body_3", "gun_7"}, gun_7 is tried first,
  // then body_3, then "default".
  for (auto skin = m_skins.rbegin(); skin != m_skins.rend(); ++skin) {
    for (const RigAttachment& attachment : (*skin)->attachments) {
      if (attachment.name == name && attachment.slot == slotName) return &attachment;
    }
  }
  return nullptr;
}

void Skeleton::ResetPose(Pose& pose) const { pose = m_base; }

void Skeleton::UpdateWorld() {
  for (std::size_t i = 0; i < m_world.size(); ++i) {
    const BonePose& bone = m_pose.bones[i];
    const Affine local = Affine::From(bone.position, bone.rotation, bone.scale);
    const int parent = m_rig->bones[i].parent;
    // Relies on the rig listing parents before their children; otherwise a child would use its
    // parent's transform from the previous pass.
    m_world[i] = parent < 0 ? local : m_world[parent] * local;
  }
}

void Skeleton::SetBonePosition(int bone, Vec2 position) {
  m_held[bone] |= kHoldPosition;
  // The write to m_pose shows at once; the one to m_base makes it survive the next ResetPose.
  m_base.bones[bone].position = m_pose.bones[bone].position = position;
  UpdateWorld();
}

void Skeleton::SetBoneRotation(int bone, float degrees) {
  m_held[bone] |= kHoldRotation;
  m_base.bones[bone].rotation = m_pose.bones[bone].rotation = degrees;
  UpdateWorld();
}

void Skeleton::SetBoneScale(int bone, Vec2 scale) {
  m_held[bone] |= kHoldScale;
  m_base.bones[bone].scale = m_pose.bones[bone].scale = scale;
  UpdateWorld();
}

void Skeleton::Release(int bone) {
  m_held[bone] = kHoldNone;
  const RigBone& rest = m_rig->bones[bone];
  // Only m_base returns to rest here; m_pose keeps the written values until it is next reset or
  // changed.
  m_base.bones[bone] = {rest.position, rest.rotation, rest.scale};
}
