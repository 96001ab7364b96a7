/*
 * Turns a grid of solid cells into closed outlines for Box2D and lifts dynamic bodies that have
 * sunk a little into them. MakeShapes collects the sides between solid and empty cells, chains
 * them into loops and drops the points on straight runs. Enabled colliders register in g_all,
 * which Lift searches before each step for ground that a body's feet are in. IsSolid underlies
 * both, and by calling places outside the grid empty it closes the outlines at the border.
 */
#include "engine/physics/tile_collider.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

#include "engine/physics/rigidbody.h"
#include "engine/physics/world.h"
#include "engine/scene/layers.h"

namespace {

/// Deeper than this, and no deeper than `kDeepestLift`, a body is lifted out of the ground.
constexpr float kSkin = 0.05f;
constexpr float kDeepestLift = 1;

// Not owned: OnEnable adds a collider and OnDisable removes it.
std::vector<TileCollider*> g_all;

struct Corner {
  int x = 0;
  int y = 0;
  // The order lets a corner be a key in the multimap of edge starts.
  auto operator<=>(const Corner&) const = default;
};

struct Edge {
  Corner from;
  Corner to;
  bool used = false;
};

// Cross product of two unit steps: 1 for a left turn, 0 for straight on, -1 for a right turn.
int Turn(const Edge& in, const Edge& out) {
  const int inX = in.to.x - in.from.x;
  const int inY = in.to.y - in.from.y;
  const int outX = out.to.x - out.from.x;
  const int outY = out.to.y - out.from.y;
  return inX * outY - inY * outX;
}

}  // namespace

REGISTER_COMPONENT(TileCollider);

void TileCollider::Describe(Fields& f) {
  Collider::Describe(f);
  f("size", m_size)("cells", m_cells)("cellSize", m_cellSize);
}

void TileCollider::Verify(FieldReader& report) {
  const auto cells = static_cast<std::size_t>(m_size.x) * static_cast<std::size_t>(m_size.y);
  if (m_cells.size() != cells) report.Fail(fmt::format("{} cells for a grid of {}", m_cells.size(), cells));
  if (m_cellSize <= 0) report.Fail("cellSize must be above 0");
}

bool TileCollider::IsSolid(int column, int row) const {
  const int columns = static_cast<int>(m_size.x);
  const int rows = static_cast<int>(m_size.y);
  if (column < 0 || row < 0 || column >= columns || row >= rows) return false;
  // Cells are stored from the top row down: with 3 columns and 2 rows, column 1 of row 0 is index
  // 4.
  const auto index = static_cast<std::size_t>((rows - 1 - row) * columns + column);
  return index < m_cells.size() && m_cells[index] != 0;
}

bool TileCollider::OverlapPoint(Vec2 point) const {
  if (!IsAwake() || m_cellSize <= 0) return false;
  const Vec2 local = (object().World().Inverse().Point(point) - Offset()) / m_cellSize;
  // Floor, not a plain cast, which would pull -0.5 into column 0.
  return IsSolid(static_cast<int>(std::floor(local.x)), static_cast<int>(std::floor(local.y)));
}

