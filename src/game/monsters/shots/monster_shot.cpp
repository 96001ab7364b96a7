/*
 * Moves a shot from its muzzle and ends it either through its burst or when its life clip
 * completes. Launch records the start time, place and scales; OnLateUpdate works out the position
 * from them, except for thrown shots, which are left to the physics body. StartDestroy sets
 * m_dead, which halts that movement.
 */
#include "game/monsters/shots/monster_shot.h"

#include "game/combat/spent_shot.h"
#include "game/core/game_constant.h"
#include "game/core/sound_manager.h"

void MonsterShot::Describe(Fields& f) {
  f.Required("m_shootPoint", m_shootPoint)
      .Required("m_spine", m_spine)
      .Required("m_effectExplosion", m_effectExplosion)
      .Optional("_rigidBody", _rigidBody)("_force", _force);
}

void MonsterShot::OnStart() { m_spine->Tracks().onComplete.Subscribe(this, &MonsterShot::OnAnimComplete); }

void MonsterShot::Launch(int damage, float bulletSpeed, int direction, bool sound) {
  m_dead = false;
  m_launched = true;
  m_startTime = Clock::Now();
  m_damage = damage;
  m_bulletSpeed = bulletSpeed;
  m_direction = direction;
  m_startPos = m_shootPoint->Position();
  SetPosition(m_startPos);
  m_lastPos = m_startPos;
  m_baseScale = object().LocalScale();
  m_scale = {1, 1};
  const Vec2 own = m_shootPoint->LocalScale();
  const Vec2 shooter = m_shootPoint->Parent() ? m_shootPoint->Parent()->LocalScale() : Vec2{1, 1};
  // The sign carries the facing into the flight: a shooter at x scale -1 with a muzzle at 1 gives
  // -1, so the shot travels towards +x.
  m_scale = {shooter.x * own.x, shooter.y * own.y};
  if (sound) SoundManager::PlaySound3D(GameConstant::AUDIO_OBJECT_ENEMI_SHOOT, m_hearing, false, Position());
  if (m_direction == kThrown && _rigidBody) {
    _rigidBody->SetType(BodyType::Dynamic);
    _rigidBody->AddForce({m_scale.x * -_force.x, _force.y});
  }
}

void MonsterShot::OnLateUpdate() {
  if (m_dead || !m_launched) return;
  const auto t = static_cast<float>(Clock::Now() - m_startTime);
  if (m_direction == kHorizontal) {
    // Computed from the launch point rather than added up per frame, so frame rate does not change
    // the path. From x 5 at speed 10 and scale 1, half a second later it is at x 0.
    SetPosition({m_startPos.x - t * m_bulletSpeed * m_scale.x, m_startPos.y});
    const bool right = Position().x > m_lastPos.x;
    object().SetLocalScale({right ? m_baseScale.x : -m_baseScale.x, m_baseScale.y});
  } else if (m_direction == kDownward) {
    SetPosition({m_startPos.x, m_startPos.y - t * m_bulletSpeed * m_scale.y});
    const bool up = Position().y > m_lastPos.y;
    object().SetLocalScale({m_baseScale.x, up ? -m_baseScale.y : m_baseScale.y});
  }
  m_lastPos = Position();
}

void MonsterShot::OnAnimComplete(TrackEntry& entry) {
  if (entry.Name() == kLifeClip) object().Destroy();
}

void MonsterShot::StartDestroy() {
  SoundManager::PlaySound3D(GameConstant::AUDIO_OBJECT_BULLET, m_hearing, false, Position());
  // Has to precede Run below, or it would also cancel the burst routine that destroys the object.
  StopRoutines();
  m_dead = true;
  m_spine->visible = false;
  Run(IStartExplosion());
  SwitchOffContact(object());
  if (m_direction == kThrown && _rigidBody) _rigidBody->SetSimulated(false);
}

Routine MonsterShot::IStartExplosion() {
  m_effectExplosion->SetActive(true);
  co_await Seconds(kBurstTime);
  object().Destroy();
}
