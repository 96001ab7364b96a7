/*
 * Fights in series of timed strikes, each series ending in StartStun, after which NextSeries picks
 * the following one. OnUpdate keeps recording where the hero stood, and the attacks aim from that
 * record: spikes use its oldest place, falling rockets its latest. Strike plays a clip, waits for
 * the impact and sets off one spike or a row without waiting for them. Rows run outside the boss's
 * own loop, while the series stop with it. Routines test dead() again after most waits, since the
 * boss can die during any of them.
 */
#include "game/bosses/boss3/object_boss3.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/templates.h"
#include "game/bosses/object_boss_bullet_rocket.h"
#include "game/core/game_constant.h"
#include "game/core/game_utils.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/sound_manager.h"
#include "game/monsters/player_contact.h"

REGISTER_COMPONENT(ObjectBoss3);
REGISTER_COMPONENT(ObjectBoss3Bullet);
REGISTER_COMPONENT(ObjectBoss3Child);

namespace {
constexpr std::string_view kEventAttack = "attack";

}  // namespace

void ObjectBoss3::Describe(Fields& f) {
  ObjectBoss::Describe(f);
  f("m_angryHpRatio", m_angryHpRatio)("m_powerAngry", m_powerAngry)("m_maxFlowerBullet", m_maxFlowerBullet)(
      "m_maxFlowerBulletAngry", m_maxFlowerBulletAngry)("m_timeWaitAttackBullet", m_timeWaitAttackBullet)(
      "m_damageRocket", m_damageRocket)("m_groundLayer", m_groundLayer)
      .Required("m_collider", m_collider)
      .Required("m_body", m_body)
      .Required("m_hand", m_hand)
      .Required("m_rocket", m_rocket)
      .Optional("m_summonMonster", m_summonMonster)
      .Required("m_skeletonGhost", m_skeletonGhost);
}

void ObjectBoss3::OnUpdate() {
  ObjectBoss::OnUpdate();
  if (dead() || !player) return;
  m_playerPos.Record(player);
}

Vec2 ObjectBoss3::OldestPlace() const {
  const auto& places = m_playerPos.All();
  // The record is empty until the hero has first stood on the ground, so his present position
  // stands in.
  return places.empty() ? player.Position() : places.front().pos;
}

Vec2 ObjectBoss3::LatestPlace() const {
  const auto& places = m_playerPos.All();
  return places.empty() ? player.Position() : places.back().pos;
}

void ObjectBoss3::Init() {
  spine->Tracks().onComplete.Subscribe(this, &ObjectBoss3::OnAnimComplete);
  // The width of the spike's box becomes the spacing of a row, which sets the spikes side by side.
  if (auto* box = m_hand->Get<BoxCollider>()) m_sizeFlower = box->Size();
}

float ObjectBoss3::PlayClip(std::string_view clip, bool loop) {
  Ref<TrackEntry> entry = spine->SetAnimation(0, clip, loop);
  return entry ? entry->EndTime() : 0;
}

Routine ObjectBoss3::StartBoss() {
  m_state = State::Idle;
  PlayClip(animIdle, true);
  co_await Seconds(kStartWait);
  // Only the threshold is looked at here; a full meter has its effect after the first stun, in
  // NextSeries.
  RunLoop(m_isStateTransition() ? IAttackComboFlowerAndRocket() : IAttackFlower());
}

void ObjectBoss3::GroundHit() {
  SoundManager::PlaySound(GameConstant::AUDIO_BOSS_LANDING, false);
  GameController::ShakeCamera();
}

Routine ObjectBoss3::Strike(std::string_view clip, int rowCount) {
  const float length = PlayClip(clip, false);
  co_await Seconds(kImpact);
  // Returns early on death, which is why callers test dead() again after awaiting a strike.
  if (dead()) co_return;
  GroundHit();
  // A count of 0 asks for a single spike under the hero's oldest place.
  if (rowCount > 0) {
    StartRow(rowCount);
  } else {
    RunLoop(EffectAttack());
  }
  // Waits out the rest of the clip, so the strike lasts as long as its clip, or just until the
  // impact if the clip is shorter.
  if (length > kImpact) co_await Seconds(length - kImpact);
}

Routine ObjectBoss3::IAttackFlower() {
  if (dead()) co_return;
  m_state = State::Attack;
  co_await Strike(ANIM_ATTACK_1, 0);
  if (dead()) co_return;
  co_await Strike(ANIM_ATTACK_3, 0);
  if (dead()) co_return;
  co_await Strike(ANIM_ATTACK_2, m_maxFlowerBullet);
  if (dead()) co_return;
  RunLoop(StartStun());
}

