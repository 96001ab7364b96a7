#include "hero_moves.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/rigidbody.h"

namespace {

constexpr float kStride = 1;  // units a walk goes before it counts as a new place
// Feet this far inside terrain cells, and no farther than the deepest lift, are lifted onto the surface above, as
// the physics does before each step.
constexpr float kSunkFeet = 0.05f;
constexpr float kDeepestLift = 1;
constexpr float kBucket = 4;  // units on a side of one square of the terrain's index
constexpr float kNear = 2;    // units around the body within which a step looks for what it may meet

// The fields the hero moves by, on the player template.
constexpr std::string_view kController = "CharacterController2D";
constexpr std::string_view kBody = "Rigidbody";
constexpr std::string_view kShape = "CapsuleCollider";

int Bucket(float at) { return static_cast<int>(std::floor(at / kBucket)); }

bool Inside(const Bounds& box, Vec2 point) {
  return point.x >= box.min.x && point.x < box.max.x && point.y >= box.min.y && point.y < box.max.y;
}

/// Where feet that have sunk into terrain cells are lifted to: the top of the cells stacked above them.
std::optional<float> Lifted(const std::vector<const Block*>& near, Vec2 feet) {
  const auto cellAt = [&](Vec2 point) -> const Block* {
    for (const Block* block : near) {
      if (block->tile && Inside(block->bounds, point)) return block;
    }
    return nullptr;
  };
  const Block* cell = cellAt(feet + Vec2{0, kSunkFeet});
  if (!cell) return std::nullopt;
  float surface = cell->bounds.max.y;
  while (const Block* above = cellAt({feet.x, surface + kSkin})) surface = above->bounds.max.y;
  if (surface - feet.y > kDeepestLift) return std::nullopt;
  return surface;
}

}  // namespace

std::optional<HeroMotion> HeroMotion::Of(const Data& hero) {
  const Data& controller = hero[kController];
  const Data& size = hero[kShape]["size"];
  if (!controller["m_maxVelocity"].IsNumber() || !controller["m_maxForceVelocityY"].IsNumber() ||
      size.Items().size() != 2) {
    return std::nullopt;
  }
  HeroMotion motion;
  motion.run = controller["m_maxVelocity"].Float();
  motion.jump = controller["m_maxForceVelocityY"].Float();
  motion.gravity = Rigidbody::kGravity * hero[kBody]["gravityScale"].Float(1);
  motion.mass = hero[kBody]["mass"].Float(1);
  motion.size = {size[0].Float(), size[1].Float()};
  return motion;
}

void Terrain::Add(const Block& block) {
  m_blocks.push_back(block);
  m_indexed = false;
}

void Terrain::Index() const {
  m_indexed = true;
  m_squares.clear();
  m_seen.assign(m_blocks.size(), 0);
  m_look = 0;
  if (m_blocks.empty()) return;
  int right = Bucket(m_blocks.front().bounds.max.x);
  int top = Bucket(m_blocks.front().bounds.max.y);
  m_left = Bucket(m_blocks.front().bounds.min.x);
  m_bottom = Bucket(m_blocks.front().bounds.min.y);
  for (const Block& block : m_blocks) {
    m_left = std::min(m_left, Bucket(block.bounds.min.x));
    m_bottom = std::min(m_bottom, Bucket(block.bounds.min.y));
    right = std::max(right, Bucket(block.bounds.max.x));
    top = std::max(top, Bucket(block.bounds.max.y));
  }
  m_columns = right - m_left + 1;
  m_rows = top - m_bottom + 1;
  m_squares.assign(static_cast<std::size_t>(m_columns) * m_rows, {});
  for (std::size_t index = 0; index < m_blocks.size(); ++index) {
    const Bounds& box = m_blocks[index].bounds;
    for (int x = Bucket(box.min.x); x <= Bucket(box.max.x); ++x) {
      for (int y = Bucket(box.min.y); y <= Bucket(box.max.y); ++y) {
        m_squares[static_cast<std::size_t>(y - m_bottom) * m_columns + (x - m_left)].push_back(static_cast<int>(index));
      }
    }
  }
}

void Terrain::Near(const Bounds& box, unsigned keys, std::vector<const Block*>& found) const {
  if (!m_indexed) Index();
  found.clear();
  ++m_look;
  const int left = std::max(Bucket(box.min.x), m_left);
  const int right = std::min(Bucket(box.max.x), m_left + m_columns - 1);
  const int bottom = std::max(Bucket(box.min.y), m_bottom);
  const int top = std::min(Bucket(box.max.y), m_bottom + m_rows - 1);
  for (int x = left; x <= right; ++x) {
    for (int y = bottom; y <= top; ++y) {
      for (const int index : m_squares[static_cast<std::size_t>(y - m_bottom) * m_columns + (x - m_left)]) {
        const Block& block = m_blocks[static_cast<std::size_t>(index)];
        if (m_seen[static_cast<std::size_t>(index)] == m_look) continue;
        m_seen[static_cast<std::size_t>(index)] = m_look;
        if (block.door < 0 || (keys >> block.door & 1) == 0) found.push_back(&block);
      }
    }
  }
}

