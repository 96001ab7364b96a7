#include <vector>

#include "game/objects/carriers/carrying.h"

/// The floor of a lift: the hero standing in its trigger rides it.
class ObjectElevatorFloor : public Component {
 private:
  void OnTriggerStay(Collider& other) override {
    if (Player* player = Carrying::Rider(other)) Carrying::Board(*player, object());
  }
  void OnTriggerExit(Collider& other) override {
    Player* player = Carrying::Rider(other);
    if (player && player->object().Parent() == &object()) Carrying::Alight(*player);
  }
};
REGISTER_COMPONENT(ObjectElevatorFloor);
