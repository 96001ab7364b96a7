/*
 * Walks a flat stretch, runs at a player in the follow range and stands still to shoot at one in
 * the shoot range. Trigger handlers change the state pair, m_bodyState for movement and m_eyeState
 * for attention (Known without a target, Seen while running, Ready while shooting), and the
 * physics step acts on it. Shooting is a cycle of its own: Fight, the clip's shot event, its
 * completion, a wait, then Fight again while the state still allows it.
 */
#include "game/monsters/ground/object_monster_move_flat_shooter.h"

#include <cmath>

#include "game/core/hubs/game_controller.h"
#include "game/monsters/ground_probe.h"
#include "game/monsters/monster_death.h"
#include "game/monsters/player_contact.h"
#include "game/monsters/shots/object_monster_shoot_bullet.h"

REGISTER_COMPONENT(ObjectMonsterMoveFlatShooter);

namespace {
constexpr float kStill = 1e-4f;  // units a second that count as standing
}  // namespace

void ObjectMonsterMoveFlatShooter::Describe(Fields& f) {
  ObjectBase::Describe(f);
  f("m_path", m_path)("m_coin", m_coin)("m_healthReduce", m_healthReduce)("m_damageBullet", m_damageBullet)(
      "m_speedRun", m_speedRun)("m_speedWalk", m_speedWalk)("m_bulletSpeed", m_bulletSpeed)("m_timeShoot", m_timeShoot)(
      "m_direction", m_direction)("m_wallLayer", m_wallLayer)("m_scaleEffectDead", m_scaleEffectDead)
      .Required("m_rigidbody", m_rigidbody)
      .Required("m_collider", m_collider)
      .Required("m_body", m_body)
      .Required("m_effectDead", m_effectDead)
      .Required("m_bullet", m_bullet)
      .Required("m_rangeFollow", m_rangeFollow)
      .Required("m_rangeShoot", m_rangeShoot)
      .Required("m_dropCoinMonster", m_dropCoinMonster);
  f.Action("OnFollowTriggerStay2D", &ObjectMonsterMoveFlatShooter::OnFollowTriggerStay2D)
      .Action("OnFollowTriggerExit2D", &ObjectMonsterMoveFlatShooter::OnFollowTriggerExit2D)
      .Action("OnShootTriggerEnter2D", &ObjectMonsterMoveFlatShooter::OnShootTriggerEnter2D)
      .Action("OnShootTriggerExit2D", &ObjectMonsterMoveFlatShooter::OnShootTriggerExit2D);
}

void ObjectMonsterMoveFlatShooter::OnCreate() {
  ObjectBase::OnCreate();
  // Taken only while unset, so a scale already stored is kept.
  if (m_baseScale.Length() < kStill) m_baseScale = object().LocalScale();
  m_baseSpeed = m_speedRun;
  // Move reads the first two points, so a shorter path means no range limit.
  m_isMoveWithRange = m_path.size() > 1;
  coin = m_coin;
  // Both ranges stay off until IDelayStart has run, so no trigger acts on unset state.
  m_rangeFollow->SetActive(false);
  m_rangeShoot->SetActive(false);
}

void ObjectMonsterMoveFlatShooter::OnEnable() { Run(IDelayStart()); }

void ObjectMonsterMoveFlatShooter::OnDisable() {
  // Enabled again, it starts afresh: blind until its start has run.
  m_rangeFollow->SetActive(false);
  m_rangeShoot->SetActive(false);
}

Routine ObjectMonsterMoveFlatShooter::IDelayStart() {
  co_await Frames(kStartFrames);
  // Starting values are set again on each enabling, which clears a target left from before.
  m_eyeState = EyeState::Known;
  m_targetObject = nullptr;
  m_bodyState = std::abs(m_speedWalk) < kStill ? BodyState::Idle : BodyState::Walk;
  // Once for the monster's life: enabling it again must not hear each clip twice.
  if (!m_subscribed) {
    m_subscribed = true;
    spine->Tracks().onComplete.Subscribe(this, &ObjectMonsterMoveFlatShooter::OnAnimComplete);
    spine->Tracks().onEvent.Subscribe(this, &ObjectMonsterMoveFlatShooter::OnAnimEvent);
  }
  m_sight.Find(spine.Get(), {"tt_3_1", "tp_3_1"});
  spine->SetAnimation(0, m_bodyState == BodyState::Walk ? ANIM_WALK : ANIM_IDLE, true);
  // Switched on last: a player already inside may trigger at once, and the handlers need the
  // states and the sight ready.
  m_rangeShoot->SetActive(true);
  m_rangeFollow->SetActive(true);
}

