#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "game/menus/weapons/store_coin_weapon_item.h"

/// The weapon tab: the store's weapons, filtered by a row of class buttons, the selected one's statistics, and the
/// buttons that fit it (Select, Buy, Try, the coin video). A weapon with enough pieces is assembled from its cell.
class TabStoreCoinWeapons : public Component {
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

  StoreCoinWeaponItem* Selected() const { return m_selected.Get(); }
  std::vector<StoreCoinWeaponItem*> Cells() const;
  bool Built() const { return m_built; }
  const std::string& CurrentTab() const { return currentTab; }

 private:
  static constexpr int kDamageShown = 10;  // the statistics show ten times the table's damage

  void OnEnable() override;
  void OnDisable() override;
  void Build(const std::string& filter);
  Routine ICreateItem(std::string filter);
  void SelectItem();

  Ref<Object> m_item;
  Ref<Object> m_content;
  Ref<Object> m_buttonSelect;
  Ref<Object> m_buttonBuy;
  Ref<Object> m_buttonTry;
  Ref<Object> m_buttonAds;
  Ref<Label> m_textDamage;
  Ref<Label> m_textName;
  Ref<Label> m_textLevel;
  Ref<Label> m_textSpeed;
  Ref<StoreCoinWeaponItem> m_selected;
  std::string currentTab;
  bool m_built = false;
};
