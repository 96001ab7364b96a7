#pragma once

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/config_assets.h"

/// One team in the teams list: its picture, a check on the chosen team, a lock until it is owned, and the level that
/// opens it. Team 3 wears a special frame.
class TeamItem : public Component {
 public:
  static constexpr int kVipTeam = 3;

  void Describe(Fields& f) override;

  /// `levelUnlock`: the map level has passed the team's unlock level.
  void Init(const TeamInfo& team, bool selected, bool unlock, bool levelUnlock);
  void Unlock();
  void SetFrameVip();
  void SetCheck(bool shown);
  void OnClick();

  TeamInfo teamInfo;

 private:
  void AnimationUnlock(bool active);

  Ref<Image> m_avatar;
  Ref<Object> m_check;
  Ref<Object> m_lock;
  Ref<Object> m_noti;
  Ref<Label> m_textUnlock;
  const Sprite* frameVipLock = nullptr;
  const Sprite* frameVipUnlock = nullptr;
};
