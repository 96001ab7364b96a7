#include <algorithm>
#include <cmath>

#include "engine/render/draw.h"

// Far layers and tiles drawn first are "backdrops": upright quads that something opaque drawn later may hide in part.
// Where it hides a whole side of one, the quad shrinks as it is told; where it hides a hole in the middle, the quad is
// cut, once every hole of the frame is known, into the rectangles left around the holes. A software rasteriser then
// fills only what can be seen.

namespace {

constexpr int kQuadCorners = 4;
constexpr int kQuadIndices = 6;
/// A quad left in more pieces than this is drawn whole: the pieces' edges would cost more than the holes save.
constexpr int kMostPieces = 64;
/// A hole thinner than this, in units, is not worth a cut.
constexpr float kThinnest = 1e-3f;

/// The part of a rectangle that holes do not cover, as rectangles: row bands between the holes' edges, each band's
/// open stretches, joined down the bands where they line up.
std::vector<Bounds> Around(const Bounds& rect, const std::vector<Bounds>& holes) {
  std::vector<float> edges{rect.min.y, rect.max.y};
  for (const Bounds& hole : holes) {
    for (const float y : {hole.min.y, hole.max.y}) {
      if (y > rect.min.y && y < rect.max.y) edges.push_back(y);
    }
  }
  std::ranges::sort(edges);
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
  std::vector<Bounds> pieces;
  std::vector<Bounds> open;  // the pieces of the band below, which the band above may lengthen
  for (std::size_t band = 0; band + 1 < edges.size(); ++band) {
    const float low = edges[band];
    const float high = edges[band + 1];
    std::vector<std::pair<float, float>> shut;
    for (const Bounds& hole : holes) {
      if (hole.min.y <= low && hole.max.y >= high && hole.min.x < rect.max.x && hole.max.x > rect.min.x) {
        shut.emplace_back(hole.min.x, hole.max.x);
      }
    }
    std::ranges::sort(shut);
    std::vector<Bounds> here;
    float from = rect.min.x;
    for (const auto& [left, right] : shut) {
      if (left > from) here.push_back({{from, low}, {left, high}});
      from = std::max(from, right);
    }
    if (from < rect.max.x) here.push_back({{from, low}, {rect.max.x, high}});
    for (Bounds& piece : here) {
      const auto below = std::ranges::find_if(
          open, [&](const Bounds& b) { return b.min.x == piece.min.x && b.max.x == piece.max.x && b.max.y == low; });
      if (below != open.end()) {
        piece.min.y = below->min.y;
        open.erase(below);
      }
    }
    pieces.insert(pieces.end(), open.begin(), open.end());
    open = std::move(here);
  }
  pieces.insert(pieces.end(), open.begin(), open.end());
  return pieces;
}

/// The corners of the part of a quad in `piece`, its texture and colour carried along: upright quads map both
/// straight onto their rectangle.
void CutOut(const Vertex (&quad)[kQuadCorners], const Bounds& piece, Vertex (&out)[kQuadCorners]) {
  const Vec2 low = quad[0].position;
  const Vec2 high = quad[2].position;
  const auto at = [&](Vec2 p) {
    const float tx = high.x > low.x ? (p.x - low.x) / (high.x - low.x) : 0;
    const float ty = high.y > low.y ? (p.y - low.y) / (high.y - low.y) : 0;
    const auto mix = [&](auto a, auto b, auto c, auto d) {
      return (a * (1 - tx) + b * tx) * (1 - ty) + (d * (1 - tx) + c * tx) * ty;
    };
    return Vertex{p, mix(quad[0].color, quad[1].color, quad[2].color, quad[3].color),
                  mix(quad[0].uv, quad[1].uv, quad[2].uv, quad[3].uv)};
  };
  out[0] = at(piece.min);
  out[1] = at({piece.max.x, piece.min.y});
  out[2] = at(piece.max);
  out[3] = at({piece.min.x, piece.max.y});
}

}  // namespace

void DrawList::Backdrop(int from) {
  if (m_clip) return;
  // Only upright rectangles, corners in the order `Quad` lays them, can be cut by moving two corners: a glow's disc
  // is none.
  const auto upright = [&](int first) {
    const Vertex* corner = &m_vertices[first];
    return corner[0].position.y == corner[1].position.y && corner[2].position.y == corner[3].position.y &&
           corner[0].position.x == corner[3].position.x && corner[1].position.x == corner[2].position.x &&
           corner[0].position.x <= corner[1].position.x && corner[0].position.y <= corner[3].position.y;
  };
  if ((VertexCount() - from) % kQuadCorners != 0) return;
  for (int first = from; first + kQuadCorners <= VertexCount(); first += kQuadCorners) {
    if (!upright(first)) return;
  }
  for (int first = from; first + kQuadCorners <= VertexCount(); first += kQuadCorners) m_backdrops.push_back(first);
}

