#pragma once

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/config_assets.h"
#include "game/menus/store/shop_cell.h"

/// One team in the teams list: its picture, a check on the chosen team, a lock until it is owned, and the level that
/// opens it. Team 3 wears a special frame.
class TeamItem : public ShopCell {
 public:
  static constexpr int kVipTeam = 3;

  void Describe(Fields& f) override;

  /// `levelUnlock`: the map level has passed the team's unlock level.
  void Init(const TeamInfo& team, bool selected, bool unlock, bool levelUnlock);
  /// Lock and notice hidden, picture at full brightness.
  void Unlock();
  void SetFrameVip();
  void OnClick();

  TeamInfo teamInfo;

 private:
  const Sprite* frameVipLock = nullptr;
  const Sprite* frameVipUnlock = nullptr;
};
