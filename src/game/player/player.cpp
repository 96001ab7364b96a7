/*
 * Ties the hero's skeleton, effects and aim mark to events from the controls, the game hubs and
 * the movement component. OnCreate subscribes and moves the aim mark onto the effects layer;
 * OnStart then sets the look and finds the bones, and m_started holds OnUpdate back until that is
 * done. After that, each frame of a living hero either feeds the helicopter's laser or follows the
 * target, turns the arm and switches automatic fire as targets come and go. The reset methods
 * bring the hero back under the parent noted in OnCreate.
 */
#include "game/player/player.h"

#include <array>
#include <cmath>

#include "engine/scene/layers.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "game/core/animation_handler.h"
#include "game/core/config_assets.h"
#include "game/core/game_constant.h"
#include "game/core/game_extension.h"
#include "game/core/hubs/challenge_controller.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/hubs/helicopter_controller.h"
#include "game/core/hubs/main_controller.h"
#include "game/core/main_model.h"
#include "game/core/sound_manager.h"
#include "game/player/input_controller.h"

REGISTER_COMPONENT(Player);

namespace {

constexpr std::string_view kBoneCrosshair = "crosshair";
constexpr std::string_view kBoneGun = "gun";
constexpr std::string_view kBoneGunX = "gunx";
constexpr std::string_view kBoneAim = "aim";
// The level exits, searched in this order for the facing at the start.
constexpr std::array<std::string_view, 3> kExits{"ObjectHome", "ObjectHome2", "ObjectHelicopter"};

}  // namespace

void Player::Describe(Fields& f) {
  f.ListensFromCreation();
  AnimationHandler::Describe(f);
  f("m_immortalTime", m_immortalTime)("m_layerIgnoreHurt", m_layerIgnoreHurt)("m_gravityScale", m_gravityScale)
      .Required("m_controller", m_controller)
      .Required("m_aimAnim", m_aimAnim)
      .Optional("m_lineLaserGun", m_lineLaserGun)
      .Required("m_bulletSample", m_bulletSample)
      .Required("m_bulletEffects", m_bulletEffects)
      .Required("m_effectDead", m_effectDead)
      .Required("m_effectJum", m_effectJum)
      .Required("m_effectRevival", m_effectRevival)
      .Required("m_effectCloud", m_effectCloud)
      .Required("m_magnet", m_magnet)
      .Required("m_reload", m_reload)
      .Required("m_effectBuffHp", m_effectBuffHp)
      .Optional("m_effectBoostDamage", m_effectBoostDamage)
      .Optional("m_effectBoostHealth", m_effectBoostHealth)
      .Optional("m_effectShield", m_effectShield)
      .Optional("m_effectDamageUp", m_effectDamageUp)
      .Optional("m_effectHealOnKill", m_effectHealOnKill)
      .Optional("m_effectHeal", m_effectHeal)
      .Optional("m_muzzleFlash", m_muzzleFlash)("animWin", animWin);
  f.Action("OnDead", &Player::OnDead);
}

