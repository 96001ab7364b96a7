#pragma once

#include "engine/physics/collider.h"

enum class CapsuleDirection { Vertical, Horizontal };

/// A box with round ends, `size` across all of it.
class CapsuleCollider : public Collider {
 public:
  void Describe(Fields& f) override {
    Collider::Describe(f);
    f("size", m_size)("direction", m_direction);
  }
  Vec2 Size() const { return m_size; }
  void SetSize(Vec2 size) {
    m_size = size;
    Reshape();
  }
  void MakeShapes(Shapes& shapes) const override;

 private:
  Vec2 m_size{0.5f, 1};
  CapsuleDirection m_direction = CapsuleDirection::Vertical;
};
