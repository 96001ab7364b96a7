/*
 * The stored flag, not the current alpha, is the state: start reads it with shown as the default,
 * and a press writes its opposite and flushes at once.
 */
#include "game/level/on_off_ui.h"

#include "engine/platform/input.h"
#include "engine/platform/store.h"

REGISTER_COMPONENT(OnOffUI);

namespace {

constexpr long kShown = 1;
constexpr long kHidden = 0;

}  // namespace

void OnOffUI::OnStart() { m_canvasGroup->alpha = Store::GetInt(kStoreKey, kShown) == kShown ? 1.0f : 0.0f; }

void OnOffUI::OnUpdate() {
  if (!Input::Pressed(kKey)) return;
  const bool shown = Store::GetInt(kStoreKey, kShown) == kShown;
  m_canvasGroup->alpha = shown ? 0.0f : 1.0f;
  Store::SetInt(kStoreKey, shown ? kHidden : kShown);
  Store::Flush();
}
