/*
 * Builds a pool of prepared copies when asked, then hands some of them to MonsterRevive at each
 * summon. The init event must come first, because a summon only draws from the existing pool and
 * never refills it.
 */
#include "game/monsters/object_monster_summon.h"

#include "engine/scene/templates.h"
#include "game/combat/object_base.h"
#include "game/core/game_utils.h"
#include "game/core/hubs/game_controller.h"
#include "game/monsters/monster_reborn_extension.h"
#include "game/monsters/monster_revive.h"

REGISTER_COMPONENT(ObjectMonsterSummon);

void ObjectMonsterSummon::OnCreate() {
  GameController::onInitSummonMonsterEvent.Subscribe(this, &ObjectMonsterSummon::OnInitSummon);
  GameController::onSummonMonsterEvent.Subscribe(this, &ObjectMonsterSummon::OnSummon);
}

void ObjectMonsterSummon::OnStart() {
  // The init event can arrive before OnStart; clearing then would throw away the pool just built.
  if (m_init) return;
  m_monsters.clear();
}

void ObjectMonsterSummon::OnInitSummon(int maximum, Object* sender) {
  // The init event reaches every subscribed summoner, so each answers only for its own object.
  if (sender != &object()) return;
  if (m_quantity <= 0 || !object().IsActive()) {
    stop = true;
    return;
  }
  if (stop || m_init) return;
  m_init = true;
  m_scaleValue = object().LocalScale() * m_scale;
  m_monsters.clear();
  // Enough for `maximum` full summons: 3 summons of 2 copies make a pool of 6.
  const int count = maximum * m_quantity;
  Log::Info("[DEBUG] - Name Summon = {} - Init Max baby = {}", sender->Name(), count);
  for (int i = 0; i < count; ++i) {
    Object& copy = Instantiate(object(), object().Parent());
    if (auto* summon = copy.Get<ObjectMonsterSummon>()) {
      // A copy carries this component too, so it is stopped and removed to keep it from answering
      // summons itself.
      summon->stop = true;
      summon->Remove();
    }
    if (auto* reborn = copy.Get<MonsterRebornExtension>()) {
      reborn->stop = true;
      reborn->Remove();
    }
    if (auto* base = copy.Get<ObjectBase>()) base->SetEnabled(true);
    copy.Send("InitRange", false);
    MonsterRevive::Prepare(copy, m_scaleValue, m_powerRatio);
    m_monsters.emplace_back(&copy);
  }
}

void ObjectMonsterSummon::OnSummon(Vec2 position) {
  if (m_quantity > 0 && !stop && object().IsActive()) SummoMonster(position);
}

void ObjectMonsterSummon::SummoMonster(Vec2 position) {
  MonsterRevive::Batch batch;
  for (int taken = 0; taken < m_quantity && !m_monsters.empty(); ++taken) {
    // A copy that no longer exists still uses up a place: with a quantity of 3 and one gone, three
    // entries leave the pool and two come back.
    if (m_monsters.front()) batch.monsters.push_back(m_monsters.front());
    m_monsters.erase(m_monsters.begin());
  }
  const auto* base = Get<ObjectBase>();
  batch.spineScale = base ? base->baseSpineScale().value_or(Vec2{1, 1}) : Vec2{1, 1};
  batch.startAnim = m_rebornAnimation;
  batch.effect = m_effectSummon;
  RoutineHelper::NewRoutine(MonsterRevive::IReborn(position, std::move(batch)));
}
