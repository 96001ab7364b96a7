/*
 * Builds a grid of skin cells and keeps the buttons and preview in step with the selected one.
 * Showing a tab subscribes it to the hub's events and starts a build of one cell a frame. A tap,
 * or the build itself, sets the selection, and SelectItem then reads MainModel afresh to decide
 * which buttons fit. The button actions pass the change to MainController, and the two event
 * handlers refresh the tab when the selected skin is concerned. Actions, handlers and build share
 * `m_selected`, which can be null.
 */
#include "game/menus/store/tab_store_skins.h"

#include <algorithm>

#include "game/core/config_assets.h"
#include "game/core/game_extension.h"
#include "game/core/game_utils.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/hubs/main_controller.h"
#include "game/core/main_model.h"
#include "game/core/tracking_manager.h"
#include "game/menus/store/shop_kit.h"

REGISTER_COMPONENT(StoreCoinSkinItem);
REGISTER_COMPONENT(StorePremiumSkinItem);
REGISTER_COMPONENT(StoreRescueSkinItem);
REGISTER_COMPONENT(TabStoreCoinSkins);
REGISTER_COMPONENT(TabStorePremiumSkins);
REGISTER_COMPONENT(TabStoreRescueSkins);

namespace {
bool Holds(const std::vector<int>& list, int value) { return std::ranges::find(list, value) != list.end(); }

}  // namespace

// Cells

void StoreSkinItem::Describe(Fields& f) {
  DescribeParts(f, false);
  f.Action("OnClick", &StoreSkinItem::OnClick);
}

// `unlock` means owned and `levelUnlock` only that the level is reached, so a skin can be open for
// sale and still locked. The offer is stored first because Kind-specific steps below and the tab's
// later calls read it from `config`.
void StoreSkinItem::Init(const SkinOffer& offer, bool selected, bool unlock, bool levelUnlock) {
  config = offer;
  SetCheck(selected);
  const SkinKind kind = Kind();
  if (kind == SkinKind::Premium) {
    // Every premium skin belongs to the player: no lock, only the dimming until it is in the owned list.
    ShopKit::Show(m_lock, false);
  } else {
    ShowUnlockAt(config.level, levelUnlock, unlock);
    ShopKit::Show(m_lock, !unlock);
  }
  if (kind == SkinKind::Coin) {
    const bool fresh = Holds(MainModel::unlockNewSkins, config.skin);
    ShopKit::Show(m_noti, fresh);
    // All three must hold: with currentLevelOpenSkin 4, map level 6 and a skin of level 5 still in
    // unlockNewSkins, true is passed; once currentLevelOpenSkin is 6 it is false.
    AnimationUnlock(MainModel::currentLevelOpenSkin < MainModel::mapLevel && MainModel::mapLevel >= config.level &&
                    fresh);
  }
  const GameConfigObject* games = ShopKit::Games();
  m_avatar->SetSprite(games ? games->GetPlayerAvatar(config.skin) : nullptr, kind != SkinKind::Coin);
  // A premium cell shows no lock, so its brightness is what tells an owned skin from the rest.
  Brighten(kind == SkinKind::Premium ? Holds(MainModel::unlockSkins, config.skin) : unlock);
}

void StoreSkinItem::Notice() {
  if (Holds(MainModel::unlockNewSkins, config.skin)) {
    MainModel::RemoveUnlockNewCoinSkin(config.skin);
    // The list is read again after the removal, so the mark follows the model rather than an
    // assumption about it.
    ShopKit::Show(m_noti, Holds(MainModel::unlockNewSkins, config.skin));
  }
  MainController::UpdateNoticeStore();
}

// The tab is looked up at each tap, so the cell keeps no pointer to it; outside a skin tab the tap
// does nothing.
void StoreSkinItem::OnClick() {
  if (auto* tab = object().GetInParents<TabStoreSkins>()) tab->ItemOnclick(this);
}

// Tabs

void TabStoreSkins::Describe(Fields& f) {
  ShopTab::Describe(f);
  f.Optional("m_buttonGetFree", m_buttonGetFree)
      .Optional("m_spine", m_spine)
      .Action("OnclickSelect", &TabStoreSkins::OnclickSelect)
      .Action("OnClickBuy", &TabStoreSkins::OnClickBuy)
      .Action("OnclickTry", &TabStoreSkins::OnclickTry)
      .Action("OnClickGetFree", &TabStoreSkins::OnClickGetFree)
      .Action("OnclickAds", &TabStoreSkins::OnclickAds);
}

