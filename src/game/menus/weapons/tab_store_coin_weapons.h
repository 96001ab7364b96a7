#pragma once

#include <string>

#include "engine/ui/label.h"
#include "game/menus/store/shop_tab.h"
#include "game/menus/weapons/store_coin_weapon_item.h"

/// The weapon tab: the store's weapons, filtered by a row of class buttons, the selected one's statistics, and the
/// buttons that fit it (Select, Buy, Try, the coin video). A weapon with enough pieces is assembled from its cell.
class TabStoreCoinWeapons : public ShopTab<StoreCoinWeaponItem> {
 public:
  static constexpr const char* kAll = "all";

  void Describe(Fields& f) override;

  void ItemOnclick(StoreCoinWeaponItem* cell);
  void GetWeaponOnclick(StoreCoinWeaponItem* cell);
  void OnClickBuy();
  void OnclickTry();
  void OnclickAds();
  void OnclickSelect();

  void OnUpdateWeapon(int weapon);
  void OnSelect(int oldWeapon, int newWeapon);
  void OnSelectTab(const std::string& name);

 private:
  static constexpr int kDamageShown = 10;  // the statistics show ten times the table's damage

  void OnEnable() override;
  void OnDisable() override;
  void Build(const std::string& filter);
  Routine ICreateItem(std::string filter);
  void SelectItem();

  Ref<Label> m_textDamage;
  Ref<Label> m_textName;
  Ref<Label> m_textLevel;
  Ref<Label> m_textSpeed;
  std::string currentTab;
};
