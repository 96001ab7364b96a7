#include "engine/ui/text_renderer.h"

#include "engine/ui/font.h"

TextStyle TextRenderer::Style() const {
  return {.font = Font::Get(font),
          .size = size,
          .color = color,
          .align = TextAlign::Center,
          .verticalAlign = TextVerticalAlign::Middle};
}

Bounds TextRenderer::DrawBounds() const {
  const TextLayout layout = LayOutText(text, Style(), {});
  const Vec2 margin{outline, outline};
  return object().World().Box(Bounds::Around({}, layout.size + margin * 2));
}

void TextRenderer::Draw(DrawList& list) {
  // The colour's alpha is the whole text's: a fading number takes its outline with it, or the fill would go first and
  // leave the dark edge standing alone.
  TextStyle style = Style();
  const float alpha = style.color.a;
  style.color.a = 1;
  DrawText(list, LayOutText(text, style, {}), style, object().World(), alpha, outline, outlineColor);
}

REGISTER_COMPONENT(TextRenderer);
