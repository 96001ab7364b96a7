/*
 * Drives a carousel of the store's skins and the panel of buttons that goes with the skin on show.
 * ChangeSkinUI merges the premium, coin and rescue records into one list, moves an index through
 * it and hands the entry to the panel of its kind through Init. The panel keeps a copy of that
 * offer, and its handlers for selecting, trying and buying do nothing until it has one. Carousel
 * and panels listen to the same two hub events: the carousel rebuilds its list on either, while a
 * panel refills only if its own skin is concerned.
 */
#include "game/menus/store/change_skin_ui.h"

#include <algorithm>

#include "game/core/game_utils.h"
#include "game/core/hubs/main_controller.h"
#include "game/core/main_model.h"
#include "game/core/tracking_manager.h"
#include "game/menus/store/shop_kit.h"

REGISTER_COMPONENT(TrySkinCoin);
REGISTER_COMPONENT(TrySkinPremium);
REGISTER_COMPONENT(TrySkinRescue);
REGISTER_COMPONENT(ChangeSkinUI);

namespace {
bool Owned(int skin) { return std::ranges::find(MainModel::unlockSkins, skin) != MainModel::unlockSkins.end(); }

}  // namespace

// Panels

void TrySkinPanel::Describe(Fields& f) {
  // The optional parts may be missing from a panel's layout, so each use of them has to allow for
  // null.
  f.Required("m_buttonSelect", m_buttonSelect)
      .Optional("m_buttonBuy", m_buttonBuy)
      .Required("m_buttonTry", m_buttonTry)
      .Optional("m_buttonGetFree", m_buttonGetFree)
      .Optional("m_textPrice", m_textPrice)
      .Optional("m_textUnlock", m_textUnlock)
      .Action("OnclickSelect", &TrySkinPanel::OnclickSelect)
      .Action("OnclickTry", &TrySkinPanel::OnclickTry)
      .Action("OnclickAds", &TrySkinPanel::OnclickAds)
      .Action("OnClickBuy", &TrySkinPanel::OnClickBuy)
      .Action("OnClickGetFree", &TrySkinPanel::OnClickGetFree);
}

void TrySkinPanel::OnCreate() {
  MainController::updateStoreSkinEvent.Subscribe(this, &TrySkinPanel::OnUpdateSkin);
  MainController::changeSkinEvent.Subscribe(this, &TrySkinPanel::OnSelect);
}

void TrySkinPanel::Init(const SkinOffer& config, bool active, bool selected) {
  // Refill passes the stored offer back in, so config can refer to the content of m_config itself.
  // Clearing m_config before this copy would destroy the offer being read.
  m_config = config;
  ShopKit::Show(m_buttonSelect, false);
  ShopKit::Show(m_buttonBuy, false);
  ShopKit::Show(m_buttonTry, false);
  ShopKit::Show(m_buttonGetFree, false);
  if (m_textUnlock) m_textUnlock->object().SetActive(false);
  // Being worn outranks being owned: with selected true neither button comes back, whatever active
  // says. Otherwise exactly one of the two does.
  if (!selected) ShopKit::Show(active ? m_buttonSelect : m_buttonTry, true);
  if (m_textPrice) m_textPrice->SetText(GameUtils::CoinToString(config.price));
  if (m_textUnlock) m_textUnlock->SetText(ShopKit::UnlockText(config.level));
}

void TrySkinPanel::Refill() {
  // The panel listens from its creation, so an event can arrive before the first Init has given it
  // an offer.
  if (!m_config) return;
  // A premium skin counts as wearable without being in the unlocked list; coin and rescue skins
  // must be found there. ChangeSkin uses the same rule, and the two must agree or a refill would
  // change the button under the player.
  const bool active = Kind() == SkinKind::Premium || Owned(m_config->skin);
  Init(*m_config, active, m_config->skin == MainModel::currentSkin());
}

void TrySkinPanel::OnUpdateSkin(int skin) {
  if (m_config && m_config->skin == skin) Refill();
}

void TrySkinPanel::OnSelect(int oldSkin, int newSkin) {
  // A change concerns two skins. Going from 3 to 7, a panel holding 3 gets its Select button back
  // and a panel holding 7 loses its button; other panels have nothing to redraw.
  if (m_config && (m_config->skin == oldSkin || m_config->skin == newSkin)) Refill();
}

void TrySkinPanel::OnclickSelect() {
  ShopKit::Click();
  if (m_config) MainController::SelectSkin(m_config->skin);
}

void TrySkinPanel::OnclickTry() {
  ShopKit::Click();
  if (!m_config) return;
  // The id is copied because the panel can be given another skin before the video ends; the trial
  // must be of the skin that was pressed.
  const int skin = m_config->skin;
  ShopKit::WithVideo([skin] { MainController::TrySkin(skin, true); });
}

void TrySkinPanel::OnclickAds() {
  ShopKit::Click();
  ShopKit::WithVideo([] { MainController::BonusCoin(ShopKit::kBonusCoinAds); });
}

void TrySkinPanel::OnClickBuy() {
  ShopKit::Click();
  // The kind test matters for the price: UpdateSkins fills in 0 for premium and rescue offers, so
  // without it this handler would ask for those skins at no cost.
  if (m_config && Kind() == SkinKind::Coin) MainController::BuyCoinSkin(m_config->price, m_config->skin, false);
}

