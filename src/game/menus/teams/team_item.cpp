#include "game/menus/teams/team_item.h"

#include <algorithm>

#include "game/core/main_model.h"
#include "game/menus/store/shop_kit.h"
#include "game/menus/teams/tab_team_ui.h"

REGISTER_COMPONENT(TeamItem);

void TeamItem::Describe(Fields& f) {
  f.Required("m_avatar", m_avatar)
      .Required("m_check", m_check)
      .Required("m_lock", m_lock)
      .Required("m_noti", m_noti)
      .Required("m_textUnlock", m_textUnlock)
      .Required("frameVipLock", frameVipLock)
      .Required("frameVipUnlock", frameVipUnlock)
      .Action("OnClick", &TeamItem::OnClick);
}

void TeamItem::Init(const TeamInfo& team, bool selected, bool unlock, bool levelUnlock) {
  teamInfo = team;
  SetCheck(selected);
  m_textUnlock->SetText(ShopKit::UnlockText(team.levelUnlock));
  m_textUnlock->object().SetLocalScale(1);
  // The squad the player starts with is theirs before its level comes.
  m_textUnlock->object().SetActive(!levelUnlock && !unlock);
  const auto& owned = MainModel::unlockTeams;
  const bool fresh = levelUnlock && std::ranges::find(owned, team.id) == owned.end();
  AnimationUnlock(fresh);
  ShopKit::Show(m_noti, fresh);
  ShopKit::Show(m_lock, !unlock);
  m_avatar->SetSprite(team.avatar);
  const float level = unlock ? ShopKit::kOwnedBrightness : ShopKit::kLockedBrightness;
  m_avatar->color = {level, level, level, 1};
}

void TeamItem::AnimationUnlock(bool active) { ShopKit::PopUnlockText(*this, m_textUnlock.Get(), active); }

void TeamItem::Unlock() {
  ShopKit::Show(m_lock, false);
  ShopKit::Show(m_noti, false);
  m_avatar->color = kWhite;
}

void TeamItem::SetFrameVip() {
  if (auto* frame = Get<Image>()) frame->SetSprite(frameVipLock);
  if (Image* check = m_check->Get<Image>()) check->SetSprite(frameVipUnlock);
}

void TeamItem::SetCheck(bool shown) { ShopKit::Show(m_check, shown); }

void TeamItem::OnClick() {
  if (auto* tab = object().GetInParents<TabTeamUI>()) tab->ItemOnclick(this);
}
