#pragma once

#include <string>

#include "engine/core/data.h"
#include "hero_moves.h"
#include "output.h"

/// Refuses a level where the hero can get to a place from which the exit is out of reach, unless that place kills
/// him (docs/maps.md). `level` is the level's definition, `hero` the expanded player template.
void CheckReach(const std::string& name, const Data& level, const Data& hero, const std::string& file,
                Problems& problems);
