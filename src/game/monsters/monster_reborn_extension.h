#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/core/enums.h"

/// Splits its monster when it dies: smaller, weaker copies are made hidden when the level starts and come back around
/// the spot where it fell, once its object is gone.
class MonsterRebornExtension : public Component {
 public:
  void Describe(Fields& f) override {
    f("m_quantity", m_quantity)("m_scale", m_scale)("m_powerRatio", m_powerRatio)("m_rebornAnimation",
                                                                                  m_rebornAnimation);
  }

  void OnQuit(QuitGameReason reason);
  const std::vector<Ref<Object>>& Monsters() const { return m_monsters; }

  /// No revival: the level is being left, or this is a copy.
  bool stop = false;
  int m_quantity = 0;
  float m_scale = 0.5f;       // of the owner's scale
  float m_powerRatio = 0.5f;  // of the owner's health and contact damage
  std::string m_rebornAnimation;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnApplicationQuit() override { stop = true; }

  std::vector<Ref<Object>> m_monsters;
};
