/*
 * Turns clip events into rounds from the two arm guns and points the barrels. `Init` must run
 * first, since it stores the boss and bones the rest relies on. The boss's sweeps move the two
 * targets and switch `aiming`; `Turn` then poses the barrels, while `PlayFiring` ties the shots to
 * the clip it starts.
 */
#include "game/bosses/boss5/boss5_guns.h"

#include "engine/scene/templates.h"
#include "game/bosses/boss_moves.h"
#include "game/core/sound_manager.h"
#include "game/monsters/shots/object_monster_bullet.h"

void Boss5Guns::Describe(Fields& f) {
  f("m_bulletDamage", m_bulletDamage)("m_bulletSpeed", m_bulletSpeed)("m_audioFire", m_audioFire)
      .Required("m_bullet", m_bullet)
      .Required("m_gunLeftTarget", leftTarget)
      .Required("m_gunRightTarget", rightTarget);
}

void Boss5Guns::Init(ObjectBoss& boss) {
  m_boss = &boss;
  SkeletonAnimation& spine = *boss.spine;
  aimLeft = spine.FindBone("aim_1");
  aimRight = spine.FindBone("aim_2");
  m_headLeft = spine.FindBone("672");
  m_headRight = spine.FindBone("666");
  m_gunLeft = spine.FindBone("gun-l");
  m_gunRight = spine.FindBone("gun-r");
}

// With both head bones missing, the two muzzles coincide at the boss, and the gap the sweeps
// derive from them becomes 0.
Vec2 Boss5Guns::LeftHead() const { return m_headLeft ? m_headLeft.WorldPosition() : m_boss->Position(); }

Vec2 Boss5Guns::RightHead() const { return m_headRight ? m_headRight.WorldPosition() : m_boss->Position(); }

float Boss5Guns::PlayFiring(std::string_view clip, bool loop) {
  Ref<TrackEntry> entry = m_boss->spine->SetAnimation(0, clip, loop);
  if (!entry) return 0;
  // Subscribed on this play of the clip rather than on the whole rig, so "attack" events of clips
  // started elsewhere fire nothing here.
  entry->onEvent.Subscribe(m_boss.Get(), [this](TrackEntry& /*entry*/, const RigEvent& event) { OnFireEvent(event); });
  return entry->EndTime();
}

void Boss5Guns::Turn() const {
  const SkeletonAnimation& spine = *m_boss->spine;
  const std::pair<const SkeletonBone*, const SkeletonBone*> guns[] = {{&m_gunLeft, &aimLeft}, {&m_gunRight, &aimRight}};
  const SkeletonBone* heads[] = {&m_headLeft, &m_headRight};
  for (int i = 0; i < 2; ++i) {
    const SkeletonBone& gun = *guns[i].first;
    if (!aiming) {
      // Resets the barrel to its arm's own line, or it would keep the angle of the last sweep.
      if (gun) gun.SetLocalRotation(0);
      continue;
    }
    BossMoves::TurnGun(spine, gun, *guns[i].second, *heads[i]);
  }
}

void Boss5Guns::OnFireEvent(const RigEvent& event) const {
  if (event.name != kFireEvent || m_boss->isDead()) return;
  if (!m_audioFire.empty()) SoundManager::PlaySound3D(m_audioFire, kFireHearing, false, m_boss->Position());
  Fire(LeftHead(), LeftDirection());
  Fire(RightHead(), RightDirection());
}

void Boss5Guns::Fire(Vec2 head, Vec2 direction) const {
  const Object& boss = m_boss->object();
  const float facing = boss.LocalScale().x >= 0 ? 1.0f : -1.0f;
  // A target lying on the muzzle has no direction to normalize; the round then gets a zero vector
  // instead of a division by zero.
  const Vec2 dir = direction.Length() <= kEpsilon ? Vec2{} : direction.Normalized();
  // Scatter shifts only the starting point, by up to half a unit; the flight direction stays
  // exact, so rounds travel parallel to the aim.
  const Vec2 at = head + dir * m_muzzleAhead + BossMoves::InUnitCircle() * (kMuzzleSpread * facing);
  Object& round = Instantiate(*m_bullet, boss.Parent(), at);
  round.SetActive(true);
  if (auto* bullet = round.Get<ObjectMonsterBullet>()) {
    bullet->Init(m_bulletDamage, dir, static_cast<float>(m_bulletSpeed));
  }
}