std::optional<HeroLanding> MoveHero(const Terrain& terrain, const HeroMotion& motion, Vec2 feet, const HeroMove& move,
                                    unsigned keys, const std::vector<KeyPlace>& lying) {
  // One physics step as the controller and the physics make it: the sideways speed is set outright, gravity changes
  // the upward speed, and then the body moves, first sideways and then up or down, stopped by what it meets.
  std::vector<const Block*> near;
  std::vector<const Block*> around;  // what is near where a slide would put the body
  HeroLanding landing{feet, nullptr, 0};
  Vec2 at = feet;
  float rise = move.jump ? move.launch.value_or(motion.jump) : 0;
  bool airborne = move.jump;
  for (int step = 0; step < kLongestMove; ++step) {
    const int direction = step >= move.from && step < move.to ? move.direction : 0;
    const Bounds reach = BodyAt(motion, at);
    terrain.Near({reach.min - Vec2{kNear, kNear}, reach.max + Vec2{kNear, kNear}}, keys | landing.keys, near);
    if (const auto lifted = Lifted(near, at)) {
      at.y = *lifted;
      rise = std::max(rise, 0.0f);
    }
    rise -= motion.gravity * kStep;

    Vec2 next{at.x + motion.run * static_cast<float>(direction) * kStep, at.y};
    for (const Block* block : near) {
      // What the body already overlaps (a carrier's deck at one of its stops) is left to the slide below.
      if (direction == 0 || block->kind != Block::Kind::Solid || !Touch(BodyAt(motion, next), block->bounds) ||
          Touch(BodyAt(motion, at), block->bounds)) {
        continue;
      }
      next.x = direction > 0 ? block->bounds.min.x - motion.size.x / 2 : block->bounds.max.x + motion.size.x / 2;
    }
    const bool blocked = direction != 0 && std::abs(next.x - at.x) < kSkin;

    next.y = at.y + rise * kStep;
    const Block* ground = nullptr;
    for (const Block* block : near) {
      const Bounds& box = block->bounds;
      if (rise <= 0 && at.y >= box.max.y - kSkin && next.y < box.max.y && next.x >= box.min.x && next.x <= box.max.x) {
        // The rounded feet rest on a top only with their lowest point over it; on a carrier's deck, where it stops
        // level with the ground, they stand on the deck.
        const bool higher = !ground || box.max.y > ground->bounds.max.y + kSkin;
        const bool level = ground && std::abs(box.max.y - ground->bounds.max.y) <= kSkin;
        if (higher || (level && block->carrier >= 0)) ground = block;
      }
      const bool under =
          next.x + motion.size.x / 2 > box.min.x + kSkin && next.x - motion.size.x / 2 < box.max.x - kSkin;
      if (block->kind == Block::Kind::Solid && rise > 0 && under && at.y + motion.size.y <= box.min.y + kSkin &&
          next.y + motion.size.y > box.min.y) {
        next.y = box.min.y - motion.size.y;
        rise = 0;
      }
    }
    if (ground) {
      next.y = ground->bounds.max.y;
      rise = 0;
    }
    // A body hanging over a corner slides off it, to the side its middle is on if there is room there, else to the
    // other; wedged between two blocks it stays where it was.
    const auto free = [&](Vec2 spot) {
      terrain.Near(BodyAt(motion, spot), keys | landing.keys, around);
      return std::ranges::none_of(around, [&](const Block* block) {
        return block != ground && block->kind == Block::Kind::Solid && Touch(BodyAt(motion, spot), block->bounds);
      });
    };
    for (const Block* block : near) {
      if (block == ground || block->kind != Block::Kind::Solid || !Touch(BodyAt(motion, next), block->bounds)) continue;
      const Vec2 before{block->bounds.min.x - motion.size.x / 2, next.y};
      const Vec2 beyond{block->bounds.max.x + motion.size.x / 2, next.y};
      const bool leftFirst = next.x < block->bounds.Center().x;
      if (free(leftFirst ? before : beyond)) {
        next = leftFirst ? before : beyond;
      } else if (free(leftFirst ? beyond : before)) {
        next = leftFirst ? beyond : before;
      } else {
        next = at;
        rise = std::min(rise, 0.0f);
      }
      break;
    }
    at = next;
    for (const KeyPlace& key : lying) {
      if (Touch(BodyAt(motion, at), key.area)) landing.keys |= 1u << key.key;
    }
    if (!ground) {
      airborne = true;
      continue;
    }
    landing.feet = at;
    landing.ground = ground;
    if (airborne) return landing;
    if (move.direction == 0) return landing;  // standing still: settled
    if (!move.jump && (std::abs(at.x - feet.x) >= kStride || blocked)) {
      if (std::abs(at.x - feet.x) < kSkin) return std::nullopt;
      return landing;
    }
  }
  return std::nullopt;
}

bool Touch(const Bounds& a, const Bounds& b) {
  return a.min.x < b.max.x - kSkin && a.max.x > b.min.x + kSkin && a.min.y < b.max.y - kSkin &&
         a.max.y > b.min.y + kSkin;
}

Bounds BodyAt(const HeroMotion& motion, Vec2 feet) {
  return {{feet.x - motion.size.x / 2, feet.y}, {feet.x + motion.size.x / 2, feet.y + motion.size.y}};
}
