#pragma once

#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "game/menus/store/shop_kit.h"

/// The teams popup: the teams list and the coin counter.
class PopupTeam : public Component {
 public:
  void Describe(Fields& f) override {
    f.Required("m_textCoin", m_textCoin).Action("CloseOnclick", &PopupTeam::CloseOnclick);
  }

  void CloseOnclick();

 private:
  void OnEnable() override { m_counter.Show(*this, m_textCoin); }
  void OnDisable() override { m_counter.Hide(*this); }

  Ref<Label> m_textCoin;
  CoinCounter m_counter;
};
