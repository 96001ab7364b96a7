#include "engine/physics/box_collider.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"

/// A trigger that sends the hero to a fixed place behind a pair of closing and opening screen bars.
class ObjectTeleportMask : public Component {
 public:
  void Describe(Fields& f) override {
    f("m_destination", m_destination)("m_duration", m_duration)("m_hasDestroy", m_hasDestroy);
  }

  void UpdateDestination(Vec2 destination) { m_destination = destination; }
  Vec2 GetDestination() const { return m_destination; }

 private:
  static constexpr float kRearm = 2;  // bar closings' worth of time before a kept mask works again

  void OnStart() override {
    m_collider = Get<BoxCollider>();
    GameController::onMaskTeleClosedEvent.Subscribe(this, &ObjectTeleportMask::OnMaskClosed);
  }

  void OnTriggerEnter(Collider& other) override {
    if (!other.object().HasTag(GameConstant::TAG_PLAYER)) return;
    if (m_collider) m_collider->SetEnabled(false);
    GameController::MaskTransitionTeleport(m_destination, m_duration);
    if (m_hasDestroy) object().Destroy();
  }

  void OnMaskClosed(Vec2 /*destination*/) {
    if (!object().IsActive()) return;
    m_reactiveRoutine.Stop();
    m_reactiveRoutine = After(kRearm * m_duration, [this] {
      if (m_collider) m_collider->SetEnabled(true);
    });
  }

  Vec2 m_destination;
  float m_duration = 1;  // seconds the bars take to close
  bool m_hasDestroy = true;
  Ref<BoxCollider> m_collider;
  RoutineHandle m_reactiveRoutine;
};
REGISTER_COMPONENT(ObjectTeleportMask);
