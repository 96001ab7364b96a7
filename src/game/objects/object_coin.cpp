#include "engine/physics/collider.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"
#include "game/objects/coin_pickup.h"

/// A coin placed in the level: inert until play starts, taken by the player, the magnet or a magnet pet.
class ObjectCoin : public CoinPickup {
 public:
  void OnReadyPlay() { m_stop = false; }

 private:
  void OnCreate() override {
    CoinPickup::OnCreate();
    GameController::readyPlayEvent.Subscribe(this, &ObjectCoin::OnReadyPlay);
    m_stop = true;
  }

  void OnTriggerEnter(Collider& other) override {
    if (m_stop) return;
    Object& touched = other.object();
    if (touched.HasTag(GameConstant::TAG_MAGNET) && !m_target) {
      m_target = &touched;
    } else if (touched.HasTag(GameConstant::TAG_PLAYER) || IsMagnetPet(touched)) {
      Collect();
    }
  }
};
REGISTER_COMPONENT(ObjectCoin);
