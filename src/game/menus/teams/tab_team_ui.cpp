/*
 * Lists the teams of the game tables, one cell a frame, and shows the selected team as two dressed
 * characters with names and fitting buttons. Showing the tab starts the build; a tap or the end of
 * the build leads to SelectItem, which reads ownership, level and current team from MainModel.
 * Purchases, choices and trials go through MainController, and updateTeamEvent brings the tab up
 * to date when it names the selected team.
 */
#include "game/menus/teams/tab_team_ui.h"

#include <algorithm>

#include "game/core/game_extension.h"
#include "game/core/game_utils.h"
#include "game/core/hubs/main_controller.h"
#include "game/core/main_model.h"
#include "game/core/tracking_manager.h"

REGISTER_COMPONENT(TabTeamUI);

namespace {
constexpr const char* kIdle = "idle";
constexpr const char* kGunPrefix = "gun_";

bool Owned(int team) { return std::ranges::find(MainModel::unlockTeams, team) != MainModel::unlockTeams.end(); }

// Skin ids are passed as text and weapon ids get the prefix, so weapon 4 becomes "gun_4". The idle
// loop is set again after each change of skin.
void Dress(const Ref<SkeletonAnimation>& spine, int skin, int weapon) {
  if (!spine) return;
  GameExtension::SetMixSkin(*spine, std::to_string(skin), kGunPrefix + std::to_string(weapon));
  spine->SetAnimation(0, kIdle, true);
}

}  // namespace

void TabTeamUI::Describe(Fields& f) {
  ShopTab::Describe(f);
  f.Required("m_spine1", m_spine1)
      .Required("m_spine2", m_spine2)
      .Required("m_name1", m_name1)
      .Required("m_name2", m_name2)
      .Action("OnClickBuy", &TabTeamUI::OnClickBuy)
      .Action("OnclickTry", &TabTeamUI::OnclickTry)
      .Action("OnclickAds", &TabTeamUI::OnclickAds)
      .Action("OnclickSelect", &TabTeamUI::OnclickSelect);
}

void TabTeamUI::OnEnable() {
  MainController::updateTeamEvent.Subscribe(this, &TabTeamUI::OnUpdateTeam);
  StopRoutines();
  Run(ICreateItem());
}

void TabTeamUI::OnDisable() {
  StopRoutines();
  MainController::updateTeamEvent.Unsubscribe(this);
}

Routine TabTeamUI::ICreateItem() {
  m_built = false;
  co_await NextFrame();
  ClearCells();
  const int mapLevel = MainModel::GetMapLevel();
  const GameConfigObject* games = ShopKit::Games();
  // A copy held by the routine, so the loop does not depend on the table staying in place between
  // frames. Without tables the list is empty and the build ends with an empty grid.
  const std::vector<TeamInfo> teams = games ? games->teams : std::vector<TeamInfo>{};
  for (const TeamInfo& team : teams) {
    if (!m_item || !m_content) break;
    TeamItem* cell = AddCell(team.id);
    if (!cell) continue;
    const bool selected = team.id == MainModel::m_currentTeam;
    cell->Init(team, selected, Owned(team.id), team.levelUnlock < mapLevel);
    if (team.id == TeamItem::kVipTeam) cell->SetFrameVip();
    // Only remembered here, since Init has drawn the check; the buttons and characters are set
    // once, after the last cell.
    if (selected) m_selected = cell;
    co_await NextFrame();
  }
  if (m_selected) SelectItem();
  m_built = true;
}

void TabTeamUI::ItemOnclick(TeamItem* cell) {
  ShopKit::Click();
  if (!cell) return;
  Check(*cell);
  SelectItem();
}

void TabTeamUI::SelectItem() {
  if (!m_selected) return;
  const TeamInfo& info = m_selected->teamInfo;
  const bool owned = Owned(info.id);
  // A team with unlock level 8 can be bought from map level 9. Below that Buy is shown but cannot
  // be pressed.
  ShowPurchase(owned, info.id == MainModel::currentTeam(), true, info.levelUnlock < MainModel::GetMapLevel(),
               info.cost);
  ShowCoinVideo(owned, ShopKit::kBonusCoinAds);
  Dress(m_spine1, info.skin1, info.weapon1);
  Dress(m_spine2, info.skin2, info.weapon2);
  ChangeCharacterName(info);
}

// Finds the names by matching the team's two skin ids against the store's coin skins, in one pass
// for both labels.
void TabTeamUI::ChangeCharacterName(const TeamInfo& info) {
  for (const CoinSkinConfig& config : MainModel::storeConfig.coin_skins) {
    if (config.skin == info.skin1) {
      m_name1->SetText(config.name);
    } else if (config.skin == info.skin2) {
      m_name2->SetText(config.name);
    }
  }
}

void TabTeamUI::OnClickBuy() {
  ShopKit::Click();
  if (!m_selected) return;
  // Copied so that the id and the cost stay the same through the calls below, whatever they change
  // in the cell.
  const TeamInfo info = m_selected->teamInfo;
  if (MainModel::totalCoin < info.cost) return MainController::OpenPopup(PopupType::WatchAds);
  MainController::BuyTeam(info.id);
  // The cost goes in as a negative change: a team of 500 coins passes -500.
  MainController::UpdateCoin(-info.cost);
  MainController::SelectTeam(info.id);
  ShopKit::Purchased();
}

void TabTeamUI::OnclickTry() {
  ShopKit::Click();
  if (!m_selected) return;
  Ref<TabTeamUI> self = this;
  // The tab may be gone by the time this runs, so the Ref and the selection are tested first; the
  // team tried is the one selected then.
  ShopKit::WithVideo([self] {
    if (!self || !self->m_selected) return;
    MainController::TryTeam(self->m_selected->teamInfo.id);
    TrackingManager::WatchAdComboTeam();
  });
}

void TabTeamUI::OnclickSelect() {
  ShopKit::Click();
  if (m_selected) MainController::SelectTeam(m_selected->teamInfo.id);
}

void TabTeamUI::OnclickAds() {
  ShopKit::Click();
  if (!m_selected) return;
  // Captures nothing because the bonus is fixed, so the payment does not depend on the tab or its
  // selection still being there.
  ShopKit::WithVideo([] {
    MainController::BonusCoin(ShopKit::kBonusCoinAds);
    TrackingManager::WatchAdShopSkinCoin();
  });
}

// Refreshes only for the selected team: first its buttons, then its cell's lock and notice.
void TabTeamUI::OnUpdateTeam(int team) {
  if (!m_selected || m_selected->teamInfo.id != team) return;
  SelectItem();
  m_selected->Unlock();
}
