#pragma once

#include <optional>
#include <string>

#include "engine/anim/skeleton_ghost.h"
#include "engine/physics/collider.h"
#include "game/bosses/boss_target.h"
#include "game/combat/object_base.h"
#include "game/level/boost/boost_items.h"

/// What every level boss shares: the hub wiring, the camera intro, the two boosts offered before the fight, the
/// boss bar's health and power, and the common part of the death (HUD off, targets done, shake, slow motion, the
/// level's key, the death effect). A boss class derives from it and plugs in its own loop through `StartBoss`, its
/// stop through `OnFinish` and its restart at a checkpoint through `OnResetSavePoint`.
///
/// The template sets the boss's own settings; the boss's object holds its skeleton (`spine`) and the objects named
/// by `virtualCamera`, `effectStun` and `effectDead`.
class ObjectBoss : public ObjectBase {
 public:
  /// The clips the bosses' rigs share by name.
  static constexpr std::string_view kStun = "stun";
  static constexpr std::string_view kDead = "dead";
  static constexpr std::string_view kHit = "hit";

  void Describe(Fields& f) override;

  /// Damage done to the hero by the boss's body, its hitboxes and most of its projectiles.
  int bossDamage = 50;
  /// Seconds a boss stays stunned after an attack series.
  float timeStun = 5;
  float beginZoom = 0.7f;
  /// Seconds of each intro zoom, and of the intro's first and last waits.
  float timeZoom = 1;
  float baseZoom = 1;
  float slowMotionRatio = 0.25f;
  /// Real seconds.
  float durationSlowMotion = 3;
  std::string animIdle = "idle";
  std::string animWin = "attack_4";
  /// Raised with state true on the level's trigger bus when the boss dies; empty for none.
  std::string keyExecute;
  BoostDamageItem itemDamage;
  BoostHealthItem itemHealth;
  Ref<Object> virtualCamera;
  /// The portrait on the boss bar.
  const Sprite* avatar = nullptr;
  Ref<Object> effectStun;
  Ref<Object> effectDead;
  BossTarget player;
  /// Every hit the boss takes is multiplied by this; the damage boost sets it.
  float bootDamageRatio = 1;
  /// The death's slow motion holds the time scale.
  bool slowMotion = false;

  /// The boss's hits on the hero, for the parts of it that hurt (hitboxes, waves, fists).
  int getDamage() const { return bossDamage; }
  /// Dead, or in its stopped state: its parts and waves stop hurting.
  virtual bool IsStopped() const { return isDead(); }

  virtual void OnResetSavePoint(std::optional<Vec2> position);
  virtual void OnFinish(bool isFinish);
  virtual void OnReadyPlay();
  virtual void OnReady();
  /// The common death sequence; each boss runs it from its own `Dead`.
  void Dead() override;
  /// The hit reaction of a boss that keeps its motion when hit (`KeepMotionWhenHit`).
  Routine IHurt() override { return IHitMix(m_hitMix, kHitMixOut); }
  /// The hit as every boss takes it. Nothing while it is dead or `Untouchable`; else the damage boost, the hit points
  /// and the bar, then either the kill (the attack loop ends, with what `killingHit` names, and `Dead` runs) or the
  /// boss's `Flinch`, and last `OnHitTaken` with the damage taken, for its power meter.
  void Hurt(int damage) override;

 protected:
  static constexpr float kHitMixOut = 0.1f;  // seconds a hit clip on track 1 takes to mix out

  /// What the hit that kills the boss ends besides its attack loop, before its death runs.
  struct KillingHit {
    /// The boss's own routines, the damage number still to show among them.
    bool routines = true;
    /// The tweens that move its object.
    bool tweens = false;
  };

  /// A boss sets its own in its constructor.
  KillingHit killingHit;
  /// Where the level placed the boss: its object's scale, and its height, the floor it fights on.
  Vec2 m_baseScale = kOne;
  float m_baseY = 0;

  void OnCreate() override;
  void OnDestroy() override;
  void OnStart() override;

  /// A hit now changes nothing: the boss is in a phase that takes none.
  virtual bool Untouchable() const { return false; }
  /// The boss's reaction to a hit that leaves it alive.
  virtual void Flinch() {}
  /// After every hit that landed, killing or not: `taken` is the damage done.
  virtual void OnHitTaken(int /*taken*/) {}
  /// The boss reacts to a hit by playing `clip` over its motion, which goes on (`IHitMix`).
  void KeepMotionWhenHit(std::string_view clip) {
    ignoreHit = false;
    m_hitMix = clip;
  }
  /// Shows or hides the stars over a stunned boss.
  void ShowStun(bool on) { effectStun->SetActive(on); }
  /// The stun after an attack series: its sound, the stars and `clip` looped, for `seconds`. The stars stay up for
  /// what follows to take down. `clip` is read before the first wait, so a temporary name will do.
  Routine IStunned(std::string_view clip, float seconds);
  /// Plays `clip` on `track` over and over.
  void Loop(std::string_view clip, int track = 0) { spine->SetAnimation(track, clip, true); }

