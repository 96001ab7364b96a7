#pragma once

#include "game/combat/object_base.h"

class ObjectMonsterMoveUpDown;

/// The body of a hanging monster: it is what gets shot, and it hurts the player on touch for its holder.
class ObjectMonsterMoveUpDownChild : public ObjectBase {
 public:
  void Describe(Fields& f) override;
  void Dead() override;

 protected:
  void OnCreate() override;

 private:
  static constexpr std::string_view kDeadClip = "dead";

  void OnTriggerEnter(Collider& other) override;
  void OnDeadEnd();

  Ref<ObjectMonsterMoveUpDown> m_monster;
  Ref<Object> m_body;
  Ref<Object> m_effectDead;
};
