#pragma once

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

/// What the cells of the shops' grids share: a portrait at full brightness once owned and at half before, a check on
/// the one selected, a lock until it is owned, a notice mark, and the label with the level that opens it.
class ShopCell : public Component {
 public:
  void SetCheck(bool shown);
  /// Lock hidden, portrait at full brightness.
  void Unlock();

 protected:
  /// The parts above; `marked` cells must have the notice mark and the unlock label, others may go without.
  void DescribeParts(Fields& f, bool marked);
  /// The level that opens the cell, shown while that level is still to come and the cell is not owned.
  void ShowUnlockAt(int level, bool levelPassed, bool owned);
  /// The unlock label pops up and away, when `active`.
  void AnimationUnlock(bool active);
  void Brighten(bool owned);

  Ref<Image> m_avatar;
  Ref<Object> m_check;
  Ref<Object> m_lock;
  Ref<Object> m_noti;
  Ref<Label> m_textUnlock;
};
