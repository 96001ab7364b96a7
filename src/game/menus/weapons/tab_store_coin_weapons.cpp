/*
 * Fills the weapon grid from the store table, one cell per frame, and keeps the statistics and
 * buttons in step with the selected cell. Enabling the tab builds the full list, and a filter
 * change rebuilds it through the same routine. Purchases and selections go out to MainController;
 * its events come back through OnUpdateWeapon and OnSelect, which redraw the panel with
 * SelectItem. These methods share m_selected and do nothing while it is empty.
 */
#include "game/menus/weapons/tab_store_coin_weapons.h"

#include <algorithm>

#include "game/core/config_assets.h"
#include "game/core/game_utils.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/hubs/main_controller.h"
#include "game/core/main_model.h"
#include "game/core/sound_manager.h"
#include "game/core/tracking_manager.h"

REGISTER_COMPONENT(TabStoreCoinWeapons);

namespace {
constexpr const char* kBuilt = "weapon-build";

bool Owned(int weapon) { return std::ranges::find(MainModel::unlockWeapons, weapon) != MainModel::unlockWeapons.end(); }

}  // namespace

void TabStoreCoinWeapons::Describe(Fields& f) {
  ShopTab::Describe(f);
  f.Required("m_textDamage", m_textDamage)
      .Required("m_textName", m_textName)
      .Required("m_textLevel", m_textLevel)
      .Required("m_textSpeed", m_textSpeed)
      .Action("OnClickBuy", &TabStoreCoinWeapons::OnClickBuy)
      .Action("OnclickTry", &TabStoreCoinWeapons::OnclickTry)
      .Action("OnclickAds", &TabStoreCoinWeapons::OnclickAds)
      .Action("OnclickSelect", &TabStoreCoinWeapons::OnclickSelect);
}

void TabStoreCoinWeapons::OnEnable() {
  MainController::updateStoreWeaponEvent.Subscribe(this, &TabStoreCoinWeapons::OnUpdateWeapon);
  MainController::changeWeaponEvent.Subscribe(this, &TabStoreCoinWeapons::OnSelect);
  GameController::selectWeaponTabEvent.Subscribe(this, &TabStoreCoinWeapons::OnSelectTab);
  // Reset together with the list: if the old filter stayed here, OnSelectTab would ignore the
  // first click on that filter.
  currentTab = kAll;
  Build(kAll);
}

void TabStoreCoinWeapons::OnDisable() {
  StopRoutines();
  MainController::updateStoreWeaponEvent.Unsubscribe(this);
  MainController::changeWeaponEvent.Unsubscribe(this);
  GameController::selectWeaponTabEvent.Unsubscribe(this);
}

void TabStoreCoinWeapons::OnSelectTab(const std::string& name) {
  if (name == currentTab) return;
  currentTab = name;
  Build(name);
}

void TabStoreCoinWeapons::Build(const std::string& filter) {
  // A build still under way would go on adding its cells to the new list, so it is stopped first.
  StopRoutines();
  Run(ICreateItem(filter));
}

// The filter is taken by value because the routine outlives the call: OnEnable passes a temporary
// string that is gone before the first wait ends.
Routine TabStoreCoinWeapons::ICreateItem(std::string filter) {
  m_built = false;
  co_await NextFrame();
  ClearCells();
  // A copy, since the loop below waits a frame after each cell and the table must not change under
  // it.
  const std::vector<CoinWeaponConfig> list = MainModel::storeConfig.coin_weapons;
  for (const CoinWeaponConfig& config : list) {
    // A filter names the classes it lists: "pistol", or several in one text.
    if (filter != kAll && filter.find(config.name) == std::string::npos) continue;
    if (!m_item || !m_content) break;
    StoreCoinWeaponItem* cell = AddCell(config.skin);
    if (!cell) continue;
    const bool selected = config.skin == MainModel::currentWeapon();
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
  Check(*cell);
  SelectItem();
}

void TabStoreCoinWeapons::SelectItem() {
  if (!m_selected) return;
  const CoinWeaponConfig& config = m_selected->config;
  const bool owned = Owned(config.skin);
  const bool current = config.skin == MainModel::currentWeapon();
  // The unlock order goes by id and class name, while ownership and the weapon in use go by skin.
  // Without a ConfigLoader the weapon counts as not buyable.
  const bool canBuy = ConfigLoader::instance && ConfigLoader::instance->weaponOrder.CanUnlock(config.id, config.name);
  ShowPurchase(owned, current, canBuy, true, config.price);
  ShowCoinVideo(owned, config.coin_ads);
  GameController::SelectWeapon(config.skin);
  const GameConfigObject* games = ShopKit::Games();
  const std::optional<WeaponInfo> info = games ? games->GetWeapon(config.skin) : std::nullopt;
  if (info) m_textDamage->SetText(std::to_string(info->damage * kDamageShown));
  // The store's name is the gun's class, shared by its whole line; the unlock order names each gun.
  const std::string_view own = ConfigLoader::instance ? ConfigLoader::instance->weaponOrder.NameOf(config.id) : "";
  m_textName->SetText(std::string(own.empty() ? config.name : own));
  m_textSpeed->SetText(config.speed);
  m_textLevel->SetText(std::to_string(config.level));
}

void TabStoreCoinWeapons::GetWeaponOnclick(StoreCoinWeaponItem* cell) {
  if (!cell || !cell->IsCollection()) return;
  // Copied so that skin, id and piece count stay valid even if one of the calls below leads to the
  // cells being rebuilt.
  const CoinWeaponConfig config = cell->config;
  cell->GetCollection();
  MainController::BuyCoinWeapon(0, config.skin, false);
  // The pieces are the price: a collection of 20 is passed as -20, and the coin price above is 0.
  MainModel::UpdateAllCollectionPieceSkin(-config.collection);
  GameController::UnlockWeapon(config.id);
  SoundManager::PlaySound(kBuilt, false);
}

void TabStoreCoinWeapons::OnclickSelect() {
  ShopKit::Click();
  if (m_selected) MainController::SelectWeapon(m_selected->config.skin);
}

void TabStoreCoinWeapons::OnClickBuy() {
  ShopKit::Click();
  if (!m_selected) return;
  const CoinWeaponConfig& config = m_selected->config;
  // Having exactly the price is enough: with a price of 500, 500 coins buy and 499 open the video
  // popup.
  if (MainModel::totalCoin < config.price) return MainController::OpenPopup(PopupType::WatchAds);
  MainController::BuyCoinWeapon(config.price, config.skin, true);
  ShopKit::Purchased();
}

void TabStoreCoinWeapons::OnclickTry() {
  ShopKit::Click();
  if (!m_selected) return;
  Ref<TabStoreCoinWeapons> self = this;
  ShopKit::WithVideo([self] {
    // The selection is read when the video ends, so a cell picked in the meantime is the one
    // tried. Nothing happens if the tab is gone by then.
    if (self && self->m_selected) MainController::TryWeapon(self->m_selected->config.skin, true);
  });
}

void TabStoreCoinWeapons::OnclickAds() {
  ShopKit::Click();
  if (!m_selected) return;
  // The video pays the figure its button shows.
  ShopKit::WithVideo([coins = m_selected->config.coin_ads] {
    // The amount was copied at the click, so the payout needs neither the tab nor the cell.
    MainController::BonusCoin(coins);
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
  // Only a weapon that went into or out of use needs a redraw: when 5 gives way to 7, a panel
  // showing 9 stays as it is.
  if (weapon == oldWeapon || weapon == newWeapon) SelectItem();
}
