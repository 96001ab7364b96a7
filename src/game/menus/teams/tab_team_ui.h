#pragma once

#include "engine/anim/skeleton_animation.h"
#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "game/menus/teams/team_item.h"

/// The teams list: one cell per team of the tables, the two characters of the selected team side by side with their
/// names, and the buttons that fit it (Select, Buy, Try, the coin video).
class TabTeamUI : public Component {
 public:
  void Describe(Fields& f) override;

  void ItemOnclick(TeamItem* cell);
  void OnClickBuy();
  void OnclickTry();
  void OnclickAds();
  void OnclickSelect();
  void OnUpdateTeam(int team);

  TeamItem* Selected() const { return m_selected.Get(); }
  std::vector<TeamItem*> Cells() const;
  bool Built() const { return m_built; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  Routine ICreateItem();
  void SelectItem();
  void ChangeCharacterName(const TeamInfo& info);

  Ref<Object> m_item;
  Ref<Object> m_content;
  Ref<Object> m_buttonSelect;
  Ref<Object> m_buttonBuy;
  Ref<Object> m_buttonTry;
  Ref<Object> m_buttonAds;
  Ref<SkeletonAnimation> m_spine1;
  Ref<SkeletonAnimation> m_spine2;
  Ref<Label> m_name1;
  Ref<Label> m_name2;
  Ref<TeamItem> m_selected;
  bool m_built = false;
};
