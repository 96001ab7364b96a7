/*
 * Fits two box colliders and one sprite to a single width and hands one force to the effectors
 * found beside the colliders. ObjectFlaxChild turns a player's touch into damage, reading the
 * amount from the ObjectFlax on its direct parent.
 */
#include "game/objects/traps/object_flax.h"

#include "game/objects/traps/flax_push_effector.h"
#include "game/objects/traps/trap_contact.h"

REGISTER_COMPONENT(ObjectFlax);

void ObjectFlax::Describe(Fields& f) {
  f("m_healthReduce", m_healthReduce)("m_width", m_width)("m_forceMagnitude", m_forceMagnitude)
      .Required("m_left", m_left)
      .Required("m_right", m_right)
      .Required("m_item", m_item);
}

void ObjectFlax::ResizeWidth() {
  // With m_width 5, half is 2.5, so the two objects sit at x = -1.25 and 1.25.
  const float half = m_width / 2;
  const float height = m_left->Size().y;
  m_left->SetSize({half, height});
  m_right->SetSize({half, height});
  const float y = m_left->object().LocalPosition().y;
  m_left->object().SetLocalPosition({-half / 2, y});
  m_right->object().SetLocalPosition({half / 2, y});
  m_item->size = {m_width, m_item->size.y};
}

void ObjectFlax::UpdateForce() {
  for (const Ref<BoxCollider>& half : {m_left, m_right}) {
    if (!half) continue;
    if (auto* push = half->Get<FlaxPushEffector>()) push->forceMagnitude = static_cast<float>(m_forceMagnitude);
  }
}

/// One half of the strip: it hurts by the strip's damage.
class ObjectFlaxChild : public Component {
 private:
  void OnCreate() override {
    // Without an ObjectFlax on the direct parent, m_flax stays empty and touches do nothing.
    if (Object* parent = object().Parent()) m_flax = parent->Get<ObjectFlax>();
  }
  void OnTriggerEnter(Collider& other) override {
    if (m_flax && IsPlayerPart(other, false)) HurtPlayer(m_flax->GetDamage());
  }

  Ref<ObjectFlax> m_flax;
};
REGISTER_COMPONENT(ObjectFlaxChild);
