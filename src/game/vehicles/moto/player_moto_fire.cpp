// The rider's weapon and strike: a volley at once and then every fifth of a second while fire is held, along the gun
// arm; the strike hitbox out while the wheelie is held or a jump's window is open.

#include "engine/scene/templates.h"
#include "game/combat/object_base.h"
#include "game/core/config_assets.h"
#include "game/core/sound_manager.h"
#include "game/player/player_bullet.h"
#include "game/vehicles/moto/player_moto.h"

namespace {

// The weapon's number completes the name: weapon 3 looks for an object called "effect-bullet-3".
constexpr std::string_view kEffectPrefix = "effect-bullet-";
constexpr std::string_view kJumpSound = "moto_rev";

}  // namespace

// Three rays about 0 with a spread of 30 have a step of 15 and give 15, 0 and -15. A single ray
// returns early because the step would divide by zero; a count of zero or less gives no rays.
std::vector<float> PlayerMoto::RayAngles(float aim, int rays, float spread) {
  std::vector<float> angles;
  if (rays <= 0) return angles;
  if (rays == 1) return {aim};
  const float step = spread / static_cast<float>(rays - 1);
  for (int i = 0; i < rays; ++i) angles.push_back(aim + step * static_cast<float>(rays - 1 - i) - spread / 2);
  return angles;
}

void PlayerMoto::OnFight(bool firing) {
  if (m_animator->GetBool(MotoParam::IS_DEAD) || m_animator->GetBool(MotoParam::IS_FINISH) ||
      m_animator->GetBool(MotoParam::IS_WHEELIE)) {
    return;
  }
  // Written only when fire was not active before. A release therefore leaves the firing pose on,
  // and IShootWait takes it off when the interval ends.
  if (!m_activeFight) m_animator->SetBool(MotoParam::IS_FIRE, firing);
  m_activeFight = firing;
  Shoot(M_TIME_SHOOT);
}

void PlayerMoto::Shoot(float wait) {
  if (m_fighting || !m_activeFight || !ConfigLoader::instance) return;
  const auto weapon = ConfigLoader::instance->games.GetWeapon(CurrentWeapon());
  if (!weapon) return;
  // Holds back further volleys until IShootWait clears it, so repeated fire events give at most
  // one volley per 0.2 seconds, five a second.
  m_fighting = true;
  m_fireTimer = Run(IShootWait(wait));
  Volley(*weapon);
}

// Only reopens the gate; the next volley comes from the next OnFight call.
Routine PlayerMoto::IShootWait(float wait) {
  co_await Seconds(wait);
  if (!m_activeFight) m_animator->SetBool(MotoParam::IS_FIRE, false);
  m_fighting = false;
}

Object* PlayerMoto::CurrentBulletEffect() const {
  const std::string name = std::string(kEffectPrefix) + std::to_string(CurrentWeapon());
  for (const Ref<Object>& effect : m_bulletEffects) {
    if (effect && effect->Name() == name) return effect.Get();
  }
  return nullptr;
}

void PlayerMoto::Volley(const WeaponInfo& weapon) {
  if (!m_rootCrossShoot || !m_rootHandShoot) return;
  const Vec2 muzzle = m_rootCrossShoot.WorldPosition();
  const Vec2 hand = m_rootHandShoot.WorldPosition();
  const Vec2 toMuzzle{muzzle.x - hand.x, muzzle.y - (hand.y + kHandLift)};
  // When hand and muzzle practically coincide there is no direction to measure, so the shot goes
  // out at 0 degrees.
  const float aim = toMuzzle.Length() <= kEpsilon ? 0 : toMuzzle.Angle();
  Object* look = ConfigLoader::instance->games.GetWeaponTemplate(CurrentWeapon());
  PlayerBullet* last = nullptr;
  for (const float angle : RayAngles(aim, weapon.rays, weapon.angle)) {
    const Vec2 direction = Vec2::FromAngle(angle);
    // Each bullet starts ahead of the muzzle along its own ray, so the rays of a volley are
    // already apart when they appear.
    Object& bullet = ::Spawn(*m_bulletSample, m_layerEffect, muzzle + direction);
    bullet.SetActive(true);
    bullet.SetLocalScale(kOne);
    bullet.SetLocalRotation(angle);
    if (PlayerBullet* shot = bullet.Get<PlayerBullet>()) {
      shot->Init(direction, look, CurrentBulletEffect(), weapon);
      last = shot;
    }
  }
  // The whole volley makes one sound, taken from its last bullet; with no bullet there is none.
  if (!last) return;
  if (const PlayerBullet::BulletSound* sound = last->GetSound(); sound && sound->fire) {
    SoundManager::PlaySound3D(sound->fire, kShotHearing, false, Position());
  }
}

void PlayerMoto::OnWheelie(bool held) {
  m_wheelieHeld = held;
  UpdateAttack();
  m_animator->SetBool(MotoParam::IS_WHEELIE, held);
}

void PlayerMoto::OnJump() {
  if (m_animator->GetBool(MotoParam::IS_DEAD) || m_animator->GetBool(MotoParam::IS_FINISH)) return;
  SoundManager::PlaySound3D(kJumpSound, kEngineHearing, false, Position());
  // The previous jump's routine has to stop first, or it would close the window in the middle of
  // the new jump.
  m_attackJumpTimer.Stop();
  m_attackJumpTimer = Run(IJumpAttack());
}

// Keeps the strike out for the whole rise, however long, and for half a second after the fall
// begins.
Routine PlayerMoto::IJumpAttack() {
  m_jumpWindow = true;
  UpdateAttack();
  while (!m_characterMoto2D->isFalling) co_await NextFrame();
  co_await Seconds(kJumpStrikeAfterFall);
  m_jumpWindow = false;
  UpdateAttack();
}

bool PlayerMoto::AttackActive() const { return m_wheelieHeld || m_jumpWindow; }

// The wheelie and the jump share one hitbox, so releasing the wheelie in mid-jump leaves it out.
// It is switched only on a change, so a strike already out is not restarted.
void PlayerMoto::UpdateAttack() {
  if (m_attackJump->IsActiveSelf() != AttackActive()) m_attackJump->SetActive(AttackActive());
}

// Strikes on entry only: an enemy that stays inside is not hurt again until it leaves and comes
// back, or the hitbox reports a new entry.
void PlayerAttackJump::OnTriggerEnter(Collider& other) {
  ObjectBase* enemy = other.object().Get<ObjectBase>();
  if (enemy && !enemy->isDead()) enemy->Hurt(m_playerMotor->DamageJump());
}
