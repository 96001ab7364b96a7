#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

class ObjectBase;
class Player;

/// The hero's aiming area: picks the nearest live enemy in front that the hero can see, and lets go of it when it
/// dies, falls behind or leaves the circle.
class PlayerTarget : public Component {
 public:
  static constexpr float M_MAX_DISTANCE = 10000;
  static constexpr int LL_MAX_SIZE = 100;

  void Describe(Fields& f) override {
    f.Required("player", player)("m_checkLayer", m_checkLayer)("m_groundLayer", m_groundLayer);
  }

  ObjectBase* Target() const;

  Ref<Player> player;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void CheckMonster();
  bool CanSee(ObjectBase& candidate) const;
  void Clear();

  LayerMask m_checkLayer;
  LayerMask m_groundLayer;
  Ref<ObjectBase> m_target;
  float m_radius = 0;
  std::vector<Collider*> m_arrayCollider2D;
};

/// Marks a child collider of the hero, so that level objects can find the hero from what touches them.
class PlayerChild : public Component {
 public:
  void Describe(Fields& f) override { f.Required("player", player); }
  Ref<Player> player;
};

/// The reload icon over the hero: it blinks while shown.
class PlayerReloadBullet : public Component {
 public:
  void Describe(Fields& f) override { f.Required("m_reload", m_reload); }

 private:
  static constexpr float kBlink = 0.25f;  // seconds each way

  void OnEnable() override;
  void OnDisable() override;

  Ref<SpriteRenderer> m_reload;
  Tween m_blinkReloadTweener;
};
