/*
 * Draws one team's cell from its record and the player's progress, and passes a tap to the tab
 * above it. Init sets the whole look, SetFrameVip changes the frames afterwards, and Unlock
 * updates the cell in place once the team is owned.
 */
#include "game/menus/teams/team_item.h"

#include <algorithm>

#include "game/core/main_model.h"
#include "game/menus/store/shop_kit.h"
#include "game/menus/teams/tab_team_ui.h"

REGISTER_COMPONENT(TeamItem);

void TeamItem::Describe(Fields& f) {
  DescribeParts(f, true);
  f.Required("frameVipLock", frameVipLock)
      .Required("frameVipUnlock", frameVipUnlock)
      .Action("OnClick", &TeamItem::OnClick);
}

void TeamItem::Init(const TeamInfo& team, bool selected, bool unlock, bool levelUnlock) {
  teamInfo = team;
  SetCheck(selected);
  ShowUnlockAt(team.levelUnlock, levelUnlock, unlock);
  const auto& owned = MainModel::unlockTeams;
  // Marks a team that can be bought but is not owned yet: with unlock level 4 and map level 5 the
  // notice shows until the purchase.
  const bool fresh = levelUnlock && std::ranges::find(owned, team.id) == owned.end();
  AnimationUnlock(fresh);
  ShopKit::Show(m_noti, fresh);
  ShopKit::Show(m_lock, !unlock);
  m_avatar->SetSprite(team.avatar);
  Brighten(unlock);
}

void TeamItem::Unlock() {
  ShopCell::Unlock();
  ShopKit::Show(m_noti, false);
}

void TeamItem::SetFrameVip() {
  // The cell's own image and the check's image each get their sprite, and either is skipped where
  // the object has no Image.
  if (auto* frame = Get<Image>()) frame->SetSprite(frameVipLock);
  if (Image* check = m_check->Get<Image>()) check->SetSprite(frameVipUnlock);
}

void TeamItem::OnClick() {
  if (auto* tab = object().GetInParents<TabTeamUI>()) tab->ItemOnclick(this);
}
