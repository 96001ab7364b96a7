#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/content.h"
#include "engine/render/camera.h"
#include "engine/render/draw.h"
#include "engine/render/renderer.h"
#include "support/harness.h"

// A small atlas for drawing tests. Page "test" is 16x8 pixels:
//   "red"   [0, 0, 4, 4]  opaque red, 4 pixels a unit, pivot at the bottom left
//   "glass" [4, 0, 4, 4]  straight-alpha blue (0, 0, 200) at alpha 128
//   "frame" [8, 0, 8, 8]  a nine-slice frame with 2-pixel borders, 8 pixels a unit
//   "panel" the same, told that its middle is opaque
//   "tile"  [0, 4, 4, 4]  opaque yellow
//   "sky"   the same pixels, told opaque and one colour across each row
//   "cloud" glass's pixels, its ink said to be in the top half
//   "glow"  glass's rect, told as a round glow: rings at 0, 1 and 2 pixels from its centre, fading out
//   "tower" tile's rect, its middle two by two pixels told as one flat yellow
//   "dusk"  tile's rect, told as a gradient of plain rows: dark blue at the top, purple at the second row's middle,
//           yellow at the bottom
// Page "other" holds "green" alone.

inline constexpr SDL_Color kRed{255, 0, 0, 255};
inline constexpr SDL_Color kGlass{0, 0, 200, 128};
inline constexpr SDL_Color kYellow{255, 255, 0, 255};

inline void Fill(SDL_Surface* page, int x, int y, int w, int h, SDL_Color c) {
  const SDL_Rect box{x, y, w, h};
  SDL_FillRect(page, &box, SDL_MapRGBA(page->format, c.r, c.g, c.b, c.a));
}

/// The PNG bytes of a surface, which it frees.
inline std::string Png(SDL_Surface* page) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("brass-storm-page-" + std::to_string(getpid()) + ".png");
  IMG_SavePNG(page, file.c_str());
  SDL_FreeSurface(page);
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  std::filesystem::remove(file);
  return bytes.str();
}

inline std::string TestPage() {
  SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, 16, 8, 32, SDL_PIXELFORMAT_RGBA32);
  Fill(page, 0, 0, 4, 4, kRed);
  Fill(page, 4, 0, 4, 4, kGlass);
  Fill(page, 8, 0, 8, 8, {255, 255, 255, 255});
  Fill(page, 0, 4, 4, 4, kYellow);
  return Png(page);
}

inline std::string OtherPage() {
  SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
  Fill(page, 0, 0, 4, 4, {0, 255, 0, 255});
  return Png(page);
}

class DrawTest : public testing::Test {
 protected:
  void SetUp() override {
    Content::Add("config/sorting", R"(["default", "front"])");
    Content::Add("atlas/test", R"({"image": "atlas/test.png", "width": 16, "height": 8, "sprites": {
      "red": {"rect": [0, 0, 4, 4], "pivot": [0, 0], "ppu": 4, "silhouette": "tile"},
      "glass": {"rect": [4, 0, 4, 4], "pivot": [0, 0], "ppu": 4},
      "frame": {"rect": [8, 0, 8, 8], "pivot": [0, 0], "ppu": 8, "border": [2, 2, 2, 2]},
      "panel": {"rect": [8, 0, 8, 8], "ppu": 8, "border": [2, 2, 2, 2], "opaqueMiddle": true},
      "tile": {"rect": [0, 4, 4, 4], "pivot": [0.5, 0.5], "ppu": 4},
      "sky": {"rect": [0, 4, 4, 4], "pivot": [0.5, 0], "ppu": 4, "opaque": true, "plainRows": true},
      "cloud": {"rect": [4, 0, 4, 4], "pivot": [0, 0], "ppu": 4, "cover": [[0, 0, 4, 2]]},
      "hills": {"rect": [4, 0, 4, 4], "pivot": [0.5, 0], "ppu": 4, "solidBelow": 2},
      "glow": {"rect": [4, 0, 4, 4], "pivot": [0, 0], "ppu": 4,
               "radial": [[0, 255, 240, 200, 200], [1, 255, 200, 140, 100], [2, 255, 180, 110, 0]]},
      "tower": {"rect": [0, 4, 4, 4], "pivot": [0.5, 0], "ppu": 4, "flat": [[1, 1, 2, 2, 255, 255, 0, 255, 255, 0]]},
      "dusk": {"rect": [0, 4, 4, 4], "pivot": [0.5, 0], "ppu": 4, "opaque": true, "plainRows": true,
               "gradient": [[0, 0, 0, 100, 255], [1, 200, 0, 100, 255], [3, 200, 200, 0, 255]]}}})");
    Content::Add("atlas/test.png", TestPage());
    Content::Add("atlas/other.png", OtherPage());
    Content::Add("atlas/other", R"({"image": "atlas/other.png", "width": 4, "height": 4, "sprites": {
      "green": {"rect": [0, 0, 4, 4], "ppu": 4}}})");
    Sprites::Refresh();
    Screen::SetSize({80, 60});
  }

  /// A camera showing x from 0 to 8 and y from 0 to 6, 10 pixels a unit in an 80x60 window.
  Camera& MakeCamera() { return *Make(R"({"position": [4, 3], "Camera": {"height": 6}})").Get<Camera>(); }

  static const Texture* PageOf(std::string_view sprite) { return Sprites::Get(sprite).texture; }
};
