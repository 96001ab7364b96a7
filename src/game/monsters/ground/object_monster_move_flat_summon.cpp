/*
 * Lets a walker call copies of itself behind the hero, driven by contact with its range. The range
 * sets `lockSummon` and asks for a summon. An accepted request starts three things side by side:
 * the pose that makes the call, the shrinking, and the wait that clears the lock. `m_isSummon`
 * spans the pose and holds the walker still, while the count, the timestamp and the stop flag
 * decide whether a later request is accepted.
 */
#include "game/monsters/ground/object_monster_move_flat_summon.h"

#include <cmath>

#include "engine/anim/ease.h"
#include "game/core/hubs/game_controller.h"
#include "game/monsters/object_monster_summon.h"
#include "game/monsters/player_contact.h"
#include "game/player/player.h"

REGISTER_COMPONENT(ObjectMonsterMoveFlatSummon);
REGISTER_COMPONENT(ObjectMonsterMoveFlatSummonRange);

namespace {
constexpr float kPercent = 100;
}  // namespace

void ObjectMonsterMoveFlatSummon::Describe(Fields& f) {
  ObjectMonsterMoveFlat::Describe(f);
  f("m_percentReduceSizeSummon", m_percentReduceSizeSummon)("m_maximumSummon", m_maximumSummon)("m_timeNextSummon",
                                                                                                m_timeNextSummon)
      .Required("m_ghost", m_ghost)
      .Required("m_range", m_range);
  f.Action("InitRange", &ObjectMonsterMoveFlatSummon::InitRange)
      .Action("InitSummon", &ObjectMonsterMoveFlatSummon::InitSummon);
}

void ObjectMonsterMoveFlatSummon::OnCreate() {
  ObjectMonsterMoveFlat::OnCreate();
  OnInit();
}

// Must follow the base creation.
void ObjectMonsterMoveFlatSummon::OnInit() {
  // The walker has taken its scale and base speed.
  m_countSummon = 0;
  m_stopSummon = false;
  // So that the first summon is not held back by the cooldown.
  m_timeSummon = static_cast<float>(Clock::Now()) - m_timeNextSummon;
  lockSummon = false;
  m_isSummon = false;
}

// A hero at (10, 3) facing 1 gives (8, 5), and facing -1 gives (12, 5). Without a `Player` above
// the object, a facing of 1 is assumed.
Vec2 ObjectMonsterMoveFlatSummon::BehindPlayer(const Object& player) {
  // The hero's facing is its character's, not the sign of any scale on its object.
  const Player* hero = player.GetInParents<Player>();
  const auto facing = static_cast<float>(hero ? hero->Direction() : 1);
  return {player.Position().x - facing * kBehind, player.Position().y + kAbove};
}

void ObjectMonsterMoveFlatSummon::SummonBabyMonster(Vec2 position) {
  const auto now = static_cast<float>(Clock::Now());
  // With `m_maximumSummon` at 0 the count check refuses every request. A refusal starts no
  // routine, so the lock stays as the caller left it.
  if (now - m_timeSummon < m_timeNextSummon || m_isSummon || !object().IsActive() || m_countSummon >= m_maximumSummon ||
      isDead() || m_stopSummon) {
    return;
  }
  GameController::InitSummonMonster(m_maximumSummon, &object());
  m_isSummon = true;
  // Cooldown and count run from acceptance, a second before the copies are called.
  m_timeSummon = now;
  m_ghost->SetOn(true);
  ++m_countSummon;
  Run(IWaitSummon(position));
  Shrink();
  Run(IDelayLockSummon(m_timeNextSummon));
}

Routine ObjectMonsterMoveFlatSummon::IWaitSummon(Vec2 spawn) {
  spine->SetAnimation(0, ANIM_IDLE, true);
  m_lastAnim = ANIM_IDLE;
  // `m_isSummon` stays set through both waits, so the walker stands for two seconds with the call
  // in the middle.
  co_await Seconds(kPoseBeforeCall);
  GameController::SummonMonster(spawn);
  co_await Seconds(kPoseAfterCall);
  spine->SetAnimation(0, ANIM_RUN, true);
  m_lastAnim = ANIM_RUN;
  m_isSummon = false;
}

// Works from the current size, so shrinks compound: at 10 percent, size 1 goes through 0.95 to
// 0.9, and the next summon ends at 0.81. The steps and pauses add up to 1.3 seconds, inside the
// two-second pose.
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
        m_ghost->SetOn(false);
      });
}

Routine ObjectMonsterMoveFlatSummon::IDelayLockSummon(float duration) {
  co_await Seconds(duration);
  lockSummon = false;
}

void ObjectMonsterMoveFlatSummon::InitRange(bool active) {
  m_range->SetActive(active);
  m_ghost->SetOn(active);
}

// The flag refuses later requests here, and the add-on, if there is one, is stopped before it is
// removed.
void ObjectMonsterMoveFlatSummon::InitSummon() {
  m_stopSummon = true;
  if (auto* summon = Get<ObjectMonsterSummon>()) {
    summon->stop = true;
    summon->Remove();
  }
}

void ObjectMonsterMoveFlatSummonRange::OnEnable() { Run(IWaitFindTarget(kArming)); }

Routine ObjectMonsterMoveFlatSummonRange::IWaitFindTarget(float duration) {
  co_await Seconds(duration);
  m_lock = false;
}

void ObjectMonsterMoveFlatSummonRange::OnTriggerStay(Collider& other) {
  if (m_lock || m_monster->lockSummon || !PlayerContact::IsPlayer(other)) return;
  // Locked before asking, because this runs again while contact lasts and an accepted request
  // itself starts the routine that unlocks.
  m_monster->lockSummon = true;
  m_monster->SummonBabyMonster(ObjectMonsterMoveFlatSummon::BehindPlayer(other.object()));
}
