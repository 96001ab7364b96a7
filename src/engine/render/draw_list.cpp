#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/draw.h"

namespace {

/// More would be a mistake in the data, and would stall the frame.
constexpr int kMostTiles = 16384;
/// How many batches back a run may move to join one of its own texture: further would cost more to check than a
/// draw call saves.
constexpr int kMergeReach = 24;
/// Runs of more triangles than this are compared by their box alone when joining batches.
constexpr std::size_t kMostParts = 256;
/// Nor are two runs compared triangle by triangle beyond this many pairs.
constexpr std::size_t kMostComparisons = 16384;
/// Sides of the polygon a round glow is drawn as: its edge strays from the circle by a third of a percent of the
/// radius, and a rasteriser shades the blocks along each side twice, so more would cost more than they show.
constexpr int kDiscSides = 40;
/// A triangle cut by the four sides of a box has at most this many corners.
constexpr int kMostClippedCorners = 9;
/// The vertices of one rectangle.
constexpr int kQuadCorners = 4;
/// Of the view's width: how far a band may fall short of the view's edge and still count as reaching it, a
/// hundredth of a pixel or so.
constexpr float kEdgeSlack = 1e-5f;

Vertex Mix(const Vertex& a, const Vertex& b, float t) {
  return {Lerp(a.position, b.position, t), a.color + (b.color - a.color) * t, Lerp(a.uv, b.uv, t)};
}

/// Keeps the part of a convex polygon on the inner side of one edge of the box: `axis` 0 is x, 1 is y; `keepBelow`
/// keeps coordinates under `limit`.
int ClipEdge(const Vertex* in, int count, Vertex* out, int axis, float limit, bool keepBelow) {
  const auto inside = [&](const Vertex& v) {
    const float value = axis == 0 ? v.position.x : v.position.y;
    return keepBelow ? value <= limit : value >= limit;
  };
  const auto along = [&](const Vertex& v) { return axis == 0 ? v.position.x : v.position.y; };
  int kept = 0;
  for (int i = 0; i < count; ++i) {
    const Vertex& current = in[i];
    const Vertex& next = in[(i + 1) % count];
    if (inside(current)) out[kept++] = current;
    if (inside(current) != inside(next)) {
      out[kept++] = Mix(current, next, (limit - along(current)) / (along(next) - along(current)));
    }
  }
  return kept;
}

}  // namespace

void DrawList::Clear() {
  m_vertices.clear();
  m_indices.clear();
  m_batches.clear();
  m_runs.clear();
  m_backdrops.clear();
  m_holes.clear();
  m_bands.clear();
  m_clip.reset();
}

int DrawList::Continue(const Texture* texture, Blend blend, bool opaque) {
  if (m_batches.empty() || m_batches.back().texture != texture || m_batches.back().blend != blend ||
      m_batches.back().opaque != opaque) {
    m_batches.push_back(
        {texture, blend, opaque, static_cast<int>(m_vertices.size()), 0, static_cast<int>(m_indices.size()), 0});
  }
  m_runs.push_back({static_cast<int>(m_batches.size()) - 1, static_cast<int>(m_vertices.size()),
                    static_cast<int>(m_indices.size())});
  return static_cast<int>(m_vertices.size()) - m_batches.back().firstVertex;
}

void DrawList::Triangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                         Blend blend) {
  if (m_clip) {
    const bool inside = std::ranges::all_of(vertices, [&](const Vertex& v) { return m_clip->Contains(v.position); });
    if (!inside) {
      for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        ClippedTriangle(texture, {vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]}, blend);
      }
      return;
    }
  }
  const int base = Continue(texture, blend);
  m_vertices.insert(m_vertices.end(), vertices.begin(), vertices.end());
  for (const int index : indices) m_indices.push_back(base + index);
  Batch& batch = m_batches.back();
  batch.vertexCount += static_cast<int>(vertices.size());
  batch.indexCount += static_cast<int>(indices.size());
  NoteBand(texture, vertices, blend);
}

