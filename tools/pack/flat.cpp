#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "cover.h"

// Inside a skyline or a cloud the ink is mostly plain: the walls of a far tower, the body of a cloud, each one colour
// or one colour to a row, running straight from top to bottom. Such a rectangle looks the same drawn as a quad shaded
// from its top colour to its bottom one, which reads no texture and needs no blending, and it hides whatever lies
// behind it. The rectangles are found largest first, each the biggest among the pixels not yet taken.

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

std::uint32_t Key(const std::uint8_t* pixel) {
  std::uint32_t key = 0;
  std::memcpy(&key, pixel, sizeof key);
  return key;
}

long Area(const PixelBox& box) { return static_cast<long>(box.width) * box.height; }

/// The largest rectangle of opaque pixels not taken whose every row is one colour: row by row, each column's run of
/// pixels the colour of the one on their left, and the widest span of runs at least as tall.
PixelBox Largest(const Image& image, const std::vector<bool>& taken) {
  const int w = image.width;
  std::vector<int> height(w + 1, 0);
  std::vector<int> stack;
  PixelBox best{0, 0, 0, 0};
  for (int y = 0; y < image.height; ++y) {
    std::uint32_t left = 0;
    for (int x = 0; x < w; ++x) {
      const std::uint8_t* pixel = image.At(x, y);
      const bool usable = pixel[3] == 255 && !taken[static_cast<std::size_t>(y) * w + x];
      const std::uint32_t key = usable ? Key(pixel) : 0;
      height[x] = key != 0 && key == left ? height[x] + 1 : 0;
      left = key;
    }
    stack.clear();
    for (int x = 0; x <= w; ++x) {
      const int h = x < w ? height[x] : 0;
      while (!stack.empty() && height[stack.back()] >= h) {
        const int top = height[stack.back()];
        stack.pop_back();
        // Each column of the span is its left neighbour's colour, so the span reaches one column further left.
        const int from = stack.empty() ? 0 : stack.back() + 1;
        const PixelBox here{std::max(0, from - 1), y - top + 1, x - std::max(0, from - 1), top};
        if (Area(here) > Area(best)) best = here;
      }
      stack.push_back(x);
    }
  }
  return best;
}

/// How many rows from the top of a rectangle of plain rows run in a straight line from the first to the last of them,
/// within a step of each channel: the most that one shaded quad can stand for.
int StraightRows(const Image& image, const PixelBox& box) {
  const auto channel = [&](int row, int c) { return static_cast<double>(image.At(box.x, box.y + row)[c]); };
  int rows = std::min(box.height, 2);
  for (int end = rows; end < box.height; ++end) {
    bool straight = true;
    for (int row = 1; row < end && straight; ++row) {
      const double t = static_cast<double>(row) / end;
      for (int c = 0; c < 3 && straight; ++c) {
        straight = std::abs(channel(row, c) - (channel(0, c) + (channel(end, c) - channel(0, c)) * t)) <= 1;
      }
    }
    if (!straight) break;
    rows = end + 1;
  }
  return rows;
}

}  // namespace

std::vector<FlatBox> FlatBoxes(const Image& image) {
  if (static_cast<long>(image.width) * image.height < kSmallestPart) return {};
  std::vector<bool> taken(static_cast<std::size_t>(image.width) * image.height, false);
  std::vector<FlatBox> flats;
  long covered = 0;
  for (int tries = 0; flats.size() < kMostFlats && tries < 4 * kMostFlats; ++tries) {
    PixelBox found = Largest(image, taken);
    if (found.width - 2 * kInset < kNarrowest || found.height - 2 * kInset < kNarrowest) break;
    found.height = StraightRows(image, found);
    for (int y = found.y; y < found.y + found.height; ++y) {
      for (int x = found.x; x < found.x + found.width; ++x) taken[static_cast<std::size_t>(y) * image.width + x] = true;
    }
    const PixelBox inset{found.x + kInset, found.y + kInset, found.width - 2 * kInset, found.height - 2 * kInset};
    if (inset.width < kNarrowest || inset.height < kNarrowest) continue;
    const std::uint8_t* top = image.At(inset.x, inset.y);
    const std::uint8_t* bottom = image.At(inset.x, inset.y + inset.height - 1);
    flats.push_back({inset, {top[0], top[1], top[2]}, {bottom[0], bottom[1], bottom[2]}});
    covered += Area(inset);
  }
  if (covered < kWorthwhile * image.width * image.height) return {};
  return flats;
}
