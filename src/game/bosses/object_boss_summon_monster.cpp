/*
 * Keeps a boss's next wave instantiated but inactive, then releases it monster by monster.
 * `IReadyMonster` builds the wave and raises `isReady`; `ActiveMonster` lowers it and runs
 * `ISpawn`, which starts one `ICreate` per entry and finally orders the next wave. Since the boss
 * may die or a monster vanish during a wait, the routines test for this again afterwards.
 */
#include "game/bosses/object_boss_summon_monster.h"

#include "engine/core/random.h"
#include "engine/scene/templates.h"
#include "game/combat/object_base.h"
#include "game/core/game_utils.h"

REGISTER_COMPONENT(ObjectBossSummonMonster);

void ObjectBossSummonMonster::Verify(FieldReader& report) {
  for (const SummonMonster& group : summonMonster) {
    if (group.maxQuantity > 0 && group.monsters.empty()) report.Fail("a group asks for monsters and lists none");
  }
}

void ObjectBossSummonMonster::OnCreate() {
  isReady = false;
  isDead = false;
  m_isStop = false;
  m_maxSummon = static_cast<int>(summonMonster.size());
}

void ObjectBossSummonMonster::OnStart() { Run(IStart()); }

Routine ObjectBossSummonMonster::IStart() {
  m_parent = object().Parent();
  // With no groups listed the summoner counts as stopped, and `IReadyMonster` leaves at its first
  // test.
  m_isStop = m_maxSummon == 0;
  co_await Seconds(kFirstWait);
  // The first wave is made on the shared host, whatever becomes of this component's own routines.
  RoutineHelper::NewRoutine(IReadyMonster(Ref<ObjectBossSummonMonster>(this)));
}

Routine ObjectBossSummonMonster::IReadyMonster(Ref<ObjectBossSummonMonster> self) {
  if (!self || self->m_isStop || self->isDead) co_return;
  self->m_monsters.clear();
  for (const SummonMonster& group : self->summonMonster) {
    // A group that lists no monsters is skipped (its template says so when it is packed).
    if (group.maxQuantity <= 0 || group.monsters.empty()) continue;
    const Vec2 at = GetPosition(group.nodes);
    for (int j = 0; j < group.maxQuantity; ++j) {
      // The list is gone through in a circle: with 2 monsters and a `maxQuantity` of 5 the picks
      // are 0, 1, 0, 1, 0.
      const Ref<Object>& original = group.monsters[static_cast<std::size_t>(j) % group.monsters.size()];
      if (!original) continue;
      self->m_monsters.push_back(self->SpawnMonster(*original, at, group.timeSpawn));
    }
  }
  co_await Seconds(kReadyAfter);
  // `self` is tested again because this runs on the shared host and can outlast the summoner.
  if (self && !self->m_isStop && !self->isDead) self->isReady = true;
}

MonsterSpawned ObjectBossSummonMonster::SpawnMonster(Object& original, Vec2 position, float timeSpawn) {
  Object& copy = Instantiate(original, m_parent.Get(), position);
  copy.SetActive(false);
  return {&copy, timeSpawn, 1};
}

Vec2 ObjectBossSummonMonster::GetPosition(const std::vector<Vec2>& nodes) {
  return nodes.empty() ? Vec2{} : Random::Pick(nodes);
}

void ObjectBossSummonMonster::ActiveMonster() {
  if (!isReady) return;
  // Lowered before the wave starts, so a second call while it comes in does nothing.
  isReady = false;
  Run(ISpawn([this] { RoutineHelper::NewRoutine(IReadyMonster(Ref<ObjectBossSummonMonster>(this))); }));
}

Routine ObjectBossSummonMonster::ISpawn(std::function<void()> onComplete) {
  // A copy, so the loop stays valid across its waits whatever happens to `m_monsters`.
  const std::vector<MonsterSpawned> wave = m_monsters;
  for (const MonsterSpawned& entry : wave) {
    if (isDead) co_return;
    co_await Seconds(entry.timeSpawn);
    if (isDead) co_return;
    // Started, not awaited: with a `timeSpawn` of 2 the entries begin at 2, 4 and 6 seconds,
    // however long each takes to appear.
    Run(ICreate(entry));
  }
  if (onComplete) onComplete();
}

Routine ObjectBossSummonMonster::ICreate(MonsterSpawned entry) {
  // A prepared monster destroyed meanwhile (the level cleared, a kill) is skipped quietly.
  if (!entry.objectMonster) co_return;
  Object& monster = *entry.objectMonster;
  auto* base = monster.Get<ObjectBase>();
  Object& effect = Instantiate(*m_effectSpawn, m_parent.Get());
  effect.SetActive(true);
  effect.SetLocalScale(Vec2{1, 1} * entry.effectSize);
  effect.SetPosition(base && base->center ? base->center->Position() : monster.Position());
  // 1 + 0.5 seconds: the effect lasts until the monster wakes.
  effect.Destroy(kEffectLead + kWakeAfter);
  co_await Seconds(kEffectLead);
  if (!entry.objectMonster) co_return;
  base = monster.Get<ObjectBase>();
  Object* body = base && base->spine ? &base->spine->object() : &monster;
  if (base) {
    base->InitSpineScale();
    base->SetEnabled(false);
  }
  // Read before it is zeroed, as this is the size the tween grows back to. Growing takes 0.25
  // seconds of the 0.5 before the monster acts.
  const Vec2 scale = body->LocalScale();
  body->SetLocalScale(Vec2{});
  monster.SetActive(true);
  Animate(*body).Scale(scale, kGrowSeconds);
  co_await Seconds(kWakeAfter);
  if (!entry.objectMonster) co_return;
  // A monster killed while it grew stays dead.
  if (auto* grown = entry.objectMonster->Get<ObjectBase>(); grown && !grown->isDead()) grown->SetEnabled(true);
}
