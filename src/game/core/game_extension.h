#pragma once

#include <functional>
#include <string>

#include "engine/anim/skeleton_animation.h"
#include "engine/ui/clip_player.h"
#include "engine/ui/image.h"

/// Small helpers for looks and motion that many screens share.
struct GameExtension {
  /// One named skin of the rig, shown at once.
  static void SetSkin(SkeletonAnimation& spine, const std::string& skinName);
  /// A body skin with a weapon skin over it: `SetMixSkin(spine, "3", "gun_7")`.
  static void SetMixSkin(SkeletonAnimation& spine, const std::string& skinName, const std::string& weapon);
  /// The image's fill, to `endValue` clamped to 0..1.
  static Tween DOFillAmount(Component& owner, Image& target, float endValue, float duration);
  /// A pop from one scale to another, in real time, so it plays while the game is paused.
  static Tween ScaleObject(Component& owner, Object& target, float startValue, float endValue, float duration,
                           float delay = 0, std::function<void()> onCompleted = {});
  /// Plays an interface clip. With `useTimeScale` it plays on game time and `onComplete` is never called; without,
  /// it plays on real time (also while the game is paused) and `onComplete` runs when it ends.
  static void Play(ClipPlayer& animation, const std::string& clipName, bool useTimeScale,
                   std::function<void()> onComplete);
};
