/*
 * Runs two ground fighters, one with a staff and one with a gun, on a shared frame of patrol,
 * chase, attack and death. Range relays drive them: the follow range calls `Move` and `Idle`, the
 * attack range `EnterAttack` and `LeaveAttack`. `m_state` decides which of these calls take
 * effect, and several paths reset it to `Idle` by hand so that the next attack is let through. The
 * staff fighter repeats its swing on a timer, while the gunner chains the rounds of a burst by the
 * end of each attack clip and then pauses.
 */
#include "game/monsters/ground/object_stick.h"

#include <cmath>

#include "engine/scene/templates.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/challenge_controller.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/hurt_flash_effect.h"
#include "game/core/sound_manager.h"
#include "game/monsters/player_contact.h"
#include "game/monsters/shots/object_monster_fire_bullet.h"

REGISTER_COMPONENT(ObjectStick1);
REGISTER_COMPONENT(ObjectStick2);
REGISTER_COMPONENT(ObjectStick1Range);
REGISTER_COMPONENT(ObjectStick2Range);
REGISTER_COMPONENT(ObjectStick1AttackRange);
REGISTER_COMPONENT(ObjectStick2AttackRange);
REGISTER_COMPONENT(ObjectStick1Weapon);

namespace {
constexpr float kStill = 1e-4f;
constexpr float kHearing = 10;     // units
constexpr float kTrackMix = 0.1f;  // seconds
}  // namespace

// The shared frame

void ObjectStick::Describe(Fields& f) {
  ObjectBase::Describe(f);
  f("m_healthReduce", m_healthReduce)("m_moveSpeed", m_moveSpeed)("m_rangeMoveAuto", m_rangeMoveAuto)(
      "m_rangeFollow", m_rangeFollow)("m_rangeAttack", m_rangeAttack)
      .Optional("m_effectDead", m_effectDead)
      .Required("m_rigidbody", m_rigidbody)
      .Required("m_body", m_body)
      .Required("m_boxFollow", m_boxFollow)
      .Required("m_boxAttack", m_boxAttack);
}

void ObjectStick::OnCreate() {
  ObjectBase::OnCreate();
  m_baseScale = object().LocalScale();
  m_direction = 1;
  m_movingRight = true;
  // The patrol is centred on the place where the fighter was created.
  m_basePos = Position();
  m_baseSpeed = m_moveSpeed;
  // Heard from its creation: a spawner shows a fighter switched off, and one shot dead before it wakes must still
  // hear its death clip end.
  spine->Tracks().onComplete.Subscribe(this, &ObjectStick::OnAnimComplete);
}

void ObjectStick::OnStart() {
  // One that died before it woke keeps its death clip.
  if (!Alive()) return;
  // `Idle()` returns at once when the state is already `Idle`, so another state is set first to
  // make it choose the clip and the freeze.
  m_state = State::Run;
  Idle();
}

// Built from the base scale's magnitude, so turning repeatedly cannot change the size; `direction`
// is 1 or -1.
void ObjectStick::Face(int direction) {
  object().SetLocalScale({std::abs(m_baseScale.x) * static_cast<float>(direction), m_baseScale.y});
}

// The first flag is what holds the fighter in place; `Idle` clears it for a patrol and `Move`
// clears it for a run.
void ObjectStick::Plant() { m_rigidbody->Freeze(true, false, true); }

// With a patrol width the idle state means walking to and fro, and without one it means standing
// frozen. Calls made while already idle do not restart the clip.
void ObjectStick::Idle() {
  if (m_state == State::Idle) return;
  m_state = State::Idle;
  const bool patrols = std::abs(m_rangeMoveAuto) > kStill;
  spine->SetAnimation(0, patrols ? WalkClip() : ANIM_IDLE, true);
  m_rigidbody->Freeze(!patrols, false, true);
}

