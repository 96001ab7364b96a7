#pragma once

#include "engine/scene/component.h"

/// A loading overlay that the menu hub can raise; it takes itself down after a few seconds whatever happens.
class CircleLoading : public Component {
 public:
  void Describe(Fields& f) override {
    f.ListensFromCreation();
    f.Required("m_fader", m_fader);
  }

  void OnActive(bool active);

 private:
  static constexpr float kMostSeconds = 5;

  void OnCreate() override;
  void OnDestroy() override;
  Routine WaitStop();

  Ref<Object> m_fader;
};
