#include <cmath>

#include "engine/render/sprite_renderer.h"

/// A straight rail between two points, drawn as a tiled sprite; its trolley runs along it.
class ObjectCar : public Component {
 public:
  void Describe(Fields& f) override {
    f("m_startPoint", m_startPoint)("m_endPoint", m_endPoint)
        .Required("m_startPointObj", m_startPointObj)
        .Required("m_endPointObj", m_endPointObj)
        .Required("m_line", m_line)
        .Required("m_truckle", m_truckle);
  }

  /// Lays the markers and the drawn rail out between the two points; run when the map is loaded.
  void UpdateLine() {
    m_startPointObj->SetLocalPosition(m_startPoint);
    m_endPointObj->SetLocalPosition(m_endPoint);
    const Vec2 along = m_endPoint - m_startPoint;
    const float length = along.Length();
    m_line->object().SetLocalPosition(m_startPoint);
    m_line->size = {length, m_line->size.y};
    m_line->object().SetLocalRotation(length > kEpsilon ? along.Angle() : 0);
  }
  /// Two world points as the rail's ends.
  void UpdatePos(Vec2 startPos, Vec2 endPos) {
    const Affine toLocal = object().World().Inverse();
    m_startPoint = toLocal.Point(startPos);
    m_endPoint = toLocal.Point(endPos);
    UpdateLine();
  }
  void InitPoint() {
    m_startPoint = m_startPointObj->LocalPosition();
    m_endPoint = m_endPointObj->LocalPosition();
  }
  Vec2 GetStartPoint() const { return m_startPointObj->Position(); }
  Vec2 GetEndPoint() const { return m_endPointObj->Position(); }

 private:
  void OnCreate() override { UpdateLine(); }

  Vec2 m_startPoint;
  Vec2 m_endPoint{1, 0};
  Ref<Object> m_startPointObj;
  Ref<Object> m_endPointObj;
  Ref<SpriteRenderer> m_line;
  Ref<Object> m_truckle;
};
REGISTER_COMPONENT(ObjectCar);
