#pragma once

#include "engine/scene/component.h"
#include "engine/ui/label.h"

/// The idle chest: coins that gather while the player is away. While the countdown runs a video can open it at once;
/// when it is ready it pays its coins, or three times as many after a video.
class PopupChestReward : public Component {
 public:
  void Describe(Fields& f) override;

  void ClaimX3Onclick();
  /// The no-thanks button: the plain claim.
  void ClaimOnclick();
  void ClaimIdleChestNowOnclick();
  void CloseOnclick();
  void OnClaimChestIdleNow();

  void OnDisplay();
  /// A claim has not paid yet in this showing.
  bool Active() const { return m_active; }

 private:
  static constexpr float kNoThanksDelay = 3;
  static constexpr int kTripled = 3;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { StopRoutines(); }
  void HideAll();
  void UIContentClaimNow();
  void UIContentClaimChest();
  /// Pays the chest once per showing, whichever claim comes first.
  void Pay(int ratio);
  Routine ScheduleTimeClaimChest();
  Routine ScheduleNoThank();

  Ref<Label> m_textCoin;
  Ref<Label> m_textTimeNextClaim;
  Ref<Object> m_buttonClose;
  Ref<Object> m_buttonNothank;
  Ref<Object> m_buttonClaimChest;
  Ref<Object> m_buttonClaimNow;
  RoutineHandle m_routineNextClaim;
  bool m_active = false;
};
