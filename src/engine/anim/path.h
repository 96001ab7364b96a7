#pragma once

#include <vector>

#include "engine/core/math.h"

enum class PathType { Linear, CatmullRom };

/// A line through points, travelled at constant speed.
class Path {
 public:
  Path(const std::vector<Vec2>& points, PathType type);

  float Length() const { return m_distances.back(); }
  /// The point that far along, from 0 to 1.
  Vec2 At(float fraction) const;

 private:
  void Extend(Vec2 point);

  std::vector<Vec2> m_points;
  std::vector<float> m_distances;  // from the start to each point
};
