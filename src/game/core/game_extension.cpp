/*
 * Wraps common calls on rigs, images, objects and interface clips. The two tween helpers hand back
 * the Tween made through the owner, so the caller can go on configuring it.
 */
#include "game/core/game_extension.h"

#include <algorithm>
#include <memory>

void GameExtension::SetSkin(SkeletonAnimation& spine, const std::string& skinName) { spine.SetSkins({skinName}); }

void GameExtension::SetMixSkin(SkeletonAnimation& spine, const std::string& skinName, const std::string& weapon) {
  spine.SetSkins({skinName, weapon});
}

Tween GameExtension::DOFillAmount(Component& owner, Image& target, float endValue, float duration) {
  return owner.Animate(target).Fill(std::clamp(endValue, 0.0f, 1.0f), duration);
}

Tween GameExtension::ScaleObject(Component& owner, Object& target, float startValue, float endValue, float duration,
                                 float delay, std::function<void()> onCompleted) {
  // Set at once, not when the delay ends, so the target already waits at the start scale.
  target.SetLocalScale(startValue);
  Tween tween = owner.Animate(target).Scale(endValue, duration).SetDelay(delay).InRealTime();
  if (onCompleted) tween.OnComplete(std::move(onCompleted));
  return tween;
}

void GameExtension::Play(ClipPlayer& animation, const std::string& clipName, bool useTimeScale,
                         std::function<void()> onComplete) {
  if (useTimeScale) {
    animation.Play(clipName);
    return;
  }
  if (onComplete) {
    // Once, for this play of this clip.
    auto done = std::make_shared<std::function<void()>>(std::move(onComplete));
    animation.endedEvent.Subscribe(&animation, [done, clipName, &animation](const std::string& ended) {
      if (ended != clipName || !*done) return;
      // The callback is emptied before it is called, so if it plays the same clip again, a later
      // end finds nothing to run.
      std::exchange(*done, {})();
      (void)animation;
    });
  }
  animation.Play(clipName, true);
}
