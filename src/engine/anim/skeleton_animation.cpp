/*
 * Plays a rig's clips on an object and draws the resulting pose as sprites. OnCreate loads the rig
 * and builds m_skeleton, which stays null if that fails, so the other methods check for it.
 * OnAnimate advances the tracks and applies them to the skeleton; Images then reads that pose, and
 * drawing, bounds and silhouettes all build on its list. A SkeletonBone holds just its owner and a
 * bone index and fetches the skeleton anew on each call.
 */
#include "engine/anim/skeleton_animation.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/content.h"

REGISTER_COMPONENT(SkeletonAnimation);

std::string_view SkeletonBone::Name() const { return Of().Rig().bones[m_index].name; }

// The gate that the handle's other methods pass through: a handle from a failed FindBone has index
// -1 and throws here, at its first use, as does one whose owner has no skeleton.
Skeleton& SkeletonBone::Of() const {
  Skeleton* skeleton = m_owner->GetSkeleton();
  if (!skeleton || m_index < 0) ThrowDeadHandle(typeid(SkeletonBone));
  return *skeleton;
}

Vec2 SkeletonBone::WorldPosition() const { return m_owner->World().Point(Of().BoneTransform(m_index).origin); }

Vec2 SkeletonBone::LocalPosition() const { return Of().Current().bones[m_index].position; }
float SkeletonBone::LocalRotation() const { return Of().Current().bones[m_index].rotation; }

// Gives the point in the space that LocalPosition uses, so the result can go straight to
// SetLocalPosition. With an unrotated, unscaled parent at (10, 0), the skeleton-space point (13,
// 4) becomes (3, 4). A root bone has no parent to undo, so skeleton space is already its local
// space.
Vec2 SkeletonBone::ParentPoint(Vec2 world) const {
  Skeleton& skeleton = Of();
  const Vec2 inSkeleton = m_owner->ToSkeleton(world);
  const int parent = skeleton.Rig().bones[m_index].parent;
  return parent < 0 ? inSkeleton : skeleton.BoneTransform(parent).Inverse().Point(inSkeleton);
}

void SkeletonBone::SetLocalPosition(Vec2 position) const { Of().SetBonePosition(m_index, position); }
void SkeletonBone::SetLocalRotation(float degrees) const { Of().SetBoneRotation(m_index, degrees); }
void SkeletonBone::SetLocalScale(Vec2 scale) const { Of().SetBoneScale(m_index, scale); }
void SkeletonBone::Release() const { Of().Release(m_index); }

void SkeletonAnimation::Describe(Fields& f) {
  Drawable::Describe(f);
  f("rig", m_rig)("skins", m_skins)("clip", m_clip)("loop", m_loop)("scale", scale)("tint", tint)("fill", fill);
  f("timeScale", timeScale)("mix", mix)("visible", visible);
  f.Action("PlayOnce", &SkeletonAnimation::PlayOnce);
}

void SkeletonAnimation::PlayOnce(const std::string& clip) {
  SetAnimation(0, clip, false);
  // Queues the configured clip behind the one-off, so with m_clip "idle", playing "jump" leads
  // back to "idle". With no configured clip nothing is queued.
  if (!m_clip.empty()) AddAnimation(0, m_clip, m_loop);
}

// Parses the rig from its text instead of using m_skeleton, so it works on a component that was
// never created.
void SkeletonAnimation::Verify(FieldReader& report) {
  const FieldReader::Scope scope(report, "rig");
  const std::string entry = "rig/" + m_rig;
  const std::optional<std::string> text = Content::Read(entry);
  if (!text) return report.Fail(fmt::format("no rig \"{}\"", m_rig));
  std::vector<std::string> problems;
  const std::shared_ptr<const RigData> rig = ParseRig(*text, entry, problems);
  // Reported before the null check, so that a rig that fails to parse still tells why.
  for (const std::string& problem : problems) report.Fail(problem);
  if (!rig) return;
  for (const std::string& skin : m_skins) {
    if (!rig->FindSkin(skin)) report.Fail(fmt::format("no skin \"{}\"", skin));
  }
  if (!m_clip.empty() && !rig->FindClip(m_clip)) report.Fail(fmt::format("no clip \"{}\"", m_clip));
}

void SkeletonAnimation::OnCreate() {
  if (m_rig.empty()) return Log::Error("{}: a SkeletonAnimation needs a rig", object().Path());
  std::shared_ptr<const RigData> rig = Rigs::Load(m_rig);
  if (!rig) return;
  m_skeleton = std::make_unique<Skeleton>(std::move(rig));
  m_skeleton->SetSkins(m_skins);
  // The explicit zero overrides the component's mix, so the first clip starts without a blend.
  if (!m_clip.empty()) SetAnimation(0, m_clip, m_loop, 0.0f);
  // Poses the skeleton now, so that anything reading it before the first OnAnimate sees the clip
  // and not the rest pose.
  m_tracks.Apply(*m_skeleton);
}

