/*
 * Runs a looping preview of a character firing a weapon beside two tabs of goods. Opening copies
 * the current skin and weapon from MainModel; after that GameController's select events change one
 * of them and redress the character with both. Each weapon change also restarts the firing
 * routine, which clones bullets at the gun bone and moves them along a fan of angles. The tabs are
 * exclusive: showing one hides both first.
 */
#include "game/menus/weapons/popup_weapon.h"

#include <cmath>

#include "engine/scene/templates.h"
#include "game/core/config_assets.h"
#include "game/core/game_extension.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/hubs/main_controller.h"
#include "game/core/main_model.h"

REGISTER_COMPONENT(PopupWeapon);

namespace {
constexpr const char* kIdle = "idle";
constexpr const char* kFight = "fight_1_mix";
constexpr const char* kGunBone = "gun";
constexpr const char* kGunPrefix = "gun_";
constexpr int kFireTrack = 1;
constexpr float kShortest = 0.00001f;
constexpr float kDegrees = 3.14159265f / 180;
// One unit along the aim from the bone "gun" is the muzzle.
constexpr float kMuzzle = 1;

}  // namespace

void PopupWeapon::Describe(Fields& f) {
  f.Required("m_tabCoinWeapons", m_tabCoinWeapons)
      .Required("m_tabCoinSkins", m_tabCoinSkins)
      .Required("m_textCoinWeapons", m_textCoinWeapons)
      .Required("m_textCoinSkins", m_textCoinSkins)("m_activeColor", m_activeColor)("m_deactiveColor", m_deactiveColor)
      .Required("m_textCoin", m_textCoin)
      .Required("m_spine", m_spine)
      .Required("m_skinName", m_skinName)
      .Action("TabCoinWeaponsOnclick", &PopupWeapon::TabCoinWeaponsOnclick)
      .Action("TabCoinSKinOnClick", &PopupWeapon::TabCoinSKinOnClick)
      .Action("CloseOnclick", &PopupWeapon::CloseOnclick);
}

// Spreads the rays evenly over the whole angle: 3 rays over 30 degrees give a step of 15 and the
// angles 15, 0 and -15. A single ray flies straight at 0, which also avoids dividing by rays - 1 =
// 0; no rays give an empty list.
std::vector<float> PopupWeapon::FanAngles(int rays, float angle) {
  std::vector<float> angles;
  const float step = rays >= 2 ? angle / static_cast<float>(rays - 1) : 0;
  for (int i = 0; i < rays; ++i) {
    angles.push_back(rays < 2 ? 0 : step * static_cast<float>(rays - 1 - i) - angle / 2);
  }
  return angles;
}

void PopupWeapon::OnEnable() {
  m_counter.Show(*this, m_textCoin);
  GameController::selectSkinEvent.Subscribe(this, &PopupWeapon::OnSelectSkin);
  GameController::selectWeaponEvent.Subscribe(this, &PopupWeapon::OnSelectWeapon);
  // Both are kept because each select event carries only one of them, and Dress needs the pair.
  currentSkin = MainModel::currentSkin();
  currentWeapon = MainModel::currentWeapon();
  Run(IDressPreview());
  ShowSkinName(currentSkin);
  // The flag is used up here, so the popup opens on the skins tab once for it and not on every
  // later opening.
  if (MainModel::hasNewSkinToUnlock) {
    ShowTab(m_tabCoinSkins, m_textCoinSkins);
    MainModel::hasNewSkinToUnlock = false;
  }
}

Routine PopupWeapon::IDressPreview() {
  // The preview's rig is built with the popup's objects, after this popup has heard it is shown.
  co_await NextFrame();
  // The fields are read after the wait, so a selection made in the meantime is the one shown.
  Dress(currentSkin, currentWeapon);
  ShootAnimation(currentWeapon);
}

void PopupWeapon::OnDisable() {
  m_counter.Hide(*this);
  GameController::selectSkinEvent.Unsubscribe(this);
  GameController::selectWeaponEvent.Unsubscribe(this);
}

void PopupWeapon::HideAllTab() {
  for (const Ref<Label>& label : {m_textCoinWeapons, m_textCoinSkins}) {
    if (label) label->color = m_deactiveColor;
  }
  ShopKit::Show(m_tabCoinWeapons, false);
  ShopKit::Show(m_tabCoinSkins, false);
}

void PopupWeapon::ShowTab(const Ref<Object>& tab, const Ref<Label>& label) {
  ShopKit::Click();
  HideAllTab();
  if (label) label->color = m_activeColor;
  ShopKit::Show(tab, true);
}

