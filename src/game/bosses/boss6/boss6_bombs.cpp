/*
 * Drops bombs from the flying boss and resolves their hits. IDrop paces the drops, and Drop gives
 * each bomb its boss. On contact the bomb reports to that boss as a BossBombOwner, and Burst
 * supplies the effect, the damage and the removal.
 */
#include "game/bosses/boss6/boss6_bombs.h"

#include "engine/scene/templates.h"
#include "game/bosses/boss_moves.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/sound_manager.h"

REGISTER_COMPONENT(ObjectBoss6Bomb);

void Boss6Bombs::Describe(Fields& f) {
  f("m_timeBoom", m_timeBoom)("m_timeBoomIdle", m_timeBoomIdle)("m_maxBoom", m_maxBoom)
      .Required("m_bullet", m_bullet)
      .Required("m_effectBullet", m_effectBullet);
}

Routine Boss6Bombs::IDrop(std::function<bool()> flying) const {
  co_await Seconds(kStartWait);
  int count = 0;
  // The flight is checked before each drop, so one that ends during a wait gets no further bomb.
  while (flying()) {
    Drop();
    ++count;
    // With the default of 5, the sixth bomb brings count to 6 and starts the rest.
    if (static_cast<float>(count) > m_maxBoom) {
      count = 0;
      co_await Seconds(m_timeBoomIdle);
    } else {
      co_await Seconds(m_timeBoom);
    }
  }
}

void Boss6Bombs::Drop() const {
  ObjectBoss& boss = *m_boss;
  Object& bomb = Instantiate(*m_bullet, boss.object().Parent(), boss.center->Position());
  bomb.SetActive(true);
  if (auto* armed = bomb.Get<ObjectBoss6Bomb>()) armed->m_boss = m_boss;
}

void Boss6Bombs::Burst(Object& bomb, const Collider& other, const std::string& sound) const {
  if (!sound.empty()) SoundManager::PlaySound3D(sound, kBurstHearing, false, m_boss->Position());
  Instantiate(*m_effectBullet, m_boss->object().Parent(), bomb.Position()).SetActive(true);
  if (other.object().HasTag(GameConstant::TAG_PLAYER)) GameController::UpdateHealth(-m_boss->bossDamage);
  bomb.Destroy();
}

void ObjectBoss6Bomb::OnCollisionEnter(const Collision& collision) {
  // A bomb touching two colliders at once must answer only the first.
  if (m_spent || !collision.other) return;
  m_spent = true;
  // A boss gone before its bomb lands leaves nothing to answer it: the bomb simply goes.
  if (!m_boss) {
    object().Destroy();
    return;
  }
  if (auto* owner = dynamic_cast<BossBombOwner*>(m_boss.Get())) owner->OnBoomCollisionEnter(object(), *collision.other);
}
