#pragma once

#include "engine/anim/skeleton_animation.h"
#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "game/core/records.h"
#include "game/menus/store/shop_kit.h"

/// The weapon popup: the character firing the weapon in view without end, the coin counter, and two tabs, the
/// weapons and the coin skins. The preview follows what the tabs select.
class PopupWeapon : public Component {
 public:
  void Describe(Fields& f) override;

  void TabCoinWeaponsOnclick(bool on);
  void TabCoinSKinOnClick(bool on);
  void CloseOnclick();

  void OnSelectSkin(int skin);
  void OnSelectWeapon(int weapon);

  int CurrentSkin() const { return currentSkin; }
  int CurrentWeapon() const { return currentWeapon; }
  /// The angles of one shot's bullets in degrees, first to last: a fan from +angle/2 down to -angle/2.
  static std::vector<float> FanAngles(int rays, float angle);

 private:
  static constexpr float kReach =
      1.2f;  // how far a preview bullet flies past the muzzle: to the stage's edge, in hero units

  void OnEnable() override;
  void OnDisable() override;
  void HideAllTab();
  void ShowTab(const Ref<Object>& tab, const Ref<Label>& label);
  void Dress(int skin, int weapon);
  void ShowSkinName(int skin);
  void ShootAnimation(int weapon);
  Routine IDressPreview();
  Routine ICreateBullet(WeaponInfo info);

  Ref<Object> m_tabCoinWeapons;
  Ref<Object> m_tabCoinSkins;
  Ref<Label> m_textCoinWeapons;
  Ref<Label> m_textCoinSkins;
  Color m_activeColor = kWhite;
  Color m_deactiveColor = kWhite;
  Ref<Label> m_textCoin;
  Ref<SkeletonAnimation> m_spine;
  Ref<Label> m_skinName;
  CoinCounter m_counter;
  int currentSkin = 0;
  int currentWeapon = 0;
  SkeletonBone m_rootBoneGun;
  RoutineHandle m_timerShoot;
};
