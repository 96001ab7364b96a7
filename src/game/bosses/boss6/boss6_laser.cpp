/*
 * Turns the point where a level ray meets the ground layers into everything a laser shot needs.
 * Init has to run first, since Facing, Aim and IFireRay all read m_boss. Aim moves both gun
 * targets to that point, and IFireRay takes its reach from the left one, so a shot goes as far as
 * the last Aim found.
 */
#include "game/bosses/boss6/boss6_laser.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/physics/physics.h"
#include "game/bosses/boss6/boss6_flight.h"
#include "game/bosses/boss_moves.h"
#include "game/core/hubs/game_controller.h"

void Boss6Laser::Describe(Fields& f) {
  f.Required("m_gunLeftTarget", m_gunLeftTarget)
      .Required("m_gunRightTarget", m_gunRightTarget)("m_playerLayer", m_playerLayer);
}

void Boss6Laser::Init(ObjectBoss& boss) {
  m_boss = &boss;
  SkeletonAnimation& spine = *boss.spine;
  m_aimLeft = spine.FindBone("aim_1");
  m_aimRight = spine.FindBone("aim_2");
  m_headLeft = spine.FindBone("bone7");
  m_reachLeft = spine.FindBone("reach-l");
  m_reachRight = spine.FindBone("reach-r");
}

float Boss6Laser::Facing() const { return Boss6Flight::Facing(*m_boss->spine); }

void Boss6Laser::Aim(LayerMask ground) const {
  if (!m_headLeft) return;
  const SkeletonAnimation* spine = m_boss->spine.Get();
  const Vec2 head = m_headLeft.WorldPosition();
  // The miss distance carries the sign of the skeleton's x scale: at -1 it is -1000, so an open
  // beam still ends ahead of a boss facing left.
  const Vec2 target = BossMoves::BeamEnd(head, Facing(), ground, spine->scale.x * kLaserMiss);
  m_gunLeftTarget->SetPosition(target);
  m_gunRightTarget->SetPosition(target);
  BossMoves::AimBone(spine, m_aimLeft, target);
  BossMoves::AimBone(spine, m_aimRight, target);
  // The drawn beams end where the aim found the wall.
  const float reach = std::abs(target.x - head.x) / kBeamLength;
  // A wall 12 units away gives 12 / 24 = 0.5, half the drawn length; a rig without one of these
  // bones just skips it.
  for (const SkeletonBone* beam : {&m_reachLeft, &m_reachRight}) {
    if (*beam) beam->SetLocalScale({reach, 1});
  }
}

Routine Boss6Laser::IFireRay() const {
  const double start = Clock::Now();
  for (;;) {
    if (m_headLeft) {
      const Vec2 head = m_headLeft.WorldPosition();
      const float reach = Distance(head, m_gunLeftTarget->Position());
      if (Physics::Raycast(head, {Facing(), 0}, reach, m_playerLayer)) {
        GameController::UpdateHealth(-m_boss->bossDamage);
        co_return;
      }
    }
    // Checked after the ray, so even a long frame gets one test.
    if (Clock::Now() - start >= kLaserSeconds) co_return;
    co_await NextFrame();
  }
}