void DrawList::NoteBand(const Texture* texture, std::span<const Vertex> vertices, Blend blend) {
  // A plain rectangle, upright and opaque: its four corners are the corners of its box.
  if (texture || blend != Blend::Alpha || m_clip || vertices.size() != kQuadCorners) return;
  Bounds box{vertices[0].position, vertices[0].position};
  for (const Vertex& v : vertices) {
    if (v.color.a < 1) return;
    box.Include(v.position);
  }
  const bool cornered = std::ranges::all_of(vertices, [&](const Vertex& v) {
    return (v.position.x == box.min.x || v.position.x == box.max.x) &&
           (v.position.y == box.min.y || v.position.y == box.max.y);
  });
  // The interface lays its bars out in its own units, which land on the view's edges give or take a rounding.
  const float slack = m_view.Size().x * kEdgeSlack;
  const bool across = box.min.x <= m_view.min.x + slack && box.max.x >= m_view.max.x - slack;
  const bool edge = box.max.y >= m_view.max.y - slack || box.min.y <= m_view.min.y + slack;
  if (!cornered || !across || !edge || box.min.y >= box.max.y) return;
  Bounds open = m_view;
  if (box.max.y >= m_view.max.y - slack) open.max.y = std::min(open.max.y, box.min.y);
  if (box.min.y <= m_view.min.y + slack) open.min.y = std::max(open.min.y, box.max.y);
  m_bands.push_back({static_cast<int>(m_runs.size()) - 1, open});
  Hides(box);
}

void DrawList::HidesOutside(const Bounds& covered, const Bounds& open) {
  const float slack = m_view.Size().x * kEdgeSlack;
  const bool whole = covered.min.x <= m_view.min.x + slack && covered.min.y <= m_view.min.y + slack &&
                     covered.max.x >= m_view.max.x - slack && covered.max.y >= m_view.max.y - slack;
  if (m_clip || m_runs.empty() || !whole) return;
  m_bands.push_back({static_cast<int>(m_runs.size()) - 1, open});
}

Bounds DrawList::OpenView(int batch) const {
  Bounds open = m_view;
  for (const Band& band : m_bands) {
    if (m_runs[band.run].batch <= batch) continue;
    open.min = {std::max(open.min.x, band.open.min.x), std::max(open.min.y, band.open.min.y)};
    open.max = {std::min(open.max.x, band.open.max.x), std::min(open.max.y, band.open.max.y)};
  }
  open.max = {std::max(open.max.x, open.min.x), std::max(open.max.y, open.min.y)};
  return open;
}

void DrawList::ClippedTriangle(const Texture* texture, const Vertex (&corners)[3], Blend blend) {
  std::array<Vertex, kMostClippedCorners> a;
  std::array<Vertex, kMostClippedCorners> b;
  int count = ClipEdge(corners, 3, a.data(), 0, m_clip->min.x, false);
  count = ClipEdge(a.data(), count, b.data(), 0, m_clip->max.x, true);
  count = ClipEdge(b.data(), count, a.data(), 1, m_clip->min.y, false);
  count = ClipEdge(a.data(), count, b.data(), 1, m_clip->max.y, true);
  if (count < 3) return;
  const int base = Continue(texture, blend);
  m_vertices.insert(m_vertices.end(), b.begin(), b.begin() + count);
  for (int i = 1; i + 1 < count; ++i) {
    m_indices.push_back(base);
    m_indices.push_back(base + i);
    m_indices.push_back(base + i + 1);
  }
  Batch& batch = m_batches.back();
  batch.vertexCount += count;
  batch.indexCount += (count - 2) * 3;
}

void DrawList::Quad(const Texture* texture, const Vec2 (&corners)[4], const Vec2 (&uvs)[4], Color color, Blend blend,
                    bool opaque) {
  Quad(texture, corners, uvs, {color, color, color, color}, blend, opaque);
}

void DrawList::Quad(const Texture* texture, const Vec2 (&corners)[4], const Vec2 (&uvs)[4], const Color (&colors)[4],
                    Blend blend, bool opaque) {
  static constexpr int kQuad[] = {0, 1, 2, 0, 2, 3};
  if (m_clip && !std::ranges::all_of(corners, [&](Vec2 p) { return m_clip->Contains(p); })) {
    const Vertex v[] = {{corners[0], colors[0], uvs[0]},
                        {corners[1], colors[1], uvs[1]},
                        {corners[2], colors[2], uvs[2]},
                        {corners[3], colors[3], uvs[3]}};
    Triangles(texture, v, kQuad, blend);
    return;
  }
  const int base = Continue(texture, blend, opaque);
  for (int i = 0; i < 4; ++i) m_vertices.push_back({corners[i], colors[i], uvs[i]});
  for (const int index : kQuad) m_indices.push_back(base + index);
  Batch& batch = m_batches.back();
  batch.vertexCount += 4;
  batch.indexCount += 6;
}

