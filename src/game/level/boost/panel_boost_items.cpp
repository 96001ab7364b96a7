/*
 * Sells or gives away a boss's two boosts. The hub announces each offer, which fills a row and
 * raises the count of open offers. A purchase or a watched video only reports the boost to the
 * hub; the row is closed when the hub's own event comes back, so both ways share one path. When
 * the count reaches zero the panel closes itself after a short delay. Init has to run before the
 * offers are announced, or they are missed.
 */
#include "game/level/boost/panel_boost_items.h"

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/core/game_constant.h"
#include "game/core/game_utils.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/hubs/main_controller.h"
#include "game/core/main_model.h"
#include "game/core/sound_manager.h"
#include "game/core/tracking_manager.h"
#include "game/online/ads_manager.h"

REGISTER_COMPONENT(PanelBoostItems);

namespace {

constexpr std::string_view kTitle = "title";
constexpr std::string_view kBuy = "button-buy";
constexpr std::string_view kBuyText = "button-buy/text";
constexpr std::string_view kGet = "button-get";

void Click() { SoundManager::PlaySound(GameConstant::AUDIO_CLICK, false); }

// Gives null for a missing row, child or component, so callers can skip a part that a layout
// leaves out.
template <class T>
T* ChildOf(Object* row, std::string_view path) {
  Object* child = row ? row->Find(path) : nullptr;
  return child ? child->Get<T>() : nullptr;
}

}  // namespace

void PanelBoostItems::Describe(Fields& f) {
  f.Required("m_itemDamage", m_itemDamage).Required("m_itemHealth", m_itemHealth);
  f.Action("Init", &PanelBoostItems::Init)
      .Action("Clear", &PanelBoostItems::Clear)
      .Action("BuyItemDamageOnclick", &PanelBoostItems::BuyItemDamageOnclick)
      .Action("GetItemDamageOnclick", &PanelBoostItems::GetItemDamageOnclick)
      .Action("BuyItemHealthOnclick", &PanelBoostItems::BuyItemHealthOnclick)
      .Action("GetItemHealthOnclick", &PanelBoostItems::GetItemHealthOnclick)
      .Action("CloseOnclick", &PanelBoostItems::CloseOnclick);
}

void PanelBoostItems::Init() {
  GameController::activeBoostItemEvent.Subscribe(this, &PanelBoostItems::OnActiveItem);
  GameController::useBoostItemEvent.Subscribe(this, &PanelBoostItems::OnUseItem);
  m_count = 0;
}

void PanelBoostItems::Clear() {
  GameController::activeBoostItemEvent.Unsubscribe(this);
  GameController::useBoostItemEvent.Unsubscribe(this);
}

void PanelBoostItems::OnActiveItem(const std::any& item) {
  if (const auto* damage = std::any_cast<BoostDamageItem>(&item)) {
    // The record is copied because its price is needed again later, when either row is bought.
    m_damage = *damage;
    FillRow(m_itemDamage.Get(), damage->active, damage->ratio, damage->price, kDamageWord);
  } else if (const auto* health = std::any_cast<BoostHealthItem>(&item)) {
    m_health = *health;
    FillRow(m_itemHealth.Get(), health->active, health->ratio, health->price, kHealthWord);
  }
}

void PanelBoostItems::FillRow(Object* row, bool active, int ratio, int price, std::string_view word) {
  if (row) {
    row->SetActive(active);
    // A row offered again (the next boss) shows its buttons again.
    for (std::string_view button : {kBuy, kGet}) {
      if (Object* child = row->Find(button)) child->SetActive(true);
    }
    if (auto* title = ChildOf<Label>(row, kTitle)) title->SetText("X" + std::to_string(ratio) + std::string(word));
    if (auto* text = ChildOf<Label>(row, kBuyText)) text->SetText(GameUtils::CoinToString(price));
    SetBuyable(row, price);
  }
  // An offer that is not active hides its row and is not counted, so the panel does not wait for
  // it.
  if (active) ++m_count;
}

void PanelBoostItems::SetBuyable(Object* row, int price) {
  if (auto* buy = ChildOf<Button>(row, kBuy)) buy->interactable = MainModel::totalCoin >= price;
}

void PanelBoostItems::BuyItemDamageOnclick() {
  Buy(BoostDamageItem::kKind, m_damage.price, m_itemHealth.Get(), m_health.price);
}

void PanelBoostItems::BuyItemHealthOnclick() {
  Buy(BoostHealthItem::kKind, m_health.price, m_itemDamage.Get(), m_damage.price);
}

// Takes the coins first, then checks the other row against what is left. With 500 coins and prices
// of 300 and 250 both buttons start enabled; after the first purchase 200 remain and the second is
// disabled.
void PanelBoostItems::Buy(std::string_view kind, int price, Object* other, int otherPrice) {
  Click();
  // The button's state dates from the last check, so the purse is tested again at the press.
  if (MainModel::totalCoin < price) return;
  MainController::UpdateCoin(-price);
  GameController::UseBoostItem(std::string(kind));
  SetBuyable(other, otherPrice);
}

void PanelBoostItems::GetItemDamageOnclick() {
  Click();
  if (!AdsManager::api) return;
  // The boost is given in the reward callback, not at the press. The callback captures nothing, so
  // it does not need the panel to be there when it runs.
  AdsManager::api->ShowVideoReward([] {
    GameController::UseBoostItem(std::string(BoostDamageItem::kKind));
    TrackingManager::WatchAdInGameBoosterBossDMG();
  });
}

void PanelBoostItems::GetItemHealthOnclick() {
  Click();
  if (!AdsManager::api) return;
  AdsManager::api->ShowVideoReward([] {
    GameController::UseBoostItem(std::string(BoostHealthItem::kKind));
    TrackingManager::WatchAdInGameBoosterBossHP();
  });
}

void PanelBoostItems::OnUseItem(const std::any& item) {
  --m_count;
  const std::string_view kind = BoostItems::KindOf(item);
  Object* row = kind == BoostDamageItem::kKind   ? m_itemDamage.Get()
                : kind == BoostHealthItem::kKind ? m_itemHealth.Get()
                                                 : nullptr;
  if (!row) return;
  HideButtons(row);
  // With two offers the count goes 2, 1, 0 and only the last one starts the closing. The running
  // check keeps a further event from starting a second one.
  if (m_count <= 0 && !m_closing.IsRunning()) m_closing = Run(ICloseLater());
}

void PanelBoostItems::HideButtons(Object* row) {
  for (std::string_view button : {kBuy, kGet}) {
    if (Object* child = row->Find(button)) child->SetActive(false);
  }
}

// The delay leaves the emptied row in view for a moment; BoostItem is sent before Hide switches
// the panel's object off.
Routine PanelBoostItems::ICloseLater() {
  co_await Seconds(kCloseDelay);
  GameController::BoostItem();
  Hide();
}

void PanelBoostItems::CloseOnclick() {
  Click();
  // Drops a closing already under way, which would otherwise send BoostItem a second time.
  m_closing.Stop();
  GameController::BoostItem();
  Hide();
}

void PanelBoostItems::Hide() { object().SetActive(false); }
