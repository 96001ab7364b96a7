#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/draw.h"

/// A page of pixels. Without a renderer it only knows its size; with one it also has the renderer's copy.
class Texture {
 public:
  int width = 0;
  int height = 0;
  /// The renderer's copy; an atlas page has one from the first frame that draws from it.
  SDL_Texture* handle = nullptr;
  /// The page could not be had: it is not tried again until the renderer opens again.
  bool failed = false;
  /// The content entry of an atlas page; empty for a picture made at run time.
  std::string image;
  /// Only for pictures made at run time, so that a renderer opened later can have them too.
  std::vector<std::uint32_t> pixels;
};

/// Every texture there is, for the renderer's opening and closing.
class Textures {
 public:
  static const Texture* AddPage(std::string image, int width, int height);
  /// Makes the renderer's copy of every texture, now and of those added later.
  static void Open(SDL_Renderer* renderer);
  static void Close();
  static SDL_Renderer* Renderer();
  /// The renderer's copy of a texture, made now if it has none yet: a page costs its pixels only once something
  /// draws from it. Null without a renderer or when the page cannot be had.
  static SDL_Texture* Handle(const Texture* texture);
};
