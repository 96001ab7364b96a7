#pragma once

#include "engine/scene/component.h"

/// The offline notice: shown while the level screen finds no network connection.
class PanelNoInternet : public Component {
 public:
  void Describe(Fields& f) override {
    f.ListensFromCreation();
    f.Required("m_content", m_content).Required("m_mask", m_mask);
  }

  void OnNoInternet(bool active);

 private:
  void OnCreate() override;

  Ref<Object> m_content;
  Ref<Object> m_mask;
};