void Player::OnCreate() {
  AnimationHandler::OnCreate();
  m_layerEffect = Scene::FindTagged(GameConstant::TAG_EFFECT_INGAME);
  // The home parent that the reset methods return the hero to after something else has taken it as
  // a child.
  parent = object().Parent();
  // Under the effects layer the mark does not inherit the hero's movement, scale or rotation. It
  // also no longer belongs to the hero's tree, which is why OnDestroy removes it separately.
  if (m_layerEffect) m_aimAnim->object().SetParent(m_layerEffect);
  m_aimAnim->object().SetActive(false);
  m_soundsHurtFemale = {std::string(GameConstant::AUDIO_FEMALE_HURT_1), std::string(GameConstant::AUDIO_FEMALE_HURT_2)};
  m_soundsHurtMale = {std::string(GameConstant::AUDIO_MALE_HURT_1), std::string(GameConstant::AUDIO_MALE_HURT_2)};

  InputController::fightAction.Subscribe(this, &Player::OnFight);
  InputController::aimAction.Subscribe(this, &Player::OnAim);
  InputController::reloadAction.Subscribe(this, &Player::OnReaload);
  InputController::autoAction.Subscribe(this, &Player::OnAutoFight);
  InputController::reloadIcon.Subscribe(this, &Player::OnReloadIcon);
  GameController::loadSavePointEvent.Subscribe(this, &Player::OnResetSavePoint);
  GameController::updateHealthEvent.Subscribe(this, &Player::OnUpdateHp);
  GameController::activeMagnetEvent.Subscribe(this, &Player::OnActiveMagnet);
  GameController::useBoostItemEvent.Subscribe(this, &Player::OnUseBoostItem);
  GameController::boostItemEvent.Subscribe(this, &Player::OnBoostItem);
  // OnChangeSkin is overloaded, so a lambda picks the version without arguments here and the one
  // with two further down.
  GameController::changedSkinEvent.Subscribe(this, [this] { OnChangeSkin(); });
  GameController::playerWinEvent.Subscribe(this, &Player::OnPlayerWin);
  GameController::onIgnoreHurtPlayerEvent.Subscribe(this, &Player::OnIgnorePlayer);
  GameController::onDoorWinEvent.Subscribe(this, &Player::OnDoorWin);
  GameController::onHelicopterWinEvent.Subscribe(this, &Player::OnHelicopterWin);
  GameController::onReloadAmmoEvent.Subscribe(this, &Player::OnReloadAmmo);
  GameController::onUpdateAmmoWeaponEvent.Subscribe(this, &Player::OnUpdateAmmoWeapon);
  GameController::onMaskTeleClosedEvent.Subscribe(this, &Player::OnMaskTeleClosed);
  GameController::onMaskTransitionTeleportEvent.Subscribe(this, &Player::OnMaskTransitionTeleport);
  ChallengeController::onActiveShieldEvent.Subscribe(this, &Player::OnActiveShield);
  ChallengeController::onDetailGachaEvent.Subscribe(this, &Player::OnUseBoosterChallenge);
  ChallengeController::onBoostHealOnKillEvent.Subscribe(this, &Player::OnBoostHealOnKill);
  HelicopterController::onInitHelicopterEvent.Subscribe(this, &Player::OnInitHelicopter);
  HelicopterController::onReadyEvent.Subscribe(this, &Player::OnReadyHelicopter);
  HelicopterController::onFinishEvent.Subscribe(this, &Player::OnFinishHelicopter);
  MainController::changeSkinEvent.Subscribe(this, [this](int oldSkin, int skin) { OnChangeSkin(oldSkin, skin); });
  MainController::changeWeaponEvent.Subscribe(this, &Player::OnChangeWeapon);
  MainController::changeCharacterEvent.Subscribe(this, &Player::OnChangeCharacter);
  MainController::swapComboEvent.Subscribe(this, &Player::OnSwapCombo);
  m_controller->jumpEvent.Subscribe(this, &Player::OnJump);
  m_controller->groundEvent.Subscribe(this, &Player::OnGround);
  m_controller->faceChangeEvent.Subscribe(this, &Player::OnFaceChange);
}

void Player::OnStart() {
  m_openDoorToStop = m_ignoreHurt = m_activeAutoFight = false;
  m_spine->Tracks().onComplete.Subscribe(this, &Player::OnAnimComplete);
  m_spine->Tracks().onEvent.Subscribe(this, &Player::OnAnimEvent);
  m_spine->Tracks().onStart.Subscribe(this, &Player::OnAnimStart);
  // Taken before Init, which may already turn the hero through OnFaceChange; read later, it could
  // hold a mirrored scale.
  m_baseScaleX = m_spine->scale.x;
  Init();
  m_aimBone = m_spine->FindBone(kBoneCrosshair);
  m_rootAimBone = m_spine->FindBone(kBoneGun);
  m_rootCenterBone = m_spine->FindBone(kBoneGunX);
  m_armBone = m_spine->FindBone(kBoneAim);
  m_layerPlayer = Layers::Name(object().Layer());
  // Set last, because OnUpdate uses the bones found above.
  m_started = true;
}

void Player::OnDestroy() {
  // The aim mark lives on the effects layer, which a level's end may have taken down first.
  if (m_aimAnim) m_aimAnim->object().Destroy();
}

