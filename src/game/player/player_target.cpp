/*
 * Chooses the enemy the hero aims at and blinks the reload icon. Trigger contacts start a search
 * of the circle, and the frame update drops a target that no longer qualifies. The choice is kept
 * both here and in the hero, so a change to m_target goes with a call to UpdateTarget.
 */
#include "game/player/player_target.h"

#include "engine/physics/circle_collider.h"
#include "engine/physics/physics.h"
#include "game/combat/object_base.h"
#include "game/core/game_constant.h"
#include "game/core/hidden_passage.h"
#include "game/player/player.h"

REGISTER_COMPONENT(PlayerTarget);
REGISTER_COMPONENT(PlayerChild);
REGISTER_COMPONENT(PlayerReloadBullet);

namespace {

constexpr Color kDim{0.5f, 0.5f, 0.5f, 0.5f};

Vec2 CenterOf(const ObjectBase& enemy) { return enemy.center ? enemy.center->Position() : enemy.Position(); }

}  // namespace

ObjectBase* PlayerTarget::Target() const { return m_target.Get(); }

void PlayerTarget::OnStart() {
  // The radius is in world units, for the overlap query and the distance test: radius 3 at scale 2
  // gives 6. Without a circle collider it stays 0.
  if (CircleCollider* circle = Get<CircleCollider>()) m_radius = circle->Radius() * object().Scale().x;
  m_arrayCollider2D.reserve(LL_MAX_SIZE);
}

void PlayerTarget::OnTriggerStay(Collider&) { CheckMonster(); }

void PlayerTarget::CheckMonster() {
  // The contact is just the signal; the whole circle is queried again so that the nearest enemy
  // can be compared with the rest.
  m_arrayCollider2D = Physics::OverlapCircleAll(Position(), m_radius, m_checkLayer);
  if (m_arrayCollider2D.size() > LL_MAX_SIZE) m_arrayCollider2D.resize(LL_MAX_SIZE);
  if (m_arrayCollider2D.empty()) return;
  const Vec2 from = player->Position();
  ObjectBase* best = nullptr;
  float bestDistance = M_MAX_DISTANCE;
  for (Collider* collider : m_arrayCollider2D) {
    ObjectBase* enemy = collider->object().Get<ObjectBase>();
    if (!enemy || enemy->isDead()) continue;
    // The product is negative when the enemy is behind. With the hero at x 8 facing -1, an enemy
    // at 5 gives 3 and stays; one at 10 gives -2 and is skipped.
    if ((enemy->Position().x - from.x) * static_cast<float>(player->Direction()) < 0) continue;
    const float distance = Distance(from, enemy->Position());
    if (distance < bestDistance) {
      best = enemy;
      bestDistance = distance;
    }
  }
  // An unchanged target leaves here, before the cost of the raycasts.
  if (!best || best == m_target.Get() || !player->isAnim()) return;
  if (best->spine && !best->spine->object().IsActive()) return;
  if (!CanSee(*best)) return;
  m_target = best;
  player->UpdateTarget(best);
}

bool PlayerTarget::CanSee(ObjectBase& candidate) const {
  const Vec2 d = candidate.Position() - player->Position();
  // The gun's position depends on the direction, so a rough one from body to body is used to find
  // the ray's start.
  const Vec2 origin = player->GetGunHead(d);
  // Along the path a shot takes, from the gun to the enemy's centre: a line from feet to feet can pass over a roof's
  // edge that every shot would strike.
  const Vec2 path = CenterOf(candidate) - origin;
  const float length = path.Length();
  const RaycastHit hit = Physics::Raycast(origin, path, length, m_groundLayer);
  if (!hit) return true;
  if (!HiddenPassage::LetsThrough(hit.collider->object())) return false;
  // The first hit may be a passage with solid ground behind it, so every hit up to the enemy must
  // carry the hidden-ground tag.
  for (const RaycastHit& each : Physics::RaycastAll(origin, path, length, m_groundLayer)) {
    if (!each.collider->object().HasTag(GameConstant::TAG_GROUND_HIDDEN)) return false;
  }
  return true;
}

void PlayerTarget::OnUpdate() {
  if (player->isDead()) {
    if (m_target) Clear();
    return;
  }
  ObjectBase* target = m_target.Get();
  if (!target) {
    // The hero can still hold an aim after m_target has become empty; Clear brings the two back in
    // line.
    if (player->aimTarget()) Clear();
    return;
  }
  if ((target->Position().x - Position().x) * static_cast<float>(player->Direction()) < 0 || target->isDead() ||
      Distance(target->Position(), player->Position()) > m_radius) {
    Clear();
  }
}

void PlayerTarget::OnTriggerExit(Collider& other) {
  if (m_target && &other.object() == &m_target->object()) Clear();
}

void PlayerTarget::Clear() {
  m_target = nullptr;
  player->UpdateTarget(nullptr);
}

void PlayerReloadBullet::OnEnable() {
  m_blinkReloadTweener.Kill();
  // Each showing starts from full white, not from the shade at which the last blink was killed.
  m_reload->color = kWhite;
  m_blinkReloadTweener = Animate(m_reload).Tint(kDim, kBlink).SetLoops(-1, LoopType::Yoyo);
}

void PlayerReloadBullet::OnDisable() { m_blinkReloadTweener.Kill(); }
