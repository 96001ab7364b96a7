#include <algorithm>
#include <cstdint>
#include <cstring>

#include "cover.h"

// Inside a skyline or a cloud the ink is mostly one colour: the walls of a far tower, the body of a cloud. A
// rectangle of one opaque colour looks the same drawn as a plain quad, which reads no texture and needs no blending,
// and it hides whatever lies behind it. The rectangles are found largest first, each the biggest of one colour among
// the pixels not yet taken.

namespace {

/// Texels kept in from a rectangle's edge, so that filtering beside it, and a minified sprite's reach, read only
/// its own colour.
constexpr int kInset = 2;
/// A rectangle narrower or lower than this, once inset, saves less than its edges and its quad cost.
constexpr int kNarrowest = 24;
/// Fewer rectangles keep the vertices and the cuts of what lies behind few.
constexpr int kMostFlats = 4;
/// Sprites smaller than this have no flat rectangles worth a batch of their own.
constexpr long kSmallestPart = 256L * 128;
/// Their rectangles together must cover at least this share of the sprite.
constexpr double kWorthwhile = 0.1;

struct Found {
  PixelBox box{0, 0, 0, 0};
  std::uint32_t colour = 0;
  long Area() const { return static_cast<long>(box.width) * box.height; }
};

std::uint32_t Key(const std::uint8_t* pixel) {
  std::uint32_t key = 0;
  std::memcpy(&key, pixel, sizeof key);
  return key;
}

/// The largest rectangle of one opaque colour among the pixels not taken: row by row, each column's run of that
/// colour up to the row, and the widest span of runs at least as tall, within the row's stretches of one colour.
Found Largest(const Image& image, const std::vector<bool>& taken) {
  const int w = image.width;
  std::vector<int> height(w, 0);
  std::vector<std::uint32_t> above(w, 0);
  std::vector<int> stack;
  Found best;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < w; ++x) {
      const std::uint8_t* pixel = image.At(x, y);
      const bool usable = pixel[3] == 255 && !taken[static_cast<std::size_t>(y) * w + x];
      const std::uint32_t key = usable ? Key(pixel) : 0;
      height[x] = key == 0 ? 0 : key == above[x] ? height[x] + 1 : 1;
      above[x] = key;
    }
    for (int start = 0; start < w;) {
      int end = start + 1;
      while (end < w && above[end] == above[start]) ++end;
      if (above[start] != 0) {
        stack.clear();
        for (int x = start; x <= end; ++x) {
          const int h = x < end ? height[x] : 0;
          while (!stack.empty() && height[stack.back()] >= h) {
            const int top = height[stack.back()];
            stack.pop_back();
            const int left = stack.empty() ? start : stack.back() + 1;
            const Found here{{left, y - top + 1, x - left, top}, above[start]};
            if (here.Area() > best.Area()) best = here;
          }
          stack.push_back(x);
        }
      }
      start = end;
    }
  }
  return best;
}

}  // namespace

std::vector<FlatBox> FlatBoxes(const Image& image) {
  if (static_cast<long>(image.width) * image.height < kSmallestPart) return {};
  std::vector<bool> taken(static_cast<std::size_t>(image.width) * image.height, false);
  std::vector<FlatBox> flats;
  long covered = 0;
  while (flats.size() < kMostFlats) {
    const Found found = Largest(image, taken);
    const PixelBox inset{found.box.x + kInset, found.box.y + kInset, found.box.width - 2 * kInset,
                         found.box.height - 2 * kInset};
    if (inset.width < kNarrowest || inset.height < kNarrowest) break;
    for (int y = found.box.y; y < found.box.y + found.box.height; ++y) {
      for (int x = found.box.x; x < found.box.x + found.box.width; ++x)
        taken[static_cast<std::size_t>(y) * image.width + x] = true;
    }
    const std::uint8_t* colour = image.At(found.box.x, found.box.y);
    flats.push_back({inset, {colour[0], colour[1], colour[2]}});
    covered += static_cast<long>(inset.width) * inset.height;
  }
  if (covered < kWorthwhile * image.width * image.height) return {};
  return flats;
}
