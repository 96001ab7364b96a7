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
  const TextStyle style = Style();
  DrawText(list, LayOutText(text, style, {}), style, object().World(), 1, outline, outlineColor);
}

REGISTER_COMPONENT(TextRenderer);
