#pragma once

#include "engine/physics/collider.h"

class BoxCollider : public Collider {
 public:
  void Describe(Fields& f) override {
    Collider::Describe(f);
    f("size", m_size);
  }
  Vec2 Size() const { return m_size; }
  void SetSize(Vec2 size) {
    m_size = size;
    Reshape();
  }
  void MakeShapes(Shapes& shapes) const override;

 private:
  Vec2 m_size = kOne;
};