// Flattens the three store lists into one shape so that the rest of the tab needs no per-list
// types. Fields a list does not supply become 0 or empty: a premium offer has level 0, and `level
// < mapLevel` then holds from map level 1 on.
std::vector<SkinOffer> TabStoreSkins::Offers() const {
  std::vector<SkinOffer> offers;
  const StoreConfig& store = MainModel::storeConfig;
  switch (Kind()) {
    case SkinKind::Coin:
      for (const auto& c : store.coin_skins) offers.push_back({c.skin, c.price, c.level, c.coin_ads, c.name});
      break;
    case SkinKind::Premium:
      for (const auto& p : store.premium_skins) offers.push_back({p.skin, 0, 0, p.coin_ads, {}});
      break;
    case SkinKind::Rescue:
      for (const auto& r : store.rescue_skins) offers.push_back({r.skin, 0, r.level, r.coin_ads, {}});
      break;
  }
  return offers;
}

void TabStoreSkins::OnEnable() {
  MainController::updateStoreSkinEvent.Subscribe(this, &TabStoreSkins::OnUpdateSkin);
  MainController::changeSkinEvent.Subscribe(this, &TabStoreSkins::OnSelect);
  // Ends a build that is still running, so that two builds do not add cells to the same grid.
  StopRoutines();
  Run(ICreateItem(Offers()));
}

void TabStoreSkins::OnDisable() {
  StopRoutines();
  MainController::updateStoreSkinEvent.Unsubscribe(this);
  MainController::changeSkinEvent.Unsubscribe(this);
}

// The list is taken by value because the routine outlives the call that starts it; a reference to
// the temporary from Offers() would dangle after the first wait.
Routine TabStoreSkins::ICreateItem(std::vector<SkinOffer> list) {
  m_built = false;
  co_await NextFrame();
  ClearCells();
  // Read once, so that every cell of this build is judged by the same map level even though the
  // build spans many frames.
  const int mapLevel = MainModel::GetMapLevel();
  // Premium and rescue tabs select a cell through ItemOnclick, falling back to the first one. The
  // coin tab selects only the skin in use, and may open with no selection.
  const bool tapsFirst = Kind() != SkinKind::Coin;
  Ref<StoreSkinItem> first;
  for (const SkinOffer& offer : list) {
    // Checked on each turn because the template or the grid may go away between frames, and
    // AddCell dereferences both.
    if (!m_item || !m_content) break;
    StoreSkinItem* cell = AddCell(offer.skin);
    if (!cell) continue;
    const bool selected = offer.skin == MainModel::currentSkin();
    // The comparison is strict: a skin of level 5 opens at map level 6, not at 5.
    cell->Init(offer, selected, Holds(MainModel::unlockSkins, offer.skin), offer.level < mapLevel);
    if (!first) first = cell;
    if (selected) {
      if (tapsFirst) {
        ItemOnclick(cell);
      } else {
        // Set directly rather than through ItemOnclick, which would call Notice and clear the
        // new-skin mark without a tap. Init has already drawn the check.
        m_selected = cell;
      }
    }
    co_await NextFrame();
  }
  if (tapsFirst) {
    // A selection made during the build, by a tap or by the skin in use, is kept; the first cell
    // is only the fallback.
    if (!m_selected && first) ItemOnclick(first.Get());
  } else if (m_selected) {
    SelectItem();
  }
  m_built = true;
}

void TabStoreSkins::ItemOnclick(StoreSkinItem* cell) {
  ShopKit::Click();
  if (!cell) return;
  // Check must come before SelectItem, which works from `m_selected` and not from the cell tapped.
  Check(*cell);
  if (Kind() == SkinKind::Coin) cell->Notice();
  SelectItem();
}

