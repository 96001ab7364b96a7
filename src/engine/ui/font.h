#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/math.h"

class Texture;

/// One character of a font, measured in pixels at the font's baking size.
struct Glyph {
  float advance = 0;
  /// The picture's box from the pen on the baseline; empty until baked.
  Bounds box;
  const Texture* page = nullptr;
  /// On the page, 0 to 1, y down.
  Bounds uv;
  bool baked = false;
};

/// A TrueType font from "font/<name>", measured headless and baked into glyph pages on first drawing. Sizes scale from
/// `kBakePixels`: labels of every size share one set of pages.
class Font {
 public:
  static constexpr int kBakePixels = 96;

  /// "title" or "text"; logs an error and gives none if there is no such font.
  static Font* Get(std::string_view name);
  ~Font();

  /// In pixels at the baking size: above the baseline, below it (negative), and from one line to the next.
  float Ascent() const { return m_ascent; }
  float Descent() const { return m_descent; }
  float LineSkip() const { return m_lineSkip; }

  /// Metrics only; no pixels are made.
  const Glyph& Measure(char32_t code);
  /// The glyph with its pixels on a page.
  const Glyph& Bake(char32_t code);
  /// The glyph grown by `radius` pixels at the baking size, in white: an outline drawn as one picture behind the fill.
  const Glyph& Outline(char32_t code, int radius);
  float Kerning(char32_t before, char32_t after);

 private:
  struct Pages;

  Font() = default;

  std::string m_bytes;  // SDL_ttf reads from these for as long as the font is open
  void* m_font = nullptr;
  float m_ascent = 0;
  float m_descent = 0;
  float m_lineSkip = 0;
  std::unordered_map<char32_t, Glyph> m_glyphs;
  std::map<std::pair<char32_t, int>, Glyph> m_outlines;
  std::unique_ptr<Pages> m_pages;
};
