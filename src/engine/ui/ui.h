#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/object.h"

class Graphic;

/// Pointers on the interface: hit testing, the fingers' events, and finding widgets by path for tests and playtest.
class Ui {
 public:
  /// Pixels a finger moves before a press becomes a drag.
  static constexpr float kDragPixels = 10;

  /// The topmost graphic that takes pointers at this window point: hidden elements, elements under a group that lets
  /// pointers through and points outside their clip rects do not count. None over no interface.
  static Graphic* HitTest(Vec2 screen);
  static Graphic* HitTestWorld(Vec2 world);

  /// The object at a slash path from the top of the scene, active or not.
  static Object* Find(std::string_view path);
  /// The window point at which a tap reaches the widget at `path`, or none with the reason in `problem`: it is missing,
  /// hidden, or covered by something else there.
  static std::optional<Vec2> TapPoint(std::string_view path, std::string* problem = nullptr);

  /// Whether input reaches the object: no alpha group above it has switched it off.
  static bool Interactable(const Object& object);

  /// Lays out every canvas and sends this frame's finger events; once a frame, whichever canvas calls it first.
  static void BeginFrame();
  /// Forgets the fingers, as at a scene change.
  static void Reset();
};
