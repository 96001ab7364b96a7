/*
 * Turns live objects into plain values that the watch can compare from frame to frame: a kind,
 * boxes in world space, and strings that change when the thing does. BodyBounds and ReachOf divide
 * an object's colliders by the range layer and measure them through ShapeBounds. ClipOf and
 * StateOf read the rig that RigOf finds, and SignatureOf adds sprites and solid parts to the clip.
 * Nothing is kept between calls. Some strings hold addresses, so they serve for comparison within
 * one process and not for printing.
 */
#include "census_sight.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/content.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/tile_collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/object_base.h"
#include "game/core/game_constant.h"

namespace census {
namespace {

/// A reward stand's field for what it gives, and the gift that draws coins through the iron.
constexpr std::string_view kStandKind = "m_spriteType";
constexpr std::string_view kMagnetStand = "Magnet";
/// Templates build on templates no deeper than this.
constexpr int kTemplateDepth = 8;
/// The clips that damageable things flinch with when shot start so ("hit", "hit_mix").
constexpr std::string_view kHitClip = "hit";

struct KindByComponent {
  std::string_view component;
  Kind kind;
};

// Names are matched whole against TypeName(). Heroes, enemies and shots have no row: a tag marks
// the first, an ObjectBase the second, and the watch itself decides on the third.
constexpr std::array kKinds = {
    KindByComponent{"ObjectCoin", Kind::Pickup},       KindByComponent{"CoinMonster", Kind::Pickup},
    KindByComponent{"DropShards", Kind::Pickup},       KindByComponent{"ObjectKey", Kind::Pickup},
    KindByComponent{"ObjectKeySpecial", Kind::Pickup}, KindByComponent{"ObjectRecoverHp", Kind::Pickup},
    KindByComponent{"ObjectStar", Kind::Pickup},       KindByComponent{"ObjectDoor", Kind::Door},
    KindByComponent{"ObjectDoorKey", Kind::Door},      KindByComponent{"ObjectDoorLaser", Kind::Door},
    KindByComponent{"ObjectDoorHealth", Kind::Door},   KindByComponent{"ObjectBall", Kind::Cage},
    KindByComponent{"ObjectChest", Kind::Chest},       KindByComponent{"ObjectSwitch", Kind::Lever},
    KindByComponent{"ObjectSwitchPress", Kind::Lever}, KindByComponent{"CoinEffect", Kind::Label},
};

// The rig named by ObjectBase goes before one found by searching, as an object may have several
// below it. Null when there is none, which callers must check.
const SkeletonAnimation* RigOf(Object& object) {
  if (const auto* base = object.Get<ObjectBase>(); base && base->spine) return base->spine;
  if (const auto* own = object.Get<SkeletonAnimation>()) return own;
  return object.GetInChildren<SkeletonAnimation>();
}

}  // namespace

std::string_view Acted(Kind kind) {
  switch (kind) {
    case Kind::Pickup:
      return "was collected";
    case Kind::Enemy:
      return "died";
    case Kind::Cage:
      return "freed its captive";
    case Kind::Lever:
      return "was thrown";
    default:
      // Doors and chests end here; the watch never asks for a hero, a label or a shot.
      return "opened";
  }
}

std::optional<Kind> KindOf(const Object& object) {
  if (object.HasTag(GameConstant::TAG_PLAYER)) return Kind::Hero;
  std::optional<Kind> kind;
  bool damageable = false;
  for (Component* component : object.Components()) {
    const std::string_view name = component->TypeName();
    for (const KindByComponent& each : kKinds) {
      // With several listed components on one object, the last one decides.
      if (each.component == name) kind = each.kind;
    }
    damageable = damageable || dynamic_cast<ObjectBase*>(component) != nullptr;
  }
  // The table goes before damage: an object with both ObjectBall and an ObjectBase is a cage, not
  // an enemy.
  if (kind) return kind;
  if (damageable) return Kind::Enemy;
  return std::nullopt;
}

std::optional<Bounds> ShapeBounds(const Collider& collider) {
  const Object& object = collider.object();
  Vec2 size;
  if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
    size = box->Size();
  } else if (const auto* circle = dynamic_cast<const CircleCollider*>(&collider)) {
    // A circle of radius 0.5 gets a box of 1 by 1.
    size = Vec2{circle->Radius(), circle->Radius()} * 2;
  } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
    size = capsule->Size();
  } else {
    // Other shapes, tile colliders among them, have no box here, and callers pass over them.
    return std::nullopt;
  }
  return object.World().Box(Bounds::Around(collider.Offset(), size));
}

std::optional<Bounds> BodyBounds(Object& object, int rangeLayer) {
  std::optional<Bounds> found;
  EachActive(object, [&](Object& each) {
    // The walk cannot be stopped early, so once a body is found the remaining objects are skipped
    // one by one. Triggers count as bodies too.
    if (found || each.Layer() == rangeLayer) return;
    for (Component* component : each.Components()) {
      const auto* collider = dynamic_cast<const Collider*>(component);
      if (!found && collider && collider->IsAwake() && !dynamic_cast<const TileCollider*>(collider)) {
        found = ShapeBounds(*collider);
      }
    }
  });
  return found;
}

