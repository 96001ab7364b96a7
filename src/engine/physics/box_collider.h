/*
 * A box collider, one unit along each side until resized.
 */
#pragma once

#include "engine/physics/collider.h"

class BoxCollider : public SizedCollider {
 public:
  BoxCollider() : SizedCollider(kOne) {}
  void MakeShapes(Shapes& shapes) const override;
};
