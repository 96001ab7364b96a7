#include "reach.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <map>
#include <set>

#include "engine/physics/rigidbody.h"
#include "engine/scene/templates.h"

namespace {

constexpr float kStep = 1.0f / 60;   // seconds of one physics step
constexpr int kLongestMove = 240;    // steps: a move still in the air after this never lands
constexpr float kStride = 1;         // units a walk goes before it counts as a new place
constexpr float kSkin = 0.01f;       // units by which boxes must overlap to touch
constexpr float kPlaceGrid = 0.25f;  // units between the places told apart along a surface
constexpr float kHeightGrid = 1.0f / 64;
// Feet this far inside terrain cells, and no farther than the deepest lift, are lifted onto the surface above, as
// the physics does before each step.
constexpr float kSunkFeet = 0.05f;
constexpr float kDeepestLift = 1;
constexpr int kMostReports = 3;  // trapped places named per level; one region is enough to mend
constexpr float kBucket = 4;     // units on a side of one square of the terrain's index
constexpr float kNear = 2;       // units around the body within which a step looks for what it may meet

// Jumps are tried with the direction held from one of these steps to the end, and from the start to one of these.
constexpr std::array kJumpSteps = {0, 6, 12, 18, 24, 30, 36};

// The fields the hero moves by, on the player template.
constexpr std::string_view kController = "CharacterController2D";
constexpr std::string_view kBody = "Rigidbody";
constexpr std::string_view kShape = "CapsuleCollider";

// What the level's objects are to the hero, by the components and layers they have.
constexpr std::array<std::string_view, 3> kColliders = {"BoxCollider", "CapsuleCollider", "CircleCollider"};
constexpr std::array<std::string_view, 2> kSolidLayers = {"ground", "wall"};
constexpr std::string_view kLedgeLayer = "platform";
constexpr std::string_view kHazardLayer = "hazard";
constexpr std::string_view kOneWay = "OneWayPlatform";
constexpr std::string_view kKey = "ObjectKey";
constexpr std::string_view kKeyDoor = "ObjectDoorKey";
constexpr std::string_view kKeyField = "m_key";
/// Exits: what ends the level when the hero gets there. One with a key of its own opens only to it.
constexpr std::array<std::string_view, 4> kExits = {"ObjectHome", "ObjectHome2", "ObjectHomeLight", "ObjectHelicopter"};
/// Doors that the level opens in play (a switch, a shot, the boss's fall): taken as open.
constexpr std::array<std::string_view, 3> kOpenedInPlay = {"ObjectDoor", "ObjectDoorLaser", "ObjectDoorHealth"};
constexpr std::string_view kTerrain = "TileCollider";
// Portals: one sends whoever touches it to the portal of the same kind whose own label is its public one.
constexpr std::array<std::string_view, 2> kPortals = {"ObjectTransferPort", "ObjectTeleport"};
constexpr std::string_view kSpring = "ObjectSprings";
constexpr std::string_view kUpdraft = "ObjectFan";
constexpr float kUpdraftSurface = 1;  // units above the column's top where its lift ends
// Carriers, by the field that lists the points of their way: offsets from where the map puts them, or points in
// the world.
struct CarrierWay {
  std::string_view type;
  std::string_view field;
  bool world;
};
constexpr std::array<CarrierWay, 4> kCarrierWays = {{
    {"MovingPlatform", "localNodes", false},
    {"MovingPlatformByKey", "localNodes", false},
    {"ObjectElevatorPath", "m_path", false},
    {"ObjectIsland", "paths", true},
}};
// Components that size their object's collider when it is made, from fields of their own.
constexpr std::string_view kSpikes = "ObjectFlax";            // its two halves share `m_width`
constexpr std::string_view kSizedLedge = "ObjectWood";        // `m_width` by `m_height`
constexpr std::string_view kSizedBlock = "ObjectTileGround";  // the same, less a top that is picture only
constexpr float kBlockPictureTop = 0.5f;                      // units, as the block itself has it
constexpr std::string_view kCart = "ObjectGroundCar";         // driven along the ground it stands on, wall to wall
constexpr float kCartStep = 1;                                // units between the places a cart is taken to stop at
constexpr float kCartFooting = 0.1f;                          // units between a cart's bottom and the ground it runs on
constexpr std::string_view kLift = "ObjectElevator";          // rises `m_height` from where it stands
constexpr std::string_view kRail = "ObjectCar";               // runs from `m_startPoint` to `m_endPoint`
constexpr std::string_view kHeroTemplate = "player";          // where the hero starts a level he walks

bool Touch(const Bounds& a, const Bounds& b) {
  return a.min.x < b.max.x - kSkin && a.max.x > b.min.x + kSkin && a.min.y < b.max.y - kSkin &&
         a.max.y > b.min.y + kSkin;
}

Bounds BodyAt(const HeroMotion& motion, Vec2 feet) {
  return {{feet.x - motion.size.x / 2, feet.y}, {feet.x + motion.size.x / 2, feet.y + motion.size.y}};
}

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

namespace {

/// Something that takes the hero from a place he touches somewhere else, or throws him.
struct Device {
  enum class Kind { Portal, Spring, Updraft };
  Kind kind = Kind::Portal;
  Bounds area;        // where touching it sets it off
  Vec2 out;           // for a portal: where the traveller comes out; for an updraft: where he floats
  float launch = 0;   // for a spring: the impulse upwards, in mass times units a second
  std::string sends;  // for a portal: the label of the portal it sends to
  std::string label;  // for a portal: its own label
  std::string_view type;
};

/// A carrier's deck at each of the places its way passes, as offsets from where the map puts it.
struct Carrier {
  std::vector<Vec2> stations;
};

/// The level as the check sees it: what stops the hero, where he starts, what ends the level, what kills, the keys.
struct Layout {
  Terrain terrain;
  std::vector<Device> devices;
  std::vector<Carrier> carriers;
  std::optional<Vec2> start;
  std::vector<std::pair<Bounds, int>> exits;  // and the key each needs, or -1
  std::vector<Bounds> hazards;
  std::vector<KeyPlace> keys;
  std::vector<std::string> keyNames;

