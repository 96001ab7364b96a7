#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "driver.h"

/// `playtest campaign [FIRST [LAST]]`: plays map levels FIRST to LAST (by default the whole list and the start of the
/// second pass) in one run on one profile, as a player goes through them: the first from the boot, fresh or just past
/// the level before it, each later one from where the one before ended, through the home screen and its popups or
/// straight on. Each level plays its route, a playtest script kept in `routes` under the level's name
/// ("roof-1.txt") that starts with `boot`; the lines after it play on from `play`. Prints a line per level with its
/// time, deaths and coins, and last `N passed, N failed`. Returns 0 when every level was won. `options` are the run's
/// (a benchmark watches its frames through them).
int Campaign(const std::string& routes, std::optional<int> first, std::optional<int> last, std::ostream& out,
             const PlaytestOptions& options = {});
