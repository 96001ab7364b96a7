/*
 * Takes a string to textured triangles in three stages. ParseText decodes UTF-8 and resolves
 * colour tags into one colour per character, BreakLines sets those characters into lines that each
 * start at x = 0, and LayOutText moves the lines to their places in the box. DrawText then turns
 * the placed glyphs into quads. It needs the style the layout was made with, since pens are stored
 * already scaled while glyph boxes are scaled only when drawn.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "engine/ui/font.h"

namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";
constexpr std::size_t kRgb = 6;
constexpr std::size_t kRgba = 8;
constexpr int kHexBase = 16;
constexpr float kByte = 255;

/// "#rrggbb" or "#rrggbbaa".
std::optional<Color> HexColor(std::string_view hex) {
  if (hex.empty() || hex[0] != '#') return std::nullopt;
  hex.remove_prefix(1);
  if (hex.size() != kRgb && hex.size() != kRgba) return std::nullopt;
  std::array<float, 4> channels{0, 0, 0, 1};
  for (std::size_t i = 0; i * 2 < hex.size(); ++i) {
    int value = 0;
    const char* first = hex.data() + i * 2;
    const auto [end, error] = std::from_chars(first, first + 2, value, kHexBase);
    // from_chars stops without an error at the first character that is no hex digit, so without
    // the check on `end` a pair such as "1g" would pass as 1.
    if (error != std::errc() || end != first + 2) return std::nullopt;
    channels[i] = value / kByte;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

/// One code point from the front of `text`; a broken sequence gives U+FFFD for its first byte.
char32_t NextCodePoint(std::string_view& text) {
  constexpr char32_t kReplacement = 0xFFFD;
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  if (length == 0 || static_cast<std::size_t>(length) > text.size()) {
    text.remove_prefix(1);
    return kReplacement;
  }
  // The mask strips the length bits from the lead byte, and each following byte adds six bits. For
  // E2 82 AC the length is 3 and the mask 0x0F, so the code grows from 0x2 to 0x82 to 0x20AC.
  char32_t code = length == 1 ? lead : lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) {
      // Only the lead byte is dropped, so decoding resumes at the very next byte and a valid
      // character right after a broken sequence is not lost.
      text.remove_prefix(1);
      return kReplacement;
    }
    code = (code << 6) | (byte(i) & 0x3F);
  }
  text.remove_prefix(length);
  return code;
}

// Pens in a line count from its own left end and baseline; LayOutText adds the offset into the
// box.
struct Line {
  std::vector<TextLayout::Placed> glyphs;
  float width = 0;
};

float Advance(Font& font, char32_t code, char32_t before, float scale) {
  return (font.Measure(code).advance + (before ? font.Kerning(before, code) : 0)) * scale;
}

/// Breaks the characters into lines: at newlines, and at spaces when a word would pass the wrap width. A word wider
/// than the whole width breaks where it must.
std::vector<Line> BreakLines(const std::vector<StyledChar>& chars, const TextStyle& style) {
  const float scale = style.size / Font::kBakePixels;
  // There is at least one line even for empty text, which keeps `lines.size() - 1` in LayOutText
  // from wrapping below zero.
  std::vector<Line> lines(1);
  std::size_t lineStartWord = 0;  // index in the current line's glyphs where the last word began
  char32_t before = 0;
  for (const StyledChar& styled : chars) {
    Line* line = &lines.back();
    if (styled.code == '\n') {
      lines.emplace_back();
      lineStartWord = 0;
      before = 0;
      continue;
    }
    const float advance = Advance(*style.font, styled.code, before, scale);
    const Color color = styled.color.value_or(style.color);
    // A space does not start a new line, even past the wrap width; it stays at the end of its line
    // and is trimmed below.
    if (styled.code == ' ') {
      line->glyphs.push_back({styled.code, {line->width, 0}, color});
      line->width += advance;
      lineStartWord = line->glyphs.size();
      before = styled.code;
      continue;
    }
    // The check for an empty line lets a character wider than the wrap width stand alone instead
    // of being pushed on to another line.
    if (style.wrapWidth > 0 && line->width + advance > style.wrapWidth && !line->glyphs.empty()) {
      // Carry the word so far to a new line, or break it here if it already starts its line.
      Line& old = lines.back();
      // Say the wrap width is 100, the line is 95 wide, its last word began at 60 and the next
      // character takes 10. The word moves down with its pens shifted by 60, the old line shrinks
      // to 60 and the new one starts out 35 wide. If no part of a word can move, `wordStart` stays
      // at the old width and the new line starts at 0.
      float wordStart = old.width;
      std::vector<TextLayout::Placed> word;
      if (lineStartWord > 0 && lineStartWord < old.glyphs.size()) {
        wordStart = old.glyphs[lineStartWord].pen.x;
        word.assign(old.glyphs.begin() + static_cast<long>(lineStartWord), old.glyphs.end());
        old.glyphs.resize(lineStartWord);
      }
      const float wordWidth = old.width - wordStart;
      old.width = wordStart;
      lines.emplace_back();
      line = &lines.back();
      for (TextLayout::Placed placed : word) {
        placed.pen.x -= wordStart;
        line->glyphs.push_back(placed);
      }
      line->width = wordWidth;
      lineStartWord = 0;
      // With nothing carried over, the character opens its line and must not be kerned against the
      // one left above. That is why its advance is measured again below.
      before = word.empty() ? 0 : word.back().code;
    }
    const float kerned = Advance(*style.font, styled.code, before, scale);
    line->glyphs.push_back({styled.code, {line->width, 0}, color});
    line->width += kerned;
    before = styled.code;
  }
  // Spaces at the end of a line take no room.
  for (Line& line : lines) {
    while (!line.glyphs.empty() && line.glyphs.back().code == ' ') {
      // The pen of a space is the line's width before that space was added.
      line.width = line.glyphs.back().pen.x;
      line.glyphs.pop_back();
    }
  }
  return lines;
}

float Share(TextAlign align) { return align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5f : 1; }
float Share(TextVerticalAlign align) {
  return align == TextVerticalAlign::Top ? 0 : align == TextVerticalAlign::Middle ? 0.5f : 1;
}

}  // namespace

std::vector<StyledChar> ParseText(std::string_view text, bool colorTags) {
  std::vector<StyledChar> chars;
  std::vector<Color> open;
  while (!text.empty()) {
    if (colorTags && text.starts_with(kClose)) {
      // Tags nest, so closing one brings back the colour around it; a closing tag with none open
      // is swallowed.
      if (!open.empty()) open.pop_back();
      text.remove_prefix(kClose.size());
      continue;
    }
    if (colorTags && text.starts_with(kOpen)) {
      const std::size_t end = text.find('>');
      const std::optional<Color> color =
          end == std::string_view::npos ? std::nullopt : HexColor(text.substr(kOpen.size(), end - kOpen.size()));
      // A tag without a readable colour falls through and is shown as ordinary text, starting with
      // its "<".
      if (color) {
        open.push_back(*color);
        text.remove_prefix(end + 1);
        continue;
      }
    }
    const char32_t code = NextCodePoint(text);
    chars.push_back({code, open.empty() ? std::nullopt : std::optional<Color>(open.back())});
  }
  return chars;
}

TextLayout LayOutText(std::string_view text, const TextStyle& style, const Bounds& box) {
  TextLayout layout;
  if (!style.font) return layout;
  const std::vector<Line> lines = BreakLines(ParseText(text, style.colorTags), style);
  const float scale = style.size / Font::kBakePixels;
  const float ascent = style.font->Ascent() * scale;
  const float height = (style.font->Ascent() - style.font->Descent()) * scale;
  const float step = style.font->LineSkip() * scale * style.lineSpacing;
  layout.lines = static_cast<int>(lines.size());
  // The first line takes its full height and each further one a step: a height of 40 and a step of
  // 44 make 128 for three lines.
  layout.size.y = height + step * static_cast<float>(lines.size() - 1);
  for (const Line& line : lines) layout.size.x = std::max(layout.size.x, line.width);

  // Text 60 high in a box of 100 starts 20 below the top when set in the middle. For text taller
  // than the box the difference is negative, so it sticks out equally at both ends.
  const float top = box.max.y - (box.Size().y - layout.size.y) * Share(style.verticalAlign);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const float left = box.min.x + (box.Size().x - lines[i].width) * Share(style.align);
    const float baseline = top - ascent - step * static_cast<float>(i);
    for (TextLayout::Placed placed : lines[i].glyphs) {
      placed.pen += Vec2{left, baseline};
      layout.glyphs.push_back(placed);
    }
  }
  return layout;
}

float PreferredWidth(std::string_view text, const TextStyle& style) {
  TextStyle unwrapped = style;
  unwrapped.wrapWidth = 0;
  // The empty box will do, because the box affects only the glyphs' places and not the size.
  return LayOutText(text, unwrapped, {}).size.x;
}

void DrawText(DrawList& list, const TextLayout& layout, const TextStyle& style, const Affine& where, float alpha,
              float outline, Color outlineColor) {
  if (!style.font || alpha <= 0) return;
  const float scale = style.size / Font::kBakePixels;
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  const Texture* page = nullptr;
  const auto flush = [&] {
    if (!vertices.empty()) list.Triangles(page, vertices, indices);
    vertices.clear();
    indices.clear();
  };
  const auto quad = [&](const Glyph& glyph, Vec2 pen, Color tint) {
    // One call to Triangles takes one texture, so the quads gathered so far go out before `page`
    // changes. On the first glyph there is nothing to send.
    if (glyph.page != page) flush();
    page = glyph.page;
    const Bounds box{pen + glyph.box.min * scale, pen + glyph.box.max * scale};
    const int first = static_cast<int>(vertices.size());
    // The lower edge of the box takes the larger v, as texture rows run downwards while y grows
    // upwards.
    vertices.push_back({where.Point(box.min), tint, {glyph.uv.min.x, glyph.uv.max.y}});
    vertices.push_back({where.Point({box.max.x, box.min.y}), tint, glyph.uv.max});
    vertices.push_back({where.Point(box.max), tint, {glyph.uv.max.x, glyph.uv.min.y}});
    vertices.push_back({where.Point({box.min.x, box.max.y}), tint, glyph.uv.min});
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  };
  // All outlines go down before any letter, so that one letter's outline does not cover its
  // neighbour.
  if (outline > 0) {
    const Color edge = outlineColor.WithAlpha(outlineColor.a * alpha);
    // In the baking size's pixels; a few tens at most, as an outline is a fraction of its letters.
    const int radius = std::clamp(static_cast<int>(std::lround(outline / scale)), 1, Font::kBakePixels / 2);
    for (const TextLayout::Placed& placed : layout.glyphs) {
      const Glyph& ring = style.font->Outline(placed.code, radius);
      if (ring.box.Size().x > 0) quad(ring, placed.pen, edge);
    }
  }
  for (const TextLayout::Placed& placed : layout.glyphs) {
    const Glyph& glyph = style.font->Bake(placed.code);
    // Glyphs without a width, such as a space with no ink, add no quad.
    if (glyph.box.Size().x > 0) quad(glyph, placed.pen, placed.color.WithAlpha(placed.color.a * alpha));
  }
  flush();
}
