#pragma once

#include "engine/anim/skeleton_animation.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "game/core/enums.h"

/// One button of the swap bar: it shows the face of the team member it would bring in; a press brings that member
/// into play and takes over the one that was in play, then cools down.
class ChangePlayer : public Component {
 public:
  void Describe(Fields& f) override {
    f.ListensFromCreation();
    f("type", type)
        .Required("avatar", avatar)
        .Required("countdownImage", countdownImage)
        .Optional("fx", fx)("swapSound", swapSound)("countdown", countdown);
    f.Action("SwapOnClick", &ChangePlayer::SwapOnClick);
  }

  /// Takes slot `type` of the team from the tables; hides the button when there is no such team.
  void Init(int team);
  void SwapOnClick();
  void PlayEffect();
  /// The button holds the player's own chosen character.
  bool IsDefault() const;
  void SetCanSwap(bool value) { canSwap = value; }
  int CurrentSkin() const { return currentSkin; }
  int CurrentWeapon() const { return currentWeapon; }

  SwapButton type = SwapButton::p1;

 private:
  static constexpr float kEffectSeconds = 1;

  void OnCreate() override;
  void OnStart() override;
  void OnDisable() override;
  void OnWin(bool isFinish);
  void ShowAvatar(int skin);
  bool& SlotFlag() const;
  Routine ICountdown();

  Ref<Image> avatar;
  Ref<Image> countdownImage;
  Ref<SkeletonAnimation> fx;
  AudioClipPtr swapSound;
  float countdown = 1.5f;  // seconds
  int currentSkin = 0;
  int currentWeapon = 0;
  bool canSwap = true;
};
