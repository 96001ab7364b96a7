#include "game/monsters/object_monster_move_flat.h"

#include <cmath>

#include "engine/physics/physics.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"
#include "game/monsters/monster_death.h"

REGISTER_COMPONENT(ObjectMonsterMoveFlat);

namespace {
constexpr std::string_view kDeadClip = "dead";
}  // namespace

void ObjectMonsterMoveFlat::Describe(Fields& f) {
  ObjectBase::Describe(f);
  f("m_healthReduce", m_healthReduce)("m_speed", m_speed)("m_direction", m_direction)("m_wallLayer", m_wallLayer)(
      "m_scaleEffectDead", m_scaleEffectDead)("m_rigidbody", m_rigidbody)("m_collider", m_collider)("m_body", m_body)(
      "m_effectDead", m_effectDead)("m_dropCoinMonster", m_dropCoinMonster)("m_baseScale", m_baseScale);
  f.Action("InitPower", &ObjectMonsterMoveFlat::InitPower)
      .Action("InitScale", &ObjectMonsterMoveFlat::InitScale)
      .Action("InitSpineScale", &ObjectMonsterMoveFlat::InitSpineScale)
      .Action("InitDirection", &ObjectMonsterMoveFlat::InitDirection)
      .Action("InitAnimation", &ObjectMonsterMoveFlat::InitAnimation);
}

void ObjectMonsterMoveFlat::OnCreate() {
  ObjectBase::OnCreate();
  if (m_baseScale.Length() < kStill) m_baseScale = object().LocalScale();
  m_baseSpeed = m_speed;
}

void ObjectMonsterMoveFlat::OnPhysicsStep() {
  if (isDead() || std::abs(m_speed) < kStill) return;
  const auto sign = static_cast<float>(m_direction);
  object().SetLocalScale({std::abs(m_baseScale.x) * sign, m_baseScale.y});
  if (MustTurn()) m_direction = m_direction == MoveDirection::Right ? MoveDirection::Left : MoveDirection::Right;
  Move();
}

bool ObjectMonsterMoveFlat::MustTurn() const {
  const Bounds bounds = m_collider->GetBounds();
  const Vec2 center = bounds.Center();
  const Vec2 extent = (bounds.max - bounds.min) / 2;
  const auto sign = static_cast<float>(m_direction);
  const Vec2 wallFrom{center.x, center.y - kWallProbeDrop};
  if (Physics::Raycast(wallFrom, {sign, 0}, extent.x + kProbeReach, m_wallLayer).collider) return true;
  const Vec2 ledgeFrom{center.x + extent.x * sign, center.y};
  return !Physics::Raycast(ledgeFrom, {0, -1}, extent.y + kProbeReach, m_wallLayer).collider;
}

void ObjectMonsterMoveFlat::Move() {
  m_rigidbody->SetVelocity({m_speed * static_cast<float>(m_direction), m_rigidbody->Velocity().y});
}

void ObjectMonsterMoveFlat::OnCollisionEnter(const Collision& collision) {
  if (isDead() || !collision.other->object().HasTag(GameConstant::TAG_PLAYER)) return;
  GameController::UpdateHealth(-m_healthReduce);
}

void ObjectMonsterMoveFlat::Dead() {
  ObjectBase::Dead();
  MonsterDeath::PlayCry(Position(), MonsterDeath::kCryDistance);
  if (m_dropCoinMonster) m_dropCoinMonster->Send("Drop", coin);
  m_collider->SetEnabled(false);
  m_rigidbody->SetSimulated(false);
  if (m_body) m_body->SetActive(false);
  const Vec2 at = center ? center->Position() : Position();
  MonsterDeath::PlaceEffect(m_effectDead.Get(), object(), at, Vec2{1, 1} * m_scaleEffectDead * object().LocalScale().x);
  float length = 0;
  if (spine) {
    if (Ref<TrackEntry> dead = spine->SetAnimation(0, kDeadClip, false)) length = dead->EndTime();
  }
  Run(MonsterDeath::IExplode(Position(), length / 3));
  object().Destroy(length + MonsterDeath::kDestroyMargin);
}

void ObjectMonsterMoveFlat::DOSlowSpeed() {
  if (!isDead()) m_speed = m_baseSpeed * kHitSlowdown;
}

void ObjectMonsterMoveFlat::DoResumeSpeed() {
  if (!isDead()) m_speed = m_baseSpeed;
}

void ObjectMonsterMoveFlat::InitPower(float ratio) {
  health = static_cast<int>(static_cast<float>(health) * ratio);
  m_currentHp = health;
  m_healthReduce = static_cast<int>(static_cast<float>(m_healthReduce) * ratio);
}

void ObjectMonsterMoveFlat::InitDirection(int direction) {
  m_direction = direction < 0 ? MoveDirection::Left : MoveDirection::Right;
}

Routine ObjectMonsterMoveFlat::IDelayStart(std::string name) {
  if (spine && baseSpineScale()) spine->object().SetLocalScale(*baseSpineScale());
  std::string last;
  if (spine) {
    if (TrackEntry* playing = spine->Current(0)) last = std::string(playing->Name());
  }
  const float speed = m_speed;
  m_speed = 0;
  ignoreHit = true;
  co_await NextFrame();
  if (spine) {
    if (Ref<TrackEntry> entrance = spine->SetAnimation(0, name, false)) co_await Seconds(entrance->EndTime());
  }
  ignoreHit = false;
  m_speed = speed;
  if (!isDead() && spine && !last.empty()) spine->SetAnimation(0, last, true);
}
