#include "game/menus/weapons/tab_store_coin_weapons.h"

#include <algorithm>

#include "engine/scene/templates.h"
#include "game/core/config_assets.h"
#include "game/core/game_utils.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/hubs/main_controller.h"
#include "game/core/main_model.h"
#include "game/core/sound_manager.h"
#include "game/core/tracking_manager.h"
#include "game/menus/store/shop_kit.h"

REGISTER_COMPONENT(TabStoreCoinWeapons);

namespace {

using M = MainModel;
using C = MainController;

constexpr const char* kPrice = "text-price";
constexpr const char* kCoinAds = "text-coin-ads";
constexpr const char* kBuilt = "weapon-build";

bool Owned(int weapon) { return std::ranges::find(M::unlockWeapons, weapon) != M::unlockWeapons.end(); }

}  // namespace

void TabStoreCoinWeapons::Describe(Fields& f) {
  f("m_item", m_item)("m_content", m_content)("m_buttonSelect", m_buttonSelect)("m_buttonBuy", m_buttonBuy)(
      "m_buttonTry", m_buttonTry)("m_buttonAds", m_buttonAds)("m_textDamage", m_textDamage)("m_textName", m_textName)(
      "m_textLevel", m_textLevel)("m_textSpeed", m_textSpeed)
      .Action("OnClickBuy", &TabStoreCoinWeapons::OnClickBuy)
      .Action("OnclickTry", &TabStoreCoinWeapons::OnclickTry)
      .Action("OnclickAds", &TabStoreCoinWeapons::OnclickAds)
      .Action("OnclickSelect", &TabStoreCoinWeapons::OnclickSelect);
}

void TabStoreCoinWeapons::OnEnable() {
  C::updateStoreWeaponEvent.Subscribe(this, &TabStoreCoinWeapons::OnUpdateWeapon);
  C::changeWeaponEvent.Subscribe(this, &TabStoreCoinWeapons::OnSelect);
  GameController::selectWeaponTabEvent.Subscribe(this, &TabStoreCoinWeapons::OnSelectTab);
  currentTab = kAll;
  Build(kAll);
}

void TabStoreCoinWeapons::OnDisable() {
  StopRoutines();
  C::updateStoreWeaponEvent.Unsubscribe(this);
  C::changeWeaponEvent.Unsubscribe(this);
  GameController::selectWeaponTabEvent.Unsubscribe(this);
}

void TabStoreCoinWeapons::OnSelectTab(const std::string& name) {
  if (name == currentTab) return;
  currentTab = name;
  Build(name);
}

void TabStoreCoinWeapons::Build(const std::string& filter) {
  StopRoutines();
  Run(ICreateItem(filter));
}

std::vector<StoreCoinWeaponItem*> TabStoreCoinWeapons::Cells() const {
  std::vector<StoreCoinWeaponItem*> cells;
  if (!m_content) return cells;
  for (Object* child : m_content->Children()) {
    if (auto* cell = child->Get<StoreCoinWeaponItem>(); cell && child->IsActiveSelf()) cells.push_back(cell);
  }
  return cells;
}

Routine TabStoreCoinWeapons::ICreateItem(std::string filter) {
  m_built = false;
  co_await NextFrame();
  if (m_content) m_content->DestroyChildren();
  m_selected = nullptr;
  const std::vector<CoinWeaponConfig> list = M::storeConfig.coin_weapons;
  for (const CoinWeaponConfig& config : list) {
    // A filter names the classes it lists: "pistol", or several in one text.
    if (filter != kAll && filter.find(config.name) == std::string::npos) continue;
    if (!m_item || !m_content) break;
    Object& clone = Instantiate(*m_item, m_content.Get());
    clone.SetName(m_item->Name() + "-" +
                  std::to_string(config.skin));  // "item-3": each cell can be told apart by its path
    clone.SetActive(true);
    auto* cell = clone.Get<StoreCoinWeaponItem>();
    if (!cell) continue;
    const bool selected = config.skin == M::currentWeapon();
    cell->Init(config, selected, Owned(config.skin));
    if (selected) m_selected = cell;
    co_await NextFrame();
  }
  if (m_selected) SelectItem();
  m_built = true;
}