// The order matters: time advances first, the pose follows from it, and whatever Dispatch sets off
// runs with the new pose in place. A delta of 0.02 at a timeScale of 0.5 advances the tracks by
// 0.01.
void SkeletonAnimation::OnAnimate() {
  if (!m_skeleton) return;
  m_tracks.Update(Clock::Delta() * timeScale);
  m_tracks.Apply(*m_skeleton);
  m_tracks.Dispatch();
}

const RigClip* SkeletonAnimation::FindClip(std::string_view clip) const {
  if (!m_skeleton) {
    Log::Error("{}: no rig to play \"{}\" on", object().Path(), clip);
    return nullptr;
  }
  const RigClip* found = m_skeleton->Rig().FindClip(clip);
  if (!found) Log::Error("{}: rig \"{}\" has no clip \"{}\"", object().Path(), m_skeleton->Rig().name, clip);
  return found;
}

// Logs only a bad track number; a missing skeleton just gives false.
bool SkeletonAnimation::CheckTrack(int track) const {
  const bool known = track >= 0 && track < SkeletonTracks::kTracks;
  if (!known) Log::Error("{}: there is no track {}", object().Path(), track);
  return known && m_skeleton;
}

Ref<TrackEntry> SkeletonAnimation::SetAnimation(int track, std::string_view clip, bool loop, std::optional<float> mix) {
  const RigClip* found = FindClip(clip);
  if (!found || !CheckTrack(track)) return nullptr;
  // The parameter hides the field of the same name, hence this->mix. Only an omitted mix falls
  // back to it; an explicit 0 stays 0.
  return m_tracks.Set(track, found, loop, mix.value_or(this->mix));
}

Ref<TrackEntry> SkeletonAnimation::AddAnimation(int track, std::string_view clip, bool loop, float delay,
                                                std::optional<float> mix) {
  const RigClip* found = FindClip(clip);
  if (!found || !CheckTrack(track)) return nullptr;
  return m_tracks.Add(track, found, loop, delay, mix.value_or(this->mix));
}

Ref<TrackEntry> SkeletonAnimation::SetEmptyAnimation(int track, float mix) {
  if (!CheckTrack(track)) return nullptr;
  // A null clip stands for the empty animation, so there is no FindClip here and CheckTrack alone
  // guards against a missing skeleton.
  return m_tracks.Set(track, nullptr, false, mix);
}

Ref<TrackEntry> SkeletonAnimation::AddEmptyAnimation(int track, float mix, float delay) {
  if (!CheckTrack(track)) return nullptr;
  return m_tracks.Add(track, nullptr, false, delay, mix);
}

void SkeletonAnimation::ClearTrack(int track) {
  if (CheckTrack(track)) m_tracks.Clear(track);
}

TrackEntry* SkeletonAnimation::Current(int track) const {
  return track >= 0 && track < SkeletonTracks::kTracks ? m_tracks.Current(track) : nullptr;
}

void SkeletonAnimation::SetSkins(std::vector<std::string> skins) {
  // Stored even without a skeleton, so skins set before OnCreate are applied there.
  m_skins = std::move(skins);
  if (m_skeleton) m_skeleton->SetSkins(m_skins);
}

SkeletonBone SkeletonAnimation::FindBone(std::string_view bone) {
  const int index = m_skeleton ? m_skeleton->Rig().FindBone(bone) : -1;
  if (index < 0) Log::Error("{}: rig \"{}\" has no bone \"{}\"", object().Path(), m_rig, bone);
  return {*this, index};
}

int SkeletonAnimation::FindSlot(std::string_view slot) const {
  const int index = m_skeleton ? m_skeleton->Rig().FindSlot(slot) : -1;
  if (index < 0) Log::Error("{}: rig \"{}\" has no slot \"{}\"", object().Path(), m_rig, slot);
  return index;
}

// The scale applies first, then the object's placement: at a scale of 0.01, a bone 200 rig units
// out lies 2 units from the origin in the object's space.
Affine SkeletonAnimation::World() const { return object().World() * Affine::From({}, 0, scale); }

std::vector<Vec2> SkeletonAnimation::BoundingBox(std::string_view box) const {
  const RigBox* found = m_skeleton ? m_skeleton->Rig().FindBox(box) : nullptr;
  if (!found) {
    Log::Error("{}: rig \"{}\" has no box \"{}\"", object().Path(), m_rig, box);
    return {};
  }
  // Box points are relative to their bone, so the box follows the animation as of the last
  // UpdateWorld.
  const Affine where = World() * m_skeleton->BoneTransform(found->bone);
  std::vector<Vec2> points;
  points.reserve(found->points.size());
  for (Vec2 point : found->points) points.push_back(where.Point(point));
  return points;
}

