#pragma once

#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/menus/store/shop_cell.h"
#include "game/menus/store/shop_tab.h"

/// The three kinds of skin the store sells, each with its own tab.
enum class SkinKind { Coin, Premium, Rescue };

/// What a skin cell shows, from whichever store list it comes.
struct SkinOffer {
  int skin = 0;
  int price = 0;    // coins; coin skins only
  int level = 0;    // the map level after which it can be bought (coin) or had free (rescue)
  int coinAds = 0;  // the figure on the coin button
  std::string name;
};

class TabStoreSkins;

/// One skin in a store grid: its portrait, a check on the one in use, a lock until it is owned, and for coin and
/// rescue skins the level that opens it. A tap selects it in its tab.
class StoreSkinItem : public ShopCell {
 public:
  void Describe(Fields& f) override;

  /// `levelUnlock`: the map level has passed the skin's level.
  void Init(const SkinOffer& config, bool selected, bool unlock, bool levelUnlock);
  /// The coin cell's new-skin mark goes once the cell is looked at.
  void Notice();
  void OnClick();

  const SkinOffer& Config() const { return config; }

  SkinOffer config;

 protected:
  virtual SkinKind Kind() const = 0;
};

class StoreCoinSkinItem : public StoreSkinItem {
  SkinKind Kind() const override { return SkinKind::Coin; }
};
class StorePremiumSkinItem : public StoreSkinItem {
  SkinKind Kind() const override { return SkinKind::Premium; }
};
class StoreRescueSkinItem : public StoreSkinItem {
  SkinKind Kind() const override { return SkinKind::Rescue; }
};

/// A tab of the skin store: a grid of one kind of skin, built one cell a frame each time the tab is shown, and the
/// buttons that fit the selected cell (Select, Buy, Try, Get free, the coin video). The three tabs differ only in
/// their list and in which buttons each kind of skin may show.
class TabStoreSkins : public ShopTab<StoreSkinItem> {
 public:
  void Describe(Fields& f) override;

  void ItemOnclick(StoreSkinItem* cell);
  void OnclickSelect();
  void OnClickBuy();
  void OnclickTry();
  void OnClickGetFree();
  void OnclickAds();

  void OnUpdateSkin(int skin);
  void OnSelect(int oldSkin, int newSkin);

  virtual SkinKind Kind() const = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;
  Routine ICreateItem(std::vector<SkinOffer> list);
  void SelectItem();
  std::vector<SkinOffer> Offers() const;

  Ref<Object> m_buttonGetFree;
  Ref<SkeletonAnimation> m_spine;
};

class TabStoreCoinSkins : public TabStoreSkins {
 public:
  SkinKind Kind() const override { return SkinKind::Coin; }
};
class TabStorePremiumSkins : public TabStoreSkins {
 public:
  SkinKind Kind() const override { return SkinKind::Premium; }
};
class TabStoreRescueSkins : public TabStoreSkins {
 public:
  SkinKind Kind() const override { return SkinKind::Rescue; }
};
