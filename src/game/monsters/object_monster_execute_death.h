#pragma once

#include <string>

#include "game/combat/object_base.h"

/// Kills its monster outright, once, when a level trigger key fires (a boss's fall, a lever).
class ObjectMonsterExecuteDeath : public Component {
 public:
  void Describe(Fields& f) override { f("keyExplosion", keyExplosion); }

  void OnTrigger(const std::string& key, bool state);

  /// Empty: never.
  std::string keyExplosion = "key_explosion";

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

  bool m_opened = false;
  Ref<ObjectBase> m_objMonster;
};