void TrySkinPanel::OnClickGetFree() {
  ShopKit::Click();
  if (!m_config || Kind() != SkinKind::Rescue) return;
  const int skin = m_config->skin;
  ShopKit::WithVideo([skin] { MainController::BuyCoinSkin(0, skin, false); });
  TrackingManager::WatchAdsUnlockSkin(skin);
}

// Carousel

void ChangeSkinUI::Describe(Fields& f) {
  f.Required("m_premium", m_premium)
      .Required("m_coin", m_coin)
      .Required("m_rescue", m_rescue)
      .Action("LeftOnclick", &ChangeSkinUI::LeftOnclick)
      .Action("RightOnclick", &ChangeSkinUI::RightOnclick);
}

void ChangeSkinUI::OnCreate() {
  MainController::updateStoreSkinEvent.Subscribe(this, &ChangeSkinUI::OnUpdateSkin);
  MainController::changeSkinEvent.Subscribe(this, &ChangeSkinUI::OnSelect);
}

void ChangeSkinUI::OnStart() { UpdateSkins(); }

// The list runs from skins not owned, through the one worn, to the owned ones, each group in store
// order. With skins 1, 2, 3, 4 in the store, 1 and 3 unlocked and 3 worn, it becomes 2, 4, 3, 1
// and the index is 2.
void ChangeSkinUI::UpdateSkins() {
  std::vector<CarouselEntry> owned;
  std::vector<CarouselEntry> notOwned;
  CarouselEntry current;
  const auto sort = [&](SkinKind kind, const SkinOffer& offer) {
    const CarouselEntry entry{kind, offer};
    if (offer.skin == MainModel::currentSkin()) {
      current = entry;
    } else {
      (Owned(offer.skin) ? owned : notOwned).push_back(entry);
    }
  };
  const StoreConfig& store = MainModel::storeConfig;
  for (const auto& p : store.premium_skins) sort(SkinKind::Premium, {p.skin, 0, 0, p.coin_ads, {}});
  for (const auto& c : store.coin_skins) sort(SkinKind::Coin, {c.skin, c.price, c.level, c.coin_ads, c.name});
  for (const auto& r : store.rescue_skins) sort(SkinKind::Rescue, {r.skin, 0, r.level, r.coin_ads, {}});
  m_skins = std::move(notOwned);
  // This entry is added even when no store record matches the skin worn. It then has no kind and
  // ChangeSkin shows no panel for it, but the list has at least one entry after every rebuild.
  m_skins.push_back(current);
  m_skins.insert(m_skins.end(), owned.begin(), owned.end());
  // The position reached by browsing is not kept: each rebuild puts the index back on the skin
  // worn, or on 0 if the store does not list it.
  m_index = GetCurrentSkinIndex();
}

int ChangeSkinUI::GetCurrentSkinIndex() const {
  for (std::size_t i = 0; i < m_skins.size(); ++i) {
    // The kind test passes over the empty entry, whose offer comes from no store record and must
    // not count as a match.
    if (m_skins[i].kind && m_skins[i].offer.skin == MainModel::currentSkin()) return static_cast<int>(i);
  }
  return 0;
}

void ChangeSkinUI::LeftOnclick() {
  // Wraps round: with four skins, left from 0 goes to 3. Before the first UpdateSkins the list is
  // empty and the result is -1, which ChangeSkin turns away.
  if (--m_index < 0) m_index = static_cast<int>(m_skins.size()) - 1;
  ChangeSkin();
}

void ChangeSkinUI::RightOnclick() {
  if (++m_index >= static_cast<int>(m_skins.size())) m_index = 0;
  ChangeSkin();
}

TrySkinPanel* ChangeSkinUI::PanelOf(SkinKind kind) const {
  switch (kind) {
    case SkinKind::Premium:
      return m_premium.Get();
    case SkinKind::Coin:
      return m_coin.Get();
    case SkinKind::Rescue:
      return m_rescue.Get();
  }
  return nullptr;
}

void ChangeSkinUI::ChangeSkin() {
  // Hiding comes before the checks, so an index out of range or an entry without a kind leaves no
  // panel of an earlier skin standing.
  HideAllUI();
  if (m_index < 0 || m_index >= static_cast<int>(m_skins.size())) return;
  const CarouselEntry& entry = m_skins[static_cast<std::size_t>(m_index)];
  if (!entry.kind) return;
  const int skin = entry.offer.skin;
  if (TrySkinPanel* panel = PanelOf(*entry.kind)) {
    panel->object().SetActive(true);
    const bool active = *entry.kind == SkinKind::Premium || Owned(skin);
    panel->Init(entry.offer, active, skin == MainModel::currentSkin());
  }
  MainController::TrySkinUI(skin);
}

void ChangeSkinUI::HideAllUI() {
  for (const Ref<TrySkinPanel>& panel : {m_premium, m_coin, m_rescue}) {
    if (panel) panel->object().SetActive(false);
  }
}

void ChangeSkinUI::OnSelect(int, int) { UpdateSkins(); }

void ChangeSkinUI::OnUpdateSkin(int) { UpdateSkins(); }
