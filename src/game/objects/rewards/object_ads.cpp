/*
 * Supplies the Give step for the trigger handling in AdsStand: one designer-set kind decides which
 * controller receives the reward. OnStart writes the label at once and starts the screen a few
 * frames later, while the icon changes when UpdateSprite is called. A true result from Give lets
 * the base play the pickup sound and destroy the stand.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text_renderer.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/hubs/main_controller.h"
#include "game/objects/collect_effects.h"
#include "game/objects/rewards/ads_stand.h"

/// A stand that gives hearts, coins or the coin magnet.
class ObjectAds : public AdsStand {
 public:
  // The values double as indexes into m_sprites, so the order of that list must match.
  enum class Type { Heart = 0, Coin = 1, Magnet = 2 };

  void Describe(Fields& f) override {
    AdsStand::Describe(f);
    f("m_spriteType", m_spriteType)("m_quantity", m_quantity)
        .Required("m_sprite", m_sprite)
        .Required("m_text", m_text)
        .Required("m_sprites", m_sprites)
        .Required("m_textCointEffect", m_textCointEffect);
  }

  /// Shows the icon of its kind and its label.
  void UpdateSprite() {
    const auto index = static_cast<std::size_t>(m_spriteType);
    // A kind with no entry in the list keeps the sprite it already has.
    if (index < m_sprites.size()) m_sprite->sprite = m_sprites[index];
    UpdateLabel();
  }

 private:
  static constexpr int kShownPerUnit = 5;
  static constexpr int kLookDelay = 3;      // frames
  static constexpr float kTextRise = 1.5f;  // units over the stand

  void OnStart() override {
    After(Frames(kLookDelay), [this] { DressBackground(); });
    UpdateLabel();
  }

  void UpdateLabel() {
    // Coins are labelled at five per unit: a quantity of 10 reads "+50", while hearts with 10 read
    // "+10". A quantity of zero or less leaves the label blank.
    const int shown = m_spriteType == Type::Coin ? m_quantity * kShownPerUnit : m_quantity;
    m_text->text = m_quantity > 0 ? "+" + std::to_string(shown) : "";
  }

  bool Give() override {
    switch (m_spriteType) {
      case Type::Heart:
        MainController::UpdateHeart(m_quantity, Position());
        return true;
      case Type::Coin:
        // The raw quantity goes to the controller; the multiplied number is for the label and the
        // floating text.
        GameController::UpdateCoin(m_quantity);
        PlayCollectText(m_textCointEffect.Get(), object(), "+" + std::to_string(m_quantity * kShownPerUnit),
                        Position().y + kTextRise);
        return true;
      case Type::Magnet:
        GameController::ActiveMagnet();
        return true;
    }
    // Reached when the loaded value matches no kind; the base then leaves the stand in place.
    return false;
  }

  Type m_spriteType = Type::Heart;
  int m_quantity = 1;
  Ref<SpriteRenderer> m_sprite;
  Ref<TextRenderer> m_text;
  std::vector<const Sprite*> m_sprites;
  Ref<Object> m_textCointEffect;
};
REGISTER_COMPONENT(ObjectAds);