void DrawList::ImagePart(const Sprite& sprite, const Affine& where, const Bounds& part, Color tint, Blend blend) {
  const Bounds whole = sprite.Local();
  const auto at = [&](Vec2 share) {
    return Vec2{std::lerp(whole.min.x, whole.max.x, share.x), std::lerp(whole.min.y, whole.max.y, share.y)};
  };
  const Bounds box{at(part.min), at(part.max)};
  const Vec2 corners[] = {where.Point(box.min), where.Point({box.max.x, box.min.y}), where.Point(box.max),
                          where.Point({box.min.x, box.max.y})};
  // Texture rows run down the page, so the bottom of the sprite is the largest v.
  const Bounds& uv = sprite.uv;
  const float left = std::lerp(uv.min.x, uv.max.x, part.min.x);
  const float right = std::lerp(uv.min.x, uv.max.x, part.max.x);
  const float bottom = std::lerp(uv.max.y, uv.min.y, part.min.y);
  const float top = std::lerp(uv.max.y, uv.min.y, part.max.y);
  const Vec2 uvs[] = {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
  Quad(sprite.texture, corners, uvs, tint, blend);
}

void DrawList::Disc(const Sprite& sprite, const Affine& where, Color tint, Blend blend) {
  const Bounds local = sprite.Local();
  const Vec2 centre = (local.min + local.max) / 2;
  // The first ring's colour holds at the centre; the rest are rings of corners, each joined to the next.
  const auto corner = [&](std::size_t ring, int side) {
    const float angle = 2 * kPi * static_cast<float>(side % kDiscSides) / kDiscSides;
    const float radius = sprite.radial[ring].radius;
    return Vertex{
        where.Point(centre + Vec2{std::cos(angle), std::sin(angle)} * radius), sprite.radial[ring].color * tint, {}};
  };
  const Vertex middle{where.Point(centre), sprite.radial.front().color * tint, {}};
  if (m_clip) {
    for (int side = 0; side < kDiscSides; ++side) {
      ClippedTriangle(nullptr, {middle, corner(1, side), corner(1, side + 1)}, blend);
      for (std::size_t ring = 1; ring + 1 < sprite.radial.size(); ++ring) {
        ClippedTriangle(nullptr, {corner(ring, side), corner(ring + 1, side), corner(ring + 1, side + 1)}, blend);
        ClippedTriangle(nullptr, {corner(ring, side), corner(ring + 1, side + 1), corner(ring, side + 1)}, blend);
      }
    }
    return;
  }
  const int base = Continue(nullptr, blend);
  m_vertices.push_back(middle);
  for (std::size_t ring = 1; ring < sprite.radial.size(); ++ring) {
    for (int side = 0; side < kDiscSides; ++side) m_vertices.push_back(corner(ring, side));
  }
  // Corner `side` of ring `ring` (from 1), counted from the batch's first vertex.
  const auto at = [&](std::size_t ring, int side) {
    return base + 1 + static_cast<int>(ring - 1) * kDiscSides + side % kDiscSides;
  };
  for (int side = 0; side < kDiscSides; ++side) {
    for (const int index : {base, at(1, side), at(1, side + 1)}) m_indices.push_back(index);
    for (std::size_t ring = 1; ring + 1 < sprite.radial.size(); ++ring) {
      for (const int index : {at(ring, side), at(ring + 1, side), at(ring + 1, side + 1), at(ring, side),
                              at(ring + 1, side + 1), at(ring, side + 1)}) {
        m_indices.push_back(index);
      }
    }
  }
  const int rings = static_cast<int>(sprite.radial.size()) - 1;
  Batch& batch = m_batches.back();
  batch.vertexCount += 1 + rings * kDiscSides;
  batch.indexCount += 3 * kDiscSides * (2 * rings - 1);
}

void DrawList::Image(const Sprite& sprite, const Affine& where, Color tint, Blend blend) {
  static const Bounds kWhole{{0, 0}, {1, 1}};
  if (sprite.radial.size() > 1) return Disc(sprite, where, tint, blend);
  if (sprite.cover.empty()) return ImagePart(sprite, where, kWhole, tint, blend);
  for (const Bounds& part : sprite.cover) ImagePart(sprite, where, part, tint, blend);
}

void DrawList::Stretched(const Sprite& sprite, const Bounds& box, Color tint) {
  if (sprite.gradient.size() > 1) {
    const bool opaque =
        tint.a >= 1 && std::ranges::all_of(sprite.gradient, [](const auto& s) { return s.color.a >= 1; });
    static constexpr Vec2 kNoTexture[] = {{0, 0}, {0, 0}, {0, 0}, {0, 0}};
    for (std::size_t i = 0; i + 1 < sprite.gradient.size(); ++i) {
      const GradientStop& upper = sprite.gradient[i];
      const GradientStop& lower = sprite.gradient[i + 1];
      const float top = std::lerp(box.max.y, box.min.y, upper.at);
      const float bottom = std::lerp(box.max.y, box.min.y, lower.at);
      if (top <= bottom) continue;
      const Vec2 corners[] = {{box.min.x, bottom}, {box.max.x, bottom}, {box.max.x, top}, {box.min.x, top}};
      const Color low = lower.color * tint;
      const Color high = upper.color * tint;
      Quad(nullptr, corners, kNoTexture, {low, low, high, high}, Blend::Alpha, opaque);
    }
    return;
  }
  const Bounds& uv = sprite.uv;
  const float middle = (uv.min.x + uv.max.x) / 2;
  const Vec2 corners[] = {box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}};
  const Vec2 uvs[] = {{middle, uv.max.y}, {middle, uv.max.y}, {middle, uv.min.y}, {middle, uv.min.y}};
  Quad(sprite.texture, corners, uvs, tint, Blend::Alpha, sprite.opaque && tint.a >= 1);
}

