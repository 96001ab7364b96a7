/*
 * Previews a skin holding a weapon, with a damage figure, and applies both when AdsStand's trigger
 * calls Give. The route depends on the two swap flags in MainModel. Either way Give returns true,
 * so the stand is used up.
 */
#include "engine/ui/text_renderer.h"
#include "game/core/config_assets.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/hubs/main_controller.h"
#include "game/core/main_model.h"
#include "game/objects/rewards/ads_stand.h"

/// A stand that puts a skin and a weapon on the player together for the level.
class ObjectAdsCombo : public AdsStand {
 public:
  void Describe(Fields& f) override {
    AdsStand::Describe(f);
    f("m_skin", m_skin)("m_weapon", m_weapon).Required("m_spine", m_spine).Required("m_text", m_text);
  }

 private:
  static constexpr int kShownDamage = 10;

  void OnStart() override {
    DressBackground();
    GameExtension::SetMixSkin(*m_spine, std::to_string(m_skin), "gun_" + std::to_string(m_weapon));
    if (ConfigLoader::instance) {
      // Without a loaded config or a matching weapon, the text keeps what it had.
      if (const auto weapon = ConfigLoader::instance->games.GetWeapon(m_weapon)) {
        m_text->text = "DPS: " + std::to_string(weapon->damage * kShownDamage);
      }
    }
  }

  bool Give() override {
    // With either swap flag set, one call changes skin and weapon together; otherwise the effect
    // is shown and each is tried separately.
    if (MainModel::buttonSwap1 || MainModel::buttonSwap2) {
      MainController::SwapMainCharacter(m_skin, m_weapon);
    } else {
      GameController::ShowEffectChangeSkinInGame();
      MainController::TrySkin(m_skin, false);
      MainController::TryWeapon(m_weapon, false);
    }
    return true;
  }

  int m_skin = 1;
  int m_weapon = 1;
  Ref<SkeletonAnimation> m_spine;
  Ref<TextRenderer> m_text;
};
REGISTER_COMPONENT(ObjectAdsCombo);
