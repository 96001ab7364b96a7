#pragma once

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

/// The special offer: a premium skin not yet owned and a handful of coins, each free for a video once per visit of
/// the home screen, and a heart for coins. The three are drawn afresh each time it opens.
class PopupShopSpecial : public Component {
 public:
  void Describe(Fields& f) override;

  void Item1Onclick();
  void Item2Onclick();
  void Item3Onclick();
  void BackOnclick();
  void OnUpdateCoin(int coin);

  static int GetRandomSkin();
  static int GetRandomCoin();
  static int GetRandomPriceHeart();

  int Skin() const { return m_skin; }
  int Coin() const { return m_coin; }
  int HeartPrice() const { return m_heartPrice; }

 private:
  static constexpr int kCoinMin = 500;
  static constexpr int kCoinEnd = 2000;
  static constexpr int kHeartMin = 1000;
  static constexpr int kHeartEnd = 2000;
  static constexpr int kStep = 100;

  void OnEnable() override;
  void OnDisable() override;

  Ref<Label> m_textTotalCoin;
  Ref<Image> m_iconItem1;
  Ref<Label> m_textItem2;
  Ref<Label> m_priceItem3;
  Ref<Object> m_buttonItem1;
  Ref<Object> m_buttonItem2;
  Ref<Object> m_buttonItem3;
  int m_skin = 0;
  int m_coin = 0;
  int m_heartPrice = 0;
};
