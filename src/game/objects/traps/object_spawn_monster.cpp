/*
 * Keeps the listed monsters inactive until Active, called by the zone or by a message of that
 * name, starts two routines. ISpawn spaces out the entries and runs an ICreate for each, which
 * shows the effect, grows the monster and then enables it. IWaitForEnd meanwhile polls its own
 * copy of the list and raises the key.
 */
#include "game/objects/traps/object_spawn_monster.h"

#include <algorithm>

#include "engine/scene/templates.h"
#include "game/combat/object_base.h"
#include "game/core/game_constant.h"
#include "game/core/game_utils.h"
#include "game/core/hubs/game_controller.h"

REGISTER_COMPONENT(ObjectSpawnMonster);

namespace {
// An inactive monster still counts, so those waiting to be revealed hold the key back.
bool Exists(const MonsterSpawned& entry) { return static_cast<bool>(entry.objectMonster); }
}  // namespace

void ObjectSpawnMonster::Describe(Fields& f) {
  f("_radius", _radius)("m_keyTrigger", m_keyTrigger)("_monsters", _monsters)
      .Required("_collider", _collider)
      .Required("m_effectSpawn", m_effectSpawn)
      .Action("Init", &ObjectSpawnMonster::Init)
      .Action("Active", &ObjectSpawnMonster::Active);
}

// The list is hidden as the level is made, before any listed monster has started, so that each starts only when it
// is revealed. The zone is sized then too.
void ObjectSpawnMonster::OnCreate() {
  AdjustRange();
  Init();
}

void ObjectSpawnMonster::Init() {
  for (const MonsterSpawned& entry : _monsters) {
    if (entry.objectMonster) entry.objectMonster->SetActive(false);
  }
}

void ObjectSpawnMonster::AdjustRange() { _collider->SetRadius(_radius); }

void ObjectSpawnMonster::UpdateMonster(int index, Object* go) {
  if (index < 0 || index >= static_cast<int>(_monsters.size())) return;
  // To count towards the key, a replacement has to come before Active, when the watched copy is
  // taken.
  _monsters[static_cast<std::size_t>(index)].objectMonster = go;
}

bool ObjectSpawnMonster::AnyLeft() const { return std::ranges::any_of(_monsters, Exists); }

void ObjectSpawnMonster::OnTriggerEnter(Collider& other) {
  if (!m_active && other.object().HasTag(GameConstant::TAG_PLAYER)) Active();
}

void ObjectSpawnMonster::Active() {
  if (m_active) return;
  m_active = true;
  Run(ISpawn());
  RoutineHelper::NewRoutine(IWaitForEnd(_monsters, m_keyTrigger));
}

Routine ObjectSpawnMonster::ISpawn() {
  for (const MonsterSpawned& entry : _monsters) {
    // Delays add up: entries of 0, 2 and 3 seconds begin at 0, 2 and 5, as ICreate is not waited
    // for.
    co_await Seconds(entry.timeSpawn);
    Run(ICreate(entry));
  }
}

Routine ObjectSpawnMonster::ICreate(MonsterSpawned monster) {
  if (!monster.objectMonster) co_return;
  Ref<ObjectBase> base = monster.objectMonster->Get<ObjectBase>();
  const Vec2 at = base && base->center ? base->center->Position() : monster.objectMonster->Position();
  Spawn(*m_effectSpawn, object().Parent(), at).SetLocalScale(monster.effectSize);
  co_await Seconds(kEffectLead);
  // The monster may have been destroyed during the effect.
  if (!monster.objectMonster) co_return;
  Object* grown = base && base->spine ? &base->spine->object() : monster.objectMonster.Get();
  if (base) {
    base->InitSpineScale();
    base->SetEnabled(false);
  }
  // Read before it is zeroed, as it is the size to grow back to.
  const Vec2 scale = grown->LocalScale();
  grown->SetLocalScale(0);
  monster.objectMonster->SetActive(true);
  Animate(grown).Scale(scale, kScaleIn);
  co_await Seconds(kSettle);
  // Growing takes 0.25 of the 0.5 seconds, so the monster stands at full size for a moment before
  // it acts.
  if (base) base->SetEnabled(true);
}

// Runs on the shared host, so that it outlives the spawner: it only needs the list and the key.
Routine ObjectSpawnMonster::IWaitForEnd(std::vector<MonsterSpawned> data, std::string key) {
  while (std::ranges::any_of(data, Exists)) co_await Seconds(kWatchEvery);
  // Reached up to about a second after the last monster goes, or at once for an empty list.
  GameController::DoTrigger(key, true);
}
