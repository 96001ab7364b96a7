#include "game/level/level_effects.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/main_model.h"

REGISTER_COMPONENT(CoinEffect);
REGISTER_COMPONENT(DamageEffect);
REGISTER_COMPONENT(EffectRedScreen);
REGISTER_COMPONENT(ExplosionEffect);

namespace {

constexpr float kDriftXMin = 0.5f;
constexpr float kDriftXMax = 2.5f;
constexpr float kDriftYMin = 0.5f;
constexpr float kDriftYMax = 1;
constexpr float kNumberGap = 0.05f;        // units kept between two numbers
constexpr float kSampleStep = 1.0f / 240;  // seconds between two looks along the paths of two numbers
constexpr int kMostLifts = 64;             // a bound on the stacking, which needs a few lifts at most

/// A damage number on screen: where its label rests, when it was made and how far it drifts before it goes.
struct ShownNumber {
  Ref<DamageEffect> effect;
  Bounds rest;
  double born = 0;
  Vec2 drift;
};
std::vector<ShownNumber> s_shown;

bool Overlap(const Bounds& a, const Bounds& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

}  // namespace

void CoinEffect::Init(int coin, Object* parent) {
  object().SetActive(true);
  Ref<TextRenderer> text = Get<TextRenderer>();
  Object* icon = object().Find("coin");
  Ref<SpriteRenderer> sprite = icon ? icon->Get<SpriteRenderer>() : nullptr;
  if (text) text->text = "+" + std::to_string(coin * GameConstant::COIN_RATIO);
  object().SetParent(parent, Keep::World);
  object().SetLocalScale(1);
  object().SetLocalRotation(0);
  GameController::UpdateCoin(coin);
  Animate().Move(Position() + Vec2{0, kRise}, kRiseSeconds).OnComplete([this, text, sprite] {
    if (sprite) Animate(*sprite).Fade(0, kIconFadeSeconds);
    if (!text) return object().Destroy();
    Animate(*text).Fade(0, kTextFadeSeconds).OnComplete([this] {
      KillTweens(object());
      object().Destroy();
    });
  });
}

void DamageEffect::OnCreate() {
  // The motorbike rider carries the player's tag as well.
  m_player = Scene::FindTagged(GameConstant::TAG_PLAYER);
}

void DamageEffect::OnStart() { m_textDamage->order = kInFront; }

void DamageEffect::Init(int damge, Object* parent) {
  m_textDamage->text = "-" + std::to_string(damge);
  Vec2 away;
  if (parent && m_player) away = (parent->Position() - m_player->Position()).Normalized();
  const float r1 = Random::Float(kDriftXMin, kDriftXMax);
  const float r2 = Random::Float(kDriftYMin, kDriftYMax);
  const Vec2 drift{away.x > 0 ? r1 : -r1, r2};
  StackClear(drift);
  Animate().Move(Position() + drift, kDriftSeconds).SetEase(kDriftEase).SetDelay(kDelay).OnComplete([this] {
    KillTweens(object());
    object().Destroy();
  });
}

void DamageEffect::StackClear(Vec2 drift) {
  const double now = Clock::Now();
  const double life = kDelay + kDriftSeconds;
  std::erase_if(s_shown, [&](const ShownNumber& shown) { return !shown.effect || shown.born + life < now; });
  // Where a number's label is at time `t`: it rests, then drifts along the eased path its tween takes.
  const auto at = [](const Bounds& rest, double born, Vec2 drift, double t) {
    const auto progress = static_cast<float>((t - born - kDelay) / kDriftSeconds);
    const Vec2 moved = drift * Eased(kDriftEase, progress);
    return Bounds{rest.min + moved, rest.max + moved};
  };
  // Hits a few frames apart land near one spot, and an earlier number drifting up would cross a later one still
  // at rest: each new number rises until its whole path stays clear of the paths of those still on screen.
  Bounds box = m_textDamage->DrawBounds();
  for (int lift = 0; lift < kMostLifts; ++lift) {
    float rise = 0;
    for (const ShownNumber& other : s_shown) {
      const double together = other.born + life - now;
      const int looks = static_cast<int>(std::ceil(together / kSampleStep));
      for (int look = 0; look <= looks; ++look) {
        const double t = now + together * look / std::max(looks, 1);
        const Bounds mine = at(box, now, drift, t);
        const Bounds theirs = at(other.rest, other.born, other.drift, t);
        if (Overlap(mine, theirs)) rise = std::max(rise, theirs.max.y + kNumberGap - mine.min.y);
      }
    }
    if (rise <= 0) break;
    box.min.y += rise;
    box.max.y += rise;
    SetPosition(Position() + Vec2{0, rise});
  }
  s_shown.push_back({.effect = this, .rest = box, .born = now, .drift = drift});
}

void EffectRedScreen::OnCreate() { GameController::updateHealthEvent.Subscribe(this, &EffectRedScreen::Active); }

void EffectRedScreen::Active(float healthPercent, bool /*isPlus*/) {
  const bool low = healthPercent < kLow;
  _img->SetEnabled(low);
  if (low) _img->SetSprite(healthPercent >= kCritical ? _spriteBloodLight : _spriteBloodStrong);
  _anim->SetEnabled(low);
  if (low && !_anim->IsPlaying()) _anim->Play(std::string(kPulse));
}

void ExplosionEffect::Init(Vec2 scale) {
  for (Object* child : object().Children()) child->SetLocalScale(scale);
}
