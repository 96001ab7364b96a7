#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/label.h"

/// Types a banner's text out one character at a time.
class AnimationText : public Component {
 public:
  static constexpr float kCharacterSeconds = 0.05f;

  void Describe(Fields& f) override { f.Required("m_textLabel", m_textLabel)("m_textData", m_textData); }

  void WritingTextEffect();

 private:
  Routine IWrite();

  Ref<Label> m_textLabel;
  std::string m_textData = "new wave";
  RoutineHandle m_writing;
};
