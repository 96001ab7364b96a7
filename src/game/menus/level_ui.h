#pragma once

#include "engine/ui/layout_group.h"
#include "engine/ui/rect.h"

/// The home screen's level bar: its row of level nodes is laid out once, when the bar shows or its nodes change, and
/// then stays put.
class LevelUI : public Component {
 public:
  void Describe(Fields& f) override {
    f.Required("m_sizeFitter", m_sizeFitter).Required("m_horizontal", m_horizontal).Required("m_nodes", m_nodes);
  }

  /// Lays the row out now for the nodes it holds, and freezes it again.
  void UpdateUI();

 private:
  static constexpr float kRowY = -40;  // canvas units from the bar's top to the row's middle

  void OnEnable() override;
  Routine IWait();
  void Switch(bool on);
  void PlaceRow();

  Ref<LayoutGroup> m_sizeFitter;
  Ref<LayoutGroup> m_horizontal;
  Ref<Rect> m_nodes;
};
