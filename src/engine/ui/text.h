#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/draw.h"

class Font;

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

/// A character and the colour a tag gave it, if any.
struct StyledChar {
  char32_t code = 0;
  std::optional<Color> color;
};

/// Decodes UTF-8. With `colorTags`, <color=#rrggbb> or <color=#rrggbbaa> up to </color> colours what lies between;
/// tags nest, and one left open runs to the end. Anything else that looks like a tag is shown as it stands.
std::vector<StyledChar> ParseText(std::string_view text, bool colorTags);

/// How a text is set: sizes in the units of the space it is drawn in.
struct TextStyle {
  Font* font = nullptr;
  float size = 36;
  Color color = kWhite;
  bool colorTags = false;
  /// Lines break at spaces to stay within this width; 0 never wraps.
  float wrapWidth = 0;
  float lineSpacing = 1;
  TextAlign align = TextAlign::Left;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
};

/// A text set in lines, each glyph at its pen position on the baseline, relative to the box it was set in.
struct TextLayout {
  struct Placed {
    char32_t code;
    Vec2 pen;
    Color color;
  };
  std::vector<Placed> glyphs;
  /// The widest line, and from the first line's top to the last one's bottom.
  Vec2 size;
  int lines = 0;
};

/// Sets `text` inside `box`, aligned there; lines may run out of it.
TextLayout LayOutText(std::string_view text, const TextStyle& style, const Bounds& box);
/// The width of the widest line, breaking only where the text says.
float PreferredWidth(std::string_view text, const TextStyle& style);

/// Draws the glyphs through `where`, with an outline `outline` units wide behind them when it is above zero.
void DrawText(DrawList& list, const TextLayout& layout, const TextStyle& style, const Affine& where, float alpha,
              float outline, Color outlineColor);
