#pragma once

#include <ostream>
#include <string>

/// For each checkpoint that a level's route raises: plays the route, lets the hero die a second before the next
/// checkpoint (or before the exit, after the last one), lets a heart revive him, walks him back to where he raised
/// the checkpoint with the player's keys and plays the rest of the route from there. Prints a line a checkpoint and
/// returns 0 when every revived hero still reached the exit. `routes` holds the routes as `playtest campaign` reads
/// them.
int Checkpoints(const std::string& routes, const std::string& level, std::ostream& out);
