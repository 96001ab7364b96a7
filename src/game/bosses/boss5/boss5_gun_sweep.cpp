// The fifth boss's two guns: their aim points run along a route, each gun turns after its point, and every
// "attack" event of a firing clip sends one round from each muzzle toward its point.
#include <cmath>

#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/scene/templates.h"
#include "game/bosses/boss5/object_boss5.h"
#include "game/core/sound_manager.h"
#include "game/monsters/shots/object_monster_bullet.h"

namespace {

constexpr Vec2 kRaysRight[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
constexpr Vec2 kOffsetsRight[] = {{0, 0.1f}, {-0.1f, 0}, {0, -0.1f}, {0.1f, 0}};
constexpr Vec2 kRaysLeft[] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
constexpr Vec2 kOffsetsLeft[] = {{0, 0.1f}, {0.1f, 0}, {0, -0.1f}, {-0.1f, 0}};
constexpr int kSides = 4;
constexpr float kDegrees = 57.29578f;  // per radian

/// A point in the unit disc, evenly spread.
Vec2 InUnitCircle() {
  for (;;) {
    const Vec2 p{Random::Float(-1, 1), Random::Float(-1, 1)};
    if (p.Length() <= 1) return p;
  }
}

}  // namespace

Vec2 ObjectBoss5::m_gunLeftHeadPos() const {
  return m_rootAimBoneLeft ? m_rootAimBoneLeft.WorldPosition() : Position();
}

Vec2 ObjectBoss5::m_gunRightHeadPos() const {
  return m_rootAimBoneRight ? m_rootAimBoneRight.WorldPosition() : Position();
}

Vec2 ObjectBoss5::m_gunLeftDirection() const {
  return (m_gunLeftTarget ? m_gunLeftTarget->Position() : Position()) - m_gunLeftHeadPos();
}

Vec2 ObjectBoss5::m_gunRightDirection() const {
  return (m_gunRightTarget ? m_gunRightTarget->Position() : Position()) - m_gunRightHeadPos();
}

float ObjectBoss5::GetDistance(const std::vector<Vec2>& path, Vec2 endPoint) {
  float length = 0;
  for (std::size_t i = 1; i < path.size(); ++i) length += Distance(path[i - 1], path[i]);
  if (!path.empty()) length += Distance(path.back(), endPoint);
  return length;
}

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
    if (first) path.back() = updatePos;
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
  if (!bone || !spine) return;
  const Vec2 local = spine->object().World().Inverse().Point(aimTargetPos);
  bone.SetLocalPosition({local.x * spine->scale.x, local.y * spine->scale.y});
}

void ObjectBoss5::OnLateUpdate() {
  if (!spine || !spine->GetSkeleton() || isDead()) return;
  if (!m_gunBoneLeft) m_gunBoneLeft = spine->FindBone("gun-l");
  if (!m_gunBoneRight) m_gunBoneRight = spine->FindBone("gun-r");
  // While sweeping, each barrel turns after its aim bone; otherwise it rests along its arm.
  const std::pair<const SkeletonBone*, const SkeletonBone*> guns[] = {{&m_gunBoneLeft, &m_aimBoneLeft},
                                                                      {&m_gunBoneRight, &m_aimBoneRight}};
  const SkeletonBone* heads[] = {&m_rootAimBoneLeft, &m_rootAimBoneRight};
  for (int i = 0; i < 2; ++i) {
    const SkeletonBone& gun = *guns[i].first;
    const SkeletonBone& aim = *guns[i].second;
    const SkeletonBone& head = *heads[i];
    if (!gun || !aim || !head) continue;
    if (!m_aiming) {
      gun.SetLocalRotation(0);
      continue;
    }
    const Vec2 root = spine->ToSkeleton(gun.WorldPosition());
    const Vec2 now = spine->ToSkeleton(head.WorldPosition()) - root;
    const Vec2 want = spine->ToSkeleton(aim.WorldPosition()) - root;
    if (now.Length() <= kTiny || want.Length() <= kTiny) continue;
    const float turn = std::atan2(want.y, want.x) - std::atan2(now.y, now.x);
    gun.SetLocalRotation(gun.LocalRotation() + turn * kDegrees);
  }
}

float ObjectBoss5::PlayFiring(std::string_view clip, bool loop) {
  if (!spine) return 0;
  Ref<TrackEntry> entry = spine->SetAnimation(0, clip, loop);
  if (!entry) return 0;
  entry->onEvent.Subscribe(this, &ObjectBoss5::OnFireEvent);
  return entry->EndTime();
}