void Player::Init() {
  m_magnet->SetActive(MainModel::IsHelicopter());
  MainModel::SetDefaultCharacter();
  if (!MainModel::IsHelicopter()) MainController::UpdateWeaponAvatar(MainModel::defaultWeapon);
  if (MainModel::IsChallenge()) {
    OnChangeWeaponChallenge();
  } else {
    SetLook(MainModel::currentSkin(), MainModel::GetCurrentWeapon());
  }
  UpdateNewWeapon();
  // An earlier name in the list wins whatever the distances: if a level holds both ObjectHome2 and
  // ObjectHelicopter, ObjectHome2 decides the facing. An exit at the hero's own x gives Left, and
  // with no exit the facing stays as it is.
  for (std::string_view exit : kExits) {
    Object* home = nullptr;
    for (Object* top : Scene::TopObjects()) {
      top->Visit([&](Object& candidate) {
        // The visit goes on after a match, so this check keeps the first object found.
        if (home) return;
        for (Component* component : candidate.Components()) {
          if (component->TypeName() == exit) home = &candidate;
        }
      });
    }
    if (home) {
      OnFaceChange(home->Position().x > Position().x ? EDirection::Right : EDirection::Left);
      break;
    }
  }
  if (m_controller->IsFlying) {
    m_controller->UpdateGravityScale(m_gravityScale);
    m_animator->SetTrigger(StateParam::PARACHUTE);
  }
}

void Player::SetLook(int skin, const std::string& weaponSkin) {
  GameExtension::SetMixSkin(*m_spine, std::to_string(skin), weaponSkin);
}

bool Player::isDead() const { return MainModel::health <= 0; }

// Reads the facing back from the sign of the scale that OnFaceChange and UpdateFace write; 0
// counts as right.
int Player::Direction() const { return m_spine->scale.x >= 0 ? 1 : -1; }

// The end is exclusive: with a start at 10 s and a time of 2 s, the hero is immortal at 11.9 s and
// no longer at 12 s.
bool Player::Immortal() const { return Clock::Now() - m_startImmortal < m_immortalTime; }

// The order decides when several modes apply: the helicopter comes first, then a team with a swap
// button, then the challenge. A challenge played with a swap button therefore uses the default
// weapon.
int Player::CurrentWeapon() const {
  if (MainModel::IsHelicopter()) return MainModel::currentWeapon();
  if (MainModel::buttonSwap1 || MainModel::buttonSwap2) return MainModel::defaultWeapon;
  if (MainModel::IsChallenge()) return MainModel::currentWeaponChallenge();
  return MainModel::currentWeapon();
}

// A point one unit from the gun bone along the direction, whose length does not matter: (3, 4)
// adds (0.6, 0.8).
Vec2 Player::GetGunHead(Vec2 direction) const {
  const Vec2 gun = m_rootAimBone.WorldPosition();
  return gun + direction.Normalized();
}

void Player::OnUpdate() {
  if (!m_started || isDead()) return;
  if (MainModel::IsHelicopter()) {
    if (m_aimBone) HelicopterController::UpdateLaserGun(m_rootAimBone.WorldPosition(), AngleLaserGun());
    return;
  }
  AimTarget(m_target());
  ObjectBase* target = aimTarget();
  if (target) {
    m_aimAnim->object().SetActive(true);
    m_aimAnim->object().SetPosition(m_target());
    // Checked after the mark has moved, since HasRangeAutoFight measures to the mark. Range counts
    // only for starting: once on, automatic fire lasts until the target is gone. m_activeAutoFight
    // makes each switch go out once instead of on every frame.
    if (m_autoFight && !m_activeAutoFight && HasRangeAutoFight()) {
      m_activeAutoFight = true;
      GameController::ActiveAutoFight(true);
    }
  } else {
    m_aimAnim->object().SetActive(false);
    if (m_activeAutoFight && m_autoFight) {
      m_activeAutoFight = false;
      GameController::ActiveAutoFight(false);
    }
  }
}

// Measures from the gun head to the mark, not from the hero's centre, and a distance equal to the
// range still counts. A missing config or unknown weapon means out of range.
bool Player::HasRangeAutoFight() const {
  if (!ConfigLoader::instance || !m_aimAnim) return false;
  const auto weapon = ConfigLoader::instance->games.GetWeapon(CurrentWeapon());
  if (!weapon) return false;
  const Vec2 head = GetGunHead(m_target() - m_rootCenterBone.WorldPosition());
  return Distance(head, m_aimAnim->object().Position()) <= weapon->range;
}

void Player::AimTarget(Vec2 target) {
  if (!m_aimBone) return;
  const Vec2 local = m_aimBone.ParentPoint(target);
  // The crosshair covers a fixed share of the remaining distance per call, so it eases towards the
  // target instead of jumping. Both ends are in the space of the bone's parent, as the local
  // position requires.
  m_aimBone.SetLocalPosition(Lerp(m_aimBone.LocalPosition(), local, kAimFollow));
  // The rig cannot turn a bone towards another by itself: the shoulder is turned here, in its parent's space.
  if (m_armBone) {
    // Uses the crosshair's position after the step above, so the arm points where the crosshair is
    // now and not at the final target.
    const Vec2 toCrosshair = m_armBone.ParentPoint(m_aimBone.WorldPosition()) - m_armBone.LocalPosition();
    // With the crosshair on the shoulder there is no direction to take an angle from, so the last
    // rotation stays.
    if (toCrosshair.Length() > kEpsilon) m_armBone.SetLocalRotation(toCrosshair.Angle());
  }
}

