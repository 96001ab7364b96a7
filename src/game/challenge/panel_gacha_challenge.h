#pragma once

#include <any>
#include <map>
#include <vector>

#include "engine/scene/component.h"
#include "game/core/enums.h"

class RollBoosterChallenge;

/// The booster gacha: it holds the game, spins two booster columns and a weapon column, and lets the player take one
/// booster for free, the weapon for a rewarded video, or after five seconds everything shown for a video. One claim
/// per opening pays: the guard is set when a claim pays, so a tap beside a video that is still playing does nothing.
class PanelGachaChallenge : public Component {
 public:
  static constexpr float kPopSeconds = 0.25f;
  static constexpr float kGetAllDelay = 5;
  static constexpr float kFirstRoll = 1;
  static constexpr float kSecondRoll = 3;
  static constexpr float kResultSeconds = 3;

  /// The weapon column locks (true) or unlocks (false) the get-all button while it spins.
  static inline Event<bool> onLockGachaEvent;
  /// A claim of this opening has paid.
  static inline bool claimReward = false;
  /// The next opening spins the weapon column at once (the bonus after a second revive).
  static inline bool rollWeapon = false;

  void Describe(Fields& f) override;

  void OnActiveGacha(bool show, const std::any& weapons);
  void OnActiveDetailGacha(const std::any& detail);
  void OnLockGacha(bool locked) { lockGacha = locked; }
  void ClaimAllBoosterOnclick();

  /// Every column's result in one: damage-up added up, the first heal on kill, the heals as one Heal20 of their
  /// sum; a weapon shown is given at once.
  std::map<BoosterType, float> ClaimRewardAll();
  /// A weapon won: a trial in an arena, the team bar's swap elsewhere.
  static void GiveWeapon(int weapon);

  bool lockGacha = true;
  bool IsOpen() const { return m_open; }
  const std::vector<Ref<RollBoosterChallenge>>& Columns() const { return m_rollBoosters; }

 private:
  void OnCreate() override;
  Routine IUnlockGetAll();
  Routine IHideResult();

  Ref<Object> m_mask;
  Ref<Object> m_itemDetail;
  Ref<Object> m_contentGacha;
  Ref<Object> m_contentReslut;
  Ref<Object> m_buttonGetAll;
  std::vector<Ref<RollBoosterChallenge>> m_rollBoosters;
  std::vector<int> m_idWeapon;
  Vec2 m_scale = kOne;
  bool m_open = false;
  RoutineHandle m_unlock;
  RoutineHandle m_result;
};
