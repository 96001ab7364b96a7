/*
 * Shows two ranking boards, by level and by coins, on two tabs. Switching a tab on shows the
 * loading sign and asks LeaderBoardManager for that board; the answer comes back through
 * rankEvent, not as a return value. OnRankUpdate then fills in the player's own line and starts a
 * routine that replaces the rows.
 */
#include "game/menus/ranks/popup_leader_board.h"

#include "engine/scene/templates.h"
#include "game/core/hubs/main_controller.h"
#include "game/menus/store/shop_kit.h"

REGISTER_COMPONENT(PopupLeaderBoard);

namespace {

constexpr const char* kRank = "rank";
constexpr const char* kName = "name";
constexpr const char* kLevel = "level";
constexpr const char* kCoin = "coin";
constexpr const char* kYou = "You";

// A row may lack the child or its label; that column is then skipped.
void Paint(Object& row, std::string_view path, std::string text, Color color) {
  Object* holder = row.Find(path);
  Label* label = holder ? holder->Get<Label>() : nullptr;
  if (!label) return;
  // A player's name is shown as typed: never read as markup.
  label->colorTags = false;
  label->SetText(std::move(text));
  label->color = color;
}

}  // namespace

void PopupLeaderBoard::Describe(Fields& f) {
  f.Required("m_tabLevel", m_tabLevel)
      .Required("m_tabCoin", m_tabCoin)
      .Required("m_levelContainer", m_levelContainer)
      .Required("m_levelItem", m_levelItem)
      .Required("m_coinContainer", m_coinContainer)
      .Required("m_coinItem", m_coinItem)
      .Required("m_toggleLevel", m_toggleLevel)
      .Required("m_toggleCoin", m_toggleCoin)
      .Required("m_myRank", m_myRank)
      .Required("m_myValue", m_myValue)
      .Required("m_loading", m_loading)
      .Action("LevelOnclick", &PopupLeaderBoard::LevelOnclick)
      .Action("CoinOnclick", &PopupLeaderBoard::CoinOnclick)
      .Action("CloseOnclick", &PopupLeaderBoard::CloseOnclick);
}

void PopupLeaderBoard::OnEnable() {
  // Subscribed before the toggle goes on, because switching it on leads to the request and the
  // answer must find a listener.
  LeaderBoardManager::rankEvent.Subscribe(this, &PopupLeaderBoard::OnRankUpdate);
  // Zeros stand in the player's line until an answer arrives.
  InitMe(0, 0);
  m_toggleLevel->SetOn(true);
}

// Unsubscribing keeps a late answer from drawing into a hidden popup.
void PopupLeaderBoard::OnDisable() {
  LeaderBoardManager::rankEvent.Unsubscribe(this);
  // Quietly: the next showing switches the level tab on again and asks afresh.
  m_toggleLevel->SetOn(false, true);
  m_toggleCoin->SetOn(false, true);
  StopRoutines();
}

void PopupLeaderBoard::InitMe(int rank, int value) {
  m_myRank->SetText(std::to_string(rank));
  m_myValue->SetText(std::to_string(value));
}

void PopupLeaderBoard::LevelOnclick(bool on) {
  if (!on) return;
  ShopKit::Show(m_loading, true);
  ShopKit::Show(m_tabLevel, true);
  ShopKit::Show(m_tabCoin, false);
  Ask(LeaderBoard::Level);
}

void PopupLeaderBoard::CoinOnclick(bool on) {
  if (!on) return;
  ShopKit::Show(m_loading, true);
  ShopKit::Show(m_tabCoin, true);
  ShopKit::Show(m_tabLevel, false);
  Ask(LeaderBoard::Coin);
}

void PopupLeaderBoard::Ask(LeaderBoard type) {
  // Without an api no request is made, so no answer follows from it.
  if (LeaderBoardManager::api) LeaderBoardManager::api->LoadBoard(type);
}

void PopupLeaderBoard::CloseOnclick() { MainController::ClosePopup(PopupType::LeaderBoard); }

void PopupLeaderBoard::OnRankUpdate(LeaderBoard type, const std::optional<RankResponse>& data) {
  // A newer answer cancels rows still being drawn; otherwise two routines would add to the lists
  // together.
  StopRoutines();
  if (type != LeaderBoard::Coin && type != LeaderBoard::Level) return;
  Run(IDrawRows(type, data));
  if (!data) return;
  const UserDataInfo& me = data->current_user.criteria;
  InitMe(data->current_user.rank, type == LeaderBoard::Coin ? me.coin : me.level);
}

// The data is taken by value because the routine runs on over later frames, when the event's
// reference may no longer be valid.
Routine PopupLeaderBoard::IDrawRows(LeaderBoard type, std::optional<RankResponse> data) {
  const bool coins = type == LeaderBoard::Coin;
  Ref<Object> container = coins ? m_coinContainer : m_levelContainer;
  Ref<Object> item = coins ? m_coinItem : m_levelItem;
  co_await NextFrame();
  if (container) {
    // Loops over a copy of the child list, so that destroying children cannot disturb the
    // iteration.
    for (Object* child : std::vector<Object*>(container->Children())) {
      // The item is the pattern for every row and may sit in the container itself, so it is
      // spared.
      if (child != item.Get()) child->Destroy();
    }
  }
  if (!data || !container || !item) co_return;
  for (const RankInfo& info : data->top_users) {
    Object& row = Instantiate(*item, container.Get());
    row.SetActive(true);
    // The player's row is found by rank: with a current rank of 4, the row ranked 4 is highlighted
    // and named "You".
    const bool mine = info.rank == data->current_user.rank;
    const Color color = mine ? kHighlight : kWhite;
    Paint(row, kRank, std::to_string(info.rank), color);
    Paint(row, kName, mine ? kYou : info.name, color);
    Paint(row, coins ? kCoin : kLevel, std::to_string(coins ? info.criteria.coin : info.criteria.level), color);
    // One row per frame spreads the cost of a long board.
    co_await NextFrame();
  }
  // The loading sign goes only after the last row is in place.
  ShopKit::Show(m_loading, false);
}
