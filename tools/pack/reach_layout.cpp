#include "reach_layout.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/scene/templates.h"

namespace reach {
namespace {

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

}  // namespace

int Layout::KeyIndex(const std::string& name) {
  const auto found = std::ranges::find(keyNames, name);
  if (found != keyNames.end()) return static_cast<int>(found - keyNames.begin());
  keyNames.push_back(name);
  return static_cast<int>(keyNames.size()) - 1;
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

}  // namespace reach
