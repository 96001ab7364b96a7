#include <vector>

#include "game/objects/carriers/carrying.h"

/// The floor of a lift: the hero standing in its trigger rides it.
class ObjectElevatorFloor : public Component {
 private:
  void OnDestroy() override {
    for (Object* rider : std::vector<Object*>(object().Children())) {
      if (Player* player = rider->Get<Player>()) Carrying::Alight(*player);
    }
  }
  void OnTriggerStay(Collider& other) override {
    if (Player* player = Carrying::Rider(other)) Carrying::Board(*player, object());
  }
  void OnTriggerExit(Collider& other) override {
    Player* player = Carrying::Rider(other);
    if (player && player->object().Parent() == &object()) Carrying::Alight(*player);
  }
};
REGISTER_COMPONENT(ObjectElevatorFloor);
