#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

/// Cuts what is below it to its rectangle, for drawing and for pointers alike.
class ClipRect : public Component {
 public:
  /// The world box that every clip from `object` up leaves; none when nothing clips.
  static std::optional<Bounds> BoxAt(const Object& object);
};
