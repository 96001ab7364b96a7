// The hero's weapons: the fire control, the rate set from the weapon, one volley per "begin" of the firing clip, the
// magazine and the changes of look.
#include "engine/scene/templates.h"
#include "game/core/animation_handler.h"
#include "game/core/config_assets.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/main_model.h"
#include "game/core/sound_manager.h"
#include "game/player/player.h"
#include "game/player/player_bullet.h"

namespace {

constexpr std::string_view kBegin = "begin";
constexpr std::string_view kEffectPrefix = "effect-bullet-";

// Empty when the configuration is not loaded, so callers must test the result before reading it.
std::optional<WeaponInfo> Weapon(int id) {
  if (!ConfigLoader::instance) return std::nullopt;
  return ConfigLoader::instance->games.GetWeapon(id);
}

}  // namespace

void Player::OnFight(bool active) {
  if (m_lock || m_animator->GetBool(StateParam::IS_DEAD) || m_animator->GetBool(StateParam::IS_FINISH)) return;
  // A reload blocks the start of firing but lets a release through, so m_activeFight cannot stay
  // true after the button is let go.
  if (active && m_animator->GetBool(StateParam::IS_RELOAD)) return;
  // On release m_activeFight is still true, so IS_FIRE is left on here. The timer set in
  // OnAnimEvent clears it at the clip's end, which lets the current firing clip play out.
  if (!m_activeFight) m_animator->SetBool(StateParam::IS_FIRE, active);
  m_activeFight = active;
}

void Player::OnAim(Vec2 point) {
  m_targetMouse = point;
  AimTarget(point);
}

// Switching auto fire either way starts from the inactive state, here and in the controller.
void Player::OnAutoFight(bool autoFight) {
  m_autoFight = autoFight;
  m_activeAutoFight = false;
  GameController::ActiveAutoFight(false);
}

void Player::OnUpdateAmmoWeapon(int weapon, int ammo) {
  if (MainModel::IsHelicopter()) return;
  MainModel::currentAmmoWeapon.Set(weapon, ammo);
  // The stored count is read back for the test; zero or less asks for a reload.
  if (MainModel::currentAmmoWeapon.Get(weapon) <= 0) GameController::ReloadAmmoWeapon();
}

void Player::OnReloadAmmo() {
  if (MainModel::IsHelicopter()) return;
  m_reload->SetActive(true);
  m_animator->SetBool(StateParam::IS_RELOAD, true);
  SoundManager::PlaySound3D(GameConstant::AUDIO_RELOAD_BULLET, kSoundFar, false, Position());
}

void Player::OnReaload(bool reload) {
  if (MainModel::IsHelicopter()) return;
  m_reload->SetActive(reload);
  m_animator->SetBool(StateParam::IS_RELOAD, reload);
}

void Player::OnReloadIcon(bool reload) {
  if (MainModel::IsHelicopter()) return;
  m_reload->SetActive(reload);
}

void Player::OnAnimStart(TrackEntry& entry) {
  if (entry.Name() != ANIM_FIGHT) return;
  // The clip plays for EndTime / timeScale seconds, which comes to 1 / fireSpeed whatever its
  // length. A 0.5 s clip with fireSpeed 4 gets scale 2 and lasts 0.25 s, giving four volleys a
  // second.
  if (const auto weapon = Weapon(CurrentWeapon())) entry.timeScale = entry.EndTime() * weapon->fireSpeed;
}

void Player::OnAnimEvent(TrackEntry& entry, const RigEvent& event) {
  if (entry.Name() != ANIM_FIGHT) return;
  const auto weapon = Weapon(CurrentWeapon());
  if (!weapon) return;
  // A change of character can leave the firing clip running with the old weapon's rate. The rate
  // is set again here, before the remaining time below is divided by it.
  if (isChangeCharacter) {
    entry.timeScale = entry.EndTime() * weapon->fireSpeed;
    isChangeCharacter = false;
  }
  if (event.name != kBegin) return;
  // Clip time left, turned into real seconds: a 0.5 s clip at 0.1 s with scale 2 has 0.4 / 2 = 0.2
  // s to go.
  const float left = (entry.EndTime() - entry.ClipTime()) / entry.timeScale;
  // The earlier timer is dropped so that one end-of-clip check is pending, timed by the latest
  // volley.
  m_fireTimer.Stop();
  m_fireTimer = After(left, [this] {
    if (!m_activeFight) m_animator->SetBool(StateParam::IS_FIRE, false);
  });
  CreateBullet(*weapon);
  // The helicopter's gun spends no ammunition. On foot a volley costs one round, however many rays
  // it has.
  if (!MainModel::IsHelicopter()) {
    const int main = MainModel::defaultWeapon;
    GameController::UpdateAmmoWeapon(main, MainModel::currentAmmoWeapon.Get(main) - 1);
  }
}

// Finds the effect by its object's name: weapon 3 needs a child called "effect-bullet-3". Null
// when none matches, and the bullets are then initialised without one.
Object* Player::CurrentBulletEffect() const {
  const std::string name = std::string(kEffectPrefix) + std::to_string(CurrentWeapon());
  for (const Ref<Object>& effect : m_bulletEffects) {
    if (effect && effect->Name() == name) return effect.Get();
  }
  return nullptr;
}

