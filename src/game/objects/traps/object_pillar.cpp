#include "game/objects/traps/trap_contact.h"

/// A hazard that stays where it is placed and hurts the player who runs into it.
class ObjecPillar : public Component {
 public:
  void Describe(Fields& f) override { f("m_healthReduce", m_healthReduce); }

 private:
  void OnTriggerEnter(Collider& other) override {
    if (IsPlayerPart(other, false)) HurtPlayer(m_healthReduce);
  }

  int m_healthReduce = 20;
};
REGISTER_COMPONENT(ObjecPillar);
