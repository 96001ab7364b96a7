#include "game/monsters/flyers/object_monster_fly_bullet.h"

#include "engine/physics/collider.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/hubs/helicopter_controller.h"
#include "game/core/sound_manager.h"

REGISTER_COMPONENT(ObjectMonsterFlyBullet);

namespace {
enum ShotMode { kShotAcross = 0, kShotDown = 1, kShotThrown = 2 };
constexpr std::string_view kShotSound = "object-enemi-shoot";
constexpr std::string_view kBurstSound = "object-bullet";
}  // namespace

void ObjectMonsterFlyBullet::Describe(Fields& f) {
  f("m_shootPoint", m_shootPoint)("m_spine", m_spine)("m_effectExplosion", m_effectExplosion)("_rigidBody", _rigidBody)(
      "_force", _force);
}

void ObjectMonsterFlyBullet::OnStart() {
  HelicopterController::onKillBulletEvent.Subscribe(this, &ObjectMonsterFlyBullet::OnKillBullet);
  if (m_spine) m_spine->Tracks().onComplete.Subscribe(this, &ObjectMonsterFlyBullet::OnAnimComplete);
}

void ObjectMonsterFlyBullet::OnDestroy() {
  HelicopterController::onKillBulletEvent.Unsubscribe(this);
  if (m_spine) m_spine->Tracks().onComplete.Unsubscribe(this);
}

void ObjectMonsterFlyBullet::Init(int damage, float bulletSpeed, int direction, bool soundDefault) {
  m_dead = false;
  m_startTime = Clock::Now();
  m_damage = damage;
  m_bulletSpeed = bulletSpeed;
  m_direction = direction;
  m_startPos = m_shootPoint ? m_shootPoint->Position() : Position();
  SetPosition(m_startPos);
  m_lastPos = m_startPos;
  m_baseScale = object().LocalScale();
  if (m_shootPoint) {
    const Vec2 own = m_shootPoint->LocalScale();
    const Vec2 parent = m_shootPoint->Parent() ? m_shootPoint->Parent()->LocalScale() : Vec2{1, 1};
    m_scale = {parent.x * own.x, parent.y * own.y};
  }
  if (soundDefault) SoundManager::PlaySound3D(kShotSound, kShotHearing, false, Position());
  if (direction == kShotThrown && _rigidBody) {
    _rigidBody->SetType(BodyType::Dynamic);
    _rigidBody->AddForce({m_scale.x * -_force.x, _force.y});
  }
}

void ObjectMonsterFlyBullet::OnLateUpdate() {
  if (m_dead) return;
  const auto t = static_cast<float>(Clock::Now() - m_startTime);
  if (m_direction == kShotAcross) {
    const Vec2 at{m_startPos.x - t * m_bulletSpeed * m_scale.x, m_startPos.y};
    SetPosition(at);
    object().SetLocalScale({at.x > m_lastPos.x ? m_baseScale.x : -m_baseScale.x, m_baseScale.y});
  } else if (m_direction == kShotDown) {
    const Vec2 at{m_startPos.x, m_startPos.y - t * m_bulletSpeed * m_scale.y};
    SetPosition(at);
    object().SetLocalScale({m_baseScale.x, at.y > m_lastPos.y ? -m_baseScale.y : m_baseScale.y});
  }
  m_lastPos = Position();
}

bool ObjectMonsterFlyBullet::HitsSolid(const Object& other) const {
  return other.HasTag(GameConstant::TAG_GROUND) || other.HasTag(GameConstant::TAG_WALL) ||
         other.HasTag(GameConstant::TAG_OBJECT_BOX);
}

void ObjectMonsterFlyBullet::Hit(const Object& other) {
  if (other.HasTag(GameConstant::TAG_PLAYER)) {
    StartDestroy();
    GameController::UpdateHealth(-m_damage);
  } else if (HitsSolid(other)) {
    StartDestroy();
  }
}

void ObjectMonsterFlyBullet::OnCollisionEnter(const Collision& collision) {
  if (m_dead || !collision.other) return;
  Hit(collision.other->object());
}

void ObjectMonsterFlyBullet::OnTriggerEnter(Collider& other) {
  const Object& object = other.object();
  if (object.HasTag(GameConstant::TAG_PLAYER) || HitsSolid(object)) {
    if (!m_dead) Hit(object);
    return;
  }
  // A player's bullet, or any other trigger, bursts it; even a spent shot shows its burst again.
  StartDestroy();
}

void ObjectMonsterFlyBullet::StartDestroy() {
  SoundManager::PlaySound3D(kBurstSound, kShotHearing, false, Position());
  StopRoutines();
  m_dead = true;
  if (m_spine) m_spine->visible = false;
  Run(IStartExplosion());
  if (auto* collider = Get<Collider>()) {
    collider->SetTrigger(true);
    collider->SetEnabled(false);
  }
  if (m_direction == kShotThrown && _rigidBody) _rigidBody->SetSimulated(false);
}

Routine ObjectMonsterFlyBullet::IStartExplosion() {
  if (m_effectExplosion) m_effectExplosion->SetActive(true);
  co_await Seconds(kBurstTime);
  object().Destroy();
}

void ObjectMonsterFlyBullet::OnKillBullet() {
  if (m_dead) return;
  m_dead = true;
  object().Destroy();
}

void ObjectMonsterFlyBullet::OnAnimComplete(TrackEntry& entry) {
  if (entry.Name() == ANIM_LIFE) object().Destroy();
}
