#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"
#include "game/objects/traps/object_spawn_monster.h"

/// A zone that runs its spawners one after another: each next one starts when the monsters of the one before are
/// all gone, and after the last the queue raises its key and goes.
class ObjectSpawnQueue : public Component {
 public:
  void Describe(Fields& f) override { f("m_keyTrigger", m_keyTrigger).Optional("m_queue", m_queue); }

 private:
  void OnCreate() override {
    for (const Ref<Object>& queued : m_queue) {
      if (!queued) continue;
      queued->Send("Init");
      queued->SetActive(false);
    }
  }

  void OnTriggerEnter(Collider& other) override {
    if (m_active || !other.object().HasTag(GameConstant::TAG_PLAYER)) return;
    m_active = true;
    Run(ISpawn());
  }

  Routine ISpawn() {
    for (const Ref<Object>& queued : m_queue) {
      if (!queued) continue;
      queued->SetActive(true);
      queued->Send("Active");
      if (Ref<ObjectSpawnMonster> spawner = queued->Get<ObjectSpawnMonster>()) {
        co_await Until([spawner] { return !spawner || !spawner->AnyLeft(); });
      }
    }
    GameController::DoTrigger(m_keyTrigger, true);
    object().Destroy();
  }

  std::string m_keyTrigger;
  std::vector<Ref<Object>> m_queue;
  bool m_active = false;
};
REGISTER_COMPONENT(ObjectSpawnQueue);