void ObjectMonsterMoveFlatShooter::OnPhysicsStep() {
  if (isDead()) return;
  if (m_bodyState == BodyState::Run && std::abs(m_speedRun) < kStill) return;
  if (m_bodyState == BodyState::Walk && std::abs(m_speedWalk) < kStill) return;
  // Mirrors by sign from the stored scale: a base x of 1.5 with direction -1 gives -1.5. A
  // zero-speed walk or run has returned above and keeps its facing.
  object().SetLocalScale({std::abs(m_baseScale.x) * static_cast<float>(m_direction), m_baseScale.y});
  if (m_bodyState == BodyState::Walk) {
    Move(m_speedWalk);
  } else if (m_bodyState == BodyState::Run) {
    Move(m_speedRun);
  } else if (m_bodyState == BodyState::Fire && m_targetObject) {
    m_sight.AimTarget(m_targetObject->Position());
  }
}

bool ObjectMonsterMoveFlatShooter::IsDelaySwapDirection() const {
  return static_cast<float>(Clock::Now()) - m_timeSwapDirection < kSwapDelay;
}

// Compares x only, with the ends in either order. For ends at 2 and 8, 5 is between them, but 8
// itself is not.
bool ObjectMonsterMoveFlatShooter::IsCBetweenAB(Vec2 a, Vec2 b, Vec2 c) {
  return (a.x < c.x && c.x < b.x) || (b.x < c.x && c.x < a.x);
}

void ObjectMonsterMoveFlatShooter::Move(float speed) {
  // Outside the range it turns back once, then the delay holds that direction. With ends 2 and 8
  // it turns at 8.1; at 8.05 on the next step it is still outside and would turn away again
  // without the delay.
  if (m_isMoveWithRange && !IsCBetweenAB(m_path[0], m_path[1], Position()) && !IsDelaySwapDirection()) {
    m_timeSwapDirection = static_cast<float>(Clock::Now());
    m_direction = Reverse(m_direction);
  }
  // Tests the direction chosen above and has no delay, so it can reverse a second time in the same
  // step.
  if (GroundProbe::MustTurn(*m_collider, m_direction, m_wallLayer)) m_direction = Reverse(m_direction);
  // The vertical speed is passed through so that falling goes on undisturbed.
  m_rigidbody->SetVelocity({static_cast<float>(m_direction) * speed, m_rigidbody->Velocity().y});
}

// Firing sets no velocity in the physics step, so without this the last walking or running speed
// could carry the monster on. Each way out of Fire back to moving calls UnFreeze.
void ObjectMonsterMoveFlatShooter::FreezeX() { m_rigidbody->Freeze(true, false, true); }

void ObjectMonsterMoveFlatShooter::UnFreeze() { m_rigidbody->Freeze(false, false, true); }

void ObjectMonsterMoveFlatShooter::CheckTargetDirection(const Object& target) {
  m_direction = Position().x > target.Position().x ? MoveDirection::Left : MoveDirection::Right;
}

void ObjectMonsterMoveFlatShooter::BackToWalk() {
  const bool walks = std::abs(m_speedWalk) >= kStill;
  m_bodyState = walks ? BodyState::Walk : BodyState::Idle;
  m_eyeState = EyeState::Known;
  spine->SetAnimation(0, walks ? ANIM_WALK : ANIM_IDLE, true);
}

// Listens to stay rather than enter: after the player leaves the shoot range, BackToWalk sets
// Known, and the next stay starts the run again. The direction is taken only at that change, not
// on every call.
void ObjectMonsterMoveFlatShooter::OnFollowTriggerStay2D(Collider* other) {
  if (!Alive() || !other || !PlayerContact::IsPlayer(*other) || m_eyeState != EyeState::Known) return;
  UnFreeze();
  m_bodyState = BodyState::Run;
  m_eyeState = EyeState::Seen;
  CheckTargetDirection(other->object());
  if (std::abs(m_speedRun) >= kStill) {
    spine->SetAnimation(0, ANIM_RUN, true);
  } else {
    // A monster that cannot run still becomes Seen but stands idle, turned toward the player.
    m_bodyState = BodyState::Idle;
    spine->SetAnimation(0, ANIM_IDLE, true);
  }
}

void ObjectMonsterMoveFlatShooter::OnFollowTriggerExit2D(Collider* /*other*/) {
  // Accepts Ready as well as Seen, so leaving the follow range also ends shooting.
  if (!Alive() || m_eyeState == EyeState::Known) return;
  UnFreeze();
  m_targetObject = nullptr;
  BackToWalk();
}

