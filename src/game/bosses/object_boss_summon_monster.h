#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

/// One group of a summoned wave: `maxQuantity` monsters taken in turn from `monsters`, all at one of `nodes` drawn
/// per wave, each `timeSpawn` seconds after the one before it.
struct SummonMonster {
  void Describe(Fields& f) {
    f("monsters", monsters)("timeSpawn", timeSpawn)("nodes", nodes)("maxQuantity", maxQuantity);
  }

  std::vector<Ref<Object>> monsters;
  float timeSpawn = 0;
  std::vector<Vec2> nodes;
  int maxQuantity = 0;
};

/// A prepared monster of the wave, inactive until its turn.
struct MonsterSpawned {
  Ref<Object> objectMonster;
  float timeSpawn = 0;
  float effectSize = 1;
};

/// The wave summoner a boss keeps beside it. It always holds the next wave ready, made in advance and inactive; at
/// its summon moment the boss calls `ActiveMonster`, and the monsters come in one after another, each announced by
/// the spawn effect and grown from nothing. The next wave is ready a second after the last one came in; a call
/// while none is ready is lost. The boss stops it for good with `isDead`.
class ObjectBossSummonMonster : public Component {
 public:
  static constexpr float kFirstWait = 0.5f;  // seconds after start before the first wave is made
  static constexpr float kReadyAfter = 1;    // seconds a made wave takes to be ready
  static constexpr float kEffectLead = 1;    // seconds the spawn effect shows before its monster
  static constexpr float kGrowSeconds = 0.25f;
  static constexpr float kWakeAfter = 0.5f;  // seconds from showing to acting

  void Describe(Fields& f) override { f("summonMonster", summonMonster).Required("m_effectSpawn", m_effectSpawn); }
  /// Complains about a group that asks for monsters and lists none: such a group is skipped.
  void Verify(FieldReader& report) override;

  /// Brings the prepared wave in, when one is ready.
  void ActiveMonster();
  /// The prepared wave, in the order it will come in.
  const std::vector<MonsterSpawned>& Monsters() const { return m_monsters; }

  bool isReady = false;
  /// Set by the owning boss at its death: nothing more is made or brought in.
  bool isDead = false;
  std::vector<SummonMonster> summonMonster;

 private:
  void OnCreate() override;
  void OnStart() override;
  Routine IStart();
  static Routine IReadyMonster(Ref<ObjectBossSummonMonster> self);
  Routine ISpawn(std::function<void()> onComplete);
  Routine ICreate(MonsterSpawned entry);
  MonsterSpawned SpawnMonster(Object& original, Vec2 position, float timeSpawn);
  static Vec2 GetPosition(const std::vector<Vec2>& nodes);

  Ref<Object> m_effectSpawn;
  Ref<Object> m_parent;
  bool m_isStop = false;
  int m_maxSummon = 0;
  std::vector<MonsterSpawned> m_monsters;
};