void DrawList::Sliced(const Sprite& sprite, const Affine& where, Vec2 size, Color tint) {
  const Vec2 origin = -sprite.pivot * size;
  // Insets in units, shrunk together when the size leaves no room for the middle.
  Vec2 low = sprite.border.min / sprite.pixelsPerUnit;
  Vec2 high = sprite.border.max / sprite.pixelsPerUnit;
  const float fit_x = low.x + high.x > std::abs(size.x) && low.x + high.x > 0 ? std::abs(size.x) / (low.x + high.x) : 1;
  const float fit_y = low.y + high.y > std::abs(size.y) && low.y + high.y > 0 ? std::abs(size.y) / (low.y + high.y) : 1;
  low = {low.x * fit_x, low.y * fit_y};
  high = {high.x * fit_x, high.y * fit_y};
  const float xs[] = {origin.x, origin.x + low.x, origin.x + size.x - high.x, origin.x + size.x};
  const float ys[] = {origin.y, origin.y + low.y, origin.y + size.y - high.y, origin.y + size.y};

  const Bounds& uv = sprite.uv;
  const Vec2 per_pixel{(uv.max.x - uv.min.x) / std::max(sprite.pixels.x, 1.0f),
                       (uv.max.y - uv.min.y) / std::max(sprite.pixels.y, 1.0f)};
  const float us[] = {uv.min.x, uv.min.x + sprite.border.min.x * per_pixel.x,
                      uv.max.x - sprite.border.max.x * per_pixel.x, uv.max.x};
  // Texture rows run down the page, so the bottom of the sprite is the largest v.
  const float vs[] = {uv.max.y, uv.max.y - sprite.border.min.y * per_pixel.y,
                      uv.min.y + sprite.border.max.y * per_pixel.y, uv.min.y};

  std::array<Vertex, 16> vertices;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      vertices[row * 4 + column] = {where.Point({xs[column], ys[row]}), tint, {us[column], vs[row]}};
    }
  }
  std::array<int, 54> indices;
  int next = 0;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const int corner = row * 4 + column;
      for (const int index : {corner, corner + 1, corner + 5, corner, corner + 5, corner + 4}) indices[next++] = index;
    }
  }
  Triangles(sprite.texture, vertices, indices);
}

