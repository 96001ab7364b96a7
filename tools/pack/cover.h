#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "image.h"

/// A box of a part's pixels, from its top left.
struct PixelBox {
  int x, y, width, height;
};

/// A row of a plain-row part and its colour: red, green, blue and alpha.
struct RowColour {
  int row;
  std::array<std::uint8_t, 4> rgba;
};

/// A ring of a round glow: its distance from the part's centre in pixels and its colour, red, green, blue and alpha.
struct RingColour {
  float radius;
  std::array<std::uint8_t, 4> rgba;
};

/// A rectangle of a part's pixels, opaque, each row one colour and the rows running straight from the top colour to the
/// bottom one (red, green and blue), inset from the plain area's edges by the filter's reach.
struct FlatBox {
  PixelBox box;
  std::array<std::uint8_t, 3> top;
  std::array<std::uint8_t, 3> bottom;
};

/// What the game needs to know of a part's pixels to draw it cheaply.
struct Coverage {
  /// Every pixel fully opaque: it can be drawn without blending.
  bool opaque = false;
  /// Every row one colour across: any width of it looks the same.
  bool plainRows = false;
  /// Side-by-side boxes holding every pixel with ink and its filtering margin, where drawing those alone saves
  /// enough of the part's area to be worth the extra triangles; empty to draw the whole rectangle.
  std::vector<PixelBox> cover;
  /// Rows at the bottom, less the filtering margin, that are opaque from side to side: a layer repeated across the
  /// view hides whatever lies behind that band. 0 where there is none, and for a wholly opaque part.
  int solidBelow = 0;
  /// For a plain-row part: rows, first and last among them, between which its colours run in straight lines to
  /// within a step of each channel, so that it can be drawn as shaded quads without reading its pixels.
  std::vector<RowColour> gradient;
  /// For a round glow whose colour hangs on the distance from the part's centre alone, in straight lines between
  /// these rings to within a step or two of each channel, and clear beyond the last: it can be drawn as a shaded
  /// disc, which fills about three quarters of the square's pixels and reads no texture.
  std::vector<RingColour> radial;
  /// For a large part, the few largest plain rectangles inside it, where they cover enough of it: drawn as shaded
  /// quads, they read no texture, need no blending and hide what lies behind them.
  std::vector<FlatBox> flat;
};

Coverage Measure(const Image& image);
/// The flat rectangles of `Coverage::flat`, largest first; none for a small part or where they cover too little.
std::vector<FlatBox> FlatBoxes(const Image& image);

/// Whether the middle of a nine-slice part, inside its insets (left, bottom, right, top, in pixels) and the
/// filtering margin around them, is opaque throughout: however far it is stretched, it hides what lies behind it.
bool OpaqueMiddle(const Image& image, const std::array<int, 4>& border);
