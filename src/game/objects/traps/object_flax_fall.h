#pragma once

#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/layers.h"

/// A spike hanging over the way: the player passing under it lets it drop, after a moment, onto whatever is below.
class ObjectFlaxFall : public Component {
 public:
  void Describe(Fields& f) override;

  int GetDamage() const { return m_healthReduce; }
  bool IsFall() const { return m_fall; }

 private:
  static constexpr float kHearing = 10;

  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;

  int m_healthReduce = 20;
  float m_timeDelay = 0;
  Ref<Rigidbody> m_bodyRigid;
  Ref<BoxCollider> m_bodyBox;
  Ref<SpriteRenderer> m_bodyRender;  // kept in the template format; the game does not use it
  LayerMask m_layerGround;
  bool m_fall = false;
};
