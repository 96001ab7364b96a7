/*
 * Switches between three skin tabs by hiding them all and showing one with its heading in the
 * active colour, and runs the coin counter while the popup is enabled. The tab handlers are told
 * whether their tab went on or off and pass only the first case to ShowTab.
 */
#include "game/menus/store/popup_store.h"

#include "game/core/hubs/main_controller.h"

REGISTER_COMPONENT(PopupStore);

void PopupStore::Describe(Fields& f) {
  f.Required("m_tabPremiumSkins", m_tabPremiumSkins)
      .Required("m_tabCoinSkins", m_tabCoinSkins)
      .Required("m_tabRescueSkin", m_tabRescueSkin)
      .Required("m_textPremiumSkins", m_textPremiumSkins)
      .Required("m_textCoinSkins", m_textCoinSkins)
      .Required("m_textRescueSkins", m_textRescueSkins)
      .Required("m_textCoin", m_textCoin)("m_activeColor", m_activeColor)("m_deactiveColor", m_deactiveColor)
      .Action("TabPremiumSkinOnclick", &PopupStore::TabPremiumSkinOnclick)
      .Action("TabCoinSkinOnclick", &PopupStore::TabCoinSkinOnclick)
      .Action("TabRescueSkinOnclick", &PopupStore::TabRescueSkinOnclick)
      .Action("CloseOnclick", &PopupStore::CloseOnclick);
}

// Pairs with the Hide in OnDisable under the same owner; the counter's subscriptions last exactly
// as long as the popup is enabled.
void PopupStore::OnEnable() { m_counter.Show(*this, m_textCoin); }

void PopupStore::OnDisable() {
  m_counter.Hide(*this);
  MainModel::UpdateCurrentOpenStore();
}

void PopupStore::HideAllTab() {
  for (const Ref<Label>& label : {m_textPremiumSkins, m_textCoinSkins, m_textRescueSkins}) {
    if (label) label->color = m_deactiveColor;
  }
  for (const Ref<Object>& tab : {m_tabPremiumSkins, m_tabRescueSkin, m_tabCoinSkins}) ShopKit::Show(tab, false);
}

void PopupStore::ShowTab(const Ref<Object>& tab, const Ref<Label>& label) {
  ShopKit::Click();
  // Clearing first puts all headings back to the inactive colour, so the one coloured next is the
  // only one that stands out.
  HideAllTab();
  if (label) label->color = m_activeColor;
  ShopKit::Show(tab, true);
}

void PopupStore::TabPremiumSkinOnclick(bool on) {
  // Acting on off as well would bring back the tab the player is leaving.
  if (on) ShowTab(m_tabPremiumSkins, m_textPremiumSkins);
}

void PopupStore::TabCoinSkinOnclick(bool on) {
  if (on) ShowTab(m_tabCoinSkins, m_textCoinSkins);
}

void PopupStore::TabRescueSkinOnclick(bool on) {
  if (on) ShowTab(m_tabRescueSkin, m_textRescueSkins);
}

void PopupStore::CloseOnclick() {
  ShopKit::Click();
  MainController::ClosePopup(PopupType::Store);
}