void DrawList::Tiled(const Sprite& sprite, const Affine& where, Vec2 size, Color tint) {
  const Vec2 tile = sprite.Size();
  if (tile.x <= 0 || tile.y <= 0 || size.x <= 0 || size.y <= 0) return;
  const int columns = static_cast<int>(std::ceil(size.x / tile.x - 1e-4f));
  const int rows = static_cast<int>(std::ceil(size.y / tile.y - 1e-4f));
  if (columns * static_cast<long>(rows) > kMostTiles) return;
  const Vec2 origin = -sprite.pivot * size;
  const Bounds& uv = sprite.uv;
  for (int row = 0; row < rows; ++row) {
    const float y0 = origin.y + row * tile.y;
    const float y1 = std::min(y0 + tile.y, origin.y + size.y);
    // A cut tile keeps its bottom part.
    const float v_top = uv.max.y - (uv.max.y - uv.min.y) * (y1 - y0) / tile.y;
    for (int column = 0; column < columns; ++column) {
      const float x0 = origin.x + column * tile.x;
      const float x1 = std::min(x0 + tile.x, origin.x + size.x);
      const float u_right = uv.min.x + (uv.max.x - uv.min.x) * (x1 - x0) / tile.x;
      const Vec2 corners[] = {where.Point({x0, y0}), where.Point({x1, y0}), where.Point({x1, y1}),
                              where.Point({x0, y1})};
      const Vec2 uvs[] = {{uv.min.x, uv.max.y}, {u_right, uv.max.y}, {u_right, v_top}, {uv.min.x, v_top}};
      Quad(sprite.texture, corners, uvs, tint, Blend::Alpha);
    }
  }
}

void DrawList::Block(const Bounds& box, Color top, Color bottom) {
  static constexpr Vec2 kNoTexture[] = {{0, 0}, {0, 0}, {0, 0}, {0, 0}};
  const Vec2 corners[] = {box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}};
  Quad(nullptr, corners, kNoTexture, {bottom, bottom, top, top}, Blend::Alpha, top.a >= 1 && bottom.a >= 1);
}

void DrawList::Polygon(std::span<const Vec2> corners, Color color) {
  if (corners.size() < 3) return;
  if (m_clip) {
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
      ClippedTriangle(nullptr, {{corners[0], color, {}}, {corners[i], color, {}}, {corners[i + 1], color, {}}},
                      Blend::Alpha);
    }
    return;
  }
  const int base = Continue(nullptr, Blend::Alpha);
  for (const Vec2 corner : corners) m_vertices.push_back({corner, color, {}});
  for (int i = 1; i + 1 < static_cast<int>(corners.size()); ++i) {
    m_indices.push_back(base);
    m_indices.push_back(base + i);
    m_indices.push_back(base + i + 1);
  }
  Batch& batch = m_batches.back();
  batch.vertexCount += static_cast<int>(corners.size());
  batch.indexCount += (static_cast<int>(corners.size()) - 2) * 3;
}

