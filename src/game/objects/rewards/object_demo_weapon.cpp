/*
 * Runs a small firing demo driven by its trigger zone. Entry fades the gun in, and the fade's
 * callback starts the shooting loop; exit stops the loop and fades the gun out. Two routine
 * handles and a tween hold the work in progress, so each new fade can cancel the one before it.
 * The bullets are tweened objects that destroy themselves at the end of their flight.
 */
#include "game/objects/rewards/object_demo_weapon.h"

#include <cmath>

#include "engine/anim/ease.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "game/core/game_constant.h"
#include "game/core/game_extension.h"

REGISTER_COMPONENT(ObjectDemoWeapon);

void ObjectDemoWeapon::Describe(Fields& f) {
  f("m_skin", m_skin)("m_distance", m_distance)("m_duration", m_duration)
      .Required("m_spine", m_spine)
      .Required("m_gunHead", m_gunHead)
      .Required("m_flyCam", m_flyCam)
      .Required("m_boxGun", m_boxGun)
      .Required("m_boxCollider", m_boxCollider)("m_clearColor", m_clearColor);
}

void ObjectDemoWeapon::UpdateSkin(int skin) {
  m_skin = skin;
  GameExtension::SetSkin(*m_spine, "gun_" + std::to_string(skin));
}

void ObjectDemoWeapon::ShowDemoWeapon(bool show) { m_boxCollider->SetEnabled(show); }

void ObjectDemoWeapon::OnStart() {
  m_layerEffect = Scene::FindTagged(GameConstant::TAG_EFFECT_INGAME);
  OnDisplay();
}

void ObjectDemoWeapon::OnDisplay() {
  UpdateSkin();
  m_shooter = {};
  m_demoBullet = {};
  m_tweener = {};
  m_spine->tint = m_clearColor;
  m_flyCam->color = m_clearColor;
  m_boxGun->color = m_clearColor;
  // Empty when the config or the weapon is missing; the gun then still fades in but does not fire.
  m_config = ConfigLoader::instance ? ConfigLoader::instance->games.GetWeapon(m_skin) : std::nullopt;
}

void ObjectDemoWeapon::OnTriggerEnter(Collider& other) {
  if (!other.object().HasTag(GameConstant::TAG_PLAYER)) return;
  ShowDemoBullet(true, [this] {
    // Ends any earlier loop first, so two never fire at once.
    m_shooter.Stop();
    if (m_config) m_shooter = Run(IShoot(*m_config));
  });
}

void ObjectDemoWeapon::OnTriggerExit(Collider& /*other*/) {
  // Stops new volleys; bullets already in flight finish on their own tweens.
  m_shooter.Stop();
  ShowDemoBullet(false, {});
}

void ObjectDemoWeapon::ShowDemoBullet(bool show, std::function<void()> callback) {
  // The routine holds the callback, so leaving during the fade-in also cancels the shooting that
  // would have followed.
  m_demoBullet.Stop();
  KillTweens(*m_flyCam);
  KillTweens(*m_boxGun);
  m_tweener.Kill();
  m_demoBullet = Run(IFade(show ? 1.f : 0.f, m_duration, std::move(callback)));
}

Routine ObjectDemoWeapon::IFade(float alpha, float time, std::function<void()> callback) {
  // Starting from the current alpha lets a half-finished fade reverse without a jump.
  const float from = m_spine->tint.a;
  m_tweener = TweenValue(from, alpha, time, [this](float a) { m_spine->tint.a = a; });
  Animate(m_flyCam).Fade(alpha, time).SetEase(Ease::Linear);
  Animate(m_boxGun).Fade(alpha, time).SetEase(Ease::Linear);
  co_await Seconds(time + kAfterFade);
  if (callback) callback();
}

// Taken by value so the coroutine keeps its own copy across its waits.
Routine ObjectDemoWeapon::IShoot(WeaponInfo weapon) {
  Object* bullet = ConfigLoader::instance ? ConfigLoader::instance->games.GetWeaponTemplate(weapon.id) : nullptr;
  while (true) {
    const Vec2 origin = m_gunHead->Position();
    // Rays spread evenly around zero: three rays over 30 degrees give a step of 15 and angles of
    // 15, 0 and -15. A single ray flies straight and avoids dividing by zero.
    const float step = weapon.rays >= 2 ? weapon.angle / static_cast<float>(weapon.rays - 1) : 0;
    for (int i = 0; i < weapon.rays; ++i) {
      const float angle = weapon.rays >= 2 ? step * static_cast<float>(weapon.rays - 1 - i) - weapon.angle / 2 : 0;
      if (!bullet) continue;
      Object& shot = Instantiate(*bullet, m_layerEffect.Get());
      shot.SetActive(true);
      shot.SetLocalRotation(angle);
      shot.SetPosition(origin);
      shot.SetLocalScale(weapon.bulletSize * kBulletScale);
      const float radians = angle * kPi / 180;
      const Vec2 to = origin + Vec2{std::cos(radians), std::sin(radians)} * m_distance;
      // Range and speed set the flight time, m_distance the length: range 12 at speed 6 takes 2
      // seconds to cover m_distance.
      const float seconds = weapon.moveSpeed > 0 ? weapon.range / weapon.moveSpeed : 0;
      Ref<Object> flying = &shot;
      Animate(shot).Move(to, seconds).SetEase(Ease::Linear).OnComplete([flying] {
        if (flying) flying->Destroy();
      });
    }
    // fireSpeed is volleys per second; zero or less falls back to one second.
    co_await Seconds(weapon.fireSpeed > 0 ? 1 / weapon.fireSpeed : 1);
  }
}
