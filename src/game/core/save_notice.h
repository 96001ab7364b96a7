#pragma once

/// Tells the player on screen when progress stops reaching the disk: a profile that can only be read, a full disk, a
/// failed write. Each is told once a run, however often the saves go on failing.
class SaveNotice {
 public:
  /// From now on, and at once for a problem the store already has.
  static void Watch();
};