void ObjectStick::OnPhysicsStep() {
  if (!Alive() || m_state != State::Idle || std::abs(m_rangeMoveAuto) <= kStill || m_moveSpeed < kSlowest) return;
  // A width of 6 around x = 10 turns the fighter once it is past 13 or 7. Between those limits
  // `m_movingRight` keeps its last value.
  const float half = m_rangeMoveAuto / 2;
  const float x = Position().x;
  if (x > m_basePos.x + half) {
    m_movingRight = false;
  } else if (x < m_basePos.x - half) {
    m_movingRight = true;
  }
  const int direction = m_movingRight ? 1 : -1;
  Face(direction);
  // The vertical speed is passed through, so falling goes on undisturbed.
  m_rigidbody->SetVelocity({static_cast<float>(direction) * m_moveSpeed * kPatrolShare, m_rigidbody->Velocity().y});
}

void ObjectStick::Move(int direction) {
  if (!Alive()) return;
  m_direction = direction;
  Face(direction);
  // During an attack or a hit only the facing follows the hero. The direction is stored above, so
  // the next swing or round uses the latest side.
  if (m_state == State::Attack || m_state == State::Hit) return;
  m_rigidbody->SetVelocity({m_moveSpeed * static_cast<float>(direction), m_rigidbody->Velocity().y});
  // The follow range calls this for as long as contact lasts, so the run clip is started only on
  // the way out of idle and is not restarted on each call.
  if (m_state == State::Idle) {
    m_rigidbody->Freeze(false, false, true);
    spine->SetAnimation(0, ANIM_RUN, true);
  }
  m_state = State::Run;
}

void ObjectStick::OnCollisionEnter(const Collision& collision) {
  if (Alive() && PlayerContact::IsPlayerCharacter(*collision.other)) GameController::UpdateHealth(-m_healthReduce);
}

// Taken from the base speed, not the current one, so repeated hits do not slow the fighter further
// and further.
void ObjectStick::DOSlowSpeed() {
  if (Alive()) m_moveSpeed = m_baseSpeed * kHitSlowdown;
}

void ObjectStick::DoResumeSpeed() {
  if (Alive()) m_moveSpeed = m_baseSpeed;
}

void ObjectStick::Dead() {
  // Counted straight at the challenge hub, as the walkers' base death would.
  ChallengeController::BoostHealOnKill();
  ChallengeController::UpdateMonstersWave();
  // Coins drop only when there is a parent object to put them under.
  if (object().Parent()) PopCoins(coin, *object().Parent());
  // The body is the fighter's own collider, so that shots find the fighter: it is switched off, not hidden.
  if (&m_body->object() == &object()) {
    m_body->SetEnabled(false);
  } else {
    m_body->object().SetActive(false);
  }
  m_rigidbody->SetSimulated(false);
  SoundManager::PlaySound3D(GameConstant::AUDIO_BALL_HURT_ENEMI, kHearing, false, Position());
  float length = 0;
  // Empties the track the attack clip plays on, so that a swing or shot does not go on over the
  // death clip.
  spine->SetEmptyAnimation(1, kTrackMix);
  if (Ref<TrackEntry> dead = spine->SetAnimation(0, DeadClip(), false)) length = dead->EndTime();
  // Each fighter decides here how it fades; the length is 0 when no death clip started.
  AfterDeath(length);
}

// The wait and the destruction happen even without a flash effect to show the fade.
Routine ObjectStick::IFade(float time) {
  if (auto* flash = spine->Get<HurtFlashEffect>()) flash->Fade(time);
  co_await Seconds(time);
  object().Destroy();
}

// The staff fighter

void ObjectStick1::Describe(Fields& f) {
  ObjectStick::Describe(f);
  f("m_timeAttack", m_timeAttack).Required("m_boundingBoxFollower", m_boundingBoxFollower);
}

void ObjectStick1::OnCreate() {
  ObjectStick::OnCreate();
  spine->Tracks().onEvent.Subscribe(this, &ObjectStick1::OnEvent);
}

void ObjectStick1::OnStart() {
  ObjectStick::OnStart();
  // The weapon's hit shape stays off until a swing reaches its attack event.
  if (Alive()) m_boundingBoxFollower->SetEnabled(false);
}

