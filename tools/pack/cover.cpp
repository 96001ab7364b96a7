#include "cover.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

// A software rasteriser shades every pixel of a triangle whether its texels are clear or not, so a large sprite that
// is mostly air (a skyline, a glow, a cloud) is cheaper drawn as the few boxes that hold its ink. Thin boxes are not
// cheaper: their edges are shaded twice, once by each neighbour. The boxes are chosen column by column, each costed
// with that overhead added to its sides.

namespace {

constexpr int kChannels = 4;
constexpr int kAlpha = 3;
constexpr int kFull = 255;
/// Columns are grouped in slabs this wide; boxes start and end on their edges.
constexpr int kSlab = 8;
/// Pixels of clear texels kept around the ink, because filtering a drawn pixel reads the texels beside it, and a
/// minified sprite reads further still.
constexpr int kMargin = 2;
/// The cost in pixels of each side of a box, over its area: about what a rasteriser wastes along an edge.
constexpr long kEdgeCost = 32;
/// Sprites smaller than this are drawn whole: the saving would not pay for a batch's extra vertices.
constexpr long kSmallestArea = 128L * 128;
/// The boxes are used only if they cost at most this share of the whole rectangle.
constexpr double kWorthwhile = 0.9;
/// More boxes than this would cost more in vertices than they save.
constexpr int kMostBoxes = 24;
/// How far, in steps of a channel, a row may lie from the straight line of a gradient: the rounding of the
/// rasteriser that drew it, and of the one that draws the line.
constexpr double kGradientStep = 1;
/// The same for a round glow, whose edge a rasteriser blends and rounds once more.
constexpr double kRingStep = 2;
/// A glow drawn with more rings than this is not a plain gradient.
constexpr std::size_t kMostRings = 8;

bool Opaque(const Image& image) {
  for (std::size_t i = kAlpha; i < image.rgba.size(); i += kChannels) {
    if (image.rgba[i] != kFull) return false;
  }
  return true;
}

bool PlainRows(const Image& image) {
  for (int y = 0; y < image.height; ++y) {
    const std::uint8_t* first = image.At(0, y);
    for (int x = 1; x < image.width; ++x) {
      if (std::memcmp(first, image.At(x, y), kChannels) != 0) return false;
    }
  }
  return true;
}

int SolidBelow(const Image& image) {
  int rows = 0;
  for (int y = image.height - 1; y >= 0; --y, ++rows) {
    for (int x = 0; x < image.width; ++x) {
      if (image.At(x, y)[kAlpha] != kFull) return std::max(0, rows - kMargin);
    }
  }
  return 0;
}

/// Whether the rows between `from` and `to` lie within a step of each channel of the straight line between them.
bool Straight(const Image& image, int from, int to) {
  for (int y = from + 1; y < to; ++y) {
    const double t = static_cast<double>(y - from) / (to - from);
    for (int channel = 0; channel < kChannels; ++channel) {
      const double line = image.At(0, from)[channel] + t * (image.At(0, to)[channel] - image.At(0, from)[channel]);
      if (std::abs(line - image.At(0, y)[channel]) > kGradientStep) return false;
    }
  }
  return true;
}

/// Each stop reaches as far down as a straight line still holds, so a linear gradient takes as many stops as it was
/// drawn with.
std::vector<RowColour> Gradient(const Image& image) {
  const auto stop = [&](int row) {
    const std::uint8_t* pixel = image.At(0, row);
    return RowColour{row, {pixel[0], pixel[1], pixel[2], pixel[3]}};
  };
  std::vector<RowColour> stops{stop(0)};
  for (int from = 0; from < image.height - 1;) {
    int to = from + 1;
    while (to + 1 < image.height && Straight(image, from, to + 1)) ++to;
    stops.push_back(stop(to));
    from = to;
  }
  return stops;
}

/// How far a pixel is from a colour, in steps of a channel: its colour counts as much as it shows, so the noise of
/// nearly clear pixels does not.
double Distance(const std::uint8_t* pixel, const std::array<double, 4>& colour) {
  double worst = std::abs(pixel[kAlpha] - colour[kAlpha]);
  const double shown = std::max<double>(pixel[kAlpha], colour[kAlpha]) / kFull;
  for (int channel = 0; channel < kAlpha; ++channel) {
    worst = std::max(worst, std::abs(pixel[channel] - colour[channel]) * shown);
  }
  return worst;
}

std::array<double, 4> Mix(const std::array<std::uint8_t, 4>& a, const std::array<std::uint8_t, 4>& b, double t) {
  std::array<double, 4> mixed{};
  for (int channel = 0; channel < kChannels; ++channel) mixed[channel] = a[channel] + t * (b[channel] - a[channel]);
  return mixed;
}

/// The colour the rings give at a distance from the centre: clear beyond the last.
std::array<double, 4> RingAt(const std::vector<RingColour>& rings, double radius) {
  if (radius <= rings.front().radius) return Mix(rings.front().rgba, rings.front().rgba, 0);
  for (std::size_t i = 0; i + 1 < rings.size(); ++i) {
    if (radius <= rings[i + 1].radius) {
      return Mix(rings[i].rgba, rings[i + 1].rgba,
                 (radius - rings[i].radius) / (rings[i + 1].radius - rings[i].radius));
    }
  }
  return {0, 0, 0, 0};
}

/// The rings of a round glow, read along the row through its centre and then checked against every pixel; empty
/// when the part is not one.
std::vector<RingColour> Radial(const Image& image) {
  const double centre_x = image.width / 2.0;
  const double centre_y = image.height / 2.0;
  const int row = image.height / 2;
  const auto distance = [&](int x, int y) { return std::hypot(x + 0.5 - centre_x, y + 0.5 - centre_y); };
  // A clear pixel's colour is nothing to go by: a clear ring takes the colour of the nearest pixel inside it that
  // shows, so that the glow fades out in its own colour rather than towards black.
  const auto ring = [&](int x) {
    int shown = x;
    while (shown > image.width / 2 && image.At(shown, row)[kAlpha] == 0) --shown;
    const std::uint8_t* pixel = image.At(shown, row);
    return RingColour{static_cast<float>(distance(x, row)), {pixel[0], pixel[1], pixel[2], image.At(x, row)[kAlpha]}};
  };
  // Out from the centre to the first clear pixel that only clear pixels follow, or to the edge.
  int last = image.width - 1;
  while (last > image.width / 2 && image.At(last - 1, row)[kAlpha] == 0) --last;
  std::vector<RingColour> rings{ring(image.width / 2)};
  for (int from = image.width / 2; from < last;) {
    int to = from + 1;
    const auto straight = [&](int end) {
      const RingColour a = ring(from);
      const RingColour b = ring(end);
      for (int x = from + 1; x < end; ++x) {
        const double t = (distance(x, row) - a.radius) / (b.radius - a.radius);
        if (Distance(image.At(x, row), Mix(a.rgba, b.rgba, t)) > kRingStep) return false;
      }
      return true;
    };
    while (to < last && straight(to + 1)) ++to;
    rings.push_back(ring(to));
    from = to;
    if (rings.size() > kMostRings) return {};
  }
  if (rings.size() < 2) return {};
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (Distance(image.At(x, y), RingAt(rings, distance(x, y))) > kRingStep) return {};
    }
  }
  return rings;
}