// Derives every button from the current model, so it can be called again after any purchase or
// change of skin.
void TabStoreSkins::SelectItem() {
  if (!m_selected) return;
  const SkinOffer& offer = m_selected->Config();
  const bool owned = Holds(MainModel::unlockSkins, offer.skin);
  const bool current = offer.skin == MainModel::currentSkin();
  const int mapLevel = MainModel::GetMapLevel();
  bool coinButton = owned;
  switch (Kind()) {
    case SkinKind::Coin:
      // For an unowned skin of level 5 at map level 6, Buy and Try show and Buy can be pressed. At
      // map level 5 Buy still shows but cannot be pressed.
      ShowPurchase(owned, current, true, offer.level < mapLevel, offer.price);
      break;
    case SkinKind::Premium:
      ShopKit::Show(m_buttonSelect, !current);
      ShopKit::Show(m_buttonBuy, false);
      ShopKit::Show(m_buttonTry, false);
      coinButton = true;
      break;
    case SkinKind::Rescue:
      ShopKit::Show(m_buttonSelect, owned && !current);
      ShopKit::Show(m_buttonTry, !owned);
      // Needs both conditions: the skin is not owned yet and the map level has passed its level.
      ShopKit::Show(m_buttonGetFree, !owned && offer.level < mapLevel);
      break;
  }
  ShowCoinVideo(coinButton, offer.coinAds);
  // The coin tab hands the skin to GameController; the other kinds dress this tab's own optional
  // character, and skip it where none is set.
  if (Kind() == SkinKind::Coin) {
    GameController::SelectSkin(offer.skin);
  } else if (m_spine) {
    GameExtension::SetMixSkin(*m_spine, std::to_string(offer.skin), MainModel::GetCurrentWeapon());
  }
}

// Actions: each reads the selection when it runs, and does nothing without one.

void TabStoreSkins::OnclickSelect() {
  ShopKit::Click();
  if (m_selected) MainController::SelectSkin(m_selected->Config().skin);
}

void TabStoreSkins::OnClickBuy() {
  ShopKit::Click();
  if (!m_selected || Kind() != SkinKind::Coin) return;
  const SkinOffer& offer = m_selected->Config();
  // Having exactly the price is enough: 300 coins buy a skin of 300, while 299 open the video
  // popup and nothing is bought.
  if (MainModel::totalCoin < offer.price) return MainController::OpenPopup(PopupType::WatchAds);
  MainController::BuyCoinSkin(offer.price, offer.skin, true);
  ShopKit::Purchased();
}

void TabStoreSkins::OnclickTry() {
  ShopKit::Click();
  if (!m_selected || Kind() == SkinKind::Premium) return;
  // The callback may run after the tab is gone, hence the Ref tested inside it. The skin tried is
  // the one selected when the callback runs.
  Ref<TabStoreSkins> self = this;
  ShopKit::WithVideo([self] {
    if (self && self->m_selected) MainController::TrySkin(self->m_selected->Config().skin, true);
  });
}

void TabStoreSkins::OnClickGetFree() {
  ShopKit::Click();
  if (!m_selected || Kind() != SkinKind::Rescue) return;
  const int skin = m_selected->Config().skin;
  Ref<TabStoreSkins> self = this;
  ShopKit::WithVideo([self] {
    // A price of 0 sends the free skin down the same path as a coin purchase.
    if (self && self->m_selected) MainController::BuyCoinSkin(0, self->m_selected->Config().skin, false);
  });
  TrackingManager::WatchAdsUnlockSkin(skin);
}

void TabStoreSkins::OnclickAds() {
  ShopKit::Click();
  if (!m_selected) return;
  const bool tracked = Kind() == SkinKind::Coin;
  // The video pays the figure its button shows.
  ShopKit::WithVideo([tracked, coins = m_selected->Config().coinAds] {
    MainController::BonusCoin(coins);
    if (tracked) TrackingManager::WatchAdShopSkinCoin();
  });
}

// Hub events

void TabStoreSkins::OnUpdateSkin(int skin) {
  // SelectItem redraws the buttons for the selected skin only, so news about any other skin is
  // ignored.
  if (!m_selected || m_selected->Config().skin != skin) return;
  SelectItem();
  m_selected->Unlock();
}

void TabStoreSkins::OnSelect(int oldSkin, int newSkin) {
  if (!m_selected) return;
  const int skin = m_selected->Config().skin;
  // Either side of the change matters: the old skin gets its Select button back and the new one
  // loses it. With skin 7 selected, a change from 2 to 5 alters nothing here.
  if (skin == oldSkin || skin == newSkin) SelectItem();
}
