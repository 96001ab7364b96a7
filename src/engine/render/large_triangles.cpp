#include "engine/render/large_triangles.h"

#include <algorithm>
#include <cmath>

namespace {

/// The software renderer places corners in half pixels, so its doubled areas are four times those in pixels.
constexpr double kFixedPointArea = 4;
/// Half the 32-bit range, for a margin over the rounding the renderer adds.
constexpr double kMostProduct = 1 << 30;
/// Pieces along an edge, at most: a triangle needing more is thousands of pixels across and far out of view.
constexpr int kMostPieces = 64;

double Cost(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, Vec2 texels) {
  const double doubled = std::abs(static_cast<double>(b.position.x - a.position.x) * (c.position.y - a.position.y) -
                                  static_cast<double>(c.position.x - a.position.x) * (b.position.y - a.position.y));
  double texel = 1;
  for (const SDL_Vertex* v : {&a, &b, &c}) {
    texel = std::max(
        {texel, std::abs(double{v->tex_coord.x} * texels.x) + 1, std::abs(double{v->tex_coord.y} * texels.y) + 1});
  }
  return doubled * kFixedPointArea * texel;
}

Uint8 MixByte(Uint8 a, Uint8 b, Uint8 c, float wa, float wb, float wc) {
  return static_cast<Uint8>(std::clamp(std::lround(a * wa + b * wb + c * wc), 0L, 255L));
}

/// The point `i` steps along a to b and `j` along a to c, of `n`.
SDL_Vertex At(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int i, int j, int n) {
  const float wb = static_cast<float>(i) / n;
  const float wc = static_cast<float>(j) / n;
  const float wa = 1 - wb - wc;
  const auto mix = [&](float pa, float pb, float pc) { return pa + (pb - pa) * wb + (pc - pa) * wc; };
  return {{mix(a.position.x, b.position.x, c.position.x), mix(a.position.y, b.position.y, c.position.y)},
          {MixByte(a.color.r, b.color.r, c.color.r, wa, wb, wc), MixByte(a.color.g, b.color.g, c.color.g, wa, wb, wc),
           MixByte(a.color.b, b.color.b, c.color.b, wa, wb, wc), MixByte(a.color.a, b.color.a, c.color.a, wa, wb, wc)},
          {mix(a.tex_coord.x, b.tex_coord.x, c.tex_coord.x), mix(a.tex_coord.y, b.tex_coord.y, c.tex_coord.y)}};
}

void Cut(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int n, std::vector<SDL_Vertex>& vertices,
         std::vector<int>& indices) {
  // Rows of points from edge a-b (j = 0) towards c; row j holds n - j + 1 points.
  const int first = static_cast<int>(vertices.size());
  std::vector<int> rowStart;
  for (int j = 0; j <= n; ++j) {
    rowStart.push_back(static_cast<int>(vertices.size()) - first);
    for (int i = 0; i + j <= n; ++i) vertices.push_back(At(a, b, c, i, j, n));
  }
  for (int j = 0; j < n; ++j) {
    for (int i = 0; i + j < n; ++i) {
      const int here = first + rowStart[j] + i;
      const int above = first + rowStart[j + 1] + i;
      indices.insert(indices.end(), {here, here + 1, above});
      if (i + j + 1 < n) indices.insert(indices.end(), {here + 1, above + 1, above});
    }
  }
}

}  // namespace

bool SplitLargeTriangles(std::span<const SDL_Vertex> from, std::span<const int> fromIndices, Vec2 texels,
                         std::vector<SDL_Vertex>& vertices, std::vector<int>& indices) {
  bool cut = false;
  for (std::size_t i = 0; i + 2 < fromIndices.size() && !cut; i += 3) {
    cut = Cost(from[fromIndices[i]], from[fromIndices[i + 1]], from[fromIndices[i + 2]], texels) > kMostProduct;
  }
  if (!cut) return false;
  vertices.assign(from.begin(), from.end());
  indices.clear();
  for (std::size_t i = 0; i + 2 < fromIndices.size(); i += 3) {
    const SDL_Vertex a = from[fromIndices[i]];
    const SDL_Vertex b = from[fromIndices[i + 1]];
    const SDL_Vertex c = from[fromIndices[i + 2]];
    const double cost = Cost(a, b, c, texels);
    if (cost <= kMostProduct) {
      indices.insert(indices.end(), {fromIndices[i], fromIndices[i + 1], fromIndices[i + 2]});
      continue;
    }
    const int n = std::min(kMostPieces, static_cast<int>(std::ceil(std::sqrt(cost / kMostProduct))));
    Cut(a, b, c, n, vertices, indices);
  }
  return true;
}
