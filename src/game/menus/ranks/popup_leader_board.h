#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "game/online/leaderboard_manager.h"

/// The leaderboard: the players ranked by level and by coins, on two tabs, with the player's own rank and value. It
/// asks the leaderboard client for a board whenever a tab is switched on and draws the rows that come back.
class PopupLeaderBoard : public Component {
 public:
  /// The player's own row.
  static constexpr Color kHighlight{1, 235.0f / 255, 4.0f / 255, 1};

  void Describe(Fields& f) override;

  void LevelOnclick(bool on);
  void CoinOnclick(bool on);
  void CloseOnclick();
  void OnRankUpdate(LeaderBoard type, const std::optional<RankResponse>& data);
  void InitMe(int rank, int value);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Ask(LeaderBoard type);
  Routine IDrawRows(LeaderBoard type, std::optional<RankResponse> data);

  Ref<Object> m_tabLevel;
  Ref<Object> m_tabCoin;
  Ref<Object> m_levelContainer;
  Ref<Object> m_levelItem;
  Ref<Object> m_coinContainer;
  Ref<Object> m_coinItem;
  Ref<Toggle> m_toggleLevel;
  Ref<Toggle> m_toggleCoin;
  Ref<Label> m_myRank;
  Ref<Label> m_myValue;
  Ref<Object> m_loading;
};
