#pragma once

#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

/// Text in an element's rectangle, in "font/title" or "font/text". Sizes are canvas units.
class Label : public Graphic {
 public:
  void Describe(Fields& f) override {
    Graphic::Describe(f);
    f("text", text)("font", font)("size", size)("align", align)("verticalAlign", verticalAlign)("wrap", wrap)(
        "colorTags", colorTags)("lineSpacing", lineSpacing)("outline", outline)("outlineColor", outlineColor);
  }

  void SetText(std::string value) { text = std::move(value); }
  /// The width of the widest line, breaking only at newlines.
  float PreferredWidth();
  /// The height the text takes at the rectangle's width.
  float PreferredHeight();
  /// The text as set in the rectangle.
  const TextLayout& Layout();

  void Draw(DrawList& list) override;

  std::string text;
  std::string font = "text";
  float size = 36;
  TextAlign align = TextAlign::Center;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
  /// Breaks lines to stay within the rectangle's width.
  bool wrap = true;
  bool colorTags = false;
  float lineSpacing = 1;
  /// Canvas units; 0 draws none.
  float outline = 0;
  Color outlineColor = Color::Bytes(0x1d, 0x1a, 0x2e);

 private:
  TextStyle Style();

  TextLayout m_layout;
  std::string m_setText;
  TextStyle m_setStyle;
  Bounds m_setBox;
};
