#pragma once

#include <optional>
#include <ostream>
#include <string>

/// `playtest bench [FIRST [LAST]]`: plays the campaign as `playtest campaign` does, measuring every frame: the
/// engine's frame without drawing, the draw calls and the overdraw (covered pixels over the window's) of the frame
/// drawn after it, and how long each level takes to load (from its scene's change to the level being ready). Prints
/// the campaign's own lines, then p50, p99 and max per level and over the whole run, and the worst levels. A level's
/// frames run from its load to the next one's, its result and the home screen included; loading frames count only
/// as its load. Returns the campaign's status.
int BenchCampaign(const std::string& routes, std::optional<int> first, std::optional<int> last, std::ostream& out);
