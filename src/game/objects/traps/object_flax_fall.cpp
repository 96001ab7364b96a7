#include "game/objects/traps/object_flax_fall.h"

#include "engine/physics/physics.h"
#include "engine/scene/templates.h"
#include "game/core/sound_manager.h"
#include "game/objects/traps/trap_contact.h"

REGISTER_COMPONENT(ObjectFlaxFall);

void ObjectFlaxFall::Describe(Fields& f) {
  f("m_healthReduce", m_healthReduce)("m_timeDelay", m_timeDelay)
      .Required("m_bodyRigid", m_bodyRigid)
      .Required("m_bodyBox", m_bodyBox)
      .Required("m_bodyRender", m_bodyRender)("m_layerGround", m_layerGround);
}

void ObjectFlaxFall::OnStart() {
  m_fall = false;
  // The watched strip reaches from the spike down to the ground under it, however high it hangs.
  const Vec2 down = object().World().Vector({0, -1}).Normalized();
  const RaycastHit hit = Physics::Raycast(Position(), down, Physics::kUnlimited, m_layerGround);
  if (!hit.collider) return;
  const float depth = (hit.point - Position()).Length();
  m_bodyBox->SetSize({m_bodyBox->Size().x, depth});
  m_bodyBox->SetOffset({0, -depth / 2});
}

void ObjectFlaxFall::OnTriggerEnter(Collider& other) {
  if (m_fall || !IsPlayerPart(other, false)) return;
  m_bodyBox->SetEnabled(false);
  m_fall = true;
  After(m_timeDelay, [this] {
    SoundManager::PlaySound3D(GameConstant::AUDIO_OBJECT_FLAX_FALL, kHearing, false, m_bodyRigid->Position());
    m_bodyRigid->SetType(BodyType::Dynamic);
  });
}

/// The falling spike itself: once it has been let go, the first thing it meets ends it, and hurts if that is the
/// player.
class ObjectFlaxFallChild : public Component {
 public:
  void Describe(Fields& f) override { f.Required("m_flax", m_flax).Required("m_effectDead", m_effectDead); }

 private:
  static constexpr float kHearing = 10;

  void OnTriggerEnter(Collider& other) override {
    if (m_stop || !m_flax->IsFall()) return;
    m_stop = true;
    if (IsPlayerPart(other, false)) HurtPlayer(m_flax->GetDamage());
    SoundManager::PlaySound3D(GameConstant::AUDIO_OBJECT_FLAX_DESTROY, kHearing, false, Position());
    Object& trap = m_flax->object();
    Spawn(*m_effectDead, trap.Parent(), Position());
    trap.Destroy();
  }

  Ref<ObjectFlaxFall> m_flax;
  Ref<Object> m_effectDead;
  bool m_stop = false;
};
REGISTER_COMPONENT(ObjectFlaxFallChild);
