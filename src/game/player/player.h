#pragma once

#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/physics/collider.h"
#include "game/core/animation_handler.h"
#include "game/core/player_state.h"
#include "game/core/records.h"
#include "game/player/character_controller_2d.h"

class ObjectBase;

/// The hero the user leads through a level. It turns the controls and the hubs' events into aiming, firing, being
/// hurt, dying, reviving and the walks at the level's end, and offers small operations to the level objects,
/// monsters and vehicles that lock, stop, carry or turn it. Found by the tag "Player".
class Player : public AnimationHandler, public PlayerState {
 public:
  static constexpr std::string_view ANIM_FIGHT = "fight_1_mix";
  static constexpr std::string_view ANIM_FINISH = "win_chuicong";

  void Describe(Fields& f) override;

  /// The object the hero was created under; carriers put it back there.
  Ref<Object> parent;
  /// The win clip a two-part home copies from the hero.
  std::string animWin;
  bool isChangeCharacter = false;

  CharacterController2D* controller() const { return m_controller.Get(); }
  bool isDead() const;
  bool isGround() const { return m_controller->isGrounded; }
  bool isAnim() const { return static_cast<bool>(m_rootAimBone); }
  int Direction() const;
  bool Immortal() const override;
  int CurrentWeapon() const;
  /// Where the arms aim: the target's centre, or five units ahead of the gun.
  Vec2 m_target() const;
  ObjectBase* aimTarget() const;

  Collider* GetCollider() const { return m_controller->GetColidder(); }
  void Lock() { m_controller->LockInput(); }
  void UnLock() { m_controller->UnLockInput(); }
  void LockMove() { m_controller->LockMove(); }
  void Stop() { m_openDoorToStop = true; }
  void Reset();
  void ResetState();
  void ResetPlayer();
  void UpdateFace(int faceDirection);
  /// The door-opening act; returns its length in seconds.
  float OpenDoor();
  void ActiveMeshPlayer(bool active);
  void ActiveLineLaserGun(bool active);
  void Hit();
  /// Returns the win clip's length in seconds.
  float DanceWin();
  void UpdateTarget(ObjectBase* target);
  /// The gun bone's world position, one unit along `direction`.
  Vec2 GetGunHead(Vec2 direction) const;
  void AimTarget(Vec2 target);
  void CreateBullet(const WeaponInfo& weapon);
  void CreateEffectSmoke();
  void UpdateNewWeapon();
  void ActiveMagnet(bool active);
  void DestroyBoostEffect();
  void DestroyBoostEffectChallenge();

  // The hubs' and controls' events.
  void OnFight(bool active);
  void OnAim(Vec2 point);
  void OnReaload(bool reload);
  void OnAutoFight(bool autoFight);
  void OnReloadIcon(bool reload);
  void OnReloadAmmo();
  void OnUpdateAmmoWeapon(int weapon, int ammo);
  void OnChangeSkin(int oldSkin, int skin);
  void OnChangeWeapon(int oldWeapon, int newWeapon);
  void OnChangeCharacter(int skin, int weapon);
  void OnSwapCombo(int skin, int weapon);
  void OnChangeWeaponChallenge();
  void OnUpdateHp(float remainHp, bool isPlus);
  void OnIgnorePlayer(bool ignoreHurt);
  void OnResetSavePoint(std::optional<Vec2> position);
  void OnDead();
  void OnDoorWin(Vec2 startFinishPoint, Vec2 finishPoint);
  void OnPlayerWin();
  void OnHelicopterWin();
  void OnMaskTransitionTeleport(Vec2 destination, float duration);
  void OnMaskTeleClosed(Vec2 destination);
  void OnActiveMagnet() { ActiveMagnet(true); }
  void OnUseBoostItem(const std::any& item);
  void OnBoostItem();
  void OnUseBoosterChallenge(const std::any& value);
  void OnBoostHealOnKill();
  void OnActiveShield(bool active);
  void OnChangeSkin();
  void OnInitHelicopter();
  void OnReadyHelicopter();
  void OnFinishHelicopter();

  /// Which boss boost items the boost panel chose; the items belong to the level.
  void ChooseBoost(bool damage, bool health) {
    m_boostDamage = m_boostDamage || damage;
    m_boostHealth = m_boostHealth || health;
  }

