#include "game/objects/coin_monster.h"

#include "engine/scene/layers.h"
#include "game/core/game_constant.h"

REGISTER_COMPONENT(CoinMonster);

namespace {
constexpr float kRestSpeed = 0.01f;  // units per second counted as no vertical motion
constexpr std::string_view kLandedLayer = "item";
}  // namespace

void CoinMonster::OnCreate() {
  CoinPickup::OnCreate();
  m_stop = false;
  m_isMagnet = false;
}

void CoinMonster::OnStart() {
  CoinPickup::OnStart();
  Run(IVanish());
}

Routine CoinMonster::IVanish() {
  co_await Seconds(kLife);
  object().Destroy();
}

void CoinMonster::Touch(Collider& other, bool solid) {
  if (m_stop) return;
  Object& touched = other.object();
  if (touched.HasTag(GameConstant::TAG_MAGNET)) {
    Follow(touched);
  } else if (touched.HasTag(GameConstant::TAG_PLAYER) || IsMagnetPet(touched)) {
    Collect();
  } else if (solid && IsFloor(touched)) {
    Run(ILanding());
  }
}

// A coin lying on a wooden ledge has to be as easy to take as one on the ground; carriers and clouds are left out,
// since a coin that has settled stays where it is and would hang in the air once they move or burst.
bool CoinMonster::IsFloor(const Object& touched) {
  return touched.HasTag(GameConstant::TAG_GROUND) || touched.HasTag(GameConstant::TAG_WOOD);
}

void CoinMonster::Follow(Object& target) {
  if (m_target) return;
  m_target = &target;
  OnMagnet();
}

void CoinMonster::Attract(Object& target) {
  if (m_target) return;
  Follow(target);
  m_takenOnReach = true;
}

void CoinMonster::OnUpdate() {
  CoinPickup::OnUpdate();
  if (m_takenOnReach && m_target && !m_stop && (m_target->Position() - Position()).Length() <= kReach) Collect();
}

void CoinMonster::OnMagnet() { Run(IRemoveBody()); }

Routine CoinMonster::IRemoveBody() {
  if (m_isMagnet) co_return;
  m_isMagnet = true;
  co_await Seconds(kMagnetDelay);
  if (Get<Rigidbody>()) Settle();
}

Routine CoinMonster::ILanding() {
  co_await Until([this] {
    auto* body = Get<Rigidbody>();
    return body && std::abs(body->Velocity().y) < kRestSpeed;
  });
  if (!Get<Rigidbody>()) co_return;
  m_stop = false;
  Settle();
}

void CoinMonster::Settle() {
  if (auto* body = Get<Rigidbody>()) body->Remove();
  if (auto* box = Get<Collider>()) box->SetTrigger(true);
  object().SetLayer(Layers::Index(kLandedLayer));
}
