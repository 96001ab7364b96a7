#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/scene/component.h"

/// What a monster perceives of the hero.
enum class EyeState { Known = 0, Seen = 1, Ready = 2 };

/// The aim and the volley that the walking gunner and the turrets share: an aim bone that eases onto the target at
/// every physics step, an attack on two tracks ("attack" on the body, "aim" over it, fading out as the attack plays)
/// whose "attack" event fires, and a round from each muzzle bone towards a point.
class ShooterSight {
 public:
  static constexpr std::string_view ANIM_AIM_SHOOTER = "aim";
  static constexpr std::string_view ANIM_ATTACK = "attack";
  static constexpr std::string_view EVENT_ATTACK = "attack";
  static constexpr std::string_view BONE_AIM = "aim";

  /// Finds the aim bone and the muzzles in `spine`; any of them may be missing, which the checks below tell.
  void Find(SkeletonAnimation* spine, const std::vector<std::string_view>& muzzles);
  /// The aim bone was found.
  bool HasAim() const { return m_spine && static_cast<bool>(m_aim); }
  /// Every muzzle was found.
  bool HasGunHeads() const;
  /// Where muzzle `index` is in the world.
  Vec2 GunHead(std::size_t index) const { return m_muzzles.at(index).WorldPosition(); }
  std::size_t Muzzles() const { return m_muzzles.size(); }

  /// Moves the aim bone part of the way towards `target`, a world point.
  void AimTarget(Vec2 target) const;
  /// Starts an attack, its aim overlay fading out over the attack's length once `owner` has let it settle.
  void Fight(Component& owner) const;
  /// Whether `entry` firing `event` is the moment of the shot.
  static bool IsShot(const TrackEntry& entry, std::string_view event) {
    return entry.Name() == ANIM_ATTACK && event == EVENT_ATTACK;
  }
  /// The unit aim from `from` to `to`; none when they nearly meet.
  static Vec2 Aim(Vec2 from, Vec2 to);
  /// A round of `bullet` under `owner`'s parent, half a unit out of `muzzle` along `direction`, made active.
  static Object& Place(Object& bullet, Object& owner, Vec2 muzzle, Vec2 direction);

 private:
  static constexpr float kAimEase = 0.3f;          // share of the way the aim bone moves each step
  static constexpr float kAimSettle = 0.2f;        // seconds the aim overlay holds before it fades
  static constexpr float kMuzzleClearance = 0.5f;  // units from the muzzle where a round appears

  Ref<SkeletonAnimation> m_spine;
  SkeletonBone m_aim;
  std::vector<SkeletonBone> m_muzzles;
};
