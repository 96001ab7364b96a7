#include "engine/physics/box_collider.h"
#include "engine/render/sprite_renderer.h"

/// A wooden ledge of any size: its picture and its collider take the size set on the map when it is loaded.
class ObjectWood : public Component {
 public:
  void Describe(Fields& f) override {
    f.Required("m_spriteRenderer", m_spriteRenderer)
        .Required("m_boxCollider", m_boxCollider)("m_width", m_width)("m_height", m_height);
  }

  void UpdateDrawSize() {
    m_spriteRenderer->size = {m_width, m_height};
    m_boxCollider->SetSize({m_width, m_height});
  }

 private:
  void OnCreate() override { UpdateDrawSize(); }

  Ref<SpriteRenderer> m_spriteRenderer;
  Ref<BoxCollider> m_boxCollider;
  float m_width = 1;  // units
  float m_height = 1;
};
REGISTER_COMPONENT(ObjectWood);

/// A block of ground of any size, drawn round its middle: its top half unit is picture only, so the hero's feet sink
/// into the edge.
class ObjectTileGround : public Component {
 public:
  void Describe(Fields& f) override {
    f("m_width", m_width)("m_height", m_height)
        .Required("m_spriteRenderer", m_spriteRenderer)
        .Required("m_boxCollider", m_boxCollider);
  }

  void UpdateTileGround() {
    m_spriteRenderer->size = {m_width, m_height};
    m_boxCollider->SetSize({m_width, m_height - kTopMargin});
    m_boxCollider->SetOffset({0, -kTopMargin / 2});
  }

 private:
  static constexpr float kTopMargin = 0.5f;  // units

  void OnCreate() override { UpdateTileGround(); }

  float m_width = 1;  // units
  float m_height = 1;
  Ref<SpriteRenderer> m_spriteRenderer;
  Ref<BoxCollider> m_boxCollider;
};
REGISTER_COMPONENT(ObjectTileGround);
