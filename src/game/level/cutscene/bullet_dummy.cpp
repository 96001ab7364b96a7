/*
 * Flies a cut scene's shot along a tween and ends it with at most one burst. Init dresses the
 * object and starts the flight; a trigger contact, or the flight's end when the weapon has a
 * blast, calls Collide, which spawns the effect and destroys the shot.
 */
#include "game/level/cutscene/bullet_dummy.h"

#include <cmath>

#include "engine/anim/ease.h"
#include "engine/physics/circle_collider.h"
#include "engine/scene/templates.h"
#include "game/core/game_constant.h"
#include "game/core/hidden_passage.h"
#include "game/core/main_model.h"
#include "game/core/sound_manager.h"

REGISTER_COMPONENT(BulletDummy);

void BulletDummy::Init(Vec2 direction, float range, Object* bullet, Object* effect, const WeaponInfo& weapon) {
  m_explodeAoe = weapon.explodeAoe;
  m_effectSize = weapon.effectSize;
  m_effect = effect;
  // Its circle keeps the trigger setting of its template.
  if (bullet) PlayerBullet::Dress(*this, *bullet, false);
  object().SetLocalScale(weapon.bulletSize);
  const Vec2 d = direction.Normalized();
  // A range of 12 at speed 24 takes 0.5 seconds; a speed of 0 takes 0 seconds instead of dividing
  // by zero.
  const float seconds = weapon.moveSpeed > 0 ? range / weapon.moveSpeed : 0;
  m_move = Animate().Move(Position() + d * range, seconds).SetEase(Ease::Linear).OnComplete([this] {
    // A blast shows its effect where the shot stops; a shot with nothing to show there just goes.
    if (std::abs(m_explodeAoe) > kEpsilon && m_effect) {
      Collide();
    } else {
      object().Destroy();
    }
  });
}

void BulletDummy::OnTriggerEnter(Collider& other) {
  if (HiddenPassage::LetsThrough(other.object())) return;
  Collide();
  if (const auto* sound = GetSound(); sound && sound->impact) {
    SoundManager::PlaySound3D(sound->impact, kSoundFar, false, Position());
  }
}

void BulletDummy::Collide() {
  // Without an effect a contact does not stop the shot, which flies on until its tween ends.
  if (!m_effect) return;
  Object& burst = Instantiate(*m_effect, object().Parent(), Position());
  burst.SetActive(true);
  burst.SetLocalScale(m_effectSize);
  burst.Destroy(kEffectLife);
  // Cleared so that a further contact spawns no second burst.
  m_effect = nullptr;
  object().Destroy();
}