const Sprite* SkeletonAnimation::SpriteOf(const RigAttachment& attachment, bool drawing) const {
  const Sprite* sprite = Sprites::Find(attachment.sprite);
  // m_missing remembers what was reported, so a missing sprite is logged once per attachment and
  // not every frame. Calls that aren't drawing stay silent and leave the list alone.
  if (!sprite && drawing && std::find(m_missing.begin(), m_missing.end(), &attachment) == m_missing.end()) {
    m_missing.push_back(&attachment);
    Log::Error("{}: no sprite \"{}\" for {} {}", object().Path(), attachment.sprite, attachment.slot, attachment.name);
  }
  return sprite;
}

// Appends the visible slots from first to last, both included, in slot order, which is also the
// order they are drawn in. A negative last means through the final slot: with 5 slots, -1 gives an
// end of 4. A first beyond the end adds nothing.
void SkeletonAnimation::Images(std::vector<SkeletonImage>& images, int first, int last, bool drawing) const {
  if (!m_skeleton) return;
  const Pose& pose = m_skeleton->Current();
  const int end = last < 0 ? static_cast<int>(pose.slots.size()) - 1 : last;
  const Affine world = World();
  for (int slot = std::max(first, 0); slot <= end; ++slot) {
    const SlotPose& state = pose.slots[slot];
    const RigAttachment* attachment = m_skeleton->FindAttachment(slot, state.attachment);
    if (!attachment) continue;
    const Sprite* sprite = SpriteOf(*attachment, drawing);
    if (!sprite) continue;
    const Affine bone = m_skeleton->BoneTransform(m_skeleton->Rig().slots[slot].bone);
    // Read from right to left: attachment to bone, bone to skeleton, skeleton to world.
    const Affine where = world * bone * Affine::From(attachment->position, attachment->rotation, attachment->scale);
    images.push_back({sprite, where, tint * state.color});
  }
}

void SkeletonAnimation::ReadySilhouettes() const {
  std::vector<SkeletonImage> images;
  Images(images);
  for (const SkeletonImage& image : images) {
    // The result is dropped; the call is made for the lookup itself.
    if (image.sprite->silhouette) Sprites::Find(image.sprite->silhouette->name);
  }
}

Bounds SkeletonAnimation::DrawBounds() const {
  std::vector<SkeletonImage> images;
  Images(images);
  const Vec2 origin = object().Position();
  // Starts as a point at the object's position, so that position is always inside, and a skeleton
  // showing nothing still has bounds there.
  Bounds bounds{origin, origin};
  for (const SkeletonImage& image : images) {
    const Vec2 size = image.sprite->Size();
    // The pivot is a fraction of the size: a 10 by 20 sprite with pivot (0.5, 0.5) runs from (-5,
    // -10) to (5, 10). All four corners are included because rotation can make any of them the
    // outermost.
    const Vec2 low = image.sprite->pivot * size * -1;
    bounds.Include(image.where.Point(low));
    bounds.Include(image.where.Point(low + size));
    bounds.Include(image.where.Point({low.x, low.y + size.y}));
    bounds.Include(image.where.Point({low.x + size.x, low.y}));
  }
  return bounds;
}

void SkeletonAnimation::DrawSlots(DrawList& list, int first, int last) const {
  std::vector<SkeletonImage> images;
  Images(images, first, last, true);
  for (const SkeletonImage& image : images) {
    list.Image(*image.sprite, image.where, image.color);
    // The silhouette goes directly over its own sprite, before the next slot, so later slots still
    // cover it. Its alpha follows the image's: a fill of 0.5 on an image at 0.8 gives 0.4.
    if (fill > 0 && image.sprite->silhouette) {
      list.Image(*image.sprite->silhouette, image.where, kWhite.WithAlpha(Clamp01(fill) * image.color.a));
    }
  }
}

void SkeletonAnimation::Draw(DrawList& list) {
  if (!visible || !m_skeleton) return;
  const auto [first, last] = m_part;
  // A negative first means no part is set apart, so every slot is drawn here. Otherwise the part
  // is left out: for slots 2 to 3 of 6, this draws 0 to 1 and then 4 to 5. A part starting at 0
  // has to skip the first call, as first - 1 would be -1 and draw everything.
  if (first < 0) return DrawSlots(list, 0, -1);
  // The part's slots go to the drawable that sorts them apart.
  if (first > 0) DrawSlots(list, 0, first - 1);
  // When the part reaches the final slot, last + 1 lies past the end and nothing is drawn.
  DrawSlots(list, last + 1, -1);
}
