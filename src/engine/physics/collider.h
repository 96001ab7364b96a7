#pragma once

#include <vector>

#include "engine/scene/component.h"

class b2Body;
class b2Fixture;
class Rigidbody;

/// Where two colliders meet, as one of them sees it.
struct ContactPoint {
  Collider* collider = nullptr;  // the one it is seen from
  Collider* other = nullptr;
  Vec2 point;
  /// Points from `other` towards `collider`: up for a body standing on the ground.
  Vec2 normal;
};

/// Two solid colliders touching, as one of them sees it.
struct Collision {
  Collider* collider = nullptr;  // the one it is seen from
  Collider* other = nullptr;
  /// World points of contact; none in an exit.
  std::vector<Vec2> points;
  /// Points from `other` towards `collider`.
  Vec2 normal;
  /// The other's velocity less this one's.
  Vec2 relativeVelocity;
};

/// A shape that collides or, as a trigger, reports overlaps. It belongs to the nearest body on its object or above it,
/// and is static without one. Its shape follows the object's world placement, scale and mirroring included.
class Collider : public Component {
 public:
  void Describe(Fields& f) override;

  bool IsTrigger() const { return m_trigger; }
  void SetTrigger(bool trigger);
  Vec2 Offset() const { return m_offset; }
  void SetOffset(Vec2 offset);
  float Friction() const { return m_friction; }
  /// Also for contacts already touching.
  void SetFriction(float friction);
  float Bounciness() const { return m_bounciness; }

  /// None for a static collider.
  Rigidbody* Body() const;
  /// The world box around the shape as it stands now, without waiting for a step. Empty at the object's position
  /// while disabled.
  Bounds GetBounds() const;
  /// Whether the shape covers the world point; a hollow chain covers its inside.
  virtual bool OverlapPoint(Vec2 point) const;
  /// The contacts of the last step, triggers included, each with its normal.
  std::vector<ContactPoint> GetContacts() const;
  bool IsTouching(const Collider& other) const;

  // For the physics layer.

  /// Shapes in the collider's own space, offset not yet applied; `Collider` places them on the body.
  class Shapes {
   public:
    virtual ~Shapes() = default;
    /// Convex, up to 8 points, either winding.
    virtual void Polygon(const std::vector<Vec2>& points) = 0;
    virtual void Circle(Vec2 center, float radius) = 0;
    /// A closed outline, solid on its left when the points run counter-clockwise.
    virtual void Loop(const std::vector<Vec2>& points) = 0;
  };
  virtual void MakeShapes(Shapes& shapes) const = 0;

  const std::vector<b2Fixture*>& Fixtures() const { return m_fixtures; }
  /// The Box2D body holding the fixtures: the attached body's, or one of its own.
  b2Body* Holder() const { return m_holder; }
  bool IsOneWay() const { return m_oneWay; }
  void SetOneWay(bool oneWay) { m_oneWay = oneWay; }
  /// Makes the fixtures again from `MakeShapes`; call when a shape setting changes.
  void Reshape();
  /// Brings the fixtures up to date with the placement; makes them again if the shape's frame has changed.
  void Rebuild(bool force);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override;
  void OnReparented() override;
  void OnLayerChanged() override;

 public:
  /// Drops the fixtures until the next rebuild.
  void Detach();

 private:
  bool m_trigger = false;
  Vec2 m_offset;
  float m_friction = 0.4f;
  float m_bounciness = 0;
  bool m_oneWay = false;

  std::vector<b2Fixture*> m_fixtures;
  b2Body* m_holder = nullptr;
  b2Body* m_ownBody = nullptr;  // when static
  Rigidbody* m_body = nullptr;
  /// From the collider's object to the holder's frame, as the fixtures were made.
  Affine m_toHolder{{}, {}, {}};
};

/// A collider whose shape is set by its size across: the box and the capsule.
class SizedCollider : public Collider {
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

 protected:
  explicit SizedCollider(Vec2 size) : m_size(size) {}

 private:
  Vec2 m_size;
};
