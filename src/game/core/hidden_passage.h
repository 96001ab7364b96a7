#pragma once

#include "engine/scene/object.h"
#include "game/core/game_constant.h"

/// A hidden passage's tiles, as the player's shots and sight meet them: open while the hero is inside.
class HiddenPassage {
 public:
  virtual ~HiddenPassage() = default;
  virtual bool Open() const = 0;

  /// The thing hit is a hidden passage's tiles (tagged "ground-hidden") and the passage is open just now.
  static bool LetsThrough(const Object& hit) {
    if (!hit.HasTag(GameConstant::TAG_GROUND_HIDDEN)) return false;
    const HiddenPassage* passage = hit.GetInParents<HiddenPassage>();
    return passage && passage->Open();
  }
};
