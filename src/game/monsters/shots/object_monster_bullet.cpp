/*
 * Flies the shot with one linear tween and ends it at the first overlap or at full reach. Init
 * must be called first, since an unarmed shot ignores overlaps.
 */
#include "game/monsters/shots/object_monster_bullet.h"

#include <cmath>
#include <numbers>

#include "engine/anim/ease.h"
#include "engine/scene/templates.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/sound_manager.h"

REGISTER_COMPONENT(ObjectMonsterBullet);

void ObjectMonsterBullet::Init(int damage, Vec2 direction, float speed) {
  m_active = true;
  m_damage = damage;
  object().SetRotation(std::atan2(direction.y, direction.x) * 180 / std::numbers::pi_v<float>);
  // Normalizing keeps the reach independent of the aim's length: (3, 4) becomes (0.6, 0.8), a
  // flight of (60, 80). At speed 20 it lasts 5 seconds.
  const Vec2 d = direction.Normalized();
  Animate().Move(Position() + d * kReach, kReach / speed).SetEase(Ease::Linear).OnComplete([this] {
    object().Destroy();
  });
}

void ObjectMonsterBullet::OnTriggerEnter(Collider& other) {
  if (!m_active) return;
  if (!m_audio.empty()) SoundManager::PlaySound3D(m_audio, kHearing, false, Position());
  m_active = false;
  Spawn(*m_effect, object().Parent(), Position()).Destroy(kEffectLife);
  if (other.object().HasTag(GameConstant::TAG_PLAYER)) GameController::UpdateHealth(-m_damage);
  KillTweens(object());
  object().Destroy();
}

// The tween's callback holds this object, so it must not outlive it.
void ObjectMonsterBullet::OnDestroy() { KillTweens(object()); }
