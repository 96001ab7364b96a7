#pragma once

#include <vector>

#include "engine/physics/collider.h"

class Rigidbody;

/// Solid ground from a grid of cells, traced into closed outlines so that bodies slide along it without snagging on
/// the seams. The object's origin is the grid's bottom-left corner.
class TileCollider : public Collider {
 public:
  void Describe(Fields& f) override;
  void Verify(FieldReader& report) override;

  /// Rows count from the bottom.
  bool IsSolid(int column, int row) const;
  /// Inside a solid cell.
  bool OverlapPoint(Vec2 point) const override;
  void MakeShapes(Shapes& shapes) const override;

  static const std::vector<TileCollider*>& All();
  /// The outlines are hollow, so a dynamic body placed a little inside the ground is pushed up onto it.
  static void Lift(Rigidbody& body);

 private:
  void OnEnable() override;
  void OnDisable() override;

  /// The local point's cell, and how far up the solid column above it reaches.
  float SurfaceAbove(Vec2 local) const;

  Vec2 m_size;  // columns, rows
  std::vector<int> m_cells;
  float m_cellSize = 1;
};