long Cost(int width, int height) { return (width + kEdgeCost) * (height + kEdgeCost); }

/// Rows [top, bottom) of each slab that hold ink or lie within the margin of it; top >= bottom for a clear slab.
struct Span {
  int top = std::numeric_limits<int>::max();
  int bottom = std::numeric_limits<int>::min();
  bool Clear() const { return top >= bottom; }
};

std::vector<Span> SlabSpans(const Image& image, int slabs) {
  std::vector<Span> spans(slabs);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.At(x, y)[kAlpha] == 0) continue;
      // The margin reaches into neighbouring slabs too.
      const int first = std::max(0, (x - kMargin) / kSlab);
      const int last = std::min(slabs - 1, (x + kMargin) / kSlab);
      for (int slab = first; slab <= last; ++slab) {
        spans[slab].top = std::min(spans[slab].top, std::max(0, y - kMargin));
        spans[slab].bottom = std::max(spans[slab].bottom, std::min(image.height, y + 1 + kMargin));
      }
    }
  }
  return spans;
}

std::vector<PixelBox> Boxes(const Image& image) {
  const int slabs = (image.width + kSlab - 1) / kSlab;
  const std::vector<Span> spans = SlabSpans(image, slabs);
  const auto right = [&](int slab) { return std::min(image.width, slab * kSlab); };
  // best[i]: the least cost of covering slabs [0, i), with from[i] the start of the last run.
  std::vector<long> best(slabs + 1, std::numeric_limits<long>::max());
  std::vector<int> from(slabs + 1, 0);
  best[0] = 0;
  for (int end = 1; end <= slabs; ++end) {
    Span run;
    for (int start = end - 1; start >= 0; --start) {
      run.top = std::min(run.top, spans[start].top);
      run.bottom = std::max(run.bottom, spans[start].bottom);
      const long cost = run.Clear() ? 0 : Cost(right(end) - right(start), run.bottom - run.top);
      if (best[start] + cost < best[end]) {
        best[end] = best[start] + cost;
        from[end] = start;
      }
    }
  }
  if (best[slabs] > kWorthwhile * Cost(image.width, image.height)) return {};
  std::vector<PixelBox> boxes;
  for (int end = slabs; end > 0; end = from[end]) {
    Span run;
    for (int slab = from[end]; slab < end; ++slab) {
      run.top = std::min(run.top, spans[slab].top);
      run.bottom = std::max(run.bottom, spans[slab].bottom);
    }
    if (!run.Clear()) {
      boxes.push_back({right(from[end]), run.top, right(end) - right(from[end]), run.bottom - run.top});
    }
  }
  if (boxes.size() > kMostBoxes) return {};
  std::ranges::reverse(boxes);
  return boxes;
}

}  // namespace

Coverage Measure(const Image& image) {
  Coverage coverage;
  if (image.width <= 0 || image.height <= 0) return coverage;
  coverage.opaque = Opaque(image);
  coverage.plainRows = PlainRows(image);
  if (coverage.plainRows) coverage.gradient = Gradient(image);
  if (!coverage.opaque) coverage.solidBelow = SolidBelow(image);
  if (!coverage.opaque && static_cast<long>(image.width) * image.height >= kSmallestArea) {
    coverage.radial = Radial(image);
    if (coverage.radial.empty()) coverage.cover = Boxes(image);
  }
  if (!coverage.plainRows && coverage.radial.empty()) coverage.flat = FlatBoxes(image);
  return coverage;
}

bool OpaqueMiddle(const Image& image, const std::array<int, 4>& border) {
  const auto& [left, bottom, right, top] = border;
  // Rows count from the top, as the image has them.
  const int first_x = std::max(0, left - kMargin);
  const int last_x = std::min(image.width, image.width - right + kMargin);
  const int first_y = std::max(0, top - kMargin);
  const int last_y = std::min(image.height, image.height - bottom + kMargin);
  if (left + right >= image.width || top + bottom >= image.height) return false;
  for (int y = first_y; y < last_y; ++y) {
    for (int x = first_x; x < last_x; ++x) {
      if (image.At(x, y)[kAlpha] != kFull) return false;
    }
  }
  return true;
}
