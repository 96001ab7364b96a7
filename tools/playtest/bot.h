#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>

#include "engine/core/ref.h"
#include "runner.h"

/// The campaign's player: fights an arena's waves and goes on from level to level through the home screen, as a
/// player who watches no video does. It plays only through the run's frames and a finger on the screen.
class Bot {
 public:
  explicit Bot(Runner& runner);

  /// Fire held until the arena's wave being fought is cleared, at most `seconds`, walking up to its nearest member
  /// while none is within a shot; then what the cleared wave leaves: its dying bodies, a revive, a bonus gacha.
  void Fight(double seconds);

  /// On to the next level as a player goes there: straight on where the level just left leads there, else through
  /// the home screen, its popups answered as by a player who watches no video, and its Play button (or the won
  /// level's no thanks, which plays on too). Returns in the frame that the level's scene became active, as `boot`
  /// does, so a route written after `boot` plays on from here.
  void PlayOn();

 private:
  bool TakeOffers();
  /// Plays on while `holds`, at most `seconds`, taking the offers that stop the game as they come.
  void TakeOffersWhile(double seconds, const std::function<bool()>& holds);
  void AnswerHome(std::set<std::string>& tapped);
  bool BuyBetterWeapon();

  Runner& m_runner;
  struct Watch : Tracked {};
  Watch m_watch;
  /// The frame that the next level's scene came in after a level was left, unasked for by `play`; -1 while it has
  /// not, 0 when no level has been left since.
  std::int64_t m_nextLevelSince = 0;
  bool m_bonusDue = false;  // a revive's bonus gacha is on its way
};