  /// Per-boss set-up, from the start hook once the hero is known.
  virtual void Init() {}
  /// Handler of the intro animation's events, after the landing `LandsInIntro` asks for.
  virtual void OnAnimStartEvent(TrackEntry& /*entry*/, const RigEvent& /*event*/) {}
  /// The intro's "begin" event is a landing: its sound, heard `hearing` units off, and a shake.
  void LandsInIntro(float hearing) { m_introLanding = hearing; }
  /// The attack loop, from its start wait on.
  virtual Routine StartBoss();
  virtual void CreateEffectDead();
  virtual Routine SlowMotion();
  virtual Routine IShakeCamera();
  virtual void ExecuteDeath();

  /// Runs a step of the attack loop. Loop steps run apart from the boss's other routines (the intro, the hit
  /// points' timers), so that `StopLoop` ends every one of them and nothing else.
  RoutineHandle RunLoop(Routine routine);
  /// Ends every running step of the attack loop at once.
  void StopLoop();
  /// Only the kill's report to the challenge hub, without the level boss's death sequence: for bosses that end
  /// their fight otherwise.
  void ReportDeath() { ObjectBase::Dead(); }
  /// The intro: the boss's camera, the warning, the full bar, the entrance clip, the zoom back and the boss bar.
  Routine WaitBegin();

  /// The hit as the boss takes it: the damage boost applied, the hit points, blood and number, the boss bar. Gives
  /// the damage taken.
  int TakeHit(int damage);
  /// The hero's character touching a body part: hurt it by `bossDamage` unless the boss is stopped.
  void TouchPlayer(const Collider& other);
  /// Waits `seconds` of game time and shakes the camera: the thump a "dead" animation ends on.
  Routine IShakeDead(float seconds);
  /// Plays `clip` once on track 0; its end time, 0 when the rig lacks it.
  float PlayOnce(std::string_view clip, int track = 0);
  /// Plays `clip` once on track 0 with the boss's `onEvent` hearing its events; its end time, 0 when the rig lacks it.
  template <class Self, class... Args>
  float PlayOnceHearing(std::string_view clip, void (Self::*onEvent)(Args...)) {
    Ref<TrackEntry> entry = spine->SetAnimation(0, clip, false);
    if (!entry) return 0;
    entry->onEvent.Subscribe(static_cast<Self*>(this), onEvent);
    return entry->EndTime();
  }
  /// The hit reaction of a boss that keeps its motion: `clip` once on track 1, over whatever track 0 plays, then
  /// track 1 mixed out in `mixOut` seconds; the boss slows down meanwhile.
  Routine IHitMix(std::string_view clip, float mixOut);
  /// Kills the tweens on the boss's object and, when a tween had lifted it, puts it back on `floorY`.
  void Ground(float floorY);
  /// Switches an afterimage effect, when there is one.
  static void SetGhost(SkeletonGhost* ghost, bool on) {
    if (ghost) ghost->SetOn(on);
  }

 private:
  static constexpr float kEffectDeadAbove = 0.7f;  // units above the boss's feet
  static constexpr float kShakeForce = 1.5f;
  static constexpr float kShakeTime = 0.6f;
  static constexpr float kShakeRealSeconds = 2;
  static constexpr float kStunHearing = 10;  // units

  void OnUseBoostItem(const std::any& item);
  void HandleIntroEvent(TrackEntry& entry, const RigEvent& event);
  void HandleReady() { OnReady(); }
  void HandleReadyPlay() { OnReadyPlay(); }
  void HandleFinish(bool isFinish) { OnFinish(isFinish); }
  void HandleSavePoint(std::optional<Vec2> position) { OnResetSavePoint(position); }
  Ref<Component> m_loopHost;
  std::string_view m_hitMix;
  float m_introLanding = 0;  // units; 0 for an intro without a landing
  static Routine ISlowMotion(float realSeconds, float ratio, Ref<ObjectBoss> boss);
  static Routine IShake();
};

/// Where a boss's attack loop runs: a component of the boss's own object.
class BossLoopHost : public Component {};

/// The seventh boss slot: a component that does nothing.
class ObjectBoss7 : public Component {};

namespace BossMeter {

/// The power bar's fill: the meter over its capacity, clamped to 0..1. A capacity of 0 or less counts as a full
/// meter, never as a division by nothing.
inline float Ratio(float meter, float capacity) {
  if (!(capacity > 0)) return 1;
  const float ratio = meter / capacity;
  return ratio < 0 ? 0 : (ratio > 1 ? 1 : ratio);
}

}  // namespace BossMeter
