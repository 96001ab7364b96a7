#include "game/menus/store/shop_cell.h"

#include "game/menus/store/shop_kit.h"

void ShopCell::DescribeParts(Fields& f, bool marked) {
  f.Required("m_avatar", m_avatar).Required("m_check", m_check).Required("m_lock", m_lock);
  if (marked) {
    f.Required("m_noti", m_noti).Required("m_textUnlock", m_textUnlock);
  } else {
    f.Optional("m_noti", m_noti).Optional("m_textUnlock", m_textUnlock);
  }
}

void ShopCell::SetCheck(bool shown) { ShopKit::Show(m_check, shown); }

void ShopCell::Unlock() {
  ShopKit::Show(m_lock, false);
  Brighten(true);
}

void ShopCell::ShowUnlockAt(int level, bool levelPassed, bool owned) {
  if (!m_textUnlock) return;
  m_textUnlock->SetText(ShopKit::UnlockText(level));
  m_textUnlock->object().SetLocalScale(1);
  // A cell already the player's (a level's chest gives a skin early; the first squad is theirs from the start) has
  // no level left to wait for.
  m_textUnlock->object().SetActive(!levelPassed && !owned);
}

void ShopCell::AnimationUnlock(bool active) { ShopKit::PopUnlockText(*this, m_textUnlock.Get(), active); }

void ShopCell::Brighten(bool owned) {
  const float level = owned ? ShopKit::kOwnedBrightness : ShopKit::kLockedBrightness;
  m_avatar->color = {level, level, level, 1};
}
