#pragma once

#include <string_view>

#include "engine/core/data.h"

/// What `state` prints; `health` is null outside a level and `player` without a player.
Data StateSnapshot(double startedAt);

/// What `objects` prints: every active object in hierarchy order, with its path, component names and world position;
/// only those with a component of that name when `component` is not empty.
Data ObjectsSnapshot(std::string_view component);

/// Everything in the store, read back from its file after a flush; an empty map when there is no file.
Data StoreSnapshot();
