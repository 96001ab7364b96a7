/*
 * Runs a flying bomb from sight through pursuit and fuse to blast. The range component switches
 * its own collider off and hands the target to Follow with a callback that switches it on again
 * once a living bomb loses its target. The body component lights the fuse on contact, and the
 * burnt fuse activates the explosion object, which deals the damage. The pursuit and fuse routines
 * keep testing isDead() and m_stop, which the handlers shared by both vehicle hubs change.
 */
#include "game/monsters/flyers/object_monster_fly_bomb.h"

#include "engine/scene/templates.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/hubs/helicopter_controller.h"
#include "game/core/hubs/moto_controller.h"
#include "game/core/sound_manager.h"
#include "game/monsters/flyers/flyer_death.h"
#include "game/monsters/flyers/flyer_target.h"
#include "game/monsters/monster_death.h"

REGISTER_COMPONENT(ObjectMonsterFlyBomb);
REGISTER_COMPONENT(ObjectMonsterFlyBombRange);
REGISTER_COMPONENT(ObjectMonsterFlyBombBody);
REGISTER_COMPONENT(ObjectMonsterFlyBombExplosion);

namespace {
constexpr std::string_view kFuseSound = "fly_bomb_fuse";
constexpr float kFuseHearing = 30;  // units

/// The rider of the motorbike, as opposed to the player's character.
bool IsRider(const Object& target) {
  // The first PlayerState found decides; an object without one is pursued by IFollowPlayer.
  for (Component* component : target.Components()) {
    if (auto* state = dynamic_cast<PlayerState*>(component)) return state->IsRider();
  }
  return false;
}
}  // namespace

void ObjectMonsterFlyBomb::Describe(Fields& f) {
  f.ListensFromCreation();
  ObjectBase::Describe(f);
  f.Required("m_colliderRangeFollow", m_colliderRangeFollow)
      .Required("m_colliderRangeBomb", m_colliderRangeBomb)("m_healthReduce", m_healthReduce)(
          "m_ignoreFlip", m_ignoreFlip)("m_scaleEffectDead", m_scaleEffectDead)
      .Required("m_body", m_body)
      .Required("m_effectDead", m_effectDead)
      .Required("m_rigidbody", m_rigidbody)("m_isFollowPlayer", m_isFollowPlayer)("m_rangeBomb", m_rangeBomb)(
          "m_rangeFollow", m_rangeFollow)("m_speedFollowPlayer", m_speedFollowPlayer)
      .Required("m_bombExplosion", m_bombExplosion);
}

void ObjectMonsterFlyBomb::OnCreate() {
  ObjectBase::OnCreate();
  m_flight.Remember(object());
  // Both pursuits move at this copy, so changing m_speedFollowPlayer after creation does not
  // affect them.
  m_baseSpeed = m_speedFollowPlayer;
  HelicopterController::onKillMonsterEvent.Subscribe(this, &ObjectMonsterFlyBomb::OnKillMonster);
  HelicopterController::onStopAllMonsterEvent.Subscribe(this, &ObjectMonsterFlyBomb::OnStopMonster);
  MotoController::onKillMonsterEvent.Subscribe(this, &ObjectMonsterFlyBomb::OnKillMonster);
  MotoController::onStopAllMonsterEvent.Subscribe(this, &ObjectMonsterFlyBomb::OnStopMonster);
}

void ObjectMonsterFlyBomb::OnStart() { m_stop = false; }

void ObjectMonsterFlyBomb::OnDestroy() {
  ObjectBase::OnDestroy();
  KillTweens(object());
}

void ObjectMonsterFlyBomb::Follow(Object& target, std::function<void()> onRestart) {
  // Returns without keeping onRestart, so a sight that switched itself off before calling stays
  // off.
  if (!m_isFollowPlayer) return;
  if (IsRider(target)) {
    Run(IFollowRider(&target, std::move(onRestart)));
  } else {
    Run(IFollowPlayer(&target, std::move(onRestart)));
  }
}

// Re-aims only after a frame in which it could move. While hurting, the bomb hangs still and skips
// the death, stop and target tests too; its first step afterwards uses the direction from before
// the hurt.
Routine ObjectMonsterFlyBomb::IFollowPlayer(Ref<Object> target, std::function<void()> onRestart) {
  bool moved = true;
  Vec2 direction;
  for (;;) {
    if (moved) {
      if (isDead()) co_return;
      if (!target || !FlyerTarget::IsAlive() || m_stop) {
        if (onRestart) onRestart();
        co_return;
      }
      direction = target->Position() + kAimPlayer - Position();
      if (!m_ignoreFlip) m_flight.FaceToward(object(), direction.x);
    }
    moved = false;
    if (!hurting) {
      // A near-zero direction is not normalized. Otherwise 2.5 units a second over a 0.02 s frame
      // makes a step of 0.05 units.
      if (direction.Length() >= kEpsilon) {
        SetPosition(Position() + direction.Normalized() * m_baseSpeed * Clock::Delta());
      }
      moved = true;
    }
    co_await NextFrame();
  }
}

// Keeps flying while hurting, unlike IFollowPlayer. For a rider at (10, 0) the aim is (14, 1), so
// a bomb at (14, 5) heads along (0, -4), straight down.
Routine ObjectMonsterFlyBomb::IFollowRider(Ref<Object> target, std::function<void()> onRestart) {
  while (!isDead() && target && FlyerTarget::IsAlive() && !m_stop) {
    const Vec2 direction = target->Position() + kAimRider - Position();
    if (!m_ignoreFlip) m_flight.FaceToward(object(), direction.x);
    if (direction.Length() >= kEpsilon) {
      SetPosition(Position() + direction.Normalized() * m_baseSpeed * Clock::Delta());
    }
    co_await NextFrame();
  }
  // Death leaves the sight off; a lost target or a stop calls back.
  if (isDead()) co_return;
  if (onRestart) onRestart();
}

