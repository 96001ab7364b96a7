/*
 * Flies a shot from launch to its end and applies its damage. Init copies the weapon's numbers,
 * dresses the shot in the weapon's look and starts a linear move over its range; from then on
 * either a trigger contact or the end of that move finishes it. Both ways share m_done, which
 * keeps a finished shot from acting again. Collide leaves the hit effect behind and hands it the
 * blast radius and damage, so area damage is dealt by the effect's own trigger after the shot is
 * gone.
 */
#include "game/player/player_bullet.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/anim/ease.h"
#include "engine/physics/circle_collider.h"
#include "engine/scene/templates.h"
#include "game/combat/object_base.h"
#include "game/core/game_constant.h"
#include "game/core/hidden_passage.h"
#include "game/core/main_model.h"
#include "game/core/sound_manager.h"

REGISTER_COMPONENT(PlayerBullet);
REGISTER_COMPONENT(PlayerBulletExplosion);

namespace {

constexpr float kRelativeTolerance = 0.000001f;
constexpr float kSmallestTimes = 8;

// Level objects that stop or let through shots, found by their type names so the bullets need not know them.
constexpr std::string_view kDoorHealth = "ObjectDoorHealth";

Component* FindByName(Object& object, std::string_view type) {
  for (Component* component : object.Components()) {
    if (component->TypeName() == type) return component;
  }
  return nullptr;
}

}  // namespace

// The relative part is always smaller than a nonzero value itself, so only the absolute floor of
// eight denormal steps lets one pass. For 0.001 the tolerance is 0.000000001, hence not near zero.
bool IsNearZero(float value) {
  return std::abs(value) <=
         std::max(kRelativeTolerance * std::abs(value), kSmallestTimes * std::numeric_limits<float>::denorm_min());
}

void PlayerBullet::Init(Vec2 direction, Object* bullet, Object* effect, const WeaponInfo& info) {
  m_throughCounter = 0;
  m_damage = info.damage + MainModel::GetDamageUpChallenge(info.damage);
  m_passThrough = info.passThrough;
  m_explodeAoe = info.explodeAoe;
  m_effectSize = info.effectSize;
  m_effect = effect;
  if (bullet) Dress(*this, *bullet, true);
  object().SetLocalScale(info.bulletSize);
  const Vec2 d = direction.Normalized();
  // The ratio stretches the distance but not the time. With range 10 and speed 20 the flight lasts
  // 0.5 seconds, and in helicopter mode it covers 20 units in that same time. Helicopter mode
  // takes precedence over moto.
  const float ratio = MainModel::IsHelicopter() ? kHelicopterReach : MainModel::IsMoto() ? kMotoReach : 1;
  const float seconds = info.moveSpeed > 0 ? info.range / info.moveSpeed : 0;
  Animate().Move(Position() + d * (info.range * ratio), seconds).SetEase(Ease::Linear).OnComplete([this] {
    // At the end of its range a plain shot vanishes without an effect, while an explosive one goes
    // off there.
    if (IsNearZero(m_explodeAoe)) {
      m_done = true;
      object().Destroy();
    } else {
      Collide();
    }
  });
}

const PlayerBullet::BulletSound* PlayerBullet::SoundOf(const std::vector<BulletSound>& list) {
  for (const BulletSound& sound : list) {
    if (sound.gunId == MainModel::currentWeapon()) return &sound;
  }
  return nullptr;
}

void PlayerBullet::Dress(Component& shot, Object& look, bool trigger) {
  Object& worn = Instantiate(look, &shot.object());
  worn.SetActive(true);
  worn.SetLocalPosition({});
  worn.SetLocalRotation(0);
  worn.SetLocalScale(kOne);
  CircleCollider* shape = worn.Get<CircleCollider>();
  CircleCollider* own = shot.Get<CircleCollider>();
  if (!shape || !own) return;
  own->SetOffset(shape->Offset());
  own->SetRadius(shape->Radius());
  if (trigger) own->SetTrigger(true);
  // The shot's own circle has taken over the shape, so the look's circle must not collide as well.
  shape->SetEnabled(false);
}

void PlayerBullet::OnTriggerEnter(Collider& other) {
  if (m_done) return;
  Object& hit = other.object();
  if (ObjectBase* enemy = hit.Get<ObjectBase>()) {
    if (enemy->isDead()) return;
    enemy->Hurt(m_damage);
    // With m_passThrough at 2, the first two living enemies are hurt and passed, and the third is
    // hurt and stops the shot. Dead enemies use up no pass.
    if (m_throughCounter < m_passThrough) {
      ++m_throughCounter;
      return;
    }
  }
  if (hit.HasTag(GameConstant::TAG_DOOR_HEALTH)) {
    if (Component* door = FindByName(hit, kDoorHealth)) door->object().Send("Broken", m_damage);
  }
  // A revealed hidden passage lets shots through.
  if (HiddenPassage::LetsThrough(hit)) return;
  // Taken before Collide, which destroys the shot's object.
  const Vec2 where = Position();
  Collide();
  if (const BulletSound* sound = GetSound(); sound && sound->impact) {
    SoundManager::PlaySound3D(sound->impact, kSoundFar, false, where);
  }
}

void PlayerBullet::Collide() {
  if (m_done) return;
  m_done = true;
  if (m_effect) {
    // Spawned under the shot's parent, so the effect outlives the shot.
    Object& effect = Spawn(*m_effect, object().Parent(), Position());
    effect.SetLocalScale(m_effectSize);
    if (PlayerBulletExplosion* explosion = effect.Get<PlayerBulletExplosion>()) explosion->Init(m_explodeAoe, m_damage);
    effect.Destroy(kEffectLife);
  }
  object().Destroy();
}

void PlayerBulletExplosion::Init(float aoe, int damage) {
  m_aoe = aoe;
  m_damage = damage;
  CircleCollider* circle = Get<CircleCollider>();
  // With no blast radius the circle keeps its size, and OnTriggerEnter then deals no damage.
  if (circle && !IsNearZero(aoe)) circle->SetRadius(aoe);
}

void PlayerBulletExplosion::OnTriggerEnter(Collider& other) {
  if (IsNearZero(m_aoe)) return;
  if (ObjectBase* enemy = other.object().Get<ObjectBase>()) enemy->Hurt(m_damage);
}
