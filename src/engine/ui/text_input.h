#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer.h"

/// A line of text that the player types. A tap gives it the keyboard and a tap elsewhere takes it away; the window
/// passes typing on through the feed functions below, from SDL's text input events.
class TextInput : public Component, public PointerHandler {
 public:
  void Describe(Fields& f) override {
    f("text", m_text)("label", label)("hint", hint)("characterLimit", characterLimit)("onChange", onChange)("onSubmit",
                                                                                                            onSubmit);
  }

  const std::string& Text() const { return m_text; }
  void SetText(std::string text);
  bool IsFocused() const;
  void Focus();

  /// The input that has the keyboard, if any: the window starts and stops SDL's text input by this.
  /// Typed text, UTF-8, as a text input event brings it.
  static void Type(std::string_view text);
  /// Backspace: the last character goes.
  static void Erase();
  /// Return: the text is done and the keyboard goes.
  static void Submit();
  static void Blur();

  Event<std::string> changedEvent;
  Event<std::string> submittedEvent;
  Callback onChange;
  Callback onSubmit;
  Ref<Label> label;
  /// Shown while the text is empty.
  Ref<Object> hint;
  /// In characters; 0 for none.
  int characterLimit = 0;

 private:
  void OnCreate() override { Show(); }
  void OnDisable() override;
  void OnUpdate() override;
  void OnPointerClick(const PointerEvent&) override { Focus(); }
  void Changed();
  void Show();

  std::string m_text;
};