void TabStoreCoinWeapons::ItemOnclick(StoreCoinWeaponItem* cell) {
  ShopKit::Click();
  if (!cell) return;
  if (m_selected) m_selected->SetCheck(false);
  cell->SetCheck(true);
  m_selected = cell;
  SelectItem();
}

void TabStoreCoinWeapons::SelectItem() {
  if (!m_selected) return;
  const CoinWeaponConfig& config = m_selected->config;
  const bool owned = Owned(config.skin);
  const bool current = config.skin == M::currentWeapon();
  const bool canBuy = ConfigLoader::instance && ConfigLoader::instance->weaponOrder.CanUnlock(config.id, config.name);
  ShopKit::Show(m_buttonSelect, owned && !current);
  ShopKit::Show(m_buttonBuy, canBuy && !owned);
  ShopKit::Show(m_buttonTry, !owned);
  if (m_buttonAds) {
    ShopKit::Show(m_buttonAds, owned);
    ShopKit::SetText(m_buttonAds.Get(), kCoinAds, GameUtils::CoinToString(config.coin_ads));
  }
  ShopKit::SetInteractable(m_buttonBuy.Get(), true);
  ShopKit::SetText(m_buttonBuy.Get(), kPrice, GameUtils::CoinToString(config.price));
  GameController::SelectWeapon(config.skin);
  const GameConfigObject* games = ShopKit::Games();
  const std::optional<WeaponInfo> info = games ? games->GetWeapon(config.skin) : std::nullopt;
  if (m_textDamage && info) m_textDamage->SetText(std::to_string(info->damage * kDamageShown));
  if (m_textName) m_textName->SetText(config.name);
  if (m_textSpeed) m_textSpeed->SetText(config.speed);
  if (m_textLevel) m_textLevel->SetText(std::to_string(config.level));
}

void TabStoreCoinWeapons::GetWeaponOnclick(StoreCoinWeaponItem* cell) {
  if (!cell || !cell->IsCollection()) return;
  const CoinWeaponConfig config = cell->config;
  cell->GetCollection();
  C::BuyCoinWeapon(0, config.skin, false);
  M::UpdateAllCollectionPieceSkin(-config.collection);
  GameController::UnlockWeapon(config.id);
  SoundManager::PlaySound(kBuilt, false);
}

void TabStoreCoinWeapons::OnclickSelect() {
  ShopKit::Click();
  if (m_selected) C::SelectWeapon(m_selected->config.skin);
}

void TabStoreCoinWeapons::OnClickBuy() {
  ShopKit::Click();
  if (!m_selected) return;
  const CoinWeaponConfig& config = m_selected->config;
  if (M::totalCoin < config.price) return C::OpenPopup(PopupType::WatchAds);
  C::BuyCoinWeapon(config.price, config.skin, true);
  ShopKit::Purchased();
}

void TabStoreCoinWeapons::OnclickTry() {
  ShopKit::Click();
  if (!m_selected) return;
  Ref<TabStoreCoinWeapons> self = this;
  ShopKit::WithVideo([self] {
    if (self && self->m_selected) C::TryWeapon(self->m_selected->config.skin, true);
  });
}

void TabStoreCoinWeapons::OnclickAds() {
  ShopKit::Click();
  if (!m_selected) return;
  ShopKit::WithVideo([] {
    C::BonusCoin(ShopKit::kBonusCoinAds);
    TrackingManager::WatchAdShopWeaponCoin();
  });
}

void TabStoreCoinWeapons::OnUpdateWeapon(int weapon) {
  if (!m_selected || m_selected->config.skin != weapon) return;
  SelectItem();
  m_selected->Unlock();
}

void TabStoreCoinWeapons::OnSelect(int oldWeapon, int newWeapon) {
  if (!m_selected) return;
  const int weapon = m_selected->config.skin;
  if (weapon == oldWeapon || weapon == newWeapon) SelectItem();
}