 private:
  static constexpr float kAimLead = 5;        // units ahead of the gun when there is no target
  static constexpr float kAimFollow = 0.3f;   // share of the way the crosshair moves each frame
  static constexpr float kSmokeDrop = 0.15f;  // units below the feet
  static constexpr float kDoorAct = 1.3f;     // seconds
  static constexpr float kSoundNear = 5;      // units of a 3D sound's reach
  static constexpr float kSoundFar = 10;
  static constexpr float kIgnoreHurt = 1;    // seconds on the ignore-hurt layer
  static constexpr float kBlink = 0.1f;      // seconds off and on
  static constexpr float kDeathWait = 1.9f;  // seconds between the fall and the death effect
  static constexpr float kRestartWait = 0.5f;
  static constexpr float kReviveShow = 0.1f;
  static constexpr float kRespawnDrop = 1;  // units below the saved point
  static constexpr float kWinWait = 0.5f;
  static constexpr float kExitSecondsPerUnit = 0.25f;
  static constexpr float kHelicopterWait = 3;
  static constexpr float kBoostSequence = 2.5f;
  static constexpr float kCloudLift = 1.25f;
  static constexpr float kCloudLife = 3;
  static constexpr float kLaserIdle = 180;  // degrees of the helicopter laser while not firing

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

  void Init();
  void SetLook(int skin, const std::string& weaponSkin);
  void OnJump();
  void OnGround();
  void OnFaceChange(EDirection direction);
  void OnAnimStart(TrackEntry& entry);
  void OnAnimEvent(TrackEntry& entry, const RigEvent& event);
  void OnAnimComplete(TrackEntry& entry);
  bool HasRangeAutoFight() const;
  Object* CurrentBulletEffect() const;
  Object* Spawn(const Ref<Object>& sample, Object* under, Vec2 position) const;
  float AngleLaserGun() const;
  void PlayHurtCry();

  Routine IOpenDoor();
  Routine IIgnoreHurt();
  Routine OnImmortal(float duration);
  Routine IDead();
  Routine IRestart();
  Routine IRevive();
  Routine IWalkToExit(Vec2 start);
  Routine IWin();
  Routine IWaitingHelicopterFinish(float duration, CompleteAction action);
  Routine IBoostDamage();
  Routine IBoostHealth();
  Routine IBoosterChallenge();

  float m_immortalTime = 0.5f;
  std::string m_layerIgnoreHurt = "ignore-hurt";
  float m_gravityScale = 1;
  Ref<CharacterController2D> m_controller;
  Ref<SkeletonAnimation> m_aimAnim;
  Ref<Object> m_lineLaserGun;
  Ref<Object> m_bulletSample;
  std::vector<Ref<Object>> m_bulletEffects;
  Ref<Object> m_effectDead;
  Ref<Object> m_effectJum;
  Ref<Object> m_effectRevival;
  Ref<Object> m_effectCloud;
  Ref<Object> m_magnet;
  Ref<Object> m_reload;
  Ref<Object> m_effectBuffHp;
  Ref<Object> m_effectBoostDamage;
  Ref<Object> m_effectBoostHealth;
  Ref<Object> m_effectShield;
  Ref<Object> m_effectDamageUp;
  Ref<Object> m_effectHealOnKill;
  Ref<Object> m_effectHeal;
  Ref<Object> m_muzzleFlash;

  Ref<Object> m_layerEffect;
  std::vector<std::string> m_soundsHurtFemale;
  std::vector<std::string> m_soundsHurtMale;
  std::string m_layerPlayer;
  float m_baseScaleX = 1;
  SkeletonBone m_aimBone;
  SkeletonBone m_rootAimBone;
  SkeletonBone m_rootCenterBone;
  SkeletonBone m_armBone;
  SkeletonBone m_torsoBone;
  Ref<ObjectBase> m_aimTargetObject;
  Vec2 m_targetMouse;
  bool m_activeFight = false;
  RoutineHandle m_fireTimer;
  bool m_autoFight = false;
  bool m_activeAutoFight = false;
  bool m_lock = false;
  bool m_openDoorToStop = false;
  bool m_ignoreHurt = false;
  double m_startImmortal = -1000;
  bool m_boostDamage = false;
  bool m_boostHealth = false;
  Vec2 m_finishPoint;
  bool m_started = false;
};