Routine ObjectBoss3::IAttackComboFlowerAndRocket() {
  if (dead()) co_return;
  m_state = State::Attack;
  co_await Strike(ANIM_ATTACK_1, m_maxFlowerBullet);
  if (dead()) co_return;
  // OnAttackRocket goes by odd and even counts, so each combo has to start again from 0.
  m_countRocket = 0;
  SoundManager::PlaySound(GameConstant::AUDIO_BOSS_MONKEY_CHARGE, false);
  co_await Seconds(PlayOnceHearing(ANIM_ATTACK_5, &ObjectBoss3::OnAttackRocket));
  if (dead()) co_return;
  co_await Strike(ANIM_ATTACK_3, m_maxFlowerBullet);
  if (dead()) co_return;
  RunLoop(StartStun());
}

Routine ObjectBoss3::IAttackAngry() {
  if (dead()) co_return;
  m_state = State::Angry;
  ActiveGhost(true);
  co_await Seconds(PlayOnceHearing(ANIM_ATTACK_4, &ObjectBoss3::OnSummonMonster));
  co_await Strike(ANIM_ATTACK_2, m_maxFlowerBulletAngry);
  // Emptied before the stun ends, or NextSeries would find the meter still full and start the
  // angry attack again.
  m_hurtDamage = 0;
  GameController::UpdateProgressBossPower(0);
  ActiveGhost(false);
  RunLoop(StartStun());
}

Routine ObjectBoss3::StartStun() {
  if (dead()) co_return;
  m_state = State::Stun;
  co_await IStunned(kStun, timeStun);
  if (dead()) co_return;
  ShowStun(false);
  NextSeries();
}

void ObjectBoss3::NextSeries() {
  // The full meter is tested first and so wins over the threshold when both hold.
  if (meterFull()) {
    RunLoop(IAttackAngry());
  } else if (m_isStateTransition()) {
    RunLoop(IAttackComboFlowerAndRocket());
  } else {
    RunLoop(IAttackFlower());
  }
}

Routine ObjectBoss3::EffectAttack() {
  if (dead()) co_return;
  co_await Seconds(kSpikeDelay);
  if (dead()) co_return;
  Object& spike = Instantiate(*m_hand, object().Parent(), OldestPlace());
  if (auto* bullet = spike.Get<ObjectBoss3Bullet>()) bullet->SetBoss(this);
  spike.SetActive(true);
}

void ObjectBoss3::StartRow(int count) {
  // Everything the row needs is gathered by value, since IEffectFlower goes on over many frames
  // after this call returns.
  Row row{this,
          m_hand,
          object().Parent(),
          m_groundLayer,
          OldestPlace(),
          player.Position(),
          m_sizeFlower.x,
          m_timeWaitAttackBullet,
          count};
  // The row runs from where the hero stood toward where it is now, and turns back from a wall in that way.
  const float d = row.start.x >= row.hero.x ? -1 : 1;
  const Vec2 from = row.start + Vec2{0, kRayLift};
  const float reach = row.spacing * static_cast<float>(count);
  const RaycastHit wall = Physics::Raycast(from, {d, 0}, M_DISTANCE_RAYCAST, m_groundLayer);
  const bool blocked = wall && std::abs(wall.point.x - from.x) < reach;
  // Say the row starts at x 5 with the hero at 2, a spacing of 2 and a count of 5. Then d is -1,
  // the reach is 10, and the spikes stand at 5, 3, 1, -1 and -3. A wall at x -1 is only 6 away, so
  // the sign flips and the row runs to 5, 7, 9, 11 and 13.
  row.spacing *= blocked ? -d : d;
  // The row outlives a stop and the boss itself.
  RoutineHelper::NewRoutine(IEffectFlower(row));
}

Routine ObjectBoss3::IEffectFlower(Row row) {
  // The boss is tested only before the row begins. Later spikes still grow if it is gone, but do
  // no damage, because their trigger handler tests the boss itself.
  if (!row.boss || row.boss->dead()) co_return;
  co_await Seconds(kSpikeDelay);
  Vec2 p = row.start;
  for (int i = 0; i < row.count; ++i) {
    if (!row.hand) co_return;
    // Each spike looks for its own floor, from a little above so that the ray doesn't begin in the
    // ground. Where none is found, the height of the row's start is used.
    const RaycastHit floor = Physics::Raycast(p + Vec2{0, kRayLift}, {0, -1}, M_DISTANCE_RAYCAST, row.ground);
    PlaceSpike(row, {p.x, floor ? floor.point.y : p.y});
    co_await Seconds(row.wait);
    p.x += row.spacing;
  }
}

void ObjectBoss3::PlaceSpike(const Row& row, Vec2 at) {
  Object& spike = Instantiate(*row.hand, row.parent.Get(), at);
  if (auto* bullet = spike.Get<ObjectBoss3Bullet>()) bullet->SetBoss(row.boss.Get());
  spike.SetActive(true);
}

