#include "game/monsters/ground/object_monster_move_flat_summon.h"

#include <cmath>

#include "engine/anim/ease.h"
#include "engine/physics/physics.h"
#include "game/core/hubs/game_controller.h"
#include "game/monsters/monster_death.h"
#include "game/monsters/object_monster_summon.h"
#include "game/monsters/player_contact.h"
#include "game/player/player.h"

REGISTER_COMPONENT(ObjectMonsterMoveFlatSummon);
REGISTER_COMPONENT(ObjectMonsterMoveFlatSummonRange);

namespace {
constexpr float kStill = 1e-4f;
constexpr float kPercent = 100;
}  // namespace

void ObjectMonsterMoveFlatSummon::Describe(Fields& f) {
  ObjectBase::Describe(f);
  f("m_healthReduce", m_healthReduce)("m_speed", m_speed)("m_direction", m_direction)("m_wallLayer", m_wallLayer)(
      "m_scaleEffectDead", m_scaleEffectDead)("m_percentReduceSizeSummon", m_percentReduceSizeSummon)(
      "m_maximumSummon", m_maximumSummon)("m_timeNextSummon", m_timeNextSummon)("m_rigidbody", m_rigidbody)(
      "m_ghost", m_ghost)("m_collider", m_collider)("m_body", m_body)("m_range", m_range)("m_effectDead", m_effectDead)(
      "m_dropCoinMonster", m_dropCoinMonster)("m_baseScale", m_baseScale);
  f.Action("InitPower", &ObjectMonsterMoveFlatSummon::InitPower)
      .Action("InitScale", &ObjectMonsterMoveFlatSummon::InitScale)
      .Action("InitSpineScale", &ObjectMonsterMoveFlatSummon::InitSpineScale)
      .Action("InitDirection", &ObjectMonsterMoveFlatSummon::InitDirection)
      .Action("InitRange", &ObjectMonsterMoveFlatSummon::InitRange)
      .Action("InitSummon", &ObjectMonsterMoveFlatSummon::InitSummon)
      .Action("InitAnimation", &ObjectMonsterMoveFlatSummon::InitAnimation);
}

void ObjectMonsterMoveFlatSummon::OnCreate() {
  ObjectBase::OnCreate();
  OnInit();
}

void ObjectMonsterMoveFlatSummon::OnInit() {
  if (m_baseScale.Length() < kStill) m_baseScale = object().LocalScale();
  m_countSummon = 0;
  m_baseSpeed = m_speed;
  m_stopSummon = false;
  // So that the first summon is not held back by the cooldown.
  m_timeSummon = static_cast<float>(Clock::Now()) - m_timeNextSummon;
  lockSummon = false;
  m_isSummon = false;
}

void ObjectMonsterMoveFlatSummon::OnPhysicsStep() {
  if (isDead() || std::abs(m_speed) < kStill || m_isSummon) return;
  object().SetLocalScale({std::abs(m_baseScale.x) * static_cast<float>(m_direction), m_baseScale.y});
  if (MustTurn()) m_direction = m_direction == MoveDirection::Right ? MoveDirection::Left : MoveDirection::Right;
  Move();
}

bool ObjectMonsterMoveFlatSummon::MustTurn() const {
  const Bounds bounds = m_collider->GetBounds();
  const Vec2 c = bounds.Center();
  const Vec2 e = (bounds.max - bounds.min) / 2;
  const auto sign = static_cast<float>(m_direction);
  if (Physics::Raycast({c.x, c.y - kWallProbeDrop}, {sign, 0}, e.x + kProbeReach, m_wallLayer).collider) return true;
  return !Physics::Raycast({c.x + e.x * sign, c.y}, {0, -1}, e.y + kProbeReach, m_wallLayer).collider;
}

void ObjectMonsterMoveFlatSummon::Move() {
  m_rigidbody->SetVelocity({m_speed * static_cast<float>(m_direction), m_rigidbody->Velocity().y});
}

Vec2 ObjectMonsterMoveFlatSummon::BehindPlayer(const Object& player) {
  // The hero's facing is its character's, not the sign of any scale on its object.
  const Player* hero = player.GetInParents<Player>();
  const auto facing = static_cast<float>(hero ? hero->Direction() : 1);
  return {player.Position().x - facing * kBehind, player.Position().y + kAbove};
}

