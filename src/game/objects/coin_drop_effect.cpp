#include "game/objects/coin_drop_effect.h"

REGISTER_COMPONENT(CoinDropEffect);

void CoinDropEffect::OnStart() { CoinPickup::OnStart(); }

Routine CoinDropEffect::ILanding() {
  co_await Seconds(kLandingWait);
  if (Get<Rigidbody>()) Settle();
}
