#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/component.h"

/// What the three coin pickups share: the magnet pull, the collect (sound, sparkle, "+N", credit) and the answer to
/// the boss fight hiding the level's coins. Each kind says what touches it and how it lands.
class CoinPickup : public Component {
 public:
  void Describe(Fields& f) override;

  /// Shows or hides the pickup (bosses hide the level's coins during their fight).
  void OnActive(bool active);
  void UpdateQuantityCoin(int quantity) { m_quantity = quantity; }
  void Collect();

  Ref<Object> m_effect;
  Ref<Object> m_text;
  /// Coin units; the player is shown five times as many.
  int m_quantity = 1;
  bool m_stop = true;
  Ref<Object> m_target;

 protected:
  static constexpr float kTextRise = 1.5f;  // units above the pickup
  static constexpr float kPull = 0.2f;      // of the remaining way, per frame

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnUpdate() override;
  /// A pet collects only with its magnet skill.
  static bool IsMagnetPet(const Object& other);
  virtual float Pull() const { return kPull; }
};
