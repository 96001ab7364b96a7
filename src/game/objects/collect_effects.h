#pragma once

#include <string>

#include "engine/scene/component.h"

// What every pickup shows when it is taken. Both pieces are children of the pickup, moved out of it first so that
// they outlive it, and each ends by itself.

/// The sparkle: `effect` carries the skeleton animation, its parent is the sparkle as a whole. It is moved under the
/// pickup's parent, put at `at`, switched on, and destroyed when its animation completes.
void PlayCollectSparkle(Object* effect, Object& pickup, Vec2 at);

/// The floating text: shows `text`, rises to `riseTo` in half a second, fades in half a second, and is destroyed.
void PlayCollectText(Object* textObject, Object& pickup, const std::string& text, float riseTo);