void DrawList::Hides(const Bounds& box) {
  m_holes.push_back({box, static_cast<int>(m_backdrops.size())});
  for (const int first : m_backdrops) {
    // Corners bottom left, bottom right, top right, top left, as `Quad` lays them.
    Vertex* corner = &m_vertices[first];
    const float bottom = corner[0].position.y;
    const float top = corner[2].position.y;
    // What lies outside the view is never seen, so only the part inside it has to be hidden.
    const float left = std::max(corner[0].position.x, m_view.min.x);
    const float right = std::min(corner[1].position.x, m_view.max.x);
    if (box.min.x > left || box.max.x < right || top <= bottom) continue;
    if (box.min.y > top || box.max.y < bottom) continue;
    const float v_bottom = corner[0].uv.y;
    const float v_top = corner[2].uv.y;
    // A shaded quad keeps its shading: the colour moves along with the texture row.
    const Color c_bottom = corner[0].color;
    const Color c_top = corner[2].color;
    const auto move = [&](int a, int b, float y) {
      const float t = (y - bottom) / (top - bottom);
      const float v = std::lerp(v_bottom, v_top, t);
      const Color color = c_bottom + (c_top - c_bottom) * t;
      for (const int i : {a, b}) {
        corner[i].position.y = y;
        corner[i].uv.y = v;
        corner[i].color = color;
      }
    };
    const float new_bottom = box.min.y <= bottom ? std::min(box.max.y, top) : bottom;
    const float new_top = box.max.y >= top ? std::max(box.min.y, new_bottom) : top;
    if (new_top != top) move(2, 3, new_top);
    if (new_bottom != bottom) move(0, 1, new_bottom);
  }
}

void DrawList::CutBackdrops() {
  if (m_holes.empty() || m_backdrops.empty()) return;
  std::vector<Pieces> cuts;
  std::vector<Bounds> holes;
  for (std::size_t k = 0; k < m_backdrops.size(); ++k) {
    Vertex* corner = &m_vertices[m_backdrops[k]];
    const Bounds rect{{std::max(corner[0].position.x, m_view.min.x), std::max(corner[0].position.y, m_view.min.y)},
                      {std::min(corner[2].position.x, m_view.max.x), std::min(corner[2].position.y, m_view.max.y)}};
    if (rect.min.x >= rect.max.x || rect.min.y >= rect.max.y) continue;
    // Only what is drawn after a quad hides any of it.
    holes.clear();
    for (const Hole& hole : m_holes) {
      const bool inside = hole.box.min.x < rect.max.x - kThinnest && hole.box.max.x > rect.min.x + kThinnest &&
                          hole.box.min.y < rect.max.y - kThinnest && hole.box.max.y > rect.min.y + kThinnest;
      if (hole.backdrops > static_cast<int>(k) && inside) holes.push_back(hole.box);
    }
    if (holes.empty()) continue;
    std::vector<Bounds> pieces = Around(rect, holes);
    if (pieces.size() > kMostPieces) continue;
    Pieces cut{m_backdrops[k], {corner[0], corner[1], corner[2], corner[3]}, {}};
    Vertex first[kQuadCorners];
    // Nothing left: a quad of no height, which fills no pixel.
    CutOut(cut.quad, pieces.empty() ? Bounds{rect.max, rect.max} : pieces.front(), first);
    std::copy(std::begin(first), std::end(first), corner);
    if (pieces.size() > 1) {
      cut.pieces.assign(pieces.begin() + 1, pieces.end());
      cuts.push_back(std::move(cut));
    }
  }
  m_backdrops.clear();
  m_holes.clear();
  if (!cuts.empty()) AddPieces(cuts);
}

void DrawList::AddPieces(const std::vector<Pieces>& cuts) {
  // Each piece goes into its quad's run, right after it, so that it keeps the quad's place in the drawing order and
  // moves along with it when batches are joined. Runs and batches follow each other in the arrays as they were made.
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  vertices.reserve(m_vertices.size() + cuts.size() * 2 * kQuadCorners);
  indices.reserve(m_indices.size() + cuts.size() * 2 * kQuadIndices);
  std::size_t cut = 0;
  std::size_t run = 0;
  for (std::size_t b = 0; b < m_batches.size(); ++b) {
    Batch& batch = m_batches[b];
    const int first_vertex = static_cast<int>(vertices.size());
    const int first_index = static_cast<int>(indices.size());
    const int batch_vertex_end = batch.firstVertex + batch.vertexCount;
    const int batch_index_end = batch.firstIndex + batch.indexCount;
    int added = 0;  // vertices put in this batch so far, by which the later runs' indices move
    for (; run < m_runs.size() && m_runs[run].batch == static_cast<int>(b); ++run) {
      Run& current = m_runs[run];
      const bool last = run + 1 >= m_runs.size() || m_runs[run + 1].batch != current.batch;
      const int vertex_end = last ? batch_vertex_end : m_runs[run + 1].firstVertex;
      const int index_end = last ? batch_index_end : m_runs[run + 1].firstIndex;
      const int old_vertex = current.firstVertex;
      const int old_index = current.firstIndex;
      current.firstVertex = static_cast<int>(vertices.size());
      current.firstIndex = static_cast<int>(indices.size());
      vertices.insert(vertices.end(), m_vertices.begin() + old_vertex, m_vertices.begin() + vertex_end);
      for (int i = old_index; i < index_end; ++i) indices.push_back(m_indices[i] + added);
      for (; cut < cuts.size() && cuts[cut].vertex < vertex_end; ++cut) {
        for (const Bounds& piece : cuts[cut].pieces) {
          Vertex corners[kQuadCorners];
          CutOut(cuts[cut].quad, piece, corners);
          const int base = static_cast<int>(vertices.size()) - first_vertex;
          vertices.insert(vertices.end(), std::begin(corners), std::end(corners));
          for (const int index : {0, 1, 2, 0, 2, 3}) indices.push_back(base + index);
          added += kQuadCorners;
        }
      }
    }
    batch.firstVertex = first_vertex;
    batch.firstIndex = first_index;
    batch.vertexCount = static_cast<int>(vertices.size()) - first_vertex;
    batch.indexCount = static_cast<int>(indices.size()) - first_index;
  }
  m_vertices = std::move(vertices);
  m_indices = std::move(indices);
}
