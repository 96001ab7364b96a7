#pragma once

#include <any>
#include <string_view>

#include "engine/scene/component.h"
#include "game/level/boost/boost_items.h"

/// The offer of a boss's two boosts before its fight: a row for each, with a buy button (coins from the player's
/// purse) and a video button. It closes by its close button, or by itself half a second after the last offer was
/// taken, and then lets the fight begin. The level screen wires it (`Init`, `Clear`) and the HUD shows it.
///
/// Each row has the children "title" (label), "button-buy" (button, with the price in its child "text") and
/// "button-get" (button). A boost taken goes through the hub by its kind's name, which the hero and the boss read.
class PanelBoostItems : public Component {
 public:
  static constexpr float kCloseDelay = 0.5f;  // game seconds after the last offer was taken

  void Describe(Fields& f) override;

  void Init();
  void Clear();
  void OnActiveItem(const std::any& item);
  void OnUseItem(const std::any& item);
  void BuyItemDamageOnclick();
  void GetItemDamageOnclick();
  void BuyItemHealthOnclick();
  void GetItemHealthOnclick();
  void CloseOnclick();

  /// Offers shown and not yet taken.
  int Count() const { return m_count; }

 private:
  /// A row's label reads "X" and the ratio, then this.
  static constexpr std::string_view kDamageWord = " DAMAGE";
  static constexpr std::string_view kHealthWord = " HEALTH";

  void FillRow(Object* row, bool active, int ratio, int price, std::string_view word);
  void HideButtons(Object* row);
  static void SetBuyable(Object* row, int price);
  void Buy(std::string_view kind, int price, Object* other, int otherPrice);
  void Hide();
  Routine ICloseLater();

  Ref<Object> m_itemDamage;
  Ref<Object> m_itemHealth;
  BoostDamageItem m_damage;
  BoostHealthItem m_health;
  int m_count = 0;
  RoutineHandle m_closing;
};
