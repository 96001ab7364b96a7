#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/data.h"
#include "engine/core/math.h"
#include "engine/scene/object.h"

class Collider;

// What the census sees of a thing in a level, read from its components alone: what it is, where its body and its
// reach are, and what state it shows.
namespace census {

/// Units of rounding allowed at the level's bounds.
constexpr float kSlack = 1e-3f;
/// Units a frame that count as standing still.
constexpr float kStill = 1e-3f;

/// What the census watches, told apart by the component that makes each.
enum class Kind { Hero, Enemy, Pickup, Door, Cage, Chest, Lever, Label, Shot };

/// What a placed thing does when it acts, for the findings.
std::string_view Acted(Kind kind);

/// What the census watches the object as; none for what it leaves alone.
std::optional<Kind> KindOf(const Object& object);

/// Calls `visit` on the object and every active object below it, while each is active.
template <class Visit>
void EachActive(Object& object, const Visit& visit) {
  if (!object.IsActive()) return;
  visit(object);
  for (Object* child : object.Children()) EachActive(*child, visit);
}

/// The box of a collider in world space, from its own shape, without asking the physics world.
std::optional<Bounds> ShapeBounds(const Collider& collider);

/// The body of a thing: its first collider not on the range layer, on itself or below it.
std::optional<Bounds> BodyBounds(Object& object, int rangeLayer);

/// Where an enemy notices the hero: the box around its trigger areas on the range layer, if it has any.
std::optional<Bounds> ReachOf(Object& enemy, int rangeLayer);

/// The clip on track 0 of the thing's rig; empty when none plays.
std::string ClipOf(Object& object);

/// What an enemy's rig is doing on every track: a looping clip by its name, a clip played once by its entry, so
/// that one played again is a new state. The flinch at the hero's shots is no act of its own.
std::string StateOf(Object& object);

/// What a mechanism shows of its state: its clip, its sprites and which of its solid parts stand.
std::string SignatureOf(Object& object);

/// Whether a placed object's template, or one it builds on, is a reward stand that lends the coin magnet.
bool LendsMagnet(const Data& placed);

/// Whether a ray from `from` along `direction` passes through the box.
bool RayMeets(Vec2 from, Vec2 direction, const Bounds& box);

/// Where a reward shows itself: the middle of its body, else its own point (a label has no body). A coin resting on
/// the view's bottom edge stands on it with its feet and shows all of itself above it.
Vec2 MiddleOf(Object& object, int rangeLayer);

/// Whether the box reaches past the other anywhere, beyond rounding.
bool Outside(const Bounds& inner, const Bounds& outer);

/// A point as the findings write it: "(3.5, 12.0)".
std::string Place(Vec2 point);

}  // namespace census
