#pragma once

#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "game/menus/store/shop_kit.h"

/// The skin store: premium, coin and rescue skins on three tabs, and the coin counter. The tab the layout leaves
/// shown is the one it opens on.
class PopupStore : public Component {
 public:
  void Describe(Fields& f) override;

  void TabPremiumSkinOnclick(bool on);
  void TabCoinSkinOnclick(bool on);
  void TabRescueSkinOnclick(bool on);
  void CloseOnclick();

  const CoinCounter& Counter() const { return m_counter; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void HideAllTab();
  void ShowTab(const Ref<Object>& tab, const Ref<Label>& label);

  Ref<Object> m_tabPremiumSkins;
  Ref<Object> m_tabCoinSkins;
  Ref<Object> m_tabRescueSkin;
  Ref<Label> m_textPremiumSkins;
  Ref<Label> m_textCoinSkins;
  Ref<Label> m_textRescueSkins;
  Ref<Label> m_textCoin;
  Color m_activeColor = kWhite;
  Color m_deactiveColor = kWhite;
  CoinCounter m_counter;
};
