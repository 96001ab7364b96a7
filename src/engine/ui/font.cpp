#include "engine/ui/font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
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

constexpr int kInkMargin = 2;  // clear pixels kept around a glyph's ink, for the filter's reach at its edge

TTF_Font* Handle(void* font) { return static_cast<TTF_Font*>(font); }

const Texture* BlankPage(int rows) {
  const std::vector<std::uint32_t> blank(static_cast<std::size_t>(kPageSize) * rows, kClear);
  return CreateTexture(kPageSize, rows, blank.data());
}

/// A glyph's coverage at the baking size, cut to its ink and a margin: the font's picture spans the whole line height
/// and the advance, and every clear pixel of it would still be filled on the screen.
struct Ink {
  int left = 0;  // where the cut begins in the font's picture, whose top is at the ascent and left at the pen
  int top = 0;
  int w = 0;
  int h = 0;
  /// The picture's pixels to one of the baking size.
  float scale = 1;
  std::vector<std::uint8_t> alpha;

  std::uint8_t At(int x, int y) const {
    return x < 0 || y < 0 || x >= w || y >= h ? 0 : alpha[static_cast<std::size_t>(y) * w + x];
  }
};

/// Empty for a space, or a glyph the font cannot draw.
Ink RenderInk(TTF_Font* font, char32_t code, int margin) {
  SDL_Surface* drawn = TTF_RenderGlyph32_Blended(font, code, SDL_Color{255, 255, 255, 255});
  if (!drawn) return {};
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(drawn);
  if (!rgba) return {};
  const auto alphaAt = [rgba](int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
    return row[x * 4 + 3];
  };
  int left = rgba->w;
  int right = -1;
  int top = rgba->h;
  int bottom = -1;
  for (int y = 0; y < rgba->h; ++y) {
    for (int x = 0; x < rgba->w; ++x) {
      if (alphaAt(x, y) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  Ink ink;
  if (right >= 0) {
    ink.left = left - margin;
    ink.top = top - margin;
    ink.w = right - left + 1 + 2 * margin;
    ink.h = bottom - top + 1 + 2 * margin;
    ink.alpha.assign(static_cast<std::size_t>(ink.w) * ink.h, 0);
    for (int y = top; y <= bottom; ++y) {
      for (int x = left; x <= right; ++x) {
        ink.alpha[static_cast<std::size_t>(y - ink.top) * ink.w + (x - ink.left)] = alphaAt(x, y);
      }
    }
  }
  SDL_FreeSurface(rgba);
  return ink;
}

constexpr float kFar = 1e9f;
/// An outline's picture is made at a size where it is at most this many pixels wide: one letter's outline at full
/// size would take the room of four letters, and the thin outlines of small labels seldom need more.
constexpr int kOutlinePixels = 8;

/// Squared distances along one line to the nearest of its points, each point starting at its own squared distance
/// (the lower envelope of parabolas): done along every row and then every column, it gives each pixel its squared
/// distance to the nearest inked one.
void DistanceAlong(std::vector<float>& line) {
  const int n = static_cast<int>(line.size());
  std::vector<float> out(n);
  std::vector<int> site(n);
  std::vector<float> from(n + 1);
  int k = 0;
  site[0] = 0;
  from[0] = -kFar;
  from[1] = kFar;
  const auto meet = [&](int q, int p) {
    return ((line[q] + static_cast<float>(q * q)) - (line[p] + static_cast<float>(p * p))) /
           static_cast<float>(2 * (q - p));
  };
  for (int q = 1; q < n; ++q) {
    if (line[q] >= kFar) continue;
    if (line[site[k]] >= kFar) {
      site[k] = q;
      continue;
    }
    float s = meet(q, site[k]);
    while (k > 0 && s <= from[k]) s = meet(q, site[--k]);
    site[++k] = q;
    from[k] = s;
    from[k + 1] = kFar;
  }
  k = 0;
  for (int q = 0; q < n; ++q) {
    while (from[k + 1] < static_cast<float>(q)) ++k;
    const float d = static_cast<float>(q - site[k]);
    out[q] = line[site[k]] >= kFar ? kFar : d * d + line[site[k]];
  }
  line = std::move(out);
}

/// One line of a picture made smaller by `scale`, each new pixel the mean of what it covers.
std::vector<float> ShrinkAlong(const std::vector<float>& line, float scale) {
  std::vector<float> small(static_cast<std::size_t>(std::ceil(static_cast<float>(line.size()) * scale)), 0.0f);
  for (std::size_t t = 0; t < small.size(); ++t) {
    const float from = static_cast<float>(t) / scale;
    const float to = static_cast<float>(t + 1) / scale;
    for (auto s = static_cast<std::size_t>(from); s < line.size() && static_cast<float>(s) < to; ++s) {
      const float covered = std::min(to, static_cast<float>(s + 1)) - std::max(from, static_cast<float>(s));
      small[t] += std::max(0.0f, covered) * scale * line[s];
    }
  }
  return small;
}

/// The picture made smaller by `scale`, along its rows and then its columns.
Ink Shrink(const Ink& ink, float scale) {
  if (scale >= 1) return ink;
  Ink small = ink;
  small.scale = scale;
  small.w = static_cast<int>(std::ceil(static_cast<float>(ink.w) * scale));
  small.h = static_cast<int>(std::ceil(static_cast<float>(ink.h) * scale));
  std::vector<float> rows(static_cast<std::size_t>(small.w) * ink.h);
  std::vector<float> line(ink.w);
  for (int y = 0; y < ink.h; ++y) {
    for (int x = 0; x < ink.w; ++x) line[x] = ink.At(x, y);
    const std::vector<float> shrunk = ShrinkAlong(line, scale);
    std::copy(shrunk.begin(), shrunk.end(), rows.begin() + static_cast<std::ptrdiff_t>(y) * small.w);
  }
  small.alpha.assign(static_cast<std::size_t>(small.w) * small.h, 0);
  line.resize(ink.h);
  for (int x = 0; x < small.w; ++x) {
    for (int y = 0; y < ink.h; ++y) line[y] = rows[static_cast<std::size_t>(y) * small.w + x];
    const std::vector<float> shrunk = ShrinkAlong(line, scale);
    for (int y = 0; y < small.h; ++y) {
      small.alpha[static_cast<std::size_t>(y) * small.w + x] =
          static_cast<std::uint8_t>(std::lround(std::min(shrunk[y], 255.0f)));
    }
  }
  return small;
}

/// The ink grown by `radius` pixels all round, its outer edge smoothed over a pixel: what an outline of that width
/// covers, made once instead of by drawing the glyph again at points around it.
Ink Grow(const Ink& ink, int radius) {
  Ink grown;
  grown.left = ink.left - radius;
  grown.top = ink.top - radius;
  grown.w = ink.w + 2 * radius;
  grown.h = ink.h + 2 * radius;
  std::vector<float> field(static_cast<std::size_t>(grown.w) * grown.h);
  for (int y = 0; y < grown.h; ++y) {
    for (int x = 0; x < grown.w; ++x)
      field[static_cast<std::size_t>(y) * grown.w + x] = ink.At(x - radius, y - radius) >= 128 ? 0 : kFar;
  }
  std::vector<float> line;
  for (int y = 0; y < grown.h; ++y) {
    line.assign(field.begin() + static_cast<std::ptrdiff_t>(y) * grown.w,
                field.begin() + static_cast<std::ptrdiff_t>(y + 1) * grown.w);
    DistanceAlong(line);
    std::copy(line.begin(), line.end(), field.begin() + static_cast<std::ptrdiff_t>(y) * grown.w);
  }
  line.resize(grown.h);
  for (int x = 0; x < grown.w; ++x) {
    for (int y = 0; y < grown.h; ++y) line[y] = field[static_cast<std::size_t>(y) * grown.w + x];
    DistanceAlong(line);
    for (int y = 0; y < grown.h; ++y) field[static_cast<std::size_t>(y) * grown.w + x] = line[y];
  }
  grown.alpha.resize(field.size());
  for (int y = 0; y < grown.h; ++y) {
    for (int x = 0; x < grown.w; ++x) {
      const float edge = std::clamp(
          static_cast<float>(radius) + 0.5f - std::sqrt(field[static_cast<std::size_t>(y) * grown.w + x]), 0.0f, 1.0f);
      grown.alpha[static_cast<std::size_t>(y) * grown.w + x] =
          std::max(ink.At(x - radius, y - radius), static_cast<std::uint8_t>(std::lround(edge * 255)));
    }
  }
  return grown;
}

}  // namespace

/// Pages filled shelf by shelf, left to right. The newest page is only as tall as its shelves need: a screen's few
/// dozen glyphs fill a strip, not a square of mostly clear pixels kept twice (here and in the driver).
struct Font::Pages {
  std::vector<const Texture*> textures;
  /// Pages outgrown this frame: what was drawn from them this frame still is, so they go in a later one.
  std::vector<const Texture*> outgrown;
  std::int64_t outgrownIn = 0;
  /// Every glyph and outline put on a page, to follow its page when it grows. The fonts' maps keep them in place.
  std::vector<Glyph*> placed;
  int x = kPageSize;
  int y = 0;
  int shelf = 0;

  /// A free box of that size, in pixels from the top left of the newest page; the page may be replaced by a taller
  /// one, which the glyphs on it then follow.
  std::pair<int, int> Place(int w, int h) {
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
      Grow(Rows(textures.back()->height, y + h));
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
  void Grow(int rows) {
    const Texture* old = textures.back();
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kPageSize) * rows, kClear);
    std::ranges::copy(old->pixels, pixels.begin());
    const Texture* taller = CreateTexture(kPageSize, rows, pixels.data());
    const float shrink = static_cast<float>(old->height) / static_cast<float>(rows);
    for (Glyph* glyph : placed) {
      if (glyph->page != old) continue;
      glyph->page = taller;
      glyph->uv.min.y *= shrink;
      glyph->uv.max.y *= shrink;
    }
    textures.back() = taller;
    outgrown.push_back(old);
    outgrownIn = Clock::Frame();
  }

  /// Puts a glyph's picture on a page, and says where on the glyph.
  void Store(const Ink& ink, float ascent, Glyph& glyph) {
    if (ink.w == 0) return;
    std::vector<std::uint32_t> pixels(ink.alpha.size());
    // White, so that a tint gives the colour; straight alpha.
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = 0x00ffffffU | (std::uint32_t{ink.alpha[i]} << 24);
    const auto [at, down] = Place(ink.w, ink.h);
    glyph.page = textures.back();
    placed.push_back(&glyph);
    UpdateTexture(glyph.page, at, down, ink.w, ink.h, pixels.data());
    const float across = kPageSize;
    const auto rows = static_cast<float>(glyph.page->height);
    glyph.uv = {{at / across, down / rows}, {(at + ink.w) / across, (down + ink.h) / rows}};
    const Vec2 size{static_cast<float>(ink.w) / ink.scale, static_cast<float>(ink.h) / ink.scale};
    const Vec2 corner{static_cast<float>(ink.left), ascent - static_cast<float>(ink.top)};
    glyph.box = {{corner.x, corner.y - size.y}, {corner.x + size.x, corner.y}};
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
  m_pages->Store(RenderInk(Handle(m_font), code, kInkMargin), m_ascent, glyph);
  return glyph;
}

const Glyph& Font::Outline(char32_t code, int radius) {
  auto [entry, added] = m_outlines.try_emplace({code, radius});
  if (added) {
    const Ink ink = RenderInk(Handle(m_font), code, kInkMargin);
    const float scale = std::min(1.0f, static_cast<float>(kOutlinePixels) / static_cast<float>(radius));
    if (ink.w > 0) m_pages->Store(Shrink(Grow(ink, radius), scale), m_ascent, entry->second);
    entry->second.baked = true;
  }
  return entry->second;
}

float Font::Kerning(char32_t before, char32_t after) {
  return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(Handle(m_font), before, after));
}
