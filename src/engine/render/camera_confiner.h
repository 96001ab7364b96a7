#pragma once

#include <vector>

#include "engine/render/camera_area.h"
#include "engine/scene/component.h"

/// Keeps the view of the virtual camera on its object inside an area. Switch it off to let the view roam. The shape
/// of where the view's centre may go is worked out once per view size; after the area has moved or changed, call
/// `InvalidateCache`.
class CameraConfiner : public Component {
 public:
  void Describe(Fields& f) override { f("area", m_area); }

  CameraArea* Area() const { return m_area; }
  void SetArea(CameraArea* area) {
    m_area = area;
    InvalidateCache();
  }
  void InvalidateCache() { m_valid = false; }

  /// The centre nearest to `center` that keeps a view with these half extents inside the area. An area smaller than
  /// the view centres the view on it along that axis.
  Vec2 Confine(Vec2 center, Vec2 halfSize);

 private:
  void Rebuild(Vec2 halfSize);

  Ref<CameraArea> m_area;
  bool m_valid = false;
  Vec2 m_cachedFor;
  /// For a box area, the box the centre may move in; otherwise the convex polygon it may move in.
  Bounds m_box;
  std::vector<Vec2> m_allowed;
  Vec2 m_fallback;
};
