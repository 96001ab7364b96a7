#pragma once

#include "engine/anim/skeleton_animation.h"
#include "engine/ui/label.h"
#include "game/menus/store/shop_tab.h"
#include "game/menus/teams/team_item.h"

/// The teams list: one cell per team of the tables, the two characters of the selected team side by side with their
/// names, and the buttons that fit it (Select, Buy, Try, the coin video).
class TabTeamUI : public ShopTab<TeamItem> {
 public:
  void Describe(Fields& f) override;

  void ItemOnclick(TeamItem* cell);
  void OnClickBuy();
  void OnclickTry();
  void OnclickAds();
  void OnclickSelect();
  void OnUpdateTeam(int team);

 private:
  void OnEnable() override;
  void OnDisable() override;
  Routine ICreateItem();
  void SelectItem();
  void ChangeCharacterName(const TeamInfo& info);

  Ref<SkeletonAnimation> m_spine1;
  Ref<SkeletonAnimation> m_spine2;
  Ref<Label> m_name1;
  Ref<Label> m_name2;
};
