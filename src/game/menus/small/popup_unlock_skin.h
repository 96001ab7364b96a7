#pragma once

#include "engine/anim/skeleton_animation.h"
#include "engine/scene/component.h"

/// The offer of this level's rescue skin for a rewarded video, then the choice to wear it.
class PopupUnlockSkin : public Component {
 public:
  void Describe(Fields& f) override;

  void GetFreeOnclick();
  void UpdateUI();
  void SelectSkinOnClick();
  void NothankOnclick();
  void BackOnclick();

  int SkinId() const { return m_skinId; }

 private:
  static constexpr float kNoThanksDelay = 3;
  static constexpr const char* kWin = "win1";

  void OnStart() override;
  Routine DelayStart();

  Ref<SkeletonAnimation> m_skin;
  Ref<Object> m_buttonBack;
  Ref<Object> m_buttonNoThanks;
  Ref<Object> m_buttonGetFree;
  Ref<Object> m_buttonSelect;
  int m_skinId = -1;
};
