#include "engine/core/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "game/combat/object_base.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/main_model.h"
#include "game/objects/coin_monster.h"

/// On an enemy of the vehicle modes: when it is destroyed in play, items fly out of it. The motorbike and the
/// helicopter go on along their way and the hero cannot turn back: the items burst out the moment the enemy dies,
/// where he shot it, and its coins fly after him.
class ItemExtension : public Component {
 public:
  void Describe(Fields& f) override {
    f("m_active", m_active)("m_value", m_value)("m_force", m_force)
        .Required("m_item", m_item)
        .Action("Stop", &ItemExtension::Stop);
  }

  void Stop(bool stop) { m_stop = stop; }

  bool m_stop = false;

 private:
  static bool RidesOn() { return MainModel::IsMoto() || MainModel::IsHelicopter(); }

  void OnCreate() override {
    GameController::quitEvent.Subscribe(this, [this](QuitGameReason) { m_stop = true; });
    if (!m_active) m_stop = true;
  }
  void OnApplicationQuit() override { m_stop = true; }

  void OnUpdate() override {
    const auto* monster = Get<ObjectBase>();
    if (!RidesOn() || !monster || !monster->isDead()) return;
    Release();
    m_stop = true;  // given once
  }

  void OnDestroy() override { Release(); }

  void Release() {
    if (m_stop || !object().Parent()) return;
    Object* rider = RidesOn() ? Scene::FindTagged(GameConstant::TAG_PLAYER) : nullptr;
    for (int i = 0; i < m_value; ++i) {
      Vec2 u;
      do {
        u = {Random::Float(-1, 1), Random::Float(-1, 1)};
      } while (u.x * u.x + u.y * u.y > 1);
      const Vec2 d{u.x, std::abs(u.y)};
      Object& item = Spawn(*m_item, object().Parent(), Position() + d);
      const float length = std::sqrt(d.x * d.x + d.y * d.y);
      if (auto* body = item.Get<Rigidbody>(); body && length >= kEpsilon) {
        body->AddForce(d * (static_cast<float>(m_force) / length));
      }
      if (auto* coin = item.Get<CoinMonster>(); coin && rider) coin->Attract(*rider);
    }
  }

  bool m_active = false;
  int m_value = 0;
  int m_force = 1000;
  Ref<Object> m_item;
};
REGISTER_COMPONENT(ItemExtension);
