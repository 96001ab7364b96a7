/*
 * Sets a string in its element's rectangle and draws it, keeping the finished layout between
 * calls. Layout() compares the text, style and rectangle with those of the last setting, so fields
 * can be changed directly without marking anything stale. Drawing and the preferred height read
 * that kept layout, while the preferred width is measured afresh.
 */
#include "engine/ui/label.h"

#include "engine/ui/font.h"

TextStyle Label::Style() {
  return {.font = Font::Get(font),
          .size = size,
          .color = color,
          .colorTags = colorTags,
          .wrapWidth = wrap ? rect().Size().x : 0,
          .lineSpacing = lineSpacing,
          .align = align,
          .verticalAlign = verticalAlign};
}

float Label::PreferredWidth() { return ::PreferredWidth(text, Style()); }

float Label::PreferredHeight() { return Layout().size.y; }

const TextLayout& Label::Layout() {
  const TextStyle style = Style();
  const Bounds box = rect().Local();
  const bool same = text == m_setText && box == m_setBox && style.font == m_setStyle.font &&
                    style.size == m_setStyle.size && style.color == m_setStyle.color &&
                    style.colorTags == m_setStyle.colorTags && style.wrapWidth == m_setStyle.wrapWidth &&
                    style.lineSpacing == m_setStyle.lineSpacing && style.align == m_setStyle.align &&
                    style.verticalAlign == m_setStyle.verticalAlign;
  if (!same || !style.font) {
    m_layout = LayOutText(text, style, box);
    m_setText = text;
    m_setStyle = style;
    m_setBox = box;
  }
  return m_layout;
}

void Label::Draw(DrawList& list) {
  // Untagged glyph colours already carry `color.a`, so it is divided out here: 0.5 in `color` and
  // 0.25 shown give 0.5, which DrawText multiplies back to 0.25.
  const float alpha = ShownColor().a / (color.a > 0 ? color.a : 1);
  if (text.empty() || ShownColor().a <= 0) return;
  BeginClip(list);
  DrawText(list, Layout(), m_setStyle, object().World(), alpha, outline, outlineColor);
  EndClip(list);
}

REGISTER_COMPONENT(Label);
