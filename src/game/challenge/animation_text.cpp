/*
 * Retypes the label from empty, one more character each 0.05 s; a new call first stops the typing
 * under way, so two routines never write to the same label.
 */
#include "game/challenge/animation_text.h"

REGISTER_COMPONENT(AnimationText);

void AnimationText::WritingTextEffect() {
  m_writing.Stop();
  m_writing = Run(IWrite());
}

Routine AnimationText::IWrite() {
  const std::string text = m_textData;
  for (std::size_t shown = 0; shown <= text.size(); ++shown) {
    m_textLabel->SetText(text.substr(0, shown));
    if (shown < text.size()) co_await Seconds(kCharacterSeconds);
  }
}
