#pragma once

#include "engine/anim/ease.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/ui/clip_player.h"
#include "engine/ui/image.h"
#include "engine/ui/text_renderer.h"
#include "game/combat/effect_popups.h"

// Small feedback of a level: coin and damage numbers that rise from enemies, the red edge of low health, and death
// explosions sized to their enemy.

/// "+15" over a killed enemy: it credits the coins, rises a unit and fades.
class CoinEffect : public CoinPopup {
 public:
  /// `coin` level coins, each shown as five; the effect moves under `parent` so it outlives the enemy.
  void Init(int coin, Object* parent);
  void Init(int coin, Object& parent) override { Init(coin, &parent); }

 private:
  static constexpr float kRise = 1;  // world units
  static constexpr float kRiseSeconds = 0.5f;
  static constexpr float kIconFadeSeconds = 0.495f;
  static constexpr float kTextFadeSeconds = 0.5f;
};

/// "-30" that drifts away from the player's side of a hit enemy.
class DamageEffect : public DamageNumber {
 public:
  void Describe(Fields& f) override { f.Required("m_textDamage", m_textDamage); }
  void Init(int damge, Object* parent);
  void Init(int damage, Object& parent) override { Init(damage, &parent); }

 private:
  static constexpr int kInFront = 1000;
  static constexpr float kDelay = 0.5f;  // seconds the number rests before it drifts
  static constexpr float kDriftSeconds = 0.5f;
  static constexpr Ease kDriftEase = Ease::OutQuad;

  void OnCreate() override;
  void OnStart() override;
  /// Lifts the number until, resting and then drifting by `drift`, it keeps clear of every number still shown.
  void StackClear(Vec2 drift);

  Ref<TextRenderer> m_textDamage;
  Ref<Object> m_player;
};

/// A red edge on the level screen while health is low: light below 40%, strong below 10%. It listens from the level's
/// start and shows or hides its image, so its own object stays active.
class EffectRedScreen : public Component {
 public:
  static constexpr float kLow = 0.4f;
  static constexpr float kCritical = 0.1f;

  void Describe(Fields& f) override {
    f.Required("_img", _img)
        .Required("_anim", _anim)
        .Required("_spriteBloodLight", _spriteBloodLight)
        .Required("_spriteBloodStrong", _spriteBloodStrong)
        .ListensFromCreation();
  }
  void Active(float healthPercent, bool isPlus);

 private:
  static constexpr std::string_view kPulse = "pulse";

  void OnCreate() override;

  Ref<Image> _img;
  Ref<ClipPlayer> _anim;
  const Sprite* _spriteBloodLight = nullptr;
  const Sprite* _spriteBloodStrong = nullptr;
};

/// Sizes a death explosion's parts to the enemy that made it.
class ExplosionEffect : public Component {
 public:
  void Init(Vec2 scale);
};
