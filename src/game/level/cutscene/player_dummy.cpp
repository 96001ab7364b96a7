#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "game/core/config_assets.h"
#include "game/core/game_constant.h"
#include "game/core/game_extension.h"
#include "game/core/main_model.h"
#include "game/core/sound_manager.h"
#include "game/level/cutscene/bullet_dummy.h"

namespace {

constexpr std::string_view kEffectPrefix = "effect-bullet-";
// Multiplying by it turns radians into degrees and dividing turns them back: 90 / `kDegrees` is
// about 1.571.
constexpr float kDegrees = 180 / 3.14159265f;
// Event names looked for in the fire clip: the first launches a volley, the second lets `Fight`
// start the next one before the clip has completed.
constexpr std::string_view kVolley = "begin";
constexpr std::string_view kRepeat = "repeat";

/// The impact effect named for the weapon, or none.
Object* EffectFor(const std::vector<Ref<Object>>& effects, int weapon) {
  // Weapon 7 looks for an object named "effect-bullet-7". Empty references are skipped and the
  // first match wins.
  const std::string name = std::string(kEffectPrefix) + std::to_string(weapon);
  for (const Ref<Object>& effect : effects) {
    if (effect && effect->Name() == name) return effect;
  }
  return nullptr;
}

}  // namespace

/// A stand-in for the hero in a cut scene: dressed as the player (or as set), it aims at its target and fires
/// volleys of harmless shots while the timeline holds `m_aim` on.
class PlayerDummy : public Component {
 public:
  void Describe(Fields& f) override {
    f("m_skin", m_skin)("m_weapon", m_weapon)("m_sync", m_sync)("m_aim", m_aim)
        .Required("m_spine", m_spine)
        .Required("m_aimTarget", m_aimTarget)
        .Required("m_bulletSample", m_bulletSample)
        .Required("m_bulletEffects", m_bulletEffects);
  }

 private:
  static constexpr int kDressFrames = 3;
  // The remaining distance shrinks by this share, so the aim eases in: from 10 units away, 7 are
  // left after one frame and 4.9 after two.
  static constexpr float kAimShare = 0.3f;  // of the way to the target, each frame
  static constexpr float kSoundFar = 10;
  static constexpr float kEmptyDelay = 0.2f;
  static constexpr float kAimRelease = 0.5f;
  static constexpr int kFireTrack = 1;
  static constexpr float kMixOut = 0.2f;

  void OnCreate() override {
    m_layerEffect = Scene::FindTagged(GameConstant::TAG_EFFECT_INGAME);
    m_isAimStart = m_fighting = false;
  }

  void OnStart() override { Run(IDress()); }

  // Asked anew for each volley, so with `m_sync` on the shots follow a change of the player's
  // weapon, while `IDress` dresses the rig only once.
  int Weapon() const { return m_sync ? MainModel::currentWeapon() : m_weapon; }

  Routine IDress() {
    co_await Frames(kDressFrames);
    if (m_sync) {
      GameExtension::SetMixSkin(*m_spine, std::to_string(MainModel::currentSkin()), MainModel::GetCurrentWeapon());
    } else {
      GameExtension::SetMixSkin(*m_spine, std::to_string(m_skin), "gun_" + std::to_string(m_weapon));
    }
    // Until these lookups are done the bones are empty: `OnUpdate` leaves the aim alone, and shots
    // are placed from the object's own position.
    m_aimBone = m_spine->FindBone("crosshair");
    m_rootAimBone = m_spine->FindBone("gun");
    m_armBone = m_spine->FindBone("aim");
  }

