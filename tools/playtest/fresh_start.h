#pragma once

/// Puts back what a run before this one in the same process left in the game's statics, so that each run finds the
/// game as a fresh start of the program does: the shipped settings, the campaign's mode, nothing held or lent.
void ForgetEarlierRuns();
