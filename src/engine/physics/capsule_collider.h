#pragma once

#include "engine/physics/collider.h"

enum class CapsuleDirection { Vertical, Horizontal };

/// A box with round ends, `size` across all of it.
class CapsuleCollider : public SizedCollider {
 public:
  CapsuleCollider() : SizedCollider({0.5f, 1}) {}
  void Describe(Fields& f) override {
    SizedCollider::Describe(f);
    f("direction", m_direction);
  }
  void MakeShapes(Shapes& shapes) const override;

 private:
  CapsuleDirection m_direction = CapsuleDirection::Vertical;
};
