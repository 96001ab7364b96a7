#pragma once

#include "engine/anim/skeleton_animation.h"
#include "engine/scene/component.h"

class Player;

/// The little flying companion: it trails the player, wears the chosen pet skin, and with the magnet skill collects
/// the coins and shards it touches.
class ObjectPet : public Component {
 public:
  void Describe(Fields& f) override;

  bool isMagnet() const { return m_magnet->IsActiveSelf(); }

  Ref<SkeletonAnimation> m_spine;
  Ref<Object> m_magnet;
  float m_smoothTime = 0.3f;  // seconds
  Vec2 velocity;

 private:
  static constexpr float kReviveMove = 0.5f;  // seconds to the revival point

  void OnCreate() override;
  void OnStart() override;
  void OnLateUpdate() override;
  void Init();
  void OnRevival(Vec2 savePoint);

  Player* m_target = nullptr;
  Ref<Component> m_targetRef;  // tells whether the player is still there
  Vec2 m_baseScale = kOne;
  float m_targetY = 0;
};
