#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/templates.h"
#include "game/core/game_utils.h"
#include "game/menus/store/shop_kit.h"

/// What the store's tabs share: a grid of cells cloned from a template cell, one of them selected with its check on,
/// and the buttons that fit the selection (Select, Buy, Try, the coin video). `Cell` is the cells' component, with
/// `SetCheck(bool)`.
template <class Cell>
class ShopTab : public Component {
 public:
  void Describe(Fields& f) override {
    f.Required("m_item", m_item)
        .Required("m_content", m_content)
        .Required("m_buttonSelect", m_buttonSelect)
        .Optional("m_buttonBuy", m_buttonBuy)
        .Optional("m_buttonTry", m_buttonTry)
        .Required("m_buttonAds", m_buttonAds);
  }

  Cell* Selected() const { return m_selected.Get(); }

  /// The cells built so far, in order.
  std::vector<Cell*> Cells() const {
    std::vector<Cell*> cells;
    for (Object* child : m_content->Children()) {
      if (auto* cell = child->Get<Cell>(); cell && child->IsActiveSelf()) cells.push_back(cell);
    }
    return cells;
  }

 protected:
  static constexpr const char* kPrice = "text-price";
  static constexpr const char* kCoinAds = "text-coin-ads";

  /// Empties the grid and the selection before a list is built again.
  void ClearCells() {
    m_content->DestroyChildren();
    m_selected = nullptr;
  }

  /// A new cell in the grid for the entry `id`; call only with a template cell and a grid.
  Cell* AddCell(int id) {
    Object& clone = Instantiate(*m_item, m_content.Get());
    clone.SetName(m_item->Name() + "-" + std::to_string(id));  // "item-3": each cell can be told apart by its path
    clone.SetActive(true);
    return clone.Get<Cell>();
  }

  /// Moves the check to `cell`, which becomes the selection.
  void Check(Cell& cell) {
    if (m_selected) m_selected->SetCheck(false);
    cell.SetCheck(true);
    m_selected = &cell;
  }

  /// Select once the selection is owned and not in use, Try until it is owned, Buy too where it `canBuy`; Buy can be
  /// pressed only where `buyable` and shows the `price`.
  void ShowPurchase(bool owned, bool current, bool canBuy, bool buyable, int price) {
    ShopKit::Show(m_buttonSelect, owned && !current);
    ShopKit::Show(m_buttonBuy, canBuy && !owned);
    ShopKit::Show(m_buttonTry, !owned);
    ShopKit::SetInteractable(m_buttonBuy.Get(), buyable);
    ShopKit::SetText(m_buttonBuy.Get(), kPrice, GameUtils::CoinToString(price));
  }

  /// The coin video's button, with the figure it shows.
  void ShowCoinVideo(bool shown, int coins) {
    ShopKit::Show(m_buttonAds, shown);
    // A plus, as on every other figure that pays, so that it does not read as a price.
    ShopKit::SetText(m_buttonAds.Get(), kCoinAds, "+" + GameUtils::CoinToString(coins));
  }

  Ref<Object> m_item;
  Ref<Object> m_content;
  Ref<Object> m_buttonSelect;
  Ref<Object> m_buttonBuy;
  Ref<Object> m_buttonTry;
  Ref<Object> m_buttonAds;
  Ref<Cell> m_selected;
  bool m_built = false;
};