  void OnUpdate() override {
    // `m_isAimStart` remembers the last `m_aim` acted upon, so the target is switched and the
    // track released once per change, not on each frame.
    if (m_aim && !m_isAimStart) {
      m_isAimStart = true;
      m_aimTarget->SetActive(true);
      Log::Info("[DEBUG] - Fight!!!");
    } else if (!m_aim && m_isAimStart) {
      m_isAimStart = false;
      m_aimTarget->SetActive(false);
      StopFightAim();
      Log::Info("[DEBUG] - Stop Aim!!!");
    }
    if (m_isAimStart && m_aim) Fight();
    if (m_aimBone && m_aim) AimTarget(m_aimTarget->Position());
  }

  void AimTarget(Vec2 point) {
    // The target is brought into the space of the bone's parent, the one `LocalPosition` uses;
    // otherwise the difference below would mix two spaces.
    const Vec2 local = m_aimBone.ParentPoint(point);
    const Vec2 now = m_aimBone.LocalPosition();
    m_aimBone.SetLocalPosition(now + (local - now) * kAimShare);
    // As on the hero: the shoulder is turned towards the crosshair by hand, since no clip keys it.
    if (m_armBone) {
      const Vec2 toCrosshair = m_armBone.ParentPoint(m_aimBone.WorldPosition()) - m_armBone.LocalPosition();
      // When the crosshair sits on the shoulder there is no direction to turn to, and the last
      // rotation is kept.
      if (toCrosshair.Length() > kEpsilon) m_armBone.SetLocalRotation(toCrosshair.Angle());
    }
  }

  void Fight() {
    // `OnUpdate` calls this on each frame of aiming; `m_fighting` holds the calls back until the
    // running clip allows another volley.
    if (m_fighting || !ConfigLoader::instance) return;
    const auto weapon = ConfigLoader::instance->games.GetWeapon(Weapon());
    // `fireSpeed` is a divisor further down, so zero or less means no shooting at all.
    if (!weapon || weapon->fireSpeed <= 0) return;
    m_fighting = true;
    // The event callback runs after this method has returned, so it captures its own copy of the
    // weapon's data.
    const WeaponInfo info = *weapon;
    Ref<TrackEntry> entry = m_spine->SetAnimation(kFireTrack, GameConstant::PLAYER_ANIMATION_FIGHT, false);
    if (entry) {
      entry->onEvent.Subscribe(this, [this, info](TrackEntry&, const RigEvent& event) {
        if (event.name == kVolley) CreateBullet(info);
        if (event.name == kRepeat) m_fighting = false;
      });
      entry->onComplete.Subscribe(this, [this] {
        // Frees the next volley for a clip that has no "repeat" event.
        m_fighting = false;
        m_spine->SetEmptyAnimation(kFireTrack, kMixOut);
      });
      // Fits the clip into one firing cycle: a clip of 0.6 seconds at a `fireSpeed` of 2 is played
      // at 1.2 and lasts 0.5 seconds, which is 1 / 2.
      entry->timeScale = entry->Clip() ? entry->Clip()->length * info.fireSpeed : 1;
    }
    const float cycle = 1 / info.fireSpeed;
    m_spine->AddEmptyAnimation(kFireTrack, cycle, kEmptyDelay);
  }

  // The hero's rig aims by its bones, not by a clip: letting go of the aim is letting go of the fire track.
  void StopFightAim() { m_spine->AddEmptyAnimation(kFireTrack, kAimRelease, kEmptyDelay); }

  Vec2 GetGunHead(Vec2 direction) const {
    const Vec2 root = m_rootAimBone ? m_rootAimBone.WorldPosition() : Position();
    // One unit out from the gun bone along the shot's own direction, so the rays of a fan start
    // apart from each other.
    return root + direction.Normalized();
  }

