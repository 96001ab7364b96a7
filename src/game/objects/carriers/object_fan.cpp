#include "engine/physics/box_collider.h"
#include "game/core/game_constant.h"
#include "game/player/player.h"

/// An updraft column that lifts the hero: the column pushes up whatever is in it, harder the deeper it sits.
class ObjectFan : public Component {
 public:
  void Describe(Fields& f) override {
    f.Required("m_collider", m_collider).Required("m_wind", m_wind)("m_height", m_height)("m_lift", m_lift);
  }

  /// Fits the column, its wind and its lift to `m_height`; run when the map is loaded.
  void UpdateHeight() {
    m_collider->SetSize({m_collider->Size().x, m_height});
    m_collider->SetOffset({0, m_height * kHalf});
    m_wind->SetLocalScale({m_wind->LocalScale().x, m_height * kWindPerUnit + kWindBase});
    m_surfaceLevel = m_height + 1;
  }

 private:
  static constexpr float kHalf = 0.5f;
  static constexpr float kWindPerUnit = 0.1f;
  static constexpr float kWindBase = 0.2f;

  void OnCreate() override { UpdateHeight(); }

  void OnTriggerEnter(Collider& other) override {
    if (!other.object().HasTag(GameConstant::TAG_PLAYER)) return;
    if (Player* player = other.Get<Player>()) player->controller()->FakeJump();
  }

  // The engine has no buoyancy effector: the column lifts like a fluid whose surface is one unit above its top.
  void OnTriggerStay(Collider& other) override {
    Rigidbody* body = other.Body();
    if (!body || body->Type() != BodyType::Dynamic || !other.object().HasTag(GameConstant::TAG_PLAYER)) return;
    const float depth = Position().y + m_surfaceLevel - other.GetBounds().min.y;
    if (depth <= 0) return;
    const float share = std::min(depth / m_surfaceLevel, 1.0f);
    const float weight = body->Mass() * Rigidbody::kGravity * body->GravityScale();
    body->AddForce({0, weight * (1 + m_lift * share)});
  }

  Ref<BoxCollider> m_collider;
  Ref<Object> m_wind;
  float m_height = 5;  // units
  float m_lift = 1;    // extra share of the weight pushed up at the column's foot
  float m_surfaceLevel = 0;
};
REGISTER_COMPONENT(ObjectFan);
