/*
 * Makes the player a child of this object while they touch, so its swing moves the player too, and
 * resets the player when contact ends.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/player/player.h"
#include "game/player/player_target.h"

/// The part of a lever the player stands on: it carries the player while the lever swings.
class ObjectSwitchChild : public Component {
 private:
  // Finds the player through the PlayerChild on the touching object and accepts the hit just for
  // the collider that GetCollider returns; other contacts give null.
  static Player* Rider(const Collision& hit) {
    auto* child = hit.other->object().Get<PlayerChild>();
    Player* player = child ? child->player.Get() : nullptr;
    return player && player->GetCollider() == hit.other ? player : nullptr;
  }
  void OnCollisionStay(const Collision& hit) override {
    Player* player = Rider(hit);
    // Stay repeats throughout the contact, so the parent check keeps the attachment to one time.
    if (!player || player->object().Parent() == &object()) return;
    player->object().SetParent(&object(), Keep::World);
    if (auto* body = player->controller() ? player->controller()->Body() : nullptr) body->SetInterpolates(false);
  }
  void OnCollisionExit(const Collision& hit) override {
    Player* player = Rider(hit);
    if (!player) return;
    player->ResetPlayer();
    player->ResetState();
  }
};
REGISTER_COMPONENT(ObjectSwitchChild);