  void CreateBullet(const WeaponInfo& weapon) {
    const Vec2 root = m_rootAimBone ? m_rootAimBone.WorldPosition() : Position();
    const Vec2 toward = m_aimTarget->Position() - root;
    const Vec2 u = toward.Normalized();
    const float base = std::atan2(u.y, u.x) * kDegrees;
    // A weapon with zero or fewer rays still fires one shot.
    const int rays = std::max(1, weapon.rays);
    const float step = rays > 1 ? weapon.angle / static_cast<float>(rays - 1) : 0;
    const float range = (m_aimTarget->Position() - Position()).Length();
    Object* bulletLook = ConfigLoader::instance ? ConfigLoader::instance->games.GetWeaponTemplate(Weapon()) : nullptr;
    Object* effect = EffectFor(m_bulletEffects, Weapon());
    BulletDummy* made = nullptr;
    for (int i = 0; i < rays; ++i) {
      // Spreads the rays evenly around the aim, from the highest angle down: 3 rays over 30
      // degrees have a step of 15 and offsets of 15, 0 and -15. A single ray goes straight at the
      // target.
      const float offset = rays < 2 ? 0 : step * static_cast<float>(rays - 1 - i) - weapon.angle / 2;
      const float angle = base + offset;
      Object& shot = Instantiate(*m_bulletSample, m_layerEffect ? m_layerEffect.Get() : nullptr);
      shot.SetActive(true);
      shot.SetLocalScale(1);
      shot.SetRotation(angle);
      const Vec2 v{std::cos(angle / kDegrees), std::sin(angle / kDegrees)};
      shot.SetPosition(GetGunHead(v));
      if (BulletDummy* bullet = shot.Get<BulletDummy>()) {
        bullet->Init(v, range, bulletLook, effect, weapon);
        made = bullet;
      }
    }
    // The sound is played once for the whole volley, however many rays it has, and is taken from
    // the last shot that carries a `BulletDummy`.
    if (made) {
      if (const auto* sound = made->GetSound(); sound && sound->fire) {
        SoundManager::PlaySound3D(sound->fire, kSoundFar, false, Position());
      }
    }
  }

  int m_skin = 1;
  int m_weapon = 1;
  bool m_sync = true;
  // Nothing in this class writes it: it is a described field, so a timeline's "Field" track can
  // switch it.
  bool m_aim = false;
  Ref<SkeletonAnimation> m_spine;
  Ref<Object> m_aimTarget;
  Ref<Object> m_bulletSample;
  std::vector<Ref<Object>> m_bulletEffects;

  Ref<Object> m_layerEffect;
  SkeletonBone m_aimBone;
  SkeletonBone m_rootAimBone;
  SkeletonBone m_armBone;
  bool m_isAimStart = false;
  bool m_fighting = false;
};
REGISTER_COMPONENT(PlayerDummy);

/// Shows the impact effect of a weapon, the player's own or a set one, in a cut scene.
class EffectBulletExplosionDummy : public Component {
 public:
  void Describe(Fields& f) override {
    f("m_skin", m_skin)("m_sync", m_sync).Required("m_bulletEffects", m_bulletEffects);
  }

  void OnInit() { UpdateEffect(); }
  void UpdateEffect() {
    // Runs before the lookup, so a weapon without an effect leaves the object empty rather than
    // showing the former one.
    ClearAllObject();
    Object* effect = EffectFor(m_bulletEffects, m_sync ? MainModel::currentWeapon() : m_skin);
    if (!effect) return;
    Object& made = Instantiate(*effect, &object());
    made.SetActive(true);
    // Gives the copy the sample's own offset, now measured from this object.
    made.SetLocalPosition(effect->LocalPosition());
  }
  void ClearAllObject() {
    // Walks a copy of the list, because destroying a child changes the list of children during the
    // loop.
    for (Object* child : std::vector<Object*>(object().Children())) child->DestroyNow();
  }

 private:
  void OnStart() override { m_sync ? OnInit() : UpdateEffect(); }

  // Used as a weapon number when `m_sync` is off: 3 shows "effect-bullet-3".
  int m_skin = 1;
  bool m_sync = true;
  std::vector<Ref<Object>> m_bulletEffects;
};
REGISTER_COMPONENT(EffectBulletExplosionDummy);
