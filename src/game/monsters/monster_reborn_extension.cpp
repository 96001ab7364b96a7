/*
 * Makes hidden copies of its monster at the start and hands them to MonsterRevive when the dead
 * monster's object is destroyed. The copies join the challenge wave up front, and the stop flag
 * blocks both halves.
 */
#include "game/monsters/monster_reborn_extension.h"

#include "engine/scene/templates.h"
#include "game/combat/object_base.h"
#include "game/core/game_utils.h"
#include "game/core/hubs/challenge_controller.h"
#include "game/core/hubs/game_controller.h"
#include "game/monsters/monster_revive.h"

REGISTER_COMPONENT(MonsterRebornExtension);

void MonsterRebornExtension::OnCreate() { GameController::quitEvent.Subscribe(this, &MonsterRebornExtension::OnQuit); }

void MonsterRebornExtension::OnQuit(QuitGameReason /*reason*/) { stop = true; }

void MonsterRebornExtension::OnStart() {
  if (stop) return;
  if (m_quantity <= 0) {
    stop = true;
    return;
  }
  m_monsters.clear();
  std::vector<Object*> clones;
  const Vec2 scale = object().LocalScale() * m_scale;
  for (int i = 0; i < m_quantity; ++i) {
    Object& copy = Instantiate(object(), object().Parent());
    if (auto* base = copy.Get<ObjectBase>()) base->SetEnabled(true);
    if (auto* extension = copy.Get<MonsterRebornExtension>()) {
      // Set before the component is removed, so the copy neither clones itself in OnStart nor
      // revives anything in OnDestroy.
      extension->stop = true;
      extension->Remove();
    }
    MonsterRevive::Prepare(copy, scale, m_powerRatio);
    m_monsters.emplace_back(&copy);
    clones.push_back(&copy);
  }
  ChallengeController::AddMonsterToWave(&object(), clones);
}

void MonsterRebornExtension::OnDestroy() {
  if (stop || !object().Parent()) return;
  auto* base = Get<ObjectBase>();
  // Being destroyed is not enough: the monster must have died, or its copies stay hidden.
  if (!base || !base->isDead()) return;
  MonsterRevive::Batch batch{m_monsters, m_rebornAnimation, base->baseSpineScale().value_or(Vec2{1, 1}), true, {}};
  // Started through RoutineHelper because this component is going away while the revival spans
  // several frames.
  RoutineHelper::NewRoutine(MonsterRevive::IReborn(Position(), std::move(batch)));
}
