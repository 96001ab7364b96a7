#pragma once

#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/render/particle_system.h"
#include "game/core/animation_handler.h"
#include "game/core/player_state.h"
#include "game/core/records.h"
#include "game/vehicles/moto/auto_move_moto.h"
#include "game/vehicles/moto/character_moto_2d.h"

/// The names of the rider's animator parameters.
namespace MotoParam {
constexpr std::string_view SPEED_Y = "SpeedY";
constexpr std::string_view IS_GROUNDED = "IsGrounded";
constexpr std::string_view LOCK_WHEELIE = "LockWheelie";
constexpr std::string_view JUMP = "Jump";
constexpr std::string_view IS_FIRE = "IsFire";
constexpr std::string_view IS_WHEELIE = "IsWheelie";
constexpr std::string_view WHEELIE = "Wheelie";
constexpr std::string_view HIT = "Hit";
constexpr std::string_view IS_FINISH = "IsFinish";
constexpr std::string_view IS_DEAD = "IsDead";
}  // namespace MotoParam

/// The rider of a motorbike level, in place of the hero: it fires volleys of the chosen weapon while fire is held,
/// rears up on the wheelie control, strikes what it meets while it rears up or jumps, shows hits, heals and the
/// exhaust, keeps the engine running, and leads the ride's two endings: the finish, which goes straight on to the
/// next level, and the crash, which fails it. Whichever ending comes first holds; the other is refused.
class PlayerMoto : public AnimationHandler, public PlayerState {
 public:
  static constexpr float M_TIME_SHOOT = 0.2f;  // seconds between volleys, whatever the weapon
  static constexpr std::string_view ANIM_MOTO_IDLE = "moto_idle";
  static constexpr std::string_view ANIM_MOTO_GROUNDING = "moto_jump4_tiepdat";
  static constexpr std::string_view ANIM_MOTO_JUMP_UP = "moto_jump1_up";

  void Describe(Fields& f) override;

  bool Immortal() const override;
  bool IsRider() const override { return true; }

  int CurrentWeapon() const;
  CharacterMoto2D* CharacterMoto() const { return m_characterMoto2D.Get(); }
  AutoMoveMoto* AutoMove() const { return m_autoMove.Get(); }
  bool isDead() const { return m_dead; }
  bool isFinished() const { return m_finished; }
  int DamageJump() const { return m_damageJump; }
  /// Whether the strike hitbox is out.
  bool AttackActive() const;

  /// The rider rears up once.
  void Wheelie();

  // The hubs', the controls' and the bike's events.
  void OnUpdateHp(float remain, bool healed);
  void OnFinish();
  void OnFailedMission();
  void OnDrive(float speed);
  void OnJump();
  void OnGround(bool grounded);
  void OnFight(bool firing);
  void OnWheelie(bool held);

  /// The directions of a volley about `aim` degrees: from +spread/2 for the first ray to -spread/2 for the last.
  static std::vector<float> RayAngles(float aim, int rays, float spread);

 private:
  static constexpr float kEngineHearing = 5;           // units
  static constexpr float kHurtHearing = 5;             // units
  static constexpr float kShotHearing = 10;            // units
  static constexpr float kCrashHearing = 120;          // units
  static constexpr float kFinishWait = 1;              // seconds from the finish to the next level
  static constexpr float kCrashWait = 1.5f;            // seconds from the crash to leaving
  static constexpr float kJumpStrikeAfterFall = 0.5f;  // seconds the strike stays out once the bike comes down
  static constexpr float kHandLift = 0.03f;            // units above the hand that the aim is taken from
  static constexpr int kRigFrames = 3;                 // frames before the rig's tracks and bones are there
  static constexpr float kLandingAirTime = 0.25f;      // seconds in the air before a touch-down is heard

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnAnimStart(TrackEntry& entry);
  void SetLook();
  void Shoot(float wait);
  void Volley(const WeaponInfo& weapon);
  Object* CurrentBulletEffect() const;
  void UpdateAttack();
  Routine IFindRig();
  Routine IShootWait(float wait);
  Routine IJumpAttack();
  Routine IFinish();
  Routine IDeath();

  float m_immortalTime = 0.5f;
  int m_damageJump = 10;
  Ref<CharacterMoto2D> m_characterMoto2D;
  Ref<AutoMoveMoto> m_autoMove;
  Ref<Object> m_effectBuffHp;
  Ref<ParticleSystem> m_effectSmoke;
  Ref<Object> m_bulletSample;
  Ref<Object> m_attackJump;
  std::vector<Ref<Object>> m_bulletEffects;
  std::vector<Ref<Object>> m_explosionDestroy;
  std::vector<std::string> m_soundsHurt;

  Ref<TrackEntry> m_trackDrive;
  RoutineHandle m_fireTimer;
  RoutineHandle m_attackJumpTimer;
  Ref<Object> m_layerEffect;
  Ref<Object> m_soundEngineMoto;
  SkeletonBone m_rootCrossShoot;
  SkeletonBone m_rootHandShoot;
  bool m_activeFight = false;
  bool m_fighting = false;
  bool m_dead = false;
  bool m_finished = false;
  bool m_activeSmoke = true;
  bool m_wheelieHeld = false;
  bool m_jumpWindow = false;
  bool m_wasGrounded = true;
  double m_airborneSince = 0;
  double m_startImmortal = -1e9;
};

/// On the bike's body collider: what the monsters that touch it learn of the rider.
class PlayerMotoBody : public Component {
 public:
  void Describe(Fields& f) override { f.Required("m_playerMoto", m_playerMoto); }
  bool isDead() const { return m_playerMoto->isDead(); }

 private:
  Ref<PlayerMoto> m_playerMoto;
};

/// The rider's strike: a trigger that hurts every live enemy that enters it.
class PlayerAttackJump : public Component {
 public:
  void Describe(Fields& f) override { f.Required("m_playerMotor", m_playerMotor); }

 private:
  void OnTriggerEnter(Collider& other) override;

  Ref<PlayerMoto> m_playerMotor;
};
