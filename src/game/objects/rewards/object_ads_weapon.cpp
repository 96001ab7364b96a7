/*
 * Shows one weapon three ways, as a gun skin, a damage figure and an optional firing demo, and
 * lends it when AdsStand calls Give. m_skin is the weapon's id throughout, despite its name: it
 * picks the gun skin, the config entry and the weapon handed over.
 */
#include "engine/ui/text_renderer.h"
#include "game/core/config_assets.h"
#include "game/core/hubs/main_controller.h"
#include "game/core/main_model.h"
#include "game/objects/rewards/ads_stand.h"
#include "game/objects/rewards/object_demo_weapon.h"

/// A stand that lends the player a weapon for the level, with a gun beside it that can show the weapon firing.
class ObjectAdsWeapon : public AdsStand {
 public:
  void Describe(Fields& f) override {
    AdsStand::Describe(f);
    f("m_skin", m_skin)("m_showDemo", m_showDemo)
        .Required("m_demoWeapon", m_demoWeapon)
        .Required("m_spine", m_spine)
        .Required("m_text", m_text);
  }

 private:
  static constexpr int kShownDamage = 10;

  void OnStart() override {
    DressBackground();
    GameExtension::SetSkin(*m_spine, "gun_" + std::to_string(m_skin));
    // Also stores the id inside the demo, whose OnDisplay looks up the firing statistics by it.
    m_demoWeapon->UpdateSkin(m_skin);
    m_demoWeapon->ShowDemoWeapon(m_showDemo);
    // With the flag off the whole demo object is inactive, not just its trigger zone.
    m_demoWeapon->object().SetActive(m_showDemo);
    if (ConfigLoader::instance) {
      if (const auto weapon = ConfigLoader::instance->games.GetWeapon(m_skin)) {
        m_text->text = "DPS: " + std::to_string(weapon->damage * kShownDamage);
      }
    }
  }

  bool Give() override {
    if (MainModel::buttonSwap1 || MainModel::buttonSwap2) {
      // The skin place gets -1, since this stand offers just a weapon.
      MainController::SwapMainCharacter(-1, m_skin);
    } else {
      MainController::TryWeapon(m_skin, false);
    }
    return true;
  }

  int m_skin = 1;
  bool m_showDemo = false;
  Ref<ObjectDemoWeapon> m_demoWeapon;
  Ref<SkeletonAnimation> m_spine;
  Ref<TextRenderer> m_text;
};
REGISTER_COMPONENT(ObjectAdsWeapon);
