/*
 * Animates the rig's `fill` from coroutines, after OnStart has readied the silhouettes.
 */
#include "game/core/hurt_flash_effect.h"

REGISTER_COMPONENT(HurtFlashEffect);

void HurtFlashEffect::OnCreate() {}

void HurtFlashEffect::OnStart() { m_spine->ReadySilhouettes(); }

Routine HurtFlashEffect::IFlash() {
  // A negative count means the default; zero gives no flash.
  if (flashCount < 0) flashCount = DefaultFlashCount;
  for (int i = 0; i < flashCount; ++i) {
    m_spine->fill = 1;
    co_await Seconds(interval);
    m_spine->fill = 0;
    co_await Seconds(interval);
  }
}

Routine HurtFlashEffect::IFade(float time) {
  const double start = Clock::Now();
  // A `time` of zero or less skips the loop, so the division below never meets zero.
  for (float remaining = time; remaining > 0; remaining = time - static_cast<float>(Clock::Now() - start)) {
    m_spine->fill = remaining / time;
    co_await NextFrame();
  }
}
