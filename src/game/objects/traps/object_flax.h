#pragma once

#include "engine/physics/box_collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"

/// A strip of spikes in two halves: each half hurts the player who touches it and pushes bodies off.
class ObjectFlax : public Component {
 public:
  void Describe(Fields& f) override;

  int GetDamage() const { return m_healthReduce; }
  /// Fits both halves and the picture to `m_width`, half each side of the origin.
  void ResizeWidth();
  /// Gives both halves' pushes `m_forceMagnitude`.
  void UpdateForce();

 private:
  // The strip is sized as the level placed it, before anything can touch it.
  void OnCreate() override {
    ResizeWidth();
    UpdateForce();
  }

  int m_healthReduce = 20;
  float m_width = 5;
  int m_forceMagnitude = 10000;
  Ref<BoxCollider> m_left;
  Ref<BoxCollider> m_right;
  Ref<SpriteRenderer> m_item;
};
