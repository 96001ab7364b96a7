#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/core/game_fixture.h"
#include "game/core/hubs/game_controller.h"

/// A level's objects with a stand-in hero, a body tagged "Player" that the test carries about, and a note of every
/// key raised.
class StandInHeroTest : public GameTest {
 protected:
  /// `hero` is the stand-in's definition; it is placed, away from everything, at the first `Hero()`.
  explicit StandInHeroTest(std::string hero) : m_heroDefinition(std::move(hero)) {
    GameController::triggerEvent.Subscribe(
        &m_listener, [this](const std::string& key, bool state) { raised.push_back(key + (state ? " on" : " off")); });
  }

  /// The hero, away from everything until `MoveHero`.
  Object& Hero() {
    if (!m_hero) m_hero = &Place(m_heroDefinition);
    return *m_hero;
  }
  void MoveHero(Vec2 to) {
    Hero().SetPosition(to);
    RunFrames(3);
  }

  std::vector<std::string> raised;
  Tracked m_listener;

 private:
  std::string m_heroDefinition;
  Object* m_hero = nullptr;
};
