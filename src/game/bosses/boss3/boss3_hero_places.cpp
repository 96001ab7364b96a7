/*
 * Trims old places before adding the new one, so a long jump still leaves the last foothold
 * readable.
 */
#include "game/bosses/boss3/boss3_hero_places.h"

#include "engine/core/clock.h"

void Boss3HeroPlaces::Record(const BossTarget& hero) {
  const double now = Clock::Now();
  while (m_places.size() > 1 && now - m_places.front().time > kMemorySeconds) m_places.pop_front();
  if (!hero.IsDead() && hero.IsGround()) m_places.push_back({hero.Position(), now});
}
