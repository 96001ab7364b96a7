#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/templates.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"

/// Leaves something behind where its carrier was: when the carrier goes, or at once when its death asks for it.
class ObjectDummy : public Component {
 public:
  void Describe(Fields& f) override {
    f.Required("dummyObject", dummyObject)("m_isDestroy", m_isDestroy).Action("Drop", &ObjectDummy::Drop);
  }

  void Drop() {
    if (m_isDestroy) return;
    m_isQuitting = true;
    Spawn();
  }

 private:
  void OnCreate() override {
    GameController::quitEvent.Subscribe(this, [this](QuitGameReason) { m_isQuitting = true; });
  }
  void OnApplicationQuit() override { m_isQuitting = true; }
  void OnDestroy() override {
    if (!m_isQuitting) Spawn();
  }

  void Spawn() {
    Object& made = ::Spawn(*dummyObject, object().Parent(), Position());
    if (!made.HasTag(GameConstant::TAG_KEY_SPECIAL)) return;
    // The treasure key falls to the ground instead of hanging where the carrier flew.
    if (auto* box = made.Get<BoxCollider>()) box->SetTrigger(false);
    if (!made.Get<Rigidbody>()) made.Add<Rigidbody>();
  }

  Ref<Object> dummyObject;
  bool m_isDestroy = true;
  bool m_isQuitting = false;
};
REGISTER_COMPONENT(ObjectDummy);
