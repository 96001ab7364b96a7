// Prints what drawing costs: 2,000 sprites over four atlas pages, the figures averaged over many frames.

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <fmt/core.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/content.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"

namespace {

constexpr int kPages = 4;
constexpr int kSpritesPerPage = 16;
constexpr int kSprites = 2000;
constexpr int kFrames = 200;
constexpr Vec2 kWindow{1280, 720};
constexpr int kPagePixels = 512;
constexpr int kSpritePixels = 64;

/// A page of one colour with some transparency, as PNG bytes.
std::string PagePng(int page) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kPagePixels, kPagePixels, 32, SDL_PIXELFORMAT_RGBA32);
  constexpr Uint8 kShade = 60;
  constexpr Uint8 kAlpha = 200;
  // The red channel tells the pages apart: 0, 60, 120 and 180. The product must stay within a
  // byte, which holds up to page 4.
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, static_cast<Uint8>(page * kShade), 128, 200, kAlpha));
  // The process id and the page number keep benches running at the same time from writing over
  // each other's files.
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / fmt::format("render-bench-{}-{}.png", getpid(), page);
  // The PNG goes through a temporary file, which is read back whole and then removed.
  IMG_SavePNG(surface, file.c_str());
  SDL_FreeSurface(surface);
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  std::filesystem::remove(file);
  return bytes.str();
}

void AddAtlases() {
  for (int page = 0; page < kPages; ++page) {
    std::string sprites;
    for (int i = 0; i < kSpritesPerPage; ++i) {
      // Doubled braces are literal ones to fmt. The left edge wraps at the page's width, so sprite
      // 9 starts at 576 % 512 = 64 and shares its rectangle with sprite 1.
      sprites += fmt::format(R"({}"p{}/s{}": {{"rect": [{}, 0, {}, {}], "ppu": 77}})", i ? "," : "", page, i,
                             i * kSpritePixels % kPagePixels, kSpritePixels, kSpritePixels);
    }
    Content::Add(fmt::format("atlas/p{}", page),
                 fmt::format(R"({{"image": "atlas/p{}.png", "width": {}, "height": {}, "sprites": {{{}}}}})", page,
                             kPagePixels, kPagePixels, sprites));
    // This name has to match the "image" value in the page's description above.
    Content::Add(fmt::format("atlas/p{}.png", page), PagePng(page));
  }
}

/// Sprites scattered over the view and a little beyond it, each page drawn at its own order, as a level's props
/// are: background, ground, actors, effects.
void MakeSprites(bool interleaved) {
  Object& camera = Object::Create("camera");
  camera.Add<Camera>();
  // The stream starts from the same seed on every call, so both arrangements scatter their sprites
  // alike and differ only in drawing order.
  RandomStream random(7);
  for (int i = 0; i < kSprites; ++i) {
    const int page = i % kPages;
    Object& object = Object::Create("sprite");
    object.SetPosition({random.Float(-14, 14), random.Float(-8, 8)});
    object.SetLocalRotation(random.Float(0, 360));
    object.Add<SpriteRenderer>([&](SpriteRenderer& sprite) {
      sprite.sprite = Sprites::Find(fmt::format("p{}/s{}", page, random.Int(0, kSpritesPerPage)));
      // Pages alternate from one object to the next. With one order for all, neighbours in
      // creation order come from different pages; with the page as order, each page's 500 sprites
      // stand together.
      sprite.order = interleaved ? 0 : page;
    });
  }
}

// Draws the same unmoving scene kFrames times. The two times are means over those frames, while
// the counts are those of the last frame drawn.
void Measure(const char* what) {
  double build = 0;
  double submit = 0;
  RenderStats worst;
  for (int frame = 0; frame < kFrames; ++frame) {
    Renderer::DrawFrame();
    build += Renderer::Stats().buildMs;
    submit += Renderer::Stats().submitMs;
    worst = Renderer::Stats();
  }
  fmt::print("{:<44} drawn {:5}  calls {:5}  triangles {:5}  overdraw {:5.2f}  build {:6.3f} ms  submit {:7.3f} ms\n",
             what, worst.drawn, worst.drawCalls, worst.triangles, worst.overdraw, build / kFrames, submit / kFrames);
}

}  // namespace

int main() {
  // Everything but Info goes to stderr, which leaves stdout to the figures.
  Log::Redirect([](Log::Level level, const std::string& line) {
    if (level != Log::Level::Info) fmt::print(stderr, "{}\n", line);
  });
  AddAtlases();
  Screen::SetSize(kWindow);

  // Each arrangement is measured twice on the same sprites: first with no renderer opened, then
  // with SDL's software renderer.
  for (const bool interleaved : {false, true}) {
    MakeSprites(interleaved);
    Measure(interleaved ? "headless, pages interleaved at one order" : "headless, a page per order");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(kWindow.x), static_cast<int>(kWindow.y),
                                                          32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* software = SDL_CreateSoftwareRenderer(surface);
    Renderer::Open(software);
    Measure(interleaved ? "software renderer, pages interleaved" : "software renderer, a page per order");
    // The order matters: our renderer lets go first, then SDL's renderer is destroyed, and last
    // the surface it draws into.
    Renderer::Close();
    SDL_DestroyRenderer(software);
    SDL_FreeSurface(surface);
    Engine::Shutdown();
  }
  return 0;
}
