/*
 * Draws a skin, a coin amount and a heart price each time the popup is enabled and sells them
 * through three buttons. The first two are granted in a video's reward callback, which then greys
 * the button; the third takes coins at once. The coin event, heard between OnEnable and OnDisable,
 * keeps the total and the heart button in step with the player's coins.
 */
#include "game/menus/store/popup_shop_special.h"

#include <algorithm>

#include "engine/core/random.h"
#include "game/core/config_assets.h"
#include "game/core/game_utils.h"
#include "game/core/hubs/main_controller.h"
#include "game/core/main_model.h"
#include "game/core/tracking_manager.h"
#include "game/menus/store/shop_kit.h"

REGISTER_COMPONENT(PopupShopSpecial);

namespace {}  // namespace

void PopupShopSpecial::Describe(Fields& f) {
  f.Required("m_textTotalCoin", m_textTotalCoin)
      .Required("m_iconItem1", m_iconItem1)
      .Required("m_textItem2", m_textItem2)
      .Required("m_priceItem3", m_priceItem3)
      .Required("m_buttonItem1", m_buttonItem1)
      .Required("m_buttonItem2", m_buttonItem2)
      .Required("m_buttonItem3", m_buttonItem3)
      .Action("Item1Onclick", &PopupShopSpecial::Item1Onclick)
      .Action("Item2Onclick", &PopupShopSpecial::Item2Onclick)
      .Action("Item3Onclick", &PopupShopSpecial::Item3Onclick)
      .Action("BackOnclick", &PopupShopSpecial::BackOnclick);
}

int PopupShopSpecial::GetRandomSkin() {
  const auto& premium = MainModel::storeConfig.premium_skins;
  std::vector<int> free;
  for (const PremiumSkinConfig& config : premium) {
    if (std::ranges::find(MainModel::unlockSkins, config.skin) == MainModel::unlockSkins.end())
      free.push_back(config.skin);
  }
  // The upper bound is used as exclusive: three skins still to be had give indices 0 to 2. Once
  // all premium skins are owned the first one is offered again, and an empty store gives 0.
  if (!free.empty()) return free[Random::Int(0, static_cast<int>(free.size()))];
  return premium.empty() ? 0 : premium.front().skin;
}

// Dividing before multiplying drops the remainder, so amounts are whole hundreds: a draw of 1234
// gives 12 * 100 = 1200.
int PopupShopSpecial::GetRandomCoin() { return Random::Int(kCoinMin, kCoinEnd) / kStep * kStep; }

int PopupShopSpecial::GetRandomPriceHeart() { return Random::Int(kHeartMin, kHeartEnd) / kStep * kStep; }

void PopupShopSpecial::OnEnable() {
  m_skin = GetRandomSkin();
  m_coin = GetRandomCoin();
  m_heartPrice = GetRandomPriceHeart();
  const GameConfigObject* games = ShopKit::Games();
  m_iconItem1->SetSprite(games ? games->GetPlayerAvatar(m_skin) : nullptr);
  m_textItem2->SetText("+" + std::to_string(m_coin));
  m_priceItem3->SetText(std::to_string(m_heartPrice));
  // Called by hand to fill in the total at opening, before any event arrives. The heart price must
  // be drawn by now, because the button's state is worked out from it.
  OnUpdateCoin(MainModel::totalCoin);
  MainController::updateCoinEvent.Subscribe(this, &PopupShopSpecial::OnUpdateCoin);
  TrackingManager::SpecialShopOpen();
}

void PopupShopSpecial::OnDisable() { MainController::updateCoinEvent.Unsubscribe(this); }

// The event's figure is ignored and the total is read from the model, so the label and the price
// test use the same number.
void PopupShopSpecial::OnUpdateCoin(int) {
  m_textTotalCoin->SetText(GameUtils::CoinToString(MainModel::totalCoin));
  ShopKit::SetInteractable(m_buttonItem3.Get(), MainModel::totalCoin >= m_heartPrice);
}

void PopupShopSpecial::Item1Onclick() {
  ShopKit::Click();
  Ref<PopupShopSpecial> self = this;
  ShopKit::WithVideo([self] {
    if (!self) return;
    MainController::BuyCoinSkin(0, self->m_skin, false);
    // OnEnable does not bring this button back, so closing and reopening the popup draws a new
    // skin but does not renew the claim.
    ShopKit::SetInteractable(self->m_buttonItem1.Get(), false);
    TrackingManager::SpecialShopBuySkin();
  });
}

void PopupShopSpecial::Item2Onclick() {
  ShopKit::Click();
  Ref<PopupShopSpecial> self = this;
  ShopKit::WithVideo([self] {
    if (!self) return;
    MainController::UpdateCoin(self->m_coin);
    ShopKit::SetInteractable(self->m_buttonItem2.Get(), false);
    TrackingManager::SpecialShopBuyCoin();
  });
}

void PopupShopSpecial::Item3Onclick() {
  ShopKit::Click();
  // The total is tested here as well and not left to the greyed button, so a heart is not granted
  // for coins the player lacks.
  if (MainModel::totalCoin < m_heartPrice) return;
  MainController::UpdateCoin(-m_heartPrice);
  MainController::UpdateHeart(1);
  // With 1500 coins and a price of 1000, the first heart leaves 500 and the button greys.
  ShopKit::SetInteractable(m_buttonItem3.Get(), MainModel::totalCoin >= m_heartPrice);
  TrackingManager::SpecialShopBuyLive();
  ShopKit::Purchased();
}

void PopupShopSpecial::BackOnclick() {
  ShopKit::Click();
  MainController::ClosePopup(PopupType::Shop);
}
