#include "game/menus/level_ui.h"

REGISTER_COMPONENT(LevelUI);

void LevelUI::OnEnable() { Run(IWait()); }

Routine LevelUI::IWait() {
  Switch(true);
  co_await NextFrame();
  Switch(false);
  PlaceRow();
}

void LevelUI::UpdateUI() {
  Switch(true);
  // A layout only runs before a frame is drawn; run it now so the row is right before it freezes.
  m_sizeFitter->Arrange();
  if (m_horizontal.Get() != m_sizeFitter.Get()) m_horizontal->Arrange();
  Switch(false);
  PlaceRow();
}

void LevelUI::Switch(bool on) {
  m_sizeFitter->SetEnabled(on);
  m_horizontal->SetEnabled(on);
}

void LevelUI::PlaceRow() { m_nodes->SetAnchoredPosition({m_nodes->AnchoredPosition().x, kRowY}); }