void ObjectMonsterMoveFlatShooter::OnShootTriggerEnter2D(Collider* other) {
  // Passes from Known straight to Ready too, so a player who appears inside the shoot range needs
  // no run first.
  if (!Alive() || !other || !PlayerContact::IsPlayer(*other) || m_eyeState == EyeState::Ready) return;
  m_bodyState = BodyState::Fire;
  m_eyeState = EyeState::Ready;
  FreezeX();
  m_targetObject = &other->object();
  spine->SetAnimation(0, ANIM_IDLE, true);
  Fight();
}

void ObjectMonsterMoveFlatShooter::OnShootTriggerExit2D(Collider* /*other*/) {
  if (!Alive() || m_eyeState != EyeState::Ready) return;
  UnFreeze();
  m_targetObject = nullptr;
  BackToWalk();
}

void ObjectMonsterMoveFlatShooter::Fight() { m_sight.Fight(*this); }

void ObjectMonsterMoveFlatShooter::OnAnimEvent(TrackEntry& entry, const RigEvent& event) {
  if (ShooterSight::IsShot(entry, event.name)) Shoot();
}

void ObjectMonsterMoveFlatShooter::OnAnimComplete(TrackEntry& entry) {
  if (entry.Name() != ShooterSight::ANIM_ATTACK) return;
  // Drops an earlier wait so that this completion leaves a single one pending.
  m_corShoot.Stop();
  m_corShoot = Run(IWaitShoot(m_timeShoot));
}

Routine ObjectMonsterMoveFlatShooter::IWaitShoot(float duration) {
  co_await Seconds(duration);
  // The player may have left or the monster died during the wait; the cycle then ends until the
  // shoot range is entered again.
  if (m_eyeState == EyeState::Ready && m_bodyState == BodyState::Fire && !isDead()) Fight();
}

void ObjectMonsterMoveFlatShooter::Shoot() {
  if (!m_sight.HasGunHeads()) return;
  for (std::size_t muzzle = 0; muzzle < m_sight.Muzzles(); ++muzzle) {
    // Asked again for each muzzle, since the target may vanish between rounds. Each round gets its
    // own aim from its own gun head.
    if (!m_targetObject) return;
    const Vec2 head = m_sight.GunHead(muzzle);
    const Vec2 d = ShooterSight::Aim(head, m_targetObject->Position() + Vec2{0, kAimLift});
    Object& round = ShooterSight::Place(*m_bullet, object(), head, d);
    if (auto* bullet = round.Get<ObjectMonsterShootBullet>()) bullet->Init(m_damageBullet, d, m_bulletSpeed);
  }
}

void ObjectMonsterMoveFlatShooter::OnCollisionEnter(const Collision& collision) {
  if (isDead() || !PlayerContact::IsPlayer(*collision.other)) return;
  GameController::UpdateHealth(-m_healthReduce);
}

void ObjectMonsterMoveFlatShooter::DOSlowSpeed() {
  // Computed from m_baseSpeed, so repeated hits do not add up. Only running is slowed, not
  // walking.
  if (!isDead()) m_speedRun = m_baseSpeed * kHitSlowdown;
}

void ObjectMonsterMoveFlatShooter::DoResumeSpeed() {
  if (!isDead()) m_speedRun = m_baseSpeed;
}

// Plays the hit on track 2, leaving the movement clip on track 0 running. With overlapping hits,
// the first routine to finish restores the speed and clears hurting, and the later one then skips
// the restore.
Routine ObjectMonsterMoveFlatShooter::IHurt() {
  if (!hurting) DOSlowSpeed();
  hurting = true;
  if (Ref<TrackEntry> hit = spine->SetAnimation(2, ANIM_HIT, false)) co_await Seconds(hit->EndTime());
  spine->SetEmptyAnimation(2, kHitMix);
  // The speed is left alone after death.
  if (isDead()) co_return;
  if (hurting) DoResumeSpeed();
  hurting = false;
}

void ObjectMonsterMoveFlatShooter::Dead() {
  ObjectBase::Dead();
  // Also makes a pending IWaitShoot fail its Fire test.
  m_bodyState = BodyState::Dead;
  // The aim and the hit reaction stop with it, so "dead" plays alone.
  spine->SetEmptyAnimation(1, 0);
  spine->SetEmptyAnimation(2, 0);
  MonsterDeath::Walker(*this, {.collider = m_collider.Get(),
                               .rigidbody = m_rigidbody.Get(),
                               .body = m_body.Get(),
                               .effect = m_effectDead.Get(),
                               .effectScale = m_scaleEffectDead,
                               .dropCoin = m_dropCoinMonster.Get()});
}