void Player::OnJump() {
  SoundManager::PlaySound(GameConstant::AUDIO_BALL_JUMP, false);
  CreateEffectSmoke();
}

void Player::OnGround() { CreateEffectSmoke(); }

// Returns null when the sample is not set, so optional effects need no check at the call.
Object* Player::Spawn(const Ref<Object>& sample, Object* under, Vec2 position) const {
  if (!sample) return nullptr;
  // The leading colons reach the engine's function; without them the name would find this method.
  return &::Spawn(*sample, under, position);
}

// Placed under the effects layer, so the smoke stays where it appeared while the hero moves on.
void Player::CreateEffectSmoke() { Spawn(m_effectJum, m_layerEffect, Position() - Vec2{0, kSmokeDrop}); }

// The direction's number multiplies the scale saved at the start, not the current one, so turning
// the same way twice changes nothing. A value of 0 would flatten the skeleton.
void Player::OnFaceChange(EDirection direction) { m_spine->scale.x = m_baseScaleX * static_cast<float>(direction); }

void Player::UpdateFace(int faceDirection) { m_spine->scale.x = m_baseScaleX * static_cast<float>(faceDirection); }

// Leaves the local scale and rotation alone, unlike ResetState, and keeps the current parent if no
// home parent was noted.
void Player::Reset() {
  if (parent) object().SetParent(parent);
  m_controller->UnlockMove();
  m_controller->Reset();
}

void Player::ResetState() {
  // The parent comes first because the scale and rotation set below are relative to it.
  if (object().Parent() != parent.Get()) object().SetParent(parent);
  object().SetLocalScale(kOne);
  object().SetLocalRotation(0);
  m_controller->UnlockMove();
  m_controller->ResetState();
}

void Player::ResetPlayer() {
  // A hero still under its home parent is left untouched, scale and rotation included. The
  // controller is not reset here, unlike in the two methods above.
  if (object().Parent() == parent.Get()) return;
  object().SetParent(parent);
  object().SetLocalScale(kOne);
  object().SetLocalRotation(0);
}

// Returns the same time that IOpenDoor waits before it gives the controls back, so a caller can
// time its own steps to the act. Firing is ended first, both in the animator and in m_activeFight,
// which also puts the laser at its idle angle.
float Player::OpenDoor() {
  m_lock = true;
  m_animator->SetBool(StateParam::IS_FIRE, false);
  m_activeFight = false;
  m_animator->SetTrigger(StateParam::OPEN_DOOR);
  m_controller->LockInput();
  Run(IOpenDoor());
  return kDoorAct;
}

Routine Player::IOpenDoor() {
  SoundManager::PlaySound3D(GameConstant::AUDIO_UNLOCK_DOOR, kSoundFar, false, Position());
  co_await Seconds(kDoorAct);
  m_lock = false;
  m_controller->UnLockInput();
}

void Player::ActiveMeshPlayer(bool active) { m_spine->visible = active; }

void Player::ActiveLineLaserGun(bool active) {
  if (m_lineLaserGun) m_lineLaserGun->SetActive(active);
}

// The hurt animation loops on track 0 until another animation replaces it there.
void Player::Hit() { m_spine->SetAnimation(0, GameConstant::PLAYER_ANIMATION_HURT, true); }

// The move animation is queued on the same track, so it follows the finish one without a gap in
// the pose. The result is the finish animation's end time, or 0 if it did not start.
float Player::DanceWin() {
  Ref<TrackEntry> entry = m_spine->SetAnimation(0, ANIM_FINISH, false);
  m_spine->AddAnimation(0, GameConstant::PLAYER_ANIMATION_MOVE, true);
  return entry ? entry->EndTime() : 0;
}

float Player::AngleLaserGun() const {
  if (!m_activeFight) return kLaserIdle;
  const Vec2 d = m_aimBone.WorldPosition() - m_rootAimBone.WorldPosition();
  // When the two bones coincide there is no direction to measure, so the angle falls back to 0.
  return d.Length() < kEpsilon ? 0 : d.Angle();
}
