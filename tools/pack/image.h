#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// Pixels in rows from the top, four bytes each: red, green, blue and straight (not premultiplied) alpha.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  Image() = default;
  Image(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4) {}

  std::uint8_t* At(int x, int y) { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
  const std::uint8_t* At(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
  /// Copies all of `source` with its top left at (x, y).
  void Paste(const Image& source, int x, int y);
};

/// A PNG file, RGBA at 8 bits.
std::string EncodePng(const Image& image);
