#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/image.h"

/// The rating request: five stars; four or five thank the player and lead to the store page, fewer close it.
class PopupRateUs : public Component {
 public:
  void Describe(Fields& f) override;

  void Init();
  void ActiveStar(int index);
  void StarOnclick(int star);
  void Star1Onclick() { StarOnclick(1); }
  void Star2Onclick() { StarOnclick(2); }
  void Star3Onclick() { StarOnclick(3); }
  void Star4Onclick() { StarOnclick(4); }
  void Star5Onclick() { StarOnclick(5); }
  void OkOnclick();
  void CloseOnclick();

 private:
  static constexpr float kNextDelay = 0.5f;
  static constexpr int kFewestThanked = 3;  // index of the fourth star
  static constexpr const char* kStorePage = "market://details?id=";

  void OnEnable() override { Init(); }
  void OnDisable() override { StopRoutines(); }
  Routine DelayNextAction(int index);

  Ref<Object> m_content1;
  Ref<Object> m_content2;
  std::vector<Ref<Image>> m_stars;
};