std::optional<Bounds> ReachOf(Object& enemy, int rangeLayer) {
  std::optional<Bounds> reach;
  EachActive(enemy, [&](Object& each) {
    if (each.Layer() != rangeLayer) return;
    for (Component* component : each.Components()) {
      const auto* collider = dynamic_cast<const Collider*>(component);
      if (!collider || !collider->IsAwake() || !collider->IsTrigger()) continue;
      if (const std::optional<Bounds> box = ShapeBounds(*collider)) {
        if (!reach) {
          reach = box;
        } else {
          // One box spans all the areas, gaps included: areas from 0 to 2 and from 5 to 6 give a
          // reach from 0 to 6. With no area at all the result is empty, and the watch falls back
          // on the camera's view.
          reach->Include(box->min);
          reach->Include(box->max);
        }
      }
    }
  });
  return reach;
}

std::string ClipOf(Object& object) {
  const SkeletonAnimation* rig = RigOf(object);
  const TrackEntry* playing = rig ? rig->Current(0) : nullptr;
  return playing ? std::string(playing->Name()) : std::string();
}

std::string StateOf(Object& object) {
  const SkeletonAnimation* rig = RigOf(object);
  std::string state;
  for (int track = 0; rig && track < SkeletonTracks::kTracks; ++track) {
    const TrackEntry* playing = rig->Current(track);
    if (!playing || playing->Name().starts_with(kHitClip)) {
      // The bare separator keeps later tracks in their places and makes a flinch read the same as
      // an empty track.
      state += "|";
    } else if (playing->Loop()) {
      // By name alone, a loop that is started again stays the same state, so an enemy's hold goes
      // on counting.
      state += fmt::format("{}|", playing->Name());
    } else {
      state += fmt::format("{}@{}|", playing->Name(), static_cast<const void*>(playing));
    }
  }
  return state;
}

std::string SignatureOf(Object& object) {
  std::string signature = ClipOf(object);
  // Inactive children are left out, so a part switched on or off changes the signature by its name
  // alone.
  EachActive(object, [&](Object& each) {
    signature += "|" + each.Name();
    for (Component* component : each.Components()) {
      if (const auto* collider = dynamic_cast<const Collider*>(component); collider && !collider->IsTrigger()) {
        // A door whose solid collider goes to sleep turns from "+" to "-", even if its clip and
        // sprites stay as they were.
        signature += collider->IsAwake() ? "+" : "-";
      }
      if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(component)) {
        signature += fmt::format("{}", static_cast<const void*>(sprite->sprite));
      }
    }
  });
  return signature;
}

bool LendsMagnet(const Data& placed) {
  Data at = placed;
  // The limit also ends the walk when templates refer to each other in a circle.
  for (int depth = 0; depth < kTemplateDepth; ++depth) {
    if (const Data& stand = at["ObjectAds"]; stand.IsMap() && stand.Has(kStandKind)) {
      // The nearest template that sets the field decides, so another gift here hides a magnet
      // further down.
      return stand[kStandKind].IsText() && stand[kStandKind].Text() == kMagnetStand;
    }
    if (!at["template"].IsText()) return false;
    const std::string name = "template/" + at["template"].Text();
    if (!Content::Has(name)) return false;
    at = Content::ReadData(name);
  }
  return false;
}

bool RayMeets(Vec2 from, Vec2 direction, const Bounds& box) {
  // Distances count in lengths of `direction`, which need not be a unit vector. Starting at 0
  // leaves out boxes behind the ray.
  float nearest = 0;
  float farthest = std::numeric_limits<float>::max();
  for (const auto [start, along, low, high] :
       {std::array{from.x, direction.x, box.min.x, box.max.x}, std::array{from.y, direction.y, box.min.y, box.max.y}}) {
    // Dividing by next to nothing would be useless; along such an axis the start must already lie
    // between the box's sides.
    if (std::abs(along) < kStill) {
      if (start < low || start > high) return false;
      continue;
    }
    const float a = (low - start) / along;
    const float b = (high - start) / along;
    // Moving backwards swaps the two sides: from 5 by -1 to a box from 1 to 2 gives a = 4 and b =
    // 3.
    nearest = std::max(nearest, std::min(a, b));
    farthest = std::min(farthest, std::max(a, b));
  }
  // The ray must be between both pairs of sides at once. From (0, 0) along (1, 1), a box from (2,
  // 1) to (4, 3) is entered at 2 and left at 3, a hit; with its y from 5 to 6 it gives 5 and 4, a
  // miss.
  return nearest <= farthest;
}

Vec2 MiddleOf(Object& object, int rangeLayer) {
  const std::optional<Bounds> body = BodyBounds(object, rangeLayer);
  return body ? body->Center() : object.Position();
}

bool Outside(const Bounds& inner, const Bounds& outer) {
  // One side past is enough. Against an edge at 0, -0.0005 is still inside and -0.002 is outside.
  return inner.min.x < outer.min.x - kSlack || inner.max.x > outer.max.x + kSlack ||
         inner.min.y < outer.min.y - kSlack || inner.max.y > outer.max.y + kSlack;
}

// Rounded for reading only: 12.04 is written 12.0, so points that the checks tell apart may look
// alike in a finding.
std::string Place(Vec2 point) { return fmt::format("({:.1f}, {:.1f})", point.x, point.y); }

}  // namespace census
