#pragma once

#include <deque>

#include "game/bosses/boss_target.h"

/// Where the hero has stood on the ground over the last second, oldest first: the third boss, the level's and the
/// arena's, strikes where the hero was rather than where he is, so a hero who keeps moving is missed.
class Boss3HeroPlaces {
 public:
  /// A grounded place of the hero and when (game seconds) it stood there.
  struct Place {
    Vec2 pos;
    double time = 0;
  };

  static constexpr double kMemorySeconds = 1;  // how far back a place is kept

  /// Once a frame: forgets the places older than a second, the latest excepted, and keeps the hero's own while he
  /// stands alive on the ground.
  void Record(const BossTarget& hero);
  const std::deque<Place>& All() const { return m_places; }

 private:
  std::deque<Place> m_places;
};
