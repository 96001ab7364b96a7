#include "engine/ui/font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/content.h"
#include "engine/core/log.h"
#include "engine/render/draw.h"
#include "engine/render/texture.h"

namespace {

constexpr int kPageSize = 1024;  // pixels across, and the most rows a page grows to
constexpr int kFirstRows = 128;  // a page starts this tall and doubles as its shelves fill
constexpr int kPadding = 1;      // pixels between glyphs, so that filtering never bleeds a neighbour in
constexpr std::uint32_t kClear = 0;

TTF_Font* Handle(void* font) { return static_cast<TTF_Font*>(font); }

const Texture* BlankPage(int rows) {
  const std::vector<std::uint32_t> blank(static_cast<std::size_t>(kPageSize) * rows, kClear);
  return CreateTexture(kPageSize, rows, blank.data());
}

}  // namespace

/// Pages filled shelf by shelf, left to right. The newest page is only as tall as its shelves need: a screen's few
/// dozen glyphs fill a strip, not a square of mostly clear pixels kept twice (here and in the driver).
struct Font::Pages {
  std::vector<const Texture*> textures;
  /// Pages outgrown this frame: what was drawn from them this frame still is, so they go in a later one.
  std::vector<const Texture*> outgrown;
  std::int64_t outgrownIn = 0;
  int x = kPageSize;
  int y = 0;
  int shelf = 0;

  /// A free box of that size, in pixels from the top left of the newest page; the page may be replaced by a taller
  /// one, which `glyphs` then follow.
  std::pair<int, int> Place(int w, int h, std::unordered_map<char32_t, Glyph>& glyphs) {
    if (!outgrown.empty() && Clock::Frame() != outgrownIn) {
      for (const Texture* page : outgrown) DestroyTexture(page);
      outgrown.clear();
    }
    if (x + w > kPageSize) {
      x = 0;
      y += shelf + kPadding;
      shelf = 0;
    }
    if (textures.empty() || y + h > kPageSize) {
      textures.push_back(BlankPage(Rows(kFirstRows, h)));
      x = y = shelf = 0;
    } else if (y + h > textures.back()->height) {
      Grow(Rows(textures.back()->height, y + h), glyphs);
    }
    const std::pair<int, int> at{x, y};
    x += w + kPadding;
    shelf = std::max(shelf, h);
    return at;
  }

  /// Doubled from `rows` until `needed` fit, at most a whole page.
  static int Rows(int rows, int needed) {
    while (rows < needed && rows < kPageSize) rows *= 2;
    return std::min(rows, kPageSize);
  }

  /// Copies the newest page onto a taller one, moving its glyphs there.
  void Grow(int rows, std::unordered_map<char32_t, Glyph>& glyphs) {
    const Texture* old = textures.back();
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kPageSize) * rows, kClear);
    std::ranges::copy(old->pixels, pixels.begin());
    const Texture* taller = CreateTexture(kPageSize, rows, pixels.data());
    const float shrink = static_cast<float>(old->height) / static_cast<float>(rows);
    for (auto& [code, glyph] : glyphs) {
      if (glyph.page != old) continue;
      glyph.page = taller;
      glyph.uv.min.y *= shrink;
      glyph.uv.max.y *= shrink;
    }
    textures.back() = taller;
    outgrown.push_back(old);
    outgrownIn = Clock::Frame();
  }
};

Font* Font::Get(std::string_view name) {
  static std::map<std::string, std::unique_ptr<Font>, std::less<>> fonts;
  if (auto known = fonts.find(name); known != fonts.end()) return known->second.get();
  if (!TTF_WasInit() && TTF_Init() != 0) {
    Log::Error("fonts: {}", TTF_GetError());
    return nullptr;
  }
  std::optional<std::string> bytes = Content::Read(fmt::format("font/{}", name));
  if (!bytes) {
    Log::Error("no font \"font/{}\"", name);
    return nullptr;
  }
  std::unique_ptr<Font> font(new Font());
  font->m_bytes = std::move(*bytes);
  SDL_RWops* source = SDL_RWFromConstMem(font->m_bytes.data(), static_cast<int>(font->m_bytes.size()));
  font->m_font = TTF_OpenFontRW(source, 1, kBakePixels);
  if (!font->m_font) {
    Log::Error("font/{}: {}", name, TTF_GetError());
    return nullptr;
  }
  TTF_SetFontKerning(Handle(font->m_font), 1);
  font->m_ascent = static_cast<float>(TTF_FontAscent(Handle(font->m_font)));
  font->m_descent = static_cast<float>(TTF_FontDescent(Handle(font->m_font)));
  font->m_lineSkip = static_cast<float>(TTF_FontLineSkip(Handle(font->m_font)));
  font->m_pages = std::make_unique<Pages>();
  return fonts.emplace(std::string(name), std::move(font)).first->second.get();
}

Font::~Font() {
  if (m_font) TTF_CloseFont(Handle(m_font));
}

const Glyph& Font::Measure(char32_t code) {
  auto [entry, added] = m_glyphs.try_emplace(code);
  if (!added) return entry->second;
  int minX = 0;
  int maxX = 0;
  int minY = 0;
  int maxY = 0;
  int advance = 0;
  if (TTF_GlyphMetrics32(Handle(m_font), code, &minX, &maxX, &minY, &maxY, &advance) == 0) {
    entry->second.advance = static_cast<float>(advance);
  }
  return entry->second;
}

const Glyph& Font::Bake(char32_t code) {
  Glyph& glyph = const_cast<Glyph&>(Measure(code));
  if (glyph.baked) return glyph;
  glyph.baked = true;
  SDL_Surface* drawn = TTF_RenderGlyph32_Blended(Handle(m_font), code, SDL_Color{255, 255, 255, 255});
  if (!drawn) return glyph;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(drawn);
  if (!rgba) return glyph;
  const int w = rgba->w;
  const int h = rgba->h;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * h);
  for (int row = 0; row < h; ++row) {
    std::memcpy(&pixels[static_cast<std::size_t>(row) * w],
                static_cast<const std::uint8_t*>(rgba->pixels) + row * rgba->pitch,
                static_cast<std::size_t>(w) * sizeof(std::uint32_t));
  }
  SDL_FreeSurface(rgba);
  const auto [x, y] = m_pages->Place(w, h, m_glyphs);
  glyph.page = m_pages->textures.back();
  UpdateTexture(glyph.page, x, y, w, h, pixels.data());
  const float across = kPageSize;
  const auto rows = static_cast<float>(glyph.page->height);
  glyph.uv = {{x / across, y / rows}, {(x + w) / across, (y + h) / rows}};
  // The picture spans the font's full height, its top at the ascent.
  glyph.box = {{0, m_ascent - static_cast<float>(h)}, {static_cast<float>(w), m_ascent}};
  return glyph;
}

float Font::Kerning(char32_t before, char32_t after) {
  return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(Handle(m_font), before, after));
}
