/*
 * Moves a pickup's sparkle and text out to the pickup's parent and arranges how each ends: on
 * completion of its animation or tweens, or on a timer when the component that drives it is
 * absent.
 */
#include "game/objects/collect_effects.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/ui/text_renderer.h"

namespace {
constexpr float kRiseTime = 0.5f;  // seconds
constexpr float kFadeTime = 0.5f;
}  // namespace

void PlayCollectSparkle(Object* effect, Object& pickup, Vec2 at) {
  if (!effect) return;
  // An effect directly under the pickup is moved by itself; taking its parent would pick the
  // pickup.
  Object* sparkle = effect->Parent() && effect->Parent() != &pickup ? effect->Parent() : effect;
  sparkle->SetParent(pickup.Parent(), Keep::Local);
  sparkle->SetPosition(at);
  sparkle->SetActive(true);
  auto* spine = effect->Get<SkeletonAnimation>();
  if (!spine) {
    sparkle->Destroy(kRiseTime + kFadeTime);
    return;
  }
  Ref<Object> whole = sparkle;
  spine->Tracks().onComplete.Subscribe(spine, [whole](TrackEntry&) {
    if (whole) whole->Destroy();
  });
}

void PlayCollectText(Object* textObject, Object& pickup, const std::string& text, float riseTo) {
  if (!textObject) return;
  textObject->SetParent(pickup.Parent(), Keep::World);
  textObject->SetLocalRotation(0);
  textObject->SetActive(true);
  auto* label = textObject->Get<TextRenderer>();
  if (!label) {
    textObject->Destroy(kRiseTime + kFadeTime);
    return;
  }
  label->text = text;
  // The text's own renderer owns its tweens, so they run on after the pickup is gone.
  TweenMaker<Object> moves(*label, *textObject);
  moves.MoveY(riseTo, kRiseTime).OnComplete([label] {
    // The fade starts only after the rise, so the text lasts 0.5 + 0.5 = 1 second.
    TweenMaker<TextRenderer>(*label, *label).Fade(0, kFadeTime).OnComplete([label] { label->object().Destroy(); });
  });
}