namespace {

bool Meet(const Bounds& a, const Bounds& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// What a run covers: its box, and its triangles (indices from `first` to `end`, counted from vertex `base`), which
/// are compared one by one where they are few enough. A far layer cut around the plain quads in front of it spans
/// them, but none of its pieces meets one.
struct Covered {
  Bounds box;
  int first = 0;
  int end = 0;
  int base = 0;
};

Bounds TriangleBox(const Covered& run, int at, const std::vector<Vertex>& vertices, const std::vector<int>& indices) {
  const Vec2 a = vertices[run.base + indices[at]].position;
  Bounds box{a, a};
  box.Include(vertices[run.base + indices[at + 1]].position);
  box.Include(vertices[run.base + indices[at + 2]].position);
  return box;
}

bool Meets(const Covered& a, const Covered& b, const std::vector<Vertex>& vertices, const std::vector<int>& indices) {
  if (!Meet(a.box, b.box)) return false;
  const auto triangles = [](const Covered& run) { return static_cast<std::size_t>(run.end - run.first) / 3; };
  if (triangles(a) > kMostParts || triangles(b) > kMostParts || triangles(a) * triangles(b) > kMostComparisons) {
    return true;
  }
  for (int i = a.first; i + 2 < a.end; i += 3) {
    const Bounds part = TriangleBox(a, i, vertices, indices);
    if (!Meet(part, b.box)) continue;
    for (int k = b.first; k + 2 < b.end; k += 3) {
      if (Meet(part, TriangleBox(b, k, vertices, indices))) return true;
    }
  }
  return false;
}

/// A batch as `Merge` builds it: the runs it takes, in order, and what they cover.
struct Gathered {
  const DrawList::Batch* like;
  std::vector<int> runs;
  std::vector<Covered> covered;
  Bounds all;
};

bool SameKind(const DrawList::Batch& a, const DrawList::Batch& b) {
  return a.texture == b.texture && a.blend == b.blend && a.opaque == b.opaque;
}

}  // namespace

void DrawList::Merge() {
  if (m_batches.size() < 2) return;
  const int runs = static_cast<int>(m_runs.size());
  // Where each run ends: at the next run of its batch, or the batch's end.
  const auto ends = [&](int i) {
    const Run& run = m_runs[i];
    const Batch& batch = m_batches[run.batch];
    if (i + 1 < runs && m_runs[i + 1].batch == run.batch)
      return std::pair{m_runs[i + 1].firstVertex, m_runs[i + 1].firstIndex};
    return std::pair{batch.firstVertex + batch.vertexCount, batch.firstIndex + batch.indexCount};
  };
  std::vector<Gathered> gathered;
  for (int i = 0; i < runs; ++i) {
    const Run& run = m_runs[i];
    const int vertexEnd = ends(i).first;
    if (vertexEnd <= run.firstVertex) continue;  // a call that added nothing
    const Batch& batch = m_batches[run.batch];
    Covered covers{{m_vertices[run.firstVertex].position, m_vertices[run.firstVertex].position},
                   run.firstIndex,
                   ends(i).second,
                   batch.firstVertex};
    for (int v = run.firstVertex; v < vertexEnd; ++v) covers.box.Include(m_vertices[v].position);
    const Bounds& box = covers.box;
    // The earliest batch of its kind that it can reach: it may pass back over whatever it does not meet, and a
    // batch it meets is as far as it goes. The earliest leaves the most room for what comes after it.
    int target = -1;
    for (int k = static_cast<int>(gathered.size()) - 1; k >= 0 && k >= static_cast<int>(gathered.size()) - kMergeReach;
         --k) {
      const Gathered& later = gathered[k];
      if (SameKind(*later.like, batch)) target = k;
      if (Meet(later.all, box) &&
          std::ranges::any_of(later.covered, [&](const Covered& c) { return Meets(c, covers, m_vertices, m_indices); }))
        break;
    }
    if (target < 0) {
      target = static_cast<int>(gathered.size());
      gathered.push_back({&batch, {}, {}, box});
    }
    Gathered& into = gathered[target];
    into.runs.push_back(i);
    into.all.Include(box.min);
    into.all.Include(box.max);
    into.covered.push_back(covers);
  }
  if (gathered.size() == m_batches.size()) return;

  std::vector<Vertex> vertices;
  std::vector<int> indices;
  std::vector<Batch> batches;
  std::vector<Run> moved;
  // Where each run goes, for the bands that name theirs.
  std::vector<int> movedTo(runs, -1);
  vertices.reserve(m_vertices.size());
  indices.reserve(m_indices.size());
  for (const Gathered& group : gathered) {
    Batch out = *group.like;
    out.firstVertex = static_cast<int>(vertices.size());
    out.firstIndex = static_cast<int>(indices.size());
    for (const int i : group.runs) {
      const Run& run = m_runs[i];
      const auto [vertexEnd, indexEnd] = ends(i);
      // Indices counted from the old batch's first vertex, now from the new one's.
      const int shift =
          m_batches[run.batch].firstVertex - run.firstVertex + static_cast<int>(vertices.size()) - out.firstVertex;
      movedTo[i] = static_cast<int>(moved.size());
      moved.push_back(
          {static_cast<int>(batches.size()), static_cast<int>(vertices.size()), static_cast<int>(indices.size())});
      vertices.insert(vertices.end(), m_vertices.begin() + run.firstVertex, m_vertices.begin() + vertexEnd);
      for (int k = run.firstIndex; k < indexEnd; ++k) indices.push_back(m_indices[k] + shift);
    }
    out.vertexCount = static_cast<int>(vertices.size()) - out.firstVertex;
    out.indexCount = static_cast<int>(indices.size()) - out.firstIndex;
    batches.push_back(out);
  }
  m_vertices = std::move(vertices);
  m_indices = std::move(indices);
  m_batches = std::move(batches);
  m_runs = std::move(moved);
  for (Band& band : m_bands) band.run = movedTo[band.run];
}
