/*
 * Maps a finger's place along the rectangle to a value, and the value back to a fill and a handle
 * place. Follow first brings the finger into the slider's own space, so a turned or scaled slider
 * works too. SetValue drops unchanged values, then updates the display before it tells listeners.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui.h"

void Slider::SetValue(float value, bool quietly) {
  // The bounds are sorted because std::clamp needs the lower one first, and `min` may be the
  // larger.
  value = std::clamp(value, std::min(min, max), std::max(min, max));
  if (wholeNumbers) value = std::round(value);
  if (value == m_value) return;
  m_value = value;
  Show();
  if (quietly) return;
  changedEvent.Raise(value);
  if (onChange) onChange(value);
}

void Slider::Follow(const PointerEvent& event) {
  Rect* rect = Get<Rect>();
  if (!rect || !interactable || !Ui::Interactable(object())) return;
  const Bounds box = rect->Local();
  const Vec2 at = object().World().Inverse().Point(event.world);
  const float share = box.Size().x > 0 ? Clamp01((at.x - box.min.x) / box.Size().x) : 0;
  SetValue(Lerp(min, max, share));
}

void Slider::Show() {
  if (Image* shown = fill.Get()) shown->fillAmount = Share();
  Rect* knob = handle.Get();
  Rect* rect = Get<Rect>();
  if (!knob || !rect) return;
  const Bounds box = rect->Local();
  const Vec2 place = object().World().Point({Lerp(box.min.x, box.max.x, Share()), box.Center().y});
  knob->object().SetPosition(place);
}

REGISTER_COMPONENT(Slider);
