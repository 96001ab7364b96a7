#pragma once

#include <string>
#include <vector>

#include "engine/physics/circle_collider.h"
#include "engine/scene/component.h"

/// One monster of a spawn list: the placed monster to reveal, how long after the one before it (or after the start)
/// it begins to appear, and the size of its spawn effect.
struct MonsterSpawned {
  Ref<Object> objectMonster;
  float timeSpawn = 0;
  float effectSize = 1;
  void Describe(Fields& f) { f("objectMonster", objectMonster)("timeSpawn", timeSpawn)("effectSize", effectSize); }
};

/// A round zone that hides the level's monsters on its list until the player walks in, then brings them in one by
/// one, and raises its key once every one of them is gone for good.
class ObjectSpawnMonster : public Component {
 public:
  void Describe(Fields& f) override;

  /// Hides every listed monster.
  void Init();
  /// Starts the spawner; only the first call counts.
  void Active();
  /// Gives the zone its radius.
  void AdjustRange();
  /// Puts `go` in place of entry `index`'s monster, keeping its timing and effect size.
  void UpdateMonster(int index, Object* go);
  const std::vector<MonsterSpawned>& monster() const { return _monsters; }
  /// Whether any listed monster's object still exists, shown or hidden.
  bool AnyLeft() const;

 private:
  static constexpr float kEffectLead = 0.5f;  // seconds from the effect to the monster
  static constexpr float kScaleIn = 0.25f;
  static constexpr float kSettle = 0.5f;  // seconds before a revealed monster wakes
  static constexpr float kWatchEvery = 1;

  void OnCreate() override;
  void OnTriggerEnter(Collider& other) override;

  Routine ISpawn();
  Routine ICreate(MonsterSpawned monster);
  static Routine IWaitForEnd(std::vector<MonsterSpawned> data, std::string key);

  float _radius = 1;
  std::string m_keyTrigger;
  std::vector<MonsterSpawned> _monsters;
  Ref<CircleCollider> _collider;
  Ref<Object> m_effectSpawn;
  bool m_active = false;
};
