#pragma once

#include "engine/physics/rigidbody.h"
#include "game/objects/coin_pickup.h"

/// A coin that bursts out of a dead enemy: it falls, lands, can be pulled by the magnet, and vanishes after a while.
class CoinMonster : public CoinPickup {
 public:
  void OnReadyPlay() {
    m_stop = false;
    m_isMagnet = false;
  }

  /// Flies to `target` as it does to the magnet, and is taken when it reaches it; a coin already drawn keeps its way.
  void Attract(Object& target);

  bool m_isMagnet = false;

 protected:
  static constexpr float kLife = 5.5f;          // seconds before an untaken coin vanishes
  static constexpr float kMagnetDelay = 0.25f;  // seconds before the magnet takes its body
  /// Units from the one it flies after at which it is his. A coin that chases a rider at full pace trails some way
  /// behind his feet and might never touch him.
  static constexpr float kReach = 1.5f;

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnTriggerEnter(Collider& other) override { Touch(other, false); }
  void OnCollisionEnter(const Collision& hit) override { Touch(*hit.other, true); }
  void Touch(Collider& other, bool solid);
  /// What a falling coin comes to rest on.
  static bool IsFloor(const Object& touched);
  /// Flies to `target` from now on, unless it already flies somewhere.
  void Follow(Object& target);
  virtual void OnMagnet();
  virtual Routine ILanding();
  /// The coin no longer falls: it becomes a trigger on the "item" layer.
  void Settle();
  Routine IRemoveBody();
  Routine IVanish();

  bool m_takenOnReach = false;
};
