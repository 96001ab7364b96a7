#include "game/level/level_effects.h"

#include <cstdint>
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
constexpr float kNumberGap = 0.05f;  // units between two numbers stacked in one frame

/// The boxes of the damage numbers made in the frame being played, so that the next one is stacked clear of them.
struct NumbersThisFrame {
  std::int64_t frame = -1;
  std::vector<Bounds> boxes;
};
NumbersThisFrame s_numbers;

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
  StackClear();
  Vec2 away;
  if (parent && m_player) away = (parent->Position() - m_player->Position()).Normalized();
  const float r1 = Random::Float(kDriftXMin, kDriftXMax);
  const float r2 = Random::Float(kDriftYMin, kDriftYMax);
  const Vec2 own = Position();
  const Vec2 target{away.x > 0 ? own.x + r1 : own.x - r1, own.y + r2};
  Animate().Move(target, kDriftSeconds).SetDelay(kDelay).OnComplete([this] {
    KillTweens(object());
    object().Destroy();
  });
}

void DamageEffect::StackClear() {
  if (s_numbers.frame != Clock::Frame()) s_numbers = {.frame = Clock::Frame(), .boxes = {}};
  // Two hits in one frame land in one spot: each later number rises above the ones it would run into.
  Bounds box = m_textDamage->DrawBounds();
  for (bool moved = true; moved;) {
    moved = false;
    for (const Bounds& other : s_numbers.boxes) {
      if (!Overlap(box, other)) continue;
      const float rise = other.max.y + kNumberGap - box.min.y;
      SetPosition(Position() + Vec2{0, rise});
      box = m_textDamage->DrawBounds();
      moved = true;
    }
  }
  s_numbers.boxes.push_back(box);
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
