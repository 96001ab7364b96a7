/*
 * Edits the text of whichever input holds the keyboard: Type, Erase and Submit act on g_focused
 * and do nothing while it is empty. Typing and erasing end in Changed, which refreshes the label
 * and hint before it tells the listeners. SetText refreshes them too, but raises no event.
 */
#include "engine/ui/text_input.h"

#include <algorithm>

#include "engine/platform/input.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/ui.h"

namespace {

Ref<TextInput> g_focused;

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::size_t CountCharacters(std::string_view text) {
  return static_cast<std::size_t>(std::ranges::count_if(text, [](char c) { return !IsContinuationByte(c); }));
}

}  // namespace

void TextInput::SetText(std::string text) {
  m_text = std::move(text);
  Show();
}

bool TextInput::IsFocused() const { return g_focused.Get() == this; }

void TextInput::Focus() {
  if (Ui::Interactable(object())) g_focused = this;
}

void TextInput::Type(std::string_view text) {
  TextInput* input = g_focused.Get();
  if (!input) return;
  // One whole UTF-8 character goes in per round, so the limit never splits one. With a limit of 5,
  // "abc" and then "défg" give "abcdé".
  for (std::size_t i = 0; i < text.size();) {
    std::size_t length = 1;
    while (i + length < text.size() && IsContinuationByte(text[i + length])) ++length;
    if (input->characterLimit > 0 &&
        CountCharacters(input->m_text) >= static_cast<std::size_t>(input->characterLimit)) {
      break;
    }
    input->m_text.append(text.substr(i, length));
    i += length;
  }
  input->Changed();
}

void TextInput::Erase() {
  TextInput* input = g_focused.Get();
  if (!input || input->m_text.empty()) return;
  while (!input->m_text.empty() && IsContinuationByte(input->m_text.back())) input->m_text.pop_back();
  // The loop has dropped the continuation bytes; this takes the byte that leads them. For "é",
  // 0xA9 goes first, then 0xC3.
  if (!input->m_text.empty()) input->m_text.pop_back();
  input->Changed();
}

void TextInput::Submit() {
  TextInput* input = g_focused.Get();
  if (!input) return;
  // Focus goes before the listeners run, so one that calls Focus() again keeps the keyboard.
  g_focused = nullptr;
  input->submittedEvent.Raise(input->m_text);
  if (input->onSubmit) input->onSubmit(input->m_text);
}

void TextInput::Blur() { g_focused = nullptr; }

void TextInput::OnDisable() {
  if (IsFocused()) Blur();
}

void TextInput::OnUpdate() {
  if (!IsFocused()) return;
  for (const Pointer& pointer : Input::Pointers()) {
    if (pointer.phase != Pointer::Phase::Began) continue;
    const Graphic* hit = Ui::HitTest(pointer.screen);
    // A touch on a child of this object keeps the keyboard; one over no graphic takes it away.
    if (!hit || !hit->object().IsInside(object())) Blur();
  }
}

void TextInput::Changed() {
  Show();
  changedEvent.Raise(m_text);
  if (onChange) onChange(m_text);
}

void TextInput::Show() {
  if (Label* shown = label.Get()) shown->SetText(m_text);
  if (Object* shown = hint.Get()) shown->SetActive(m_text.empty());
}

REGISTER_COMPONENT(TextInput);
