#pragma once

#include <functional>
#include <optional>

#include "engine/anim/skeleton_animation.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/config_assets.h"

/// A gun beside a weapon stand that fades in and fires that weapon's volleys while the player stands in its zone,
/// and fades out when the player leaves.
class ObjectDemoWeapon : public Component {
 public:
  void Describe(Fields& f) override;

  void UpdateSkin(int skin);
  void UpdateSkin() { UpdateSkin(m_skin); }
  /// Switches the zone that wakes the demo.
  void ShowDemoWeapon(bool show);
  /// Back to hidden, with the statistics of the weapon shown.
  void OnDisplay();
  /// Fades the gun and its decorations in or out, then calls `callback`.
  void ShowDemoBullet(bool show, std::function<void()> callback);

 private:
  static constexpr float kAfterFade = 0.05f;  // seconds
  static constexpr float kBulletScale = 0.5f;

  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  Routine IFade(float alpha, float time, std::function<void()> callback);
  Routine IShoot(WeaponInfo weapon);

  int m_skin = 1;
  float m_distance = 6;
  float m_duration = 0.3f;
  Ref<SkeletonAnimation> m_spine;
  Ref<Object> m_gunHead;
  Ref<SpriteRenderer> m_flyCam;
  Ref<SpriteRenderer> m_boxGun;
  Ref<BoxCollider> m_boxCollider;
  Color m_clearColor{1, 1, 1, 0};
  Ref<Object> m_layerEffect;
  RoutineHandle m_shooter;
  RoutineHandle m_demoBullet;
  Tween m_tweener;
  std::optional<WeaponInfo> m_config;
};
