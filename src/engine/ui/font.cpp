#include "engine/ui/font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <vector>

#include "engine/core/content.h"
#include "engine/core/log.h"
#include "engine/render/draw.h"

namespace {

constexpr int kPageSize = 1024;
constexpr int kPadding = 1;  // pixels between glyphs, so that filtering never bleeds a neighbour in
constexpr std::uint32_t kClear = 0;

TTF_Font* Handle(void* font) { return static_cast<TTF_Font*>(font); }

}  // namespace

/// Pages filled shelf by shelf, left to right.
struct Font::Pages {
  std::vector<const Texture*> textures;
  int x = kPageSize;
  int y = 0;
  int shelf = 0;

  /// A free box of that size, in pixels from the top left of the newest page.
  std::pair<int, int> Place(int w, int h) {
    if (x + w > kPageSize) {
      x = 0;
      y += shelf + kPadding;
      shelf = 0;
    }
    if (textures.empty() || y + h > kPageSize) {
      const std::vector<std::uint32_t> blank(static_cast<std::size_t>(kPageSize) * kPageSize, kClear);
      textures.push_back(CreateTexture(kPageSize, kPageSize, blank.data()));
      x = y = shelf = 0;
    }
    const std::pair<int, int> at{x, y};
    x += w + kPadding;
    shelf = std::max(shelf, h);
    return at;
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
  const auto [x, y] = m_pages->Place(w, h);
  glyph.page = m_pages->textures.back();
  UpdateTexture(glyph.page, x, y, w, h, pixels.data());
  const float page = kPageSize;
  glyph.uv = {{x / page, y / page}, {(x + w) / page, (y + h) / page}};
  // The picture spans the font's full height, its top at the ascent.
  glyph.box = {{0, m_ascent - static_cast<float>(h)}, {static_cast<float>(w), m_ascent}};
  return glyph;
}

float Font::Kerning(char32_t before, char32_t after) {
  return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(Handle(m_font), before, after));
}