void Player::CreateBullet(const WeaponInfo& weapon) {
  // In the helicopter shots go to the point last given to OnAim; on foot they go to what
  // m_target() returns.
  const Vec2 aim = MainModel::IsHelicopter() ? m_targetMouse : m_target();
  const Vec2 toAim = aim - m_rootCenterBone.WorldPosition();
  // An aim point on top of the bone has no usable direction, so the volley goes out at angle 0.
  const float angle = toAim.Length() < kEpsilon ? 0 : toAim.Angle();
  const int rays = weapon.rays;
  if (rays <= 0) return;
  // The rays span weapon.angle from edge to edge, so n rays have n - 1 gaps; a single ray would
  // divide by zero.
  const float step = rays >= 2 ? weapon.angle / static_cast<float>(rays - 1) : 0;
  Object* look = ConfigLoader::instance ? ConfigLoader::instance->games.GetWeaponTemplate(CurrentWeapon()) : nullptr;
  PlayerBullet* last = nullptr;
  for (int i = 0; i < rays; ++i) {
    // Offsets run from the positive edge to the negative one. Three rays over 30 degrees have a
    // step of 15 and get +15, 0 and -15; two rays get +15 and -15.
    const float offset = rays == 1 ? 0 : step * static_cast<float>(rays - 1 - i) - weapon.angle / 2;
    const Vec2 direction = Vec2::FromAngle(angle + offset);
    Object& bullet = ::Spawn(*m_bulletSample, m_layerEffect, GetGunHead(direction));
    bullet.SetLocalScale(kOne);
    bullet.SetLocalRotation(angle + offset);
    if (PlayerBullet* shot = bullet.Get<PlayerBullet>()) {
      shot->Init(direction, look, CurrentBulletEffect(), weapon);
      last = shot;
    }
  }
  if (m_muzzleFlash) {
    // Switching off first makes the flash start again even if the last volley's is still active.
    m_muzzleFlash->SetActive(false);
    m_muzzleFlash->SetActive(true);
  }
  // The volley makes one sound, taken from the last bullet, so a spread of rays does not play it
  // several times over.
  if (last) {
    if (const PlayerBullet::BulletSound* sound = last->GetSound(); sound && sound->fire) {
      SoundManager::PlaySound3D(sound->fire, kSoundFar, false, Position());
    }
  }
}

// Gives the weapon in MainModel::defaultWeapon a full magazine, setting both the maximum and the
// current count.
void Player::UpdateNewWeapon() {
  if (MainModel::IsHelicopter()) return;
  const auto weapon = Weapon(MainModel::defaultWeapon);
  if (!weapon) return;
  GameController::ChangeAmmoWeapon(weapon->id, weapon->totalAmmo);
  MainModel::maxAmmoWeapon.Set(weapon->id, weapon->totalAmmo);
  MainModel::currentAmmoWeapon.Set(weapon->id, weapon->totalAmmo);
}

void Player::OnChangeSkin(int, int skin) { SetLook(skin, MainModel::GetCurrentWeapon()); }

void Player::OnChangeWeapon(int, int) {
  // The event's arguments are ignored; the look comes from MainModel, which must already hold the
  // new weapon.
  SetLook(MainModel::currentSkin(), MainModel::GetCurrentWeapon());
  UpdateNewWeapon();
}

// Unlike OnSwapCombo, this leaves the stored count alone, so a character comes back with the
// rounds it had. The reload state of the outgoing weapon is cleared, then raised again if the
// incoming magazine is empty.
void Player::OnChangeCharacter(int skin, int weapon) {
  SetLook(skin, "gun_" + std::to_string(weapon));
  if (const auto info = Weapon(weapon)) {
    GameController::ChangeAmmoWeapon(info->id, info->totalAmmo);
    m_reload->SetActive(false);
    m_animator->SetBool(StateParam::IS_RELOAD, false);
    if (MainModel::currentAmmoWeapon.Get(info->id) == 0) {
      m_reload->SetActive(true);
      m_animator->SetBool(StateParam::IS_RELOAD, true);
    }
  }
  // Read by the next event of the firing clip, which applies the new weapon's rate and clears the
  // flag.
  isChangeCharacter = true;
}

// A combo is a new gift rather than a return to an earlier weapon, so its magazine is filled.
void Player::OnSwapCombo(int skin, int weapon) {
  SetLook(skin, "gun_" + std::to_string(weapon));
  isChangeCharacter = true;
  if (const auto info = Weapon(weapon)) {
    GameController::ChangeAmmoWeapon(info->id, info->totalAmmo);
    MainModel::maxAmmoWeapon.Set(info->id, info->totalAmmo);
    MainModel::currentAmmoWeapon.Set(info->id, info->totalAmmo);
  }
}

void Player::OnChangeWeaponChallenge() {
  SetLook(MainModel::defaultSkin, "gun_" + std::to_string(MainModel::defaultWeapon));
  isChangeCharacter = true;
  if (const auto info = Weapon(MainModel::defaultWeapon)) {
    GameController::ChangeAmmoWeapon(info->id, info->totalAmmo);
    MainModel::maxAmmoWeapon.Set(info->id, info->totalAmmo);
    MainModel::currentAmmoWeapon.Set(info->id, info->totalAmmo);
  }
}