void ObjectBoss3::OnAttackRocket(TrackEntry& entry, const RigEvent& event) {
  if (entry.Name() != ANIM_ATTACK_5 || event.name != kEventAttack || player.IsDead()) return;
  ++m_countRocket;
  // Every second "attack" event drops a rocket: of four events, the second and the fourth do.
  if (m_countRocket % 2 != 0) return;
  Object& rocket = Instantiate(*m_rocket, object().Parent(), LatestPlace() + Vec2{0, kRocketHeight});
  rocket.SetRotation(kNoseDown);
  rocket.SetActive(true);
  if (auto* falling = rocket.Get<ObjectBossBulletRocket>()) falling->Init(m_damageRocket);
}

void ObjectBoss3::OnSummonMonster(TrackEntry& entry, const RigEvent& event) {
  if (entry.Name() != ANIM_ATTACK_4 || event.name != kEventAttack || player.IsDead()) return;
  SoundManager::PlaySound(GameConstant::AUDIO_BOSS_MONKEY_ROAR, false);
  if (m_summonMonster) m_summonMonster->ActiveMonster();
}

void ObjectBoss3::Flinch() {
  // The hit clip would replace the attack clip on the same track, and with it the events that drop
  // the rockets.
  if (m_state != State::Attack) PlayClip(kHit, false);
}

void ObjectBoss3::OnHitTaken(int taken) {
  m_hurtDamage += static_cast<float>(taken);
  GameController::UpdateProgressBossPower(BossMeter::Ratio(m_hurtDamage, m_powerAngry));
}

void ObjectBoss3::OnAnimComplete(TrackEntry& entry) {
  if (entry.Name() == kHit) {
    // The hit clip plays once, so the loop it interrupted has to be started again to suit the
    // state.
    if (m_state == State::Stun) {
      PlayClip(kStun, true);
    } else if (m_state == State::Idle) {
      PlayClip(animIdle, true);
    }
  } else if (entry.Name() == kDead) {
    GameController::ShakeCamera();
    GameController::ActiveMagnet();
    object().Destroy();
  }
}

void ObjectBoss3::OnTriggerEnter(Collider& other) { TouchPlayer(other); }

void ObjectBoss3::Dead() {
  ObjectBoss::Dead();
  SoundManager::PlaySound(GameConstant::AUDIO_BOSS_DEAD, false);
  KillTweens(object());
  m_state = State::Dead;
  m_collider->SetEnabled(false);
  m_body->SetActive(false);
  ShowStun(false);
  // The shake is timed as a share of the death clip, whose completion removes the boss in
  // OnAnimComplete.
  Run(IShakeDead(kDeadShake * PlayClip(kDead, false)));
  GameController::ActiveCoin(true);
}

void ObjectBoss3::OnFinish(bool /*isFinish*/) {
  StopLoop();
  // A boss already dying keeps its death clip; the idle clip would replace it and the object would
  // not be destroyed on its completion.
  if (m_state == State::Dead) return;
  m_state = State::Dead;
  PlayClip(animIdle, true);
  ShowStun(false);
  ActiveGhost(false);
}

void ObjectBoss3::OnResetSavePoint(std::optional<Vec2> /*position*/) {
  if (isDead()) return;
  // The old series has to stop before StartBoss is run, or two series would strike at once.
  StopLoop();
  ActiveGhost(false);
  ShowStun(false);
  RunLoop(StartBoss());
}

Routine ObjectBoss3Bullet::IDelayInit() {
  co_await Frames(kDelayFrames);
  // Subscribed before the clip starts, since both the change to the closing clip and the removal
  // hang on these completions.
  m_spine->Tracks().onComplete.Subscribe(this, &ObjectBoss3Bullet::OnComplete);
  m_spine->SetAnimation(0, ANIM_ATTACK, false);
}

void ObjectBoss3Bullet::OnComplete(TrackEntry& entry) {
  if (entry.Name() == ANIM_ATTACK) {
    // The spike stops hurting as soon as its attack clip ends, while the closing clip is still to
    // be seen.
    m_boxCollider->SetEnabled(false);
    m_spine->SetAnimation(0, ANIM_DESTROY, false);
  } else if (entry.Name() == ANIM_DESTROY) {
    object().Destroy();
  }
}

void ObjectBoss3Bullet::OnTriggerEnter(Collider& other) {
  // The damage is read from the boss at the moment of contact, so a spike whose boss is gone or
  // dead does nothing.
  if (m_boss && !m_boss->dead() && PlayerContact::IsPlayerCharacter(other)) {
    GameController::UpdateHealth(-m_boss->bossDamage);
  }
}

void ObjectBoss3Child::OnTriggerEnter(Collider& other) {
  if (m_boss && !m_boss->dead() && PlayerContact::IsPlayerCharacter(other)) {
    GameController::UpdateHealth(-m_boss->bossDamage);
  }
}