// A call during a swing only turns the fighter. The swing plays on track 1 over an idle on track
// 0, and `Plant` keeps the fighter from sliding meanwhile.
void ObjectStick1::Attack(int direction) {
  if (!Alive()) return;
  m_direction = direction;
  Face(direction);
  if (m_state == State::Attack) return;
  SoundManager::PlaySound3D(GameConstant::AUDIO_STAFF, kHearing, false, Position());
  m_state = State::Attack;
  spine->SetAnimation(0, ANIM_IDLE, true);
  spine->SetAnimation(1, ANIM_ATTACK, false);
  Plant();
  m_swing.Stop();
  m_swing = Run(ScheduleAttack());
}

Routine ObjectStick1::ScheduleAttack() {
  spine->SetAnimation(0, ANIM_IDLE, true);
  co_await Seconds(m_timeAttack);
  // Set directly because `Attack` refuses while the state is `Attack`, and `Idle()` would start
  // the patrol clip. Each swing thus schedules the next, `m_timeAttack` seconds apart whatever the
  // clip's length, until `LeaveAttack` stops the cycle or `Attack` finds the fighter dead.
  m_state = State::Idle;
  Attack(m_direction);
}

void ObjectStick1::LeaveAttack() {
  // Only the swing cycle ends: a hit reaction under way must still give the speed back and end "hit".
  m_swing.Stop();
  Idle();
}

void ObjectStick1::OnEvent(TrackEntry& entry, const RigEvent& event) {
  if (entry.Name() == ANIM_ATTACK && event.name == EVENT_ATTACK) {
    // Opens the damaging part of the swing, which the end of the attack clip closes.
    m_boundingBoxFollower->SetEnabled(true);
  }
}

// The end of the attack clip leaves the state alone, since the timed cycle resets it. The end of a
// hit returns to idle.
void ObjectStick1::OnAnimComplete(TrackEntry& entry) {
  if (entry.Name() == ANIM_ATTACK && Alive()) {
    spine->SetEmptyAnimation(1, kTrackMix);
    m_boundingBoxFollower->SetEnabled(false);
  } else if (entry.Name() == ANIM_HIT) {
    Idle();
  }
}

void ObjectStick1::AfterDeath(float length) {
  // Switched off here because a death in mid-swing never reaches the living branch of
  // `OnAnimComplete`.
  m_boundingBoxFollower->SetEnabled(false);
  // The fade runs alongside the death clip and lasts as long as it does.
  Run(IFade(length));
}

// The gunner

void ObjectStick2::Describe(Fields& f) {
  ObjectStick::Describe(f);
  f("m_bulletSpeed", m_bulletSpeed)("m_timeShoot", m_timeShoot)("m_multipleBullet", m_multipleBullet)("m_bulletName",
                                                                                                      m_bulletName)
      .Required("m_shootPoint", m_shootPoint)
      .Required("m_bullet", m_bullet);
}

void ObjectStick2::OnStart() {
  ObjectStick::OnStart();
  m_canAttack = true;
  m_inRange = false;
}

void ObjectStick2::DOSlowSpeed() {
  if (Alive()) Log::Info("slow speed");
  ObjectStick::DOSlowSpeed();
}

// `automatic` marks the follow-up rounds of a burst, which must not claim that the hero is in
// range. `m_inRange` is set even when the shot is refused, so a hero who arrives during the pause
// is fired at when it ends.
void ObjectStick2::Attack(int direction, bool automatic) {
  if (!Alive()) return;
  m_direction = direction;
  Face(direction);
  if (!automatic) m_inRange = true;
  if (m_state == State::Attack || !m_canAttack) return;
  // Refilled only when used up. With `m_multipleBullet` at 3 the count goes 3, 2, 1, 0 over three
  // attack clips, and reaching 0 starts the pause.
  if (m_bulletCount <= 0) m_bulletCount = m_multipleBullet;
  m_state = State::Attack;
  spine->SetAnimation(0, ANIM_IDLE, true);
  spine->SetAnimation(1, ANIM_ATTACK, false);
  Plant();
  Shoot();
}

