#pragma once

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

/// The desktop's rewarded-video card: it counts down the seconds the video has left, empties its ring meanwhile and
/// closes the video early when its close button is pressed.
class VideoCard : public Component {
 public:
  void Describe(Fields& f) override {
    f.Required("m_countdown", m_countdown).Required("m_ring", m_ring);
    f.Action("CloseOnclick", &VideoCard::CloseOnclick);
  }

  void CloseOnclick();

 private:
  void OnEnable() override;
  void OnUpdate() override;

  Ref<Label> m_countdown;
  Ref<Image> m_ring;
  double m_shownAt = 0;  // real seconds
};
