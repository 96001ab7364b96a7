// The fifth boss's gun sweeps: the guns' aim points run along a route, over the arena's outline from the floor or
// along the floor from a raised spot.
#include <cmath>

#include "engine/physics/physics.h"
#include "game/bosses/boss5/object_boss5.h"
#include "game/bosses/boss_moves.h"

namespace {

// One ray direction per side of the arena, in the order the aim travels: along the floor, up the
// far wall, back along the ceiling, down the near wall. The offset of the same index lifts the
// ray's start off the surface being followed, so the ray does not hit that surface at once.
constexpr Vec2 kRaysRight[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
constexpr Vec2 kOffsetsRight[] = {{0, 0.1f}, {-0.1f, 0}, {0, -0.1f}, {0.1f, 0}};
constexpr Vec2 kRaysLeft[] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
constexpr Vec2 kOffsetsLeft[] = {{0, 0.1f}, {0.1f, 0}, {0, -0.1f}, {-0.1f, 0}};
constexpr int kSides = 4;

}  // namespace

// Length of the route so far plus the straight leg to `endPoint`; passing the route's own last
// point adds zero and gives the bare length.
float ObjectBoss5::GetDistance(const std::vector<Vec2>& path, Vec2 endPoint) {
  float length = 0;
  for (std::size_t i = 1; i < path.size(); ++i) length += Distance(path[i - 1], path[i]);
  if (!path.empty()) length += Distance(path.back(), endPoint);
  return length;
}

// Traces a route of about `distance` units by casting from corner to corner. With the first aim
// point at x = 2, a wall at 12, a ceiling 30 up and a distance of 20, the floor leg uses 10; the
// wall leg would make 40, so the loop stops and the last point lies 10 up the wall. `direction`
// tells which end `del` shifts: the start for `Left`, the finish for `Right`.
std::vector<Vec2> ObjectBoss5::GetPathFire(Vec2 startPos, Vec2 updatePos, float distance, Direction direction,
                                           float del) const {
  const bool left = m_direction == Direction::Left;
  const Vec2* rays = left ? kRaysLeft : kRaysRight;
  const Vec2* offsets = left ? kOffsetsLeft : kOffsetsRight;
  std::vector<Vec2> path{startPos};
  Vec2 p = startPos;
  bool first = true;
  Vec2 dir = rays[0];
  for (int k = 0;; ++k) {
    const Vec2 o = offsets[k % kSides];
    dir = rays[k % kSides];
    const RaycastHit hit = Physics::Raycast(p + o, dir, kRayReach, m_groundLayer);
    // A ray that starts on a surface meets it at once and would add nothing: it counts as meeting nothing.
    if (!hit || hit.distance <= 0) {
      if (path.size() == 1) path[0] = Position() + (direction == Direction::Left ? dir * del : Vec2{});
      break;
    }
    // Rays start from the boss's place, but the aim starts ahead of it, so the first hit swaps the
    // start point for `updatePos`.
    if (first) path.back() = updatePos;
    // Taking the offset off again puts the corner back on the surface being followed.
    const Vec2 q = hit.point - o;
    if (GetDistance(path, q) > distance) {
      if (direction == Direction::Left) path.front() += dir * del;
      break;
    }
    path.push_back(q);
    p = q;
    first = false;
  }
  const float rest = distance - GetDistance(path, path.back());
  path.push_back(path.back() + dir * rest + (direction == Direction::Right ? dir * del : Vec2{}));
  return path;
}

void ObjectBoss5::AimTarget(const SkeletonBone& bone, Vec2 aimTargetPos) const {
  BossMoves::AimBone(spine.Get(), bone, aimTargetPos);
}

// Turning has to follow the frame's pose, or the animation would overwrite the barrels' rotation.
void ObjectBoss5::OnLateUpdate() {
  if (!spine->GetSkeleton() || isDead()) return;
  m_guns.Turn();
}

void ObjectBoss5::SweepAim(const Ref<Object>& target, const SkeletonBone& bone, std::vector<Vec2> path, float seconds) {
  if (path.empty()) return;
  target->SetPosition(path.front());
  AimTarget(bone, path.front());
  path.erase(path.begin());
  if (path.empty()) return;
  // The tween keeps this address for as long as it runs, so `bone` must outlive it; the callers
  // pass members of `m_guns`, never a temporary.
  const SkeletonBone* aim = &bone;
  Animate(target).FollowPath(std::move(path), seconds).SetEase(Ease::Linear).OnUpdate([this, target, aim] {
    AimTarget(*aim, target->Position());
  });
}

Routine ObjectBoss5::IFireWithTime() {
  m_state = State::Fire;
  co_await Seconds(m_guns.PlayFiring(ANIM_READY_ATTACK, false));
  const float s = Sign();
  // Must be set before the routes are built, since `GetPathFire` reads it to choose its ray table.
  m_direction = s >= 0 ? Direction::Right : Direction::Left;
  const float delta = m_guns.LeftHead().x - m_guns.RightHead().x;
  const Vec2 start = Position();
  const Vec2 first = Position() + Vec2{M_DISTANCE_FIRE * s, 0};
  // Speed times firing time, so the aim reaches the route's end about when the wait below runs
  // out.
  const float length = M_SPEED_ATTACK * m_timeShoot;
  std::vector<Vec2> pathR = GetPathFire(start, first, length, Direction::Right, -delta);
  std::vector<Vec2> pathL = GetPathFire(start, first, length, Direction::Left, delta);
  if (s < 0) std::swap(pathR, pathL);
  m_guns.aiming = true;
  SweepAim(m_guns.rightTarget, m_guns.aimRight, std::move(pathL), m_timeShoot);
  SweepAim(m_guns.leftTarget, m_guns.aimLeft, std::move(pathR), m_timeShoot);
  m_guns.PlayFiring(ANIM_AIM_SHOT_LOOP, true);
  co_await Seconds(m_timeShoot);
  m_guns.aiming = false;
  co_await Seconds(PlayOnce(ANIM_AIM_SHOT_END));
  Decide(true);
}

Routine ObjectBoss5::IFireAir(float lastY) {
  const float d = Sign();
  co_await Seconds(m_guns.PlayFiring(ANIM_READY_ATTACK, false));
  const Vec2 s{Position().x + M_DISTANCE_FIRE * d, lastY};
  const RaycastHit hit = Physics::Raycast({Position().x, lastY + kRayOffset}, {d, 0}, kRayReach, m_groundLayer);
  const Vec2 e = hit ? Vec2{hit.point.x, lastY} : Vec2{s.x + kFloorSweepFallback * d, lastY};
  // The gap between the muzzles is kept between the aim points too. With s.x = 2, e.x = 12 and a
  // gap of 1, the right gun sweeps 2 to 11 and the left 3 to 12, so both cover 9 units in the same
  // time.
  const float delta = m_guns.LeftHead().x - m_guns.RightHead().x;
  const float t = Distance(e, s) / M_SPEED_ATTACK;
  m_guns.aiming = true;
  SweepAim(m_guns.rightTarget, m_guns.aimRight, {s, {e.x - delta, e.y}}, t);
  SweepAim(m_guns.leftTarget, m_guns.aimLeft, {{s.x + delta, s.y}, e}, t);
  m_guns.PlayFiring(ANIM_AIM_SHOT_LOOP, true);
  co_await Seconds(t);
  m_guns.aiming = false;
  co_await Seconds(PlayOnce(ANIM_AIM_SHOT_END));
  RunLoop(IJump(kDropOnPlayerWait, true));
}