void ObjectMonsterMoveFlatSummon::SummonBabyMonster(Vec2 position) {
  const auto now = static_cast<float>(Clock::Now());
  if (now - m_timeSummon < m_timeNextSummon || m_isSummon || !object().IsActive() || m_countSummon >= m_maximumSummon ||
      isDead() || m_stopSummon) {
    return;
  }
  GameController::InitSummonMonster(m_maximumSummon, &object());
  m_isSummon = true;
  m_timeSummon = now;
  if (m_ghost) m_ghost->SetOn(true);
  ++m_countSummon;
  Run(IWaitSummon(position));
  Shrink();
  Run(IDelayLockSummon(m_timeNextSummon));
}

Routine ObjectMonsterMoveFlatSummon::IWaitSummon(Vec2 spawn) {
  if (spine) spine->SetAnimation(0, ANIM_IDLE, true);
  m_lastAnim = ANIM_IDLE;
  co_await Seconds(kPoseBeforeCall);
  GameController::SummonMonster(spawn);
  co_await Seconds(kPoseAfterCall);
  if (spine) spine->SetAnimation(0, ANIM_RUN, true);
  m_lastAnim = ANIM_RUN;
  m_isSummon = false;
}

void ObjectMonsterMoveFlatSummon::Shrink() {
  const Vec2 now = object().LocalScale();
  const float size = std::abs(now.x);
  const float sign = now.x < 0 ? -1.0f : 1.0f;
  const float half = 1 - m_percentReduceSizeSummon / (2 * kPercent);
  const float whole = 1 - m_percentReduceSizeSummon / kPercent;
  const Vec2 last{sign * size * whole, size * whole};
  Animate()
      .Sequence()
      .Append(Animate().Scale(now * kSwell, kSwellTime).SetEase(Ease::Linear))
      .Append(Animate().Scale(now, kSettleTime).SetEase(Ease::Linear))
      .Append(
          Animate().Scale({sign * size * half, size * half}, kShrinkStep).SetDelay(kShrinkPause).SetEase(Ease::Linear))
      .Append(Animate().Scale(last, kShrinkStep).SetDelay(kShrinkPause).SetEase(Ease::Linear))
      .OnComplete([this, last] {
        m_baseScale = last;
        if (m_ghost) m_ghost->SetOn(false);
      });
}

Routine ObjectMonsterMoveFlatSummon::IDelayLockSummon(float duration) {
  co_await Seconds(duration);
  lockSummon = false;
}

void ObjectMonsterMoveFlatSummon::OnCollisionEnter(const Collision& collision) {
  if (isDead() || !PlayerContact::IsPlayer(*collision.other)) return;
  GameController::UpdateHealth(-m_healthReduce);
}

void ObjectMonsterMoveFlatSummon::DOSlowSpeed() {
  if (!isDead()) m_speed = m_baseSpeed * kHitSlowdown;
}

void ObjectMonsterMoveFlatSummon::DoResumeSpeed() {
  if (!isDead()) m_speed = m_baseSpeed;
}

void ObjectMonsterMoveFlatSummon::Dead() {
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
    if (Ref<TrackEntry> dead = spine->SetAnimation(0, ANIM_DEAD, false)) length = dead->EndTime();
  }
  Run(MonsterDeath::IExplode(Position(), length / 3));
  object().Destroy(length + MonsterDeath::kDestroyMargin);
}

void ObjectMonsterMoveFlatSummon::InitPower(float ratio) {
  health = static_cast<int>(static_cast<float>(health) * ratio);
  m_currentHp = health;
  m_healthReduce = static_cast<int>(static_cast<float>(m_healthReduce) * ratio);
}

void ObjectMonsterMoveFlatSummon::InitDirection(int direction) {
  m_direction = direction < 0 ? MoveDirection::Left : MoveDirection::Right;
}

void ObjectMonsterMoveFlatSummon::InitRange(bool active) {
  if (m_range) m_range->SetActive(active);
  if (m_ghost) m_ghost->SetOn(active);
}

void ObjectMonsterMoveFlatSummon::InitSummon() {
  m_stopSummon = true;
  if (auto* summon = Get<ObjectMonsterSummon>()) {
    summon->stop = true;
    summon->Remove();
  }
}

Routine ObjectMonsterMoveFlatSummon::IDelayStart(std::string name) {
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

void ObjectMonsterMoveFlatSummonRange::OnEnable() { Run(IWaitFindTarget(kArming)); }

Routine ObjectMonsterMoveFlatSummonRange::IWaitFindTarget(float duration) {
  co_await Seconds(duration);
  m_lock = false;
}

void ObjectMonsterMoveFlatSummonRange::OnTriggerStay(Collider& other) {
  if (m_lock || !m_monster || m_monster->lockSummon || !PlayerContact::IsPlayer(other)) return;
  m_monster->lockSummon = true;
  m_monster->SummonBabyMonster(ObjectMonsterMoveFlatSummon::BehindPlayer(other.object()));
}