void PopupWeapon::TabCoinWeaponsOnclick(bool on) {
  // Only switching on is acted upon; the tab being left needs nothing, as ShowTab hides it.
  if (on) ShowTab(m_tabCoinWeapons, m_textCoinWeapons);
}

void PopupWeapon::TabCoinSKinOnClick(bool on) {
  if (on) ShowTab(m_tabCoinSkins, m_textCoinSkins);
}

void PopupWeapon::CloseOnclick() {
  ShopKit::Click();
  MainController::ClosePopup(PopupType::Weapon);
}

void PopupWeapon::Dress(int skin, int weapon) {
  GameExtension::SetMixSkin(*m_spine, std::to_string(skin), kGunPrefix + std::to_string(weapon));
}

void PopupWeapon::ShowSkinName(int skin) {
  for (const CoinSkinConfig& config : MainModel::storeConfig.coin_skins) {
    if (config.skin == skin) return m_skinName->SetText(config.name);
  }
}

void PopupWeapon::OnSelectSkin(int skin) {
  currentSkin = skin;
  Dress(skin, currentWeapon);
  ShowSkinName(skin);
}

void PopupWeapon::OnSelectWeapon(int weapon) {
  currentWeapon = weapon;
  Dress(currentSkin, weapon);
  ShootAnimation(weapon);
}

void PopupWeapon::ShootAnimation(int weapon) {
  const GameConfigObject* games = ShopKit::Games();
  const std::optional<WeaponInfo> info = games ? games->GetWeapon(weapon) : std::nullopt;
  // A fire speed of 0 must not get past this line: ICreateBullet waits 1 / fireSpeed seconds
  // between shots.
  if (!m_spine->GetSkeleton() || !info || info->fireSpeed <= 0) return;
  if (!m_rootBoneGun) m_rootBoneGun = m_spine->FindBone(kGunBone);
  // Idle loops on track 0 while the firing animation plays over it on its own track.
  m_spine->SetAnimation(0, kIdle, true);
  // With an animation ending at 0.5 s and 4 shots a second, the time scale is 2, so a cycle takes
  // 0.25 s, the same as the wait between bullets.
  if (const Ref<TrackEntry> fire = m_spine->SetAnimation(kFireTrack, kFight, true)) {
    // One firing cycle a shot.
    fire->timeScale = fire->EndTime() * info->fireSpeed;
  }
  // The old routine is stopped before the new one starts, otherwise both weapons would keep
  // firing. Bullets already in flight finish on their own animations.
  m_timerShoot.Stop();
  m_timerShoot = Run(ICreateBullet(*info));
}

// The record is taken by value because the caller's copy ends while this routine still runs. The
// loop has no exit of its own once the tables are found; it runs until it is stopped.
Routine PopupWeapon::ICreateBullet(WeaponInfo info) {
  const GameConfigObject* games = ShopKit::Games();
  while (games) {
    Object* original = games->GetWeaponTemplate(info.id);
    // The time comes from the weapon's real range while the distance is always kReach: range 10 at
    // speed 20 takes 0.5 s. Without a speed the flight time is 0.
    const float flight = info.moveSpeed > 0 ? info.range / info.moveSpeed : 0;
    for (const float angle : FanAngles(info.rays, info.angle)) {
      if (!original || !m_rootBoneGun) break;
      const Vec2 direction = Vec2{std::cos(angle * kDegrees), std::sin(angle * kDegrees)};
      const Vec2 unit = direction.Length() > kShortest ? direction.Normalized() : Vec2{};
      Object& bullet = Instantiate(*original, &m_spine->object());
      bullet.SetActive(true);
      bullet.SetLocalRotation(angle);
      bullet.SetLocalScale(info.bulletSize);
      bullet.SetPosition(m_rootBoneGun.WorldPosition());
      // The bullet is first put on the bone in world space and then read back in local space, so
      // the muzzle offset and the flight are both measured in the character's own units.
      const Vec2 start = bullet.LocalPosition() + unit * kMuzzle;
      bullet.SetLocalPosition(start);
      // The bullet can be destroyed before its flight ends, so the callback holds a Ref and tests
      // it.
      Ref<Object> flying = &bullet;
      Animate(bullet).MoveLocal(start + unit * kReach, flight).SetEase(Ease::Linear).OnComplete([flying] {
        if (flying) flying->Destroy();
      });
    }
    co_await Seconds(1 / info.fireSpeed);
  }
}
