#pragma once

#include <optional>
#include <vector>

#include "game/core/records.h"
#include "game/level/wheel/item_spin.h"
#include "game/level/wheel/lucky_wheel.h"

/// The level's lucky wheel: the spins picked up in the level turn a wheel of weapon sectors, each worth one or two
/// pieces, doubled by a video; with no spin left a video pays for one. The game is held while it is open, so it runs
/// on real time.
class PanelSpin : public LuckyWheel {
 public:
  void Describe(Fields& f) override;

  void SpinOnclick();
  void SpinAdsOnclick();
  void OnSpin() { Spin(); }
  void Spin();
  void SpinComplete();
  void ShowResult(ItemSpin& reward);
  void GotOnclick();
  void X2RewardOnclick();
  void ActiveButtonSpin();
  void CloseOnclick();
  /// The end of the closing clip.
  void Close();

  void OnUpdateSpin();
  void OnUpdateCoin(int coin);
  void OnUpdateHeart(int heart, std::optional<Vec2> itemPos);
  void InitializedPieceSkin();

  ItemSpin* Reward() const { return m_reward; }

 private:
  static constexpr const char* kOpen = "LuckySpin_Open_Ingame";
  static constexpr const char* kSpinClip = "LuckySpin_Spin_Ingame";
  static constexpr const char* kComplete = "LuckySpin_Complete_Ingame";
  static constexpr const char* kClose = "LuckySpin_Close_Ingame";
  static constexpr const char* kButtonIdle = "ButtonSpin_Idle";
  static constexpr const char* kButtonDown = "ButtonSpin_MoveDown";

  void OnEnable() override;
  void OnDisable() override;
  void PlayButtons(const char* clip);

  Ref<ClipPlayer> m_animation;
  std::vector<Ref<Rect>> m_rewards;
  Ref<ItemSpin> m_reward;
};
