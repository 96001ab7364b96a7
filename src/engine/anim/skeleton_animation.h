#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/skeleton.h"
#include "engine/anim/skeleton_tracks.h"
#include "engine/render/draw.h"

class SkeletonAnimation;

/// A bone of a playing skeleton, found by name. What code writes into it stays, over the clips, until `Release`: that
/// is how arms and guns aim.
class SkeletonBone {
 public:
  SkeletonBone() = default;
  SkeletonBone(SkeletonAnimation& owner, int index) : m_owner(owner), m_index(index) {}

  explicit operator bool() const { return m_owner && m_index >= 0; }
  std::string_view Name() const;

  Vec2 WorldPosition() const;
  /// In its parent bone's space.
  Vec2 LocalPosition() const;
  float LocalRotation() const;
  /// A world point in its parent bone's space, ready for `SetLocalPosition`.
  Vec2 ParentPoint(Vec2 world) const;

  void SetLocalPosition(Vec2 position) const;
  void SetLocalRotation(float degrees) const;
  void SetLocalScale(Vec2 scale) const;
  /// Hands the bone back to the clips.
  void Release() const;

 private:
  Skeleton& Of() const;

  Ref<SkeletonAnimation> m_owner;
  int m_index = -1;
};

/// One picture of a posed skeleton, in world space.
struct SkeletonImage {
  const Sprite* sprite;
  Affine where;
  Color color;
};

/// A rig that plays clips and draws itself. It advances after the updates, also while hidden or culled, since game
/// code waits on its events and ends.
///
/// Data: {"rig": "robot", "skins": ["body_3", "gun_7"], "clip": "idle", "loop": true, "scale": [1, 1], "tint":
/// "#ffffff", "fill": 0, "timeScale": 1, "mix": 0.1, "visible": true}, plus the sorting fields of every drawable.
class SkeletonAnimation : public Drawable {
 public:
  void Describe(Fields& f) override;
  /// The rig can be read, and has the skins and the clip that the data names.
  void Verify(FieldReader& report) override;
  int Order() const override { return kOrder; }
  static constexpr int kOrder = 0;

  /// None until created, or if its rig could not be read.
  Skeleton* GetSkeleton() const { return m_skeleton.get(); }
  const RigData* Rig() const { return m_skeleton ? &m_skeleton->Rig() : nullptr; }
  /// Logs an error for a clip that the rig lacks.
  const RigClip* FindClip(std::string_view clip) const;

  // Tracks. Each of these logs an error and gives a handle that reads as none for an unknown clip or track.

  /// Plays at once on `track`, mixing from what played there over `mix` seconds (the default mix if not given).
  Ref<TrackEntry> SetAnimation(int track, std::string_view clip, bool loop, std::optional<float> mix = {});
  /// Plays after what is queued on `track` has ended, and `delay` seconds more.
  Ref<TrackEntry> AddAnimation(int track, std::string_view clip, bool loop, float delay = 0,
                               std::optional<float> mix = {});
  /// Fades the track out to what the tracks below it show.
  Ref<TrackEntry> SetEmptyAnimation(int track, float mix);
  Ref<TrackEntry> AddEmptyAnimation(int track, float mix, float delay = 0);
  /// Plays `clip` once on track 0, then the clip set in data again: what a button or an event asks for.
  void PlayOnce(const std::string& clip);
  void ClearTrack(int track);
  /// The entry playing on `track`, or none.
  TrackEntry* Current(int track) const;
  /// Listeners for every entry: `Tracks().onComplete.Subscribe(this, &Boss::OnAnimComplete)`.
  SkeletonTracks& Tracks() { return m_tracks; }

  /// Combines these skins, later over earlier: `SetSkins({"3", "gun_7"})`.
  void SetSkins(std::vector<std::string> skins);
  /// Logs an error and gives a handle that reads as false if there is no such bone.
  SkeletonBone FindBone(std::string_view bone);
  int FindSlot(std::string_view slot) const;

  /// Skeleton space to world space: its object's placement after the skeleton's own scale.
  Affine World() const;
  Vec2 ToSkeleton(Vec2 world) const { return World().Inverse().Point(world); }
  /// The rig's box of that name as posed now, in world space; logs an error and gives nothing if there is none.
  std::vector<Vec2> BoundingBox(std::string_view box) const;

  /// The slots from `first` to `last`, in draw order, as pictures. Only `drawing` complains of missing sprites:
  /// without a renderer, rigs have none.
  void Images(std::vector<SkeletonImage>& images, int first = 0, int last = -1, bool drawing = false) const;
  /// Reads the pages of the white versions of the pictures it shows now, which sit on pages of their own: whatever
  /// flashes on a hit calls it as it starts, so that the first hit does not wait for a page.
  void ReadySilhouettes() const;
  /// Leaves these slots to another drawable (`SkeletonPart`); -1 gives them back.
  void SetPartRange(int first, int last) { m_part = {first, last}; }

  Bounds DrawBounds() const override;
  void Draw(DrawList& list) override;
  /// Draws slots `first` to `last` as this skeleton would.
  void DrawSlots(DrawList& list, int first, int last) const;

  /// Its sign is the facing: -1 in x mirrors the rig.
  Vec2 scale = kOne;
  Color tint;
  /// How much of the white silhouette to draw over the pictures, 0 to 1, for hit flashes.
  float fill = 0;
  float timeScale = 1;
  /// Seconds of mixing when a clip takes over a track, unless the call says otherwise.
  float mix = 0;
  /// Hidden, it goes on playing.
  bool visible = true;

 private:
  friend class SkeletonBone;

  void OnCreate() override;
  void OnAnimate() override;
  bool CheckTrack(int track) const;
  const Sprite* SpriteOf(const RigAttachment& attachment, bool drawing) const;

  std::string m_rig;
  std::vector<std::string> m_skins;
  std::string m_clip;
  bool m_loop = true;

  std::unique_ptr<Skeleton> m_skeleton;
  SkeletonTracks m_tracks;
  std::pair<int, int> m_part{-1, -1};
  mutable std::vector<const RigAttachment*> m_missing;  // complained about once each
};
