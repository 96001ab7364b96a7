#pragma once

#include "engine/core/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/templates.h"
#include "game/objects/coin_drop_effect.h"

/// On the chest: throws its coins up or down, and collects each of them itself a moment later.
class DropCoins : public Component {
 public:
  void Describe(Fields& f) override { f.Required("m_objectCoin", m_objectCoin)("m_pushUp", m_pushUp); }

  /// Throws `coin` units as pickups of `piece` each (a remainder is not thrown). Only the first call counts.
  void Drop(int coin, int piece) {
    if (m_done) return;
    m_routineDrop.Stop();
    m_done = true;
    m_coins = coin;
    m_pieceCoin = piece;
    m_routineDrop = Run(IDrop());
  }

 private:
  static constexpr Vec2 kAbove{0, 1.5f};
  static constexpr float kPushX = 150;
  static constexpr float kPushYMin = 300, kPushYMax = 600;
  static constexpr float kAutoCollect = 1.5f;  // seconds

  void OnCreate() override {
    m_coins = 0;
    m_pieceCoin = 1;
    m_dircetion = m_pushUp ? 1 : -1;
    m_done = false;
  }

  Routine IDrop() {
    const int count = m_pieceCoin > 0 ? m_coins / m_pieceCoin : 0;
    for (int i = 0; i < count; ++i) {
      Object& coin = Spawn(*m_objectCoin, &object(), Position() + kAbove);
      auto* pickup = coin.Get<CoinDropEffect>();
      if (pickup) pickup->m_quantity = m_pieceCoin;
      auto* body = coin.Get<Rigidbody>();
      if (!body) body = &coin.Add<Rigidbody>();
      body->AddForce({Random::Float(-kPushX, kPushX), Random::Float(kPushYMin, kPushYMax) * m_dircetion});
      Ref<CoinDropEffect> held = pickup;
      After(kAutoCollect, [held] {
        if (!held) return;
        if (auto* falling = held->Get<Rigidbody>()) falling->Remove();
        held->Collect();
      });
      co_await NextFrame();
    }
  }

  Ref<Object> m_objectCoin;
  bool m_pushUp = true;
  int m_coins = 0;
  int m_pieceCoin = 1;
  RoutineHandle m_routineDrop;
  int m_dircetion = 1;
  bool m_done = false;
};
