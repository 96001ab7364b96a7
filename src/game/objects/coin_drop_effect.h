#pragma once

#include "game/objects/coin_monster.h"

/// A chest's coin: it never vanishes (the chest collects it itself), the magnet only aims it, and it pulls in
/// slower.
class CoinDropEffect : public CoinMonster {
 private:
  static constexpr float kLandingWait = 1;  // seconds after touching ground
  static constexpr float kSlowPull = 0.1f;

  void OnStart() override;
  void OnMagnet() override {}
  Routine ILanding() override;
  float Pull() const override { return kSlowPull; }
};
