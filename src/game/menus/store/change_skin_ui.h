#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "game/menus/store/tab_store_skins.h"

/// One skin of the carousel, with the kind of store record it comes from. An entry with no kind is empty.
struct CarouselEntry {
  std::optional<SkinKind> kind;
  SkinOffer offer;
};

/// A panel of the try-skin carousel for one kind of skin: Select when the player may wear it, else Try for a video,
/// nothing on the skin worn; and a video button for coins.
class TrySkinPanel : public Component {
 public:
  void Describe(Fields& f) override;

  void Init(const SkinOffer& config, bool active, bool selected);
  void OnUpdateSkin(int skin);
  void OnSelect(int oldSkin, int newSkin);

  void OnclickSelect();
  void OnclickTry();
  void OnclickAds();
  void OnClickBuy();
  void OnClickGetFree();

  const std::optional<SkinOffer>& Config() const { return m_config; }

 protected:
  virtual SkinKind Kind() const = 0;

 private:
  void OnCreate() override;
  void Refill();

  Ref<Object> m_buttonSelect;
  Ref<Object> m_buttonBuy;
  Ref<Object> m_buttonTry;
  Ref<Object> m_buttonGetFree;
  Ref<Label> m_textPrice;
  Ref<Label> m_textUnlock;
  std::optional<SkinOffer> m_config;
};

class TrySkinCoin : public TrySkinPanel {
  SkinKind Kind() const override { return SkinKind::Coin; }
};
class TrySkinPremium : public TrySkinPanel {
  SkinKind Kind() const override { return SkinKind::Premium; }
};
class TrySkinRescue : public TrySkinPanel {
  SkinKind Kind() const override { return SkinKind::Rescue; }
};

/// The home screen's try-skin carousel: every skin of the store, one at a time, the skins still to be had to the
/// left of the one worn and the owned ones to its right. Each move dresses the home character in the skin on show.
class ChangeSkinUI : public Component {
 public:
  void Describe(Fields& f) override;

  void UpdateSkins();
  int GetCurrentSkinIndex() const;
  void LeftOnclick();
  void RightOnclick();
  void ChangeSkin();
  void HideAllUI();
  void OnSelect(int oldSkin, int newSkin);
  void OnUpdateSkin(int skin);

  const std::vector<CarouselEntry>& Skins() const { return m_skins; }
  int Index() const { return m_index; }

 private:
  void OnCreate() override;
  void OnStart() override;
  TrySkinPanel* PanelOf(SkinKind kind) const;

  Ref<TrySkinPanel> m_premium;
  Ref<TrySkinPanel> m_coin;
  Ref<TrySkinPanel> m_rescue;
  std::vector<CarouselEntry> m_skins;
  int m_index = 0;
};
