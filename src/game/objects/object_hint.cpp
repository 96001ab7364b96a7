#include "engine/physics/collider.h"
#include "game/core/game_constant.h"

/// A hint shown while the player stands in its zone, once the level has run for a while.
class ObjectHint : public Component {
 public:
  void Describe(Fields& f) override { f("m_time", m_time).Required("m_anim", m_anim); }

 private:
  void OnStart() override {
    m_active = false;
    m_anim->SetActive(false);
    After(m_time, [this] { m_active = true; });
  }
  void OnTriggerStay(Collider& other) override {
    if (m_active && !m_anim->IsActiveSelf() && other.object().HasTag(GameConstant::TAG_PLAYER)) {
      m_anim->SetActive(true);
    }
  }
  void OnTriggerExit(Collider& other) override {
    if (m_active && other.object().HasTag(GameConstant::TAG_PLAYER)) m_anim->SetActive(false);
  }

  float m_time = 0;  // seconds
  Ref<Object> m_anim;
  bool m_active = false;
};
REGISTER_COMPONENT(ObjectHint);
