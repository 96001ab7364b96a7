#include "engine/core/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/templates.h"
#include "game/combat/object_base.h"
#include "game/objects/coin_monster.h"

/// On an enemy, or on a child of it that marks where the coins come out: its death bursts coins out of it, one a
/// frame, that fall and can be picked up for a while. They go beside the enemy, not into it, so that they outlive it.
class DropCoinMonster : public Component {
 public:
  void Describe(Fields& f) override {
    f.Required("m_objectCoin", m_objectCoin)("m_piece", m_piece)("m_coins", m_coins)
        .Action("Drop", &DropCoinMonster::Drop)
        .Action("OnInit", &DropCoinMonster::OnInit);
  }

  /// Only the first call of a life counts.
  void Drop(int coin) {
    if (m_opened) return;
    m_routineDropCoin.Stop();
    m_opened = true;
    m_coins = coin;
    m_routineDropCoin = Run(IDropCoin());
  }
  void OnInit() {
    m_routineDropCoin = {};
    m_opened = false;
  }

 private:
  static constexpr Vec2 kAbove{0, 1.5f};  // units over the enemy's feet
  static constexpr float kPushX = 200;    // force, either way
  static constexpr float kPushUpMin = 200, kPushUpMax = 450;

  void OnCreate() override { OnInit(); }

  /// What holds the enemy: the parent of the nearest damageable object from here up.
  Object* Beside() const {
    const ObjectBase* monster = object().GetInParents<ObjectBase>();
    return monster ? monster->object().Parent() : object().Parent();
  }

  Routine IDropCoin() {
    for (int i = 0; i < m_coins; ++i) {
      Object& coin = Spawn(*m_objectCoin, Beside(), Position() + kAbove);
      if (auto* pickup = coin.Get<CoinMonster>()) pickup->m_quantity = m_piece;
      auto* body = coin.Get<Rigidbody>();
      if (!body) body = &coin.Add<Rigidbody>();
      body->AddForce({Random::Float(-kPushX, kPushX), Random::Float(kPushUpMin, kPushUpMax)});
      co_await NextFrame();
    }
  }

  Ref<Object> m_objectCoin;
  int m_piece = 5;
  int m_coins = 2;
  bool m_opened = false;
  RoutineHandle m_routineDropCoin;
};
REGISTER_COMPONENT(DropCoinMonster);
