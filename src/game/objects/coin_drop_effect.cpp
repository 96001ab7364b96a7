#include "game/objects/coin_drop_effect.h"

REGISTER_COMPONENT(CoinDropEffect);

// A dropped coin starts as any placed coin does, without the burst of a monster's coin.
void CoinDropEffect::OnStart() { CoinPickup::OnStart(); }  // NOLINT(bugprone-parent-virtual-call)

Routine CoinDropEffect::ILanding() {
  co_await Seconds(kLandingWait);
  if (Get<Rigidbody>()) Settle();
}