void ObjectStick2::Shoot() {
  const Vec2 at = m_shootPoint->Position();
  // The setting for the whole burst picks the sound, not the rounds still left in it.
  SoundManager::PlaySound3D(m_multipleBullet > 1 ? GameConstant::AUDIO_AK47 : GameConstant::AUDIO_PISTOL, kHearing,
                            false, at);
  --m_bulletCount;
  Object& shot = Instantiate(*m_bullet, object().Parent());
  const Vec2 scale = shot.LocalScale();
  // Makes both scale parts positive, so a mirrored template does not give a mirrored round.
  shot.SetLocalScale({std::abs(scale.x), std::abs(scale.y)});
  shot.SetActive(true);
  if (auto* fireball = shot.Get<ObjectMonsterFireBullet>()) {
    fireball->Init(m_healthReduce, m_bulletSpeed, ObjectMonsterFireBullet::kHorizontal, m_bulletName, false);
  }
  if (m_bulletCount <= 0) Run(ScheduleShoot());
}

Routine ObjectStick2::ScheduleShoot() {
  // Blocks new bursts for the whole pause, even if leaving the range has already set the state
  // back to `Idle`.
  m_canAttack = false;
  spine->SetAnimation(0, ANIM_IDLE, true);
  co_await Seconds(m_timeShoot);
  m_state = State::Idle;
  m_canAttack = true;
  // A hero still in range gets a fresh burst in the last stored direction.
  if (m_inRange) Attack(m_direction, false);
}

// The pause is not cut short, so stepping out and back in does not make the gunner fire sooner.
void ObjectStick2::LeaveAttack() {
  m_inRange = false;
  Idle();
}

void ObjectStick2::OnAnimComplete(TrackEntry& entry) {
  if (entry.Name() == ANIM_ATTACK && Alive()) {
    spine->SetEmptyAnimation(1, kTrackMix);
    // The burst is carried on without a look at `m_inRange`, so its remaining rounds are fired
    // even after the hero has left.
    if (m_bulletCount > 0) {
      m_state = State::Idle;
      Attack(m_direction, true);
    }
  } else if (entry.Name() == ANIM_HIT) {
    Idle();
  } else if (entry.Name() == ANIM_DEAD) {
    // Unlike the staff fighter, the gunner starts to fade only once its death clip has ended.
    Run(IFade(kFadeTime));
  }
}

// Empty because the end of the death clip starts the fade.
void ObjectStick2::AfterDeath(float /*length*/) {}

// The relays

namespace {
// A hero at exactly the same x counts as being on the left.
int SideOf(const Collider& other, Vec2 from) { return other.object().Position().x > from.x ? 1 : -1; }
}  // namespace

void ObjectStickRange::OnTriggerStay(Collider& other) {
  if (m_monster->Alive() && PlayerContact::IsPlayerCharacter(other)) {
    // The side is worked out anew on each contact call, measured from the range's own position;
    // the attack range measures from the fighter.
    m_monster->Move(SideOf(other, Position()));
  }
}

void ObjectStickRange::OnTriggerExit(Collider& other) {
  if (m_monster->Alive() && PlayerContact::IsPlayerCharacter(other)) m_monster->Idle();
}

void ObjectStickAttackRange::OnTriggerEnter(Collider& other) {
  if (m_monster->Alive() && PlayerContact::IsPlayerCharacter(other)) {
    m_monster->EnterAttack(SideOf(other, m_monster->Position()));
  }
}

void ObjectStickAttackRange::OnTriggerExit(Collider& other) {
  if (m_monster->Alive() && PlayerContact::IsPlayerCharacter(other)) m_monster->LeaveAttack();
}

// Charges the hero once per entry of the weapon's trigger, and no longer once the fighter is dead.
void ObjectStick1Weapon::OnTriggerEnter(Collider& other) {
  if (m_monster->Alive() && PlayerContact::IsPlayerCharacter(other)) {
    GameController::UpdateHealth(-m_monster->HealthReduce());
  }
}