  int KeyIndex(const std::string& name) {
    const auto found = std::ranges::find(keyNames, name);
    if (found != keyNames.end()) return static_cast<int>(found - keyNames.begin());
    keyNames.push_back(name);
    return static_cast<int>(keyNames.size()) - 1;
  }
};

bool HasAny(const Data& object, const auto& components) {
  return std::ranges::any_of(components, [&](std::string_view type) { return object.Has(type); });
}

/// Solid terrain cells, as one box for each run of cells along a row.
void AddTerrain(const Data& collider, Vec2 origin, Block::Kind kind, Terrain& terrain) {
  const int columns = collider["size"][0].Int();
  const int rows = collider["size"][1].Int();
  const float cell = collider["cellSize"].Float(1);
  const auto& cells = collider["cells"].Items();
  if (columns <= 0 || rows <= 0 || cells.size() != static_cast<std::size_t>(columns) * rows) return;
  for (int row = 0; row < rows; ++row) {
    const float bottom = origin.y + static_cast<float>(rows - 1 - row) * cell;  // cells run from the top row down
    for (int x = 0; x < columns;) {
      if (cells[static_cast<std::size_t>(row) * columns + x].Int() == 0) {
        ++x;
        continue;
      }
      int end = x;
      while (end + 1 < columns && cells[static_cast<std::size_t>(row) * columns + end + 1].Int() != 0) ++end;
      const Bounds run{{origin.x + static_cast<float>(x) * cell, bottom},
                       {origin.x + static_cast<float>(end + 1) * cell, bottom + cell}};
      terrain.Add({.bounds = run, .kind = kind, .tile = true});
      x = end + 1;
    }
  }
}

Vec2 ScaleOf(const Data& object) {
  const Data& scale = object["scale"];
  if (scale.IsNumber()) return {scale.Float(), scale.Float()};
  if (scale.Items().size() == 2) return {scale[0].Float(1), scale[1].Float(1)};
  return {1, 1};
}

Vec2 PointOf(const Data& point, Vec2 fallback = {}) {
  if (point.Items().size() != 2) return fallback;
  return {point[0].Float(), point[1].Float()};
}

/// A collider's box in the world, and what it is to the hero.
struct Shape {
  Bounds bounds;
  std::string layer;
  bool trigger = false;
  bool ledge = false;
};

/// The boxes of the colliders on `object` and below it.
void Shapes(const Data& object, Vec2 origin, Vec2 scale, std::vector<Shape>& shapes) {
  if (!object["active"].Bool(true)) return;
  const Vec2 position = origin + PointOf(object["position"]) * scale;
  const Vec2 own = scale * ScaleOf(object);
  const std::string layer = object["layer"].IsText() ? object["layer"].Text() : "default";
  for (const std::string_view type : kColliders) {
    const Data& collider = object[type];
    if (!collider.IsMap() || !collider["enabled"].Bool(true)) continue;
    Vec2 size = PointOf(collider["size"], {1, 1});
    if (collider.Has("radius")) size = Vec2{2, 2} * collider["radius"].Float();
    size = {std::abs(size.x * own.x), std::abs(size.y * own.y)};
    const Vec2 centre = position + PointOf(collider["offset"]) * own;
    shapes.push_back({Bounds::Around(centre, size), layer, collider["trigger"].Bool(), object.Has(kOneWay)});
  }
  for (const auto& [name, child] : object["children"].Members()) Shapes(child, position, own, shapes);
}

/// The object with its colliders sized as the components that size them do when it is made.
Data Sized(Data object) {
  const auto size = [](float width, float height) { return Data::List({width, height}); };
  if (object.Has(kSizedLedge)) {
    object.Entry("BoxCollider").Entry("size") =
        size(object[kSizedLedge]["m_width"].Float(1), object[kSizedLedge]["m_height"].Float(1));
  }
  if (object.Has(kSizedBlock)) {
    const float height = object[kSizedBlock]["m_height"].Float(1);
    object.Entry("BoxCollider").Entry("size") =
        size(object[kSizedBlock]["m_width"].Float(1), height - kBlockPictureTop);
    object.Entry("BoxCollider").Entry("offset") = size(0, -kBlockPictureTop / 2);
  }
  if (object.Has(kSpikes)) {
    // Each half is half the strip wide, its middle a quarter of the strip from the strip's.
    const float half = object[kSpikes]["m_width"].Float(1) / 2;
    for (const auto& [field, side] : {std::pair{"m_left", -1.0f}, std::pair{"m_right", 1.0f}}) {
      const std::string child = object[kSpikes][field].Text();
      if (!object["children"].Has(child)) continue;
      Data& part = object.Entry("children").Entry(child);
      const float y = PointOf(part["position"]).y;
      part.Entry("position") = size(side * half / 2, y);
      const float height = PointOf(part["BoxCollider"]["size"], {1, 1}).y;
      part.Entry("BoxCollider").Entry("size") = size(half, height);
    }
  }
  return object;
}

Vec2 ChildPosition(const Data& object, const Data& child, Vec2 position) {
  return position + PointOf(object["children"][child.Text()]["position"]);
}

/// Portals, springs and updrafts; false for anything else.
bool AddDevice(const Data& object, Vec2 position, const std::vector<Shape>& shapes, Layout& layout) {
  Bounds area{position, position};
  for (const Shape& shape : shapes) {
    if (shape.trigger) {
      area = shape.bounds;
      break;
    }
  }
  for (const std::string_view type : kPortals) {
    const Data& portal = object[type];
    if (!portal.IsMap()) continue;
    layout.devices.push_back({.kind = Device::Kind::Portal,
                              .area = area,
                              .out = ChildPosition(object, portal["m_showPoint"], position),
                              .sends = portal["m_publicKey"].Text(),
                              .label = portal["m_privateKey"].Text(),
                              .type = type});
    return true;
  }
  if (object.Has(kSpring)) {
    // The spring's force acts for one step: an impulse, which the hero's mass turns into a speed.
    layout.devices.push_back({.kind = Device::Kind::Spring,
                              .area = area,
                              .out = position,
                              .launch = object[kSpring]["m_force"].Float() * kStep,
                              .type = kSpring});
    return true;
  }
  if (object.Has(kUpdraft)) {
    const float height = object[kUpdraft]["m_height"].Float();
    const Bounds column{{area.min.x, position.y}, {area.max.x, position.y + height}};
    layout.devices.push_back({.kind = Device::Kind::Updraft,
                              .area = column,
                              .out = {position.x, position.y + height + kUpdraftSurface},
                              .launch = object[kUpdraft]["m_lift"].Float(1),
                              .type = kUpdraft});
    return true;
  }
  return false;
}

/// Where a carrier's deck goes, as offsets from where the map puts it; a single point for anything that stays.
std::vector<Vec2> StationsOf(const Data& object, Vec2 position) {
  std::vector<Vec2> stations;
  for (const CarrierWay& way : kCarrierWays) {
    for (const Data& point : object[way.type][way.field].Items()) {
      const Vec2 at = point.IsMap() ? PointOf(point["position"]) : PointOf(point);
      stations.push_back(way.world ? at - position : at);
    }
  }
  if (object.Has(kLift)) stations = {{0, 0}, {0, object[kLift]["m_height"].Float()}};
  if (object.Has(kRail)) {
    stations = {{0, 0}, PointOf(object[kRail]["m_endPoint"]) - PointOf(object[kRail]["m_startPoint"])};
  }
  return stations;
}

/// A cart's solid parts where the map puts it.
struct Cart {
  std::vector<Block> parts;
};

/// Where a cart can be driven: along its ground, both ways, until a wall or the ground's end.
void AddCart(const Cart& cart, Layout& layout) {
  if (cart.parts.empty()) return;
  Bounds body = cart.parts.front().bounds;
  for (const Block& part : cart.parts) {
    body = {{std::min(body.min.x, part.bounds.min.x), std::min(body.min.y, part.bounds.min.y)},
            {std::max(body.max.x, part.bounds.max.x), std::max(body.max.y, part.bounds.max.y)}};
  }
  std::vector<const Block*> near;
  const auto fits = [&](float offset) {
    const Bounds moved{body.min + Vec2{offset, 0}, body.max + Vec2{offset, 0}};
    layout.terrain.Near({moved.min - Vec2{0, 1}, moved.max}, 0, near);
    bool footing = false;
    for (const Block* block : near) {
      if (block->carrier >= 0) continue;
      if (block->kind == Block::Kind::Solid && Touch(moved, block->bounds)) return false;
      const float centre = moved.Center().x;
      footing = footing || (std::abs(block->bounds.max.y - moved.min.y) <= kCartFooting &&
                            centre >= block->bounds.min.x && centre <= block->bounds.max.x);
    }
    return footing;
  };
  std::vector<Vec2> stations = {{0, 0}};
  for (const float direction : {-1.0f, 1.0f}) {
    for (float offset = direction * kCartStep; fits(offset); offset += direction * kCartStep) {
      stations.push_back({offset, 0});
    }
  }
  const int carrier = static_cast<int>(layout.carriers.size());
  layout.carriers.push_back({stations});
  for (std::size_t station = 0; station < stations.size(); ++station) {
    for (Block part : cart.parts) {
      part.bounds = {part.bounds.min + stations[station], part.bounds.max + stations[station]};
      part.carrier = carrier;
      part.station = static_cast<int>(station);
      layout.terrain.Add(part);
    }
  }
}

Layout Lay(const Data& level) {
  Layout layout;
  std::vector<Cart> carts;           // placed once the ground they run on is known
  std::vector<std::string> ignored;  // what is wrong with a definition is told by the level's own check
  FieldReader reader("level", nullptr, &ignored);
  for (const auto& [name, placed] : level["children"].Members()) {
    const Data object = Sized(Templates::Expand(placed, reader));
    const Vec2 position = PointOf(object["position"]);
    if (object.Has(kTerrain)) {
      const bool oneWay = object.Has(kOneWay) && object[kOneWay]["enabled"].Bool(true);
      AddTerrain(object[kTerrain], position, oneWay ? Block::Kind::Ledge : Block::Kind::Solid, layout.terrain);
    }
    if (!object["active"].Bool(true) || HasAny(object, kOpenedInPlay)) continue;
    if (placed["template"].Text() == kHeroTemplate) layout.start = position;
    std::vector<Shape> shapes;
    Data bare = object;
    bare.Remove(kTerrain);
    Shapes(bare, {}, {1, 1}, shapes);
    if (object.Has(kKey)) {
      const int key = layout.KeyIndex(object[kKey][kKeyField].Text());
      for (const Shape& shape : shapes) layout.keys.push_back({shape.bounds, key});
      continue;
    }
    if (HasAny(object, kExits)) {
      int key = -1;
      for (const std::string_view exit : kExits) {
        if (object[exit][kKeyField].IsText()) key = layout.KeyIndex(object[exit][kKeyField].Text());
      }
      for (const Shape& shape : shapes) {
        if (shape.trigger) layout.exits.push_back({shape.bounds, key});
      }
      continue;
    }
    if (AddDevice(object, position, shapes, layout)) continue;
    const int door = object.Has(kKeyDoor) ? layout.KeyIndex(object[kKeyDoor][kKeyField].Text()) : -1;
    const std::vector<Vec2> stations = StationsOf(object, position);
    const int carrier = stations.size() > 1 ? static_cast<int>(layout.carriers.size()) : -1;
    if (carrier >= 0) layout.carriers.push_back({stations});
    Cart* cart = nullptr;
    for (const Shape& shape : shapes) {
      if (shape.layer == kHazardLayer) {
        layout.hazards.push_back(shape.bounds);
      } else if (!shape.trigger &&
                 (std::ranges::find(kSolidLayers, shape.layer) != kSolidLayers.end() || shape.layer == kLedgeLayer)) {
        const Block::Kind kind = shape.ledge ? Block::Kind::Ledge : Block::Kind::Solid;
        if (object.Has(kCart)) {
          if (carts.empty() || &carts.back() != cart) cart = &carts.emplace_back();
          cart->parts.push_back({.bounds = shape.bounds, .kind = kind});
          continue;
        }
        if (carrier < 0) {
          layout.terrain.Add({.bounds = shape.bounds, .kind = kind, .door = door});
          continue;
        }
        for (std::size_t station = 0; station < stations.size(); ++station) {
          const Bounds moved{shape.bounds.min + stations[station], shape.bounds.max + stations[station]};
          layout.terrain.Add(
              {.bounds = moved, .kind = kind, .door = door, .carrier = carrier, .station = static_cast<int>(station)});
        }
      }
    }
  }
  for (const Cart& cart : carts) AddCart(cart, layout);
  return layout;
}

/// Every move tried from a place: walks both ways (holding on over an edge, or letting go), a jump straight up, and
/// jumps that steer one way late or stop steering early.
std::vector<HeroMove> Moves() {
  std::vector<HeroMove> moves;
  for (const int direction : {-1, 1}) {
    moves.push_back({.direction = direction, .to = kLongestMove});
    for (const int from : kJumpSteps) {
      moves.push_back({.jump = true, .direction = direction, .from = from, .to = kLongestMove});
    }
    for (const int to : kJumpSteps) {
      if (to > 0) moves.push_back({.jump = true, .direction = direction, .to = to});
    }
  }
  moves.push_back({.jump = true});
  return moves;
}

struct Place {
  Vec2 feet;
  unsigned keys = 0;
  const Block* ground = nullptr;
};

std::pair<long, long> Cell(Vec2 feet) { return {std::lround(feet.x / kPlaceGrid), std::lround(feet.y / kHeightGrid)}; }

}  // namespace

void CheckReach(const std::string& name, const Data& level, const Data& hero, const std::string& file,
                Problems& problems) {
  Layout layout = Lay(level);
  if (!layout.start) return;  // a level the hero does not walk: he flies or rides
  const std::optional<HeroMotion> motion = HeroMotion::Of(hero);
  if (!motion) return problems.Add(file, name, "the player template lacks what the hero moves by");
  if (layout.exits.empty()) return problems.Add(file, name, "the hero walks this level, but it has no exit");

  // Every place the hero can stand with the keys he holds, from where he lands at the start on.
  const std::vector<HeroMove> moves = Moves();
  std::map<std::tuple<long, long, unsigned>, int> known;
  std::vector<Place> places;
  std::vector<std::vector<int>> cameFrom;
  std::deque<int> pending;
  auto visit = [&](const HeroLanding& landing, unsigned keys) {
    Vec2 feet = landing.feet;
    // Places along a surface are told apart on a grid; a place stays over the ground it stands on.
    feet.x = std::clamp(std::round(feet.x / kPlaceGrid) * kPlaceGrid, landing.ground->bounds.min.x,
                        landing.ground->bounds.max.x);
    const auto [x, y] = Cell(feet);
    const auto [found, added] = known.try_emplace({x, y, keys | landing.keys}, static_cast<int>(places.size()));
    if (added) {
      places.push_back({feet, keys | landing.keys, landing.ground});
      cameFrom.emplace_back();
      pending.push_back(found->second);
    }
    return found->second;
  };
  const auto first = MoveHero(layout.terrain, *motion, *layout.start, {}, 0, layout.keys);
  if (!first) return problems.Add(file, "player", "the hero never lands from where he starts");
  visit(*first, 0);
  while (!pending.empty()) {
    const int from = pending.front();
    pending.pop_front();
    const Place place = places[static_cast<std::size_t>(from)];
    auto go = [&](Vec2 feet, const HeroMove& move) {
      const auto landing = MoveHero(layout.terrain, *motion, feet, move, place.keys, layout.keys);
      if (!landing) return;
      const int to = visit(*landing, place.keys);
      if (to != from) cameFrom[static_cast<std::size_t>(to)].push_back(from);
    };
    for (const HeroMove& move : moves) go(place.feet, move);
    const Bounds body = BodyAt(*motion, place.feet);
    for (const Device& device : layout.devices) {
      if (!Touch(body, device.area)) continue;
      switch (device.kind) {
        case Device::Kind::Portal:
          for (const Device& exit : layout.devices) {
            if (exit.kind == Device::Kind::Portal && exit.type == device.type && exit.label == device.sends) {
              go(exit.out, {});
            }
          }
          break;
        case Device::Kind::Spring:
        case Device::Kind::Updraft:
          for (HeroMove move : moves) {
            if (!move.jump) continue;
            if (device.kind == Device::Kind::Spring) {
              move.launch = device.launch / motion->mass;
              go(place.feet, move);
              continue;
            }
            // The column lifts the hero harder the deeper he is in it, from its lift times his weight at the
            // foot to nothing at its surface: he passes the surface at the speed that gave him, and rises on before
            // he falls back.
            const float depth = device.out.y - place.feet.y;
            move.launch = std::sqrt(motion->gravity * device.launch * std::max(depth, 0.0f));
            go({place.feet.x, device.out.y}, move);
          }
          break;
      }
    }
    // Riding a carrier to each other place its deck stops at.
    if (place.ground && place.ground->carrier >= 0) {
      const auto& stations = layout.carriers[static_cast<std::size_t>(place.ground->carrier)].stations;
      const Vec2 here = stations[static_cast<std::size_t>(place.ground->station)];
      for (const Vec2 there : stations) go(place.feet + there - here + Vec2{0, kSkin}, {});
    }
  }

  // Back from the exits: the places that can still finish; and back from them and from what kills: the places whose
  // trouble ends, at the exit or in a death that sends the hero back to his last checkpoint.
  const auto kills = [&](const Place& place) {
    const Bounds body = BodyAt(*motion, place.feet);
    return std::ranges::any_of(layout.hazards, [&](const Bounds& hazard) { return Touch(body, hazard); });
  };
  const auto finish = [&](const Place& place) {
    const Bounds body = BodyAt(*motion, place.feet);
    return std::ranges::any_of(layout.exits, [&](const auto& exit) {
      return Touch(body, exit.first) && (exit.second < 0 || (place.keys >> exit.second & 1) != 0);
    });
  };
  const auto back = [&](auto&& from) {
    std::vector<bool> reached(places.size(), false);
    for (std::size_t index = 0; index < places.size(); ++index) {
      if (!from(places[index])) continue;
      reached[index] = true;
      pending.push_back(static_cast<int>(index));
    }
    while (!pending.empty()) {
      const int at = pending.front();
      pending.pop_front();
      for (const int before : cameFrom[static_cast<std::size_t>(at)]) {
        if (reached[static_cast<std::size_t>(before)]) continue;
        reached[static_cast<std::size_t>(before)] = true;
        pending.push_back(before);
      }
    }
    return reached;
  };
  const std::vector<bool> finishes = back(finish);
  const std::vector<bool> ends = back([&](const Place& place) { return finish(place) || kills(place); });

  if (!finishes[0]) {
    // Name the place nearest the exit that he does get to, where the way on is missing.
    const Vec2 exit = layout.exits.front().first.Center();
    const Place* nearest = &places.front();
    for (const Place& place : places) {
      if (Distance(place.feet, exit) < Distance(nearest->feet, exit)) nearest = &place;
    }
    return problems.Add(file, fmt::format("place ({:g}, {:g})", nearest->feet.x, nearest->feet.y),
                        "the hero gets no nearer the exit than here: from the start he cannot finish");
  }
  std::vector<const Place*> trapped;
  for (std::size_t index = 0; index < places.size(); ++index) {
    if (!ends[index]) trapped.push_back(&places[index]);
  }
  std::ranges::sort(trapped, {}, [](const Place* place) { return std::pair{place->feet.x, place->feet.y}; });
  int reported = 0;
  std::set<long> named;  // a trap is named once, by its leftmost place on each height
  for (const Place* trap : trapped) {
    const Place& place = *trap;
    if (reported == kMostReports || !named.insert(Cell(place.feet).second).second) continue;
    std::string held;
    for (std::size_t key = 0; key < layout.keyNames.size(); ++key) {
      held += fmt::format("{} {}", held.empty() ? " with" : ",", layout.keyNames[key]);
      if ((place.keys >> key & 1) == 0) held.insert(held.size() - layout.keyNames[key].size(), "no ");
    }
    problems.Add(file, fmt::format("place ({:g}, {:g})", place.feet.x, place.feet.y),
                 fmt::format("the hero can get here{} and then never to the exit, nor die", held));
    ++reported;
  }
}