void ObjectBoss5::OnFireEvent(TrackEntry& /*entry*/, const RigEvent& event) {
  if (event.name != EVENT_ATTACK) return;
  if (!m_audioFire.empty()) SoundManager::PlaySound3D(m_audioFire, kFireHearing, false, Position());
  FireGun(m_gunLeftHeadPos(), m_gunLeftDirection());
  FireGun(m_gunRightHeadPos(), m_gunRightDirection());
}

void ObjectBoss5::FireGun(Vec2 head, Vec2 direction) {
  if (!m_bullet) return;
  const Vec2 dir = direction.Length() <= kTiny ? Vec2{} : direction.Normalized();
  const Vec2 at = head + dir * kMuzzleAhead + InUnitCircle() * (kMuzzleSpread * Sign());
  Object& round = Instantiate(*m_bullet, object().Parent(), at);
  round.SetActive(true);
  if (auto* bullet = round.Get<ObjectMonsterBullet>()) {
    bullet->Init(m_bulletDamage, dir, static_cast<float>(m_bulletSpeed));
  }
}

void ObjectBoss5::SweepAim(const Ref<Object>& target, const SkeletonBone& bone, std::vector<Vec2> path, float seconds) {
  if (!target || path.empty()) return;
  target->SetPosition(path.front());
  AimTarget(bone, path.front());
  path.erase(path.begin());
  if (path.empty()) return;
  const SkeletonBone* aim = &bone;
  Animate(target).FollowPath(std::move(path), seconds).SetEase(Ease::Linear).OnUpdate([this, target, aim] {
    if (target) AimTarget(*aim, target->Position());
  });
}

Routine ObjectBoss5::IFireWithTime() {
  m_state = State::Fire;
  co_await Seconds(PlayFiring(ANIM_READY_ATTACK, false));
  const float s = Sign();
  m_direction = s >= 0 ? Direction::Right : Direction::Left;
  const float delta = m_gunLeftHeadPos().x - m_gunRightHeadPos().x;
  const Vec2 start = Position();
  const Vec2 first = Position() + Vec2{M_DISTANCE_FIRE * s, 0};
  const float length = M_SPEED_ATTACK * m_timeShoot;
  std::vector<Vec2> pathR = GetPathFire(start, first, length, Direction::Right, -delta);
  std::vector<Vec2> pathL = GetPathFire(start, first, length, Direction::Left, delta);
  if (s < 0) std::swap(pathR, pathL);
  m_aiming = true;
  SweepAim(m_gunRightTarget, m_aimBoneRight, std::move(pathL), m_timeShoot);
  SweepAim(m_gunLeftTarget, m_aimBoneLeft, std::move(pathR), m_timeShoot);
  PlayFiring(ANIM_AIM_SHOT_LOOP, true);
  co_await Seconds(m_timeShoot);
  m_aiming = false;
  co_await Seconds(PlayOnce(ANIM_AIM_SHOT_END));
  Decide(true);
}

Routine ObjectBoss5::IFireAir(float lastY) {
  const float d = Sign();
  co_await Seconds(PlayFiring(ANIM_READY_ATTACK, false));
  const Vec2 s{Position().x + M_DISTANCE_FIRE * d, lastY};
  const RaycastHit hit = Physics::Raycast({Position().x, lastY + kRayOffset}, {d, 0}, kRayReach, m_groundLayer);
  const Vec2 e = hit ? Vec2{hit.point.x, lastY} : Vec2{s.x + kFloorSweepFallback * d, lastY};
  const float delta = m_gunLeftHeadPos().x - m_gunRightHeadPos().x;
  const float t = Distance(e, s) / M_SPEED_ATTACK;
  m_aiming = true;
  SweepAim(m_gunRightTarget, m_aimBoneRight, {s, {e.x - delta, e.y}}, t);
  SweepAim(m_gunLeftTarget, m_aimBoneLeft, {{s.x + delta, s.y}, e}, t);
  PlayFiring(ANIM_AIM_SHOT_LOOP, true);
  co_await Seconds(t);
  m_aiming = false;
  co_await Seconds(PlayOnce(ANIM_AIM_SHOT_END));
  RunLoop(IJump(kDropOnPlayerWait, true));
}