// Each solid cell's sides that face an empty one, solid on the left, linked end to start. Where two outlines touch
// at a corner, the sharpest left turn keeps them apart.
void TileCollider::MakeShapes(Shapes& shapes) const {
  std::vector<Edge> edges;
  for (int row = 0; row < static_cast<int>(m_size.y); ++row) {
    for (int column = 0; column < static_cast<int>(m_size.x); ++column) {
      if (!IsSolid(column, row)) continue;
      const int x = column;
      const int y = row;
      if (!IsSolid(x, y - 1)) edges.push_back({{x, y}, {x + 1, y}});
      if (!IsSolid(x + 1, y)) edges.push_back({{x + 1, y}, {x + 1, y + 1}});
      if (!IsSolid(x, y + 1)) edges.push_back({{x + 1, y + 1}, {x, y + 1}});
      if (!IsSolid(x - 1, y)) edges.push_back({{x, y + 1}, {x, y}});
    }
  }
  // Two edges can start at one corner, where solid cells touch diagonally.
  std::multimap<Corner, std::size_t> starts;
  for (std::size_t i = 0; i < edges.size(); ++i) starts.emplace(edges[i].from, i);

  for (Edge& first : edges) {
    if (first.used) continue;
    std::vector<Vec2> loop;
    Edge* at = &first;
    while (true) {
      at->used = true;
      loop.push_back(Vec2{static_cast<float>(at->from.x), static_cast<float>(at->from.y)} * m_cellSize);
      if (at->to == first.from) break;
      Edge* next = nullptr;
      const auto [begin, end] = starts.equal_range(at->to);
      for (auto candidate = begin; candidate != end; ++candidate) {
        Edge& edge = edges[candidate->second];
        // With cells (0,0) and (1,1) solid, the edge going up into corner (1,1) could continue
        // left or right; left stays with the first cell.
        if (!edge.used && (!next || Turn(*at, edge) > Turn(*at, *next))) next = &edge;
      }
      if (!next) break;
      at = next;
    }
    // Only the corners where the outline turns.
    std::vector<Vec2> corners;
    // Two cells side by side give a loop of 6 points, of which 4 remain.
    for (std::size_t i = 0; i < loop.size(); ++i) {
      const Vec2 before = loop[(i + loop.size() - 1) % loop.size()];
      const Vec2 after = loop[(i + 1) % loop.size()];
      if (Cross(loop[i] - before, after - loop[i]) != 0) corners.push_back(loop[i]);
    }
    shapes.Loop(corners);
  }
}

const std::vector<TileCollider*>& TileCollider::All() { return g_all; }

// Needs a cell size above 0, which OverlapPoint has checked by the time Lift calls this. With
// cells of 0.5 and rows 0 and 1 solid, a point at height 0.3 climbs to row 2 and yields 1.
float TileCollider::SurfaceAbove(Vec2 local) const {
  const int column = static_cast<int>(std::floor(local.x / m_cellSize));
  int row = static_cast<int>(std::floor(local.y / m_cellSize));
  while (IsSolid(column, row)) ++row;
  return static_cast<float>(row) * m_cellSize;
}

void TileCollider::Lift(Rigidbody& body) {
  if (g_all.empty() || body.Type() != BodyType::Dynamic || !body.IsSimulated() || !body.Handle()) return;
  std::optional<Bounds> extent;
  std::vector<const Collider*> solids;
  for (const Collider* collider : body.object().GetAllInChildren<Collider>()) {
    if (collider->Body() != &body || collider->IsTrigger() || collider->Fixtures().empty()) continue;
    solids.push_back(collider);
    const Bounds bounds = collider->GetBounds();
    if (!extent) extent = bounds;
    extent->Include(bounds.min);
    extent->Include(bounds.max);
  }
  if (!extent) return;
  const Vec2 feet{extent->Center().x, extent->min.y};
  for (const TileCollider* tiles : g_all) {
    if (!Layers::Touch(tiles->object().Layer(), body.object().Layer()) || !tiles->OverlapPoint(feet + Vec2{0, kSkin})) {
      continue;
    }
    // A one-way ledge that the body has been told to pass is no floor to it: it falls on through.
    const auto passes = [tiles](const Collider* solid) { return World::IsIgnored(*tiles, *solid); };
    if (tiles->IsOneWay() && std::ranges::any_of(solids, passes)) continue;
    const Affine& place = tiles->object().World();
    const Vec2 local = place.Inverse().Point(feet) - tiles->Offset();
    // Column and height are found in the grid's own space, then brought back to the world to
    // measure the vertical distance.
    const Vec2 surface = place.Point(Vec2{local.x, tiles->SurfaceAbove(local)} + tiles->Offset());
    const float lift = surface.y - feet.y;
    if (lift > kDeepestLift) continue;
    b2Body& handle = *body.Handle();
    // World::Step calls this ahead of BeforeStep, so the lifted pose becomes the one the step
    // starts from. Falling speed is dropped, while a rising body keeps its own.
    handle.SetTransform(handle.GetPosition() + b2Vec2(0, lift), handle.GetAngle());
    if (handle.GetLinearVelocity().y < 0) handle.SetLinearVelocity({handle.GetLinearVelocity().x, 0});
    return;
  }
}

void TileCollider::OnEnable() {
  Collider::OnEnable();
  g_all.push_back(this);
}

void TileCollider::OnDisable() {
  std::erase(g_all, this);
  Collider::OnDisable();
}
