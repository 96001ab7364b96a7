/*
 * Shows the skin numbered m_skin on the stand and hands that same number to the player when
 * AdsStand calls Give, by a swap or a try depending on the MainModel flags.
 */
#include "game/core/hubs/game_controller.h"
#include "game/core/hubs/main_controller.h"
#include "game/core/main_model.h"
#include "game/objects/rewards/ads_stand.h"

/// A stand that puts a character skin on the player for the level.
class ObjectAdsSkin : public AdsStand {
 public:
  void Describe(Fields& f) override {
    AdsStand::Describe(f);
    f("m_skin", m_skin).Required("m_spine", m_spine);
  }

 private:
  void OnStart() override {
    DressBackground();
    GameExtension::SetSkin(*m_spine, std::to_string(m_skin));
  }

  bool Give() override {
    if (MainModel::buttonSwap1 || MainModel::buttonSwap2) {
      // There is no weapon to give, so -1 fills the place where the combo stand passes its weapon.
      MainController::SwapMainCharacter(m_skin, -1);
    } else {
      GameController::ShowEffectChangeSkinInGame();
      MainController::TrySkin(m_skin, false);
    }
    return true;
  }

  int m_skin = 1;
  Ref<SkeletonAnimation> m_spine;
};
REGISTER_COMPONENT(ObjectAdsSkin);