Routine ObjectMonsterFlyBomb::ISuicideBombing() {
  if (isDead() || m_stop) co_return;
  SoundManager::PlaySound3D(kFuseSound, kFuseHearing, false, Position());
  // The fuse lasts as long as the hit clip, or zero seconds if SetAnimation returns nothing.
  float fuse = 0;
  if (Ref<TrackEntry> hit = spine->SetAnimation(0, ANIM_HIT, false)) fuse = hit->EndTime();
  co_await Seconds(fuse);
  // A hub or a shot may have ended the bomb while the fuse burned; then there is no blast.
  if (isDead() || m_stop) co_return;
  m_stop = true;
  StopItems();
  m_bombExplosion->object().SetActive(true);
  m_bombExplosion->Init(m_healthReduce);
  object().Destroy(kBlastLinger);
}

void ObjectMonsterFlyBomb::StopItems() { object().Send("Stop", true); }

void ObjectMonsterFlyBomb::OnKillMonster() {
  if (isDead()) return;
  // Raised before Dead(), which reads m_stop to pick the cry and blast values of a hub kill.
  m_stop = true;
  StopItems();
  m_currentHp = 0;
  Dead();
}

void ObjectMonsterFlyBomb::OnStopMonster() {
  m_stop = true;
  m_colliderRangeBomb->SetEnabled(false);
  m_colliderRangeFollow->SetEnabled(false);
  StopItems();
  // Ends a pursuit before it can notice m_stop and call onRestart, which would enable the sight's
  // collider again. A burning fuse is cut off too.
  StopRoutines();
  spine->SetAnimation(0, ANIM_FLY, true);
}

void ObjectMonsterFlyBomb::AdjustRangeFollow() { m_colliderRangeFollow->SetRadius(m_rangeFollow); }

void ObjectMonsterFlyBomb::AdjustRangeBomb() { m_colliderRangeBomb->SetRadius(m_rangeBomb); }

void ObjectMonsterFlyBomb::Dead() {
  MonsterDeath::PlayCry(Position(), m_stop ? 0 : MAX_VOLUME);
  KillTweens(object());
  m_rigidbody->SetSimulated(false);
  m_body->SetActive(false);
  FlyerDeath::InitEffectDead(*this, m_effectDead.Get(), m_scaleEffectDead);
  // Times the rest of the death: a length of 1.5 passes 0.5 to IExplode and keeps the object for
  // 1.5 seconds plus the margin.
  const float length = FlyerDeath::PlayDead(*this);
  Run(FlyerDeath::IExplode(Position(), length / 3, m_stop ? FlyerDeath::kStoppedBlast : MAX_VOLUME));
  object().Destroy(length + MonsterDeath::kDestroyMargin);
}

void ObjectMonsterFlyBombRange::OnCreate() { m_collider = Get<Collider>(); }

void ObjectMonsterFlyBombRange::OnTriggerEnter(Collider& other) {
  if (!PlayerContact::IsPlayer(other)) return;
  if (!DetectMoto(other)) DetectHelicopter(other);
}

void ObjectMonsterFlyBombRange::Restart() const {
  if (m_collider) m_collider->SetEnabled(true);
}

// Takes riders only, while DetectHelicopter refuses them, so one contact starts at most one
// pursuit.
bool ObjectMonsterFlyBombRange::DetectMoto(Collider& other) {
  Object* rider = FlyerTarget::Character(other);
  if (!rider || !IsRider(*rider) || !FlyerTarget::IsAlive()) return false;
  if (m_collider) m_collider->SetEnabled(false);
  m_monster->Follow(*rider, [this] { Restart(); });
  return true;
}

bool ObjectMonsterFlyBombRange::DetectHelicopter(Collider& other) {
  Object* player = FlyerTarget::Character(other);
  if (!player || IsRider(*player) || !FlyerTarget::IsAlive()) return false;
  if (m_collider) m_collider->SetEnabled(false);
  m_monster->Follow(*player, [this] { Restart(); });
  return true;
}

void ObjectMonsterFlyBombBody::Touch(const Collider& other) {
  if (m_isVision || !PlayerContact::IsPlayer(other)) return;
  // Touch runs on enter and on stay, so without this latch a lasting contact would light a new
  // fuse again and again.
  m_isVision = true;
  m_monster->ActiveSuicideBombing();
}

void ObjectMonsterFlyBombExplosion::Init(int damage) {
  m_damage = damage;
  // Beside the bomb rather than under it, so the picture plays on after the bomb is gone.
  Object* bomb = object().Parent();
  Object& picture = Spawn(*m_effectExplosion, bomb ? bomb->Parent() : nullptr, Position());
  picture.SetLocalScale({kPictureScale, kPictureScale});
  picture.SetRotation(0);
  MonsterDeath::PlayExplosion(Position(), kBlastHearing);
  object().Destroy(kLife);
}

void ObjectMonsterFlyBombExplosion::OnTriggerEnter(Collider& other) {
  if (m_isBomb || !PlayerContact::IsPlayer(other)) return;
  // Limits the blast to one hit even when several player colliders enter it.
  m_isBomb = true;
  GameController::UpdateHealth(-m_damage);
}
