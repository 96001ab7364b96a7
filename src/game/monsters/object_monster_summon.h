#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

/// Lets its monster summon smaller copies of itself: the summoner asks for a pool of hidden copies, then for some of
/// them to come back at a point.
class ObjectMonsterSummon : public Component {
 public:
  void Describe(Fields& f) override {
    f.ListensFromCreation();
    f("m_quantity", m_quantity)("m_scale", m_scale)("m_powerRatio", m_powerRatio)("m_rebornAnimation",
                                                                                  m_rebornAnimation)
        .Required("m_effectSummon", m_effectSummon);
  }

  void OnInitSummon(int maximum, Object* sender);
  void OnSummon(Vec2 position);
  /// Brings back up to `m_quantity` copies from the front of the pool at `position`.
  void SummoMonster(Vec2 position);
  std::size_t PoolSize() const { return m_monsters.size(); }

  /// Answers no more summons.
  bool stop = false;
  int m_quantity = 0;  // copies per summon
  float m_scale = 0.5f;
  float m_powerRatio = 0.5f;
  std::string m_rebornAnimation;

 private:
  void OnCreate() override;
  void OnStart() override;

  Ref<Object> m_effectSummon;
  std::vector<Ref<Object>> m_monsters;
  Vec2 m_scaleValue;
  bool m_init = false;
};
