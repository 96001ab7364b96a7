#pragma once

#include "engine/anim/skeleton_animation.h"
#include "engine/scene/component.h"

/// The notice of a coin skin that can now be bought, leading to the store.
class PopupUnlockNewSkin : public Component {
 public:
  void Describe(Fields& f) override {
    f.Required("m_skeletonGraphic", m_skeletonGraphic)
        .Action("OpenStoreOnclick", &PopupUnlockNewSkin::OpenStoreOnclick)
        .Action("CloseOnclick", &PopupUnlockNewSkin::CloseOnclick);
  }

  void OpenStoreOnclick();
  void CloseOnclick();

 private:
  static constexpr int kLookDelayFrames = 2;

  void OnCreate() override;
  void OnStart() override { Run(IDelayStart()); }
  Routine IDelayStart();

  Ref<SkeletonAnimation> m_skeletonGraphic;
  int m_config = -1;
};
