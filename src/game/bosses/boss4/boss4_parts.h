#pragma once

#include "game/bosses/boss4/object_boss4.h"
#include "game/bosses/boss_shock_wave.h"

/// The fourth boss's fist: hurts the hero it touches while the punch's hitbox is on.
class ObjectBoss4Hand : public Component {
 public:
  void Describe(Fields& f) override { f.Required("m_boss", m_boss); }

 private:
  void OnTriggerEnter(Collider& other) override;

  Ref<ObjectBoss4> m_boss;
};

/// The fourth boss's landing dust: the shared shock-wave row and its puffs.
class ObjectBoss4Trail : public ObjectBossTrail {};
class ObjectBoss4Dust : public ObjectBossDust {};
