#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/alpha_group.h"

/// F2 hides or shows a part of the interface, for clean pictures; the choice is kept across runs. Only the look
/// changes: hidden controls still take input.
class OnOffUI : public Component {
 public:
  static constexpr std::string_view kStoreKey = "key_ui_show";
  static constexpr std::string_view kKey = "F2";

  void Describe(Fields& f) override { f.Required("m_canvasGroup", m_canvasGroup); }

 private:
  void OnStart() override;
  void OnUpdate() override;

  Ref<AlphaGroup> m_canvasGroup;
};
