#pragma once

#include <vector>

#include "engine/render/draw.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"

/// What an arena came to, on the home screen: won or lost, the coins picked up (once, or multiplied for a rewarded
/// video), then a bar of the waves cleared with a bonus for each, and the way on: the next stage after a win, again
/// or back to the list after a loss. Only the first claim that pays counts.
class PopupResultChallenge : public Component {
 public:
  static constexpr float kPlainClaimDelay = 4;
  static constexpr float kSlideSeconds = 0.5f;
  static constexpr float kShrinkSeconds = 0.25f;
  static constexpr float kProgressDelay = 3;
  static constexpr float kFillDelay = 0.5f;
  static constexpr float kSecondsPerWave = 0.5f;
  static constexpr float kVideoClaimX = 180;
  static constexpr float kRiseSeconds = 0.5f;

  void Describe(Fields& f) override;

  void GetRewardOnclick(int ratio);
  void NextOnclick();
  void ReplayOnclick();
  void CloseOnclick();
  void OnUpdateCoin(int coins);
  void OnUpdateCoinAnimation(int coins);

  int WavesCleared() const { return m_currentWaveIngame; }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDisable() override;
  void Pay(int coins);
  Routine IShowPlainClaim();
  Routine IPayout();
  Routine IWaveBonus();
  void FloatReward(Object& item, int coins);
  void ShowPlayOn();

  Ref<Object> m_uiWin;
  Ref<Object> m_uiLose;
  Ref<Object> m_objectReward;
  Ref<Label> m_textCoinReward;
  Ref<Label> m_textCoin;
  Ref<Object> m_progressPassed;
  Ref<Image> m_sliderProcess;
  Ref<Object> m_contentProgressPassed;
  Ref<Object> m_itemPassed;
  Ref<Rect> m_buttonAds;
  Ref<Object> m_buttonReward;
  Ref<Object> m_buttonReplay;
  Ref<Object> m_buttonNext;
  Ref<Object> m_buttonBack;
  Ref<Object> m_completedFinishCoin;
  std::vector<const Sprite*> m_sprites;  // wave not cleared, cleared, last not cleared, last cleared

  int m_coinReward = 0;
  int m_currentCoins = 0;
  bool m_completeChallenge = false;
  int m_maxWaveIngame = 0;
  int m_currentWaveIngame = 0;
  int m_stoneChallenge = 0;
  bool m_paid = false;
  std::vector<Ref<Object>> m_waveItems;
  RoutineHandle m_buttons;
  Tween m_coinTween;
};
