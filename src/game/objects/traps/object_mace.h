#pragma once

#include "engine/anim/skeleton_animation.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/layers.h"

/// A weight on a chain that shakes, smashes down to the ground and rises again while the player stands in its zone
/// (the trap object's own box). A player who leaves lets the cycle under way finish and the mace rest at the top.
class ObjectMace : public Component {
 public:
  void Describe(Fields& f) override;

  int GetDamage() const { return m_healthReduce; }

 private:
  void OnStart() override;
  void OnDestroy() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  Routine IDropCycle();
  Routine IWaitEnd();
  void Drop();
  void Smash();
  void Rest();
  void StartChainSound();
  void StopChainSound();

  float m_timeWaitStart = 2;
  float m_timeMove = 2;
  float m_timeWaitEnd = 2;
  int m_healthReduce = 20;
  Ref<Object> m_body;
  Ref<SpriteRenderer> m_line;
  LayerMask m_layer;
  Ref<SkeletonAnimation> m_spine;
  Vec2 m_startPos;
  Vec2 m_endPos;
  Tween m_tween;
  bool m_shake = false;
  Ref<Object> m_sound;
  float m_range = 0;
  bool m_stop = false;
  /// Units of chain over the mace at rest, as the template draws it; the chain grows from there as it drops.
  float m_chainRest = 1;
};
