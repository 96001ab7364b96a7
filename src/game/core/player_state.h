#pragma once

/// What the model needs of the hero in play: the player's character and the motorbike rider implement it.
class PlayerState {
 public:
  virtual ~PlayerState() = default;
  /// Damage cannot reach it for now.
  virtual bool Immortal() const = 0;
  /// True for the motorbike rider, which stands in for the character on a motorbike.
  virtual bool IsRider() const { return false; }
};
