#pragma once

#include <limits>
#include <optional>
#include <string>

#include "engine/anim/skeleton_animation.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "game/combat/effect_popups.h"

/// What makes a level object damageable: hit points, the small hit-point bar over it with its trailing white part,
/// the hit reaction (impact sound, blood, flash, "hit" clip, damage number) and the hooks through which monsters,
/// bosses and the chest add their slow-down and their death. It never moves, drops or destroys its object.
///
/// Weapons call `Hurt` on the `ObjectBase` of the collider they touch, after testing `isDead`.
class ObjectBase : public Component {
 public:
  /// Width in units of the red bar at full health.
  static constexpr float MAX_WIDTH_PROGRESS = 0.78125f;

  void Describe(Fields& f) override;

  /// Takes `damage` hit points. Only an object with a bar dies here; others reach 0 and wait for their subclass.
  virtual void Hurt(int damage);
  /// Counts the kill for the challenge hub. Subclasses add their death and call this when the kill counts.
  virtual void Dead();
  /// A moving subclass slows down while it reacts to a hit...
  virtual void DOSlowSpeed() {}
  /// ...and takes its speed back afterwards.
  virtual void DoResumeSpeed() {}
  /// The hit reaction: "hit" once, then the last looping clip again.
  virtual Routine IHurt();

  bool isDead() const { return m_currentHp <= 0; }
  /// Hit points left.
  int CurrentHp() const { return m_currentHp; }
  /// 1 at full health, 0 when dead.
  float remainHp() const { return static_cast<float>(m_currentHp) / static_cast<float>(health); }
  const std::optional<Vec2>& baseSpineScale() const { return m_baseSpineScale; }
  void baseSpineScale(std::optional<Vec2> scale) { m_baseSpineScale = scale; }

  /// Resizes the red bar at once and lets the white one follow; the killing hit calls `Dead` from here.
  void UpdateHealthProgress(bool init);
  void InitEffectBlood();
  void InitEffectDamage(int damage);
  /// A copy of the coin popup rises from the object's centre and credits `coins`; it lives under `parent`, so it
  /// outlives the object, and the template stays for the next death.
  void PopCoins(int coins, Object& parent);
  /// Takes the body's present scale as its base, replacing any earlier one (spawners call it before scaling in).
  void InitSpineScale();

  int health = 100;
  /// The reward at death, in coin units; subclasses hand it to their drop.
  int coin = 10;
  /// The aim marker plays its big animation on this object.
  bool isBigObject = false;
  /// Where blood shows and the player aims.
  Ref<Object> center;
  /// The red bar; its parent is the bar as a whole, with the white bar on a sibling "hp-progress-white".
  Ref<SpriteRenderer> healthProgress;
  Ref<SkeletonAnimation> spine;
  Ref<CoinPopup> coinEffect;
  Ref<Object> m_effectBlood;
  Ref<Object> m_effectDamage;
  /// No hit reaction starts, and one that ends leaves the clip alone (set while a shooting enemy attacks).
  bool lockHurt = false;
  /// No hit reaction at all; damage still counts.
  bool ignoreHit = false;
  bool hurting = false;
  int m_currentHp = 0;
  int m_currentDamage = 0;
  std::string m_lastAnim;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void OnUpdate() override;

 private:
  static constexpr float kSoundInterval = 0.1f;  // seconds between two impact sounds
  static constexpr float kImpactHearing = 30;    // units
  static constexpr float kHideBarAfter = 1.5f;   // seconds after the last hit
  static constexpr float kTrailDelay = 0.3f;     // seconds before the white bar follows
  static constexpr float kTrailTime = 0.2f;
  static constexpr float kDamageGather = 0.25f;  // seconds of hits summed into one number
  static constexpr float kBloodLife = 1;         // seconds
  static constexpr float kNumberSpread = 0.5f;   // units either side of the object
  static constexpr int kShownDamageScale = 10;

  Routine IHurtDamage();
  Routine IHideHp();
  Object* BarObject() const;

  std::optional<Vec2> m_baseSpineScale;
  Ref<SpriteRenderer> m_healthBlack;
  Tween m_hpTweener;
  RoutineHandle m_hpTimer;
  RoutineHandle m_hurtTimer;
  bool m_hurtStarted = false;
  RoutineHandle m_hurtDamageTimer;
  bool m_damagePending = false;
  float m_lastTimeSound = -std::numeric_limits<float>::infinity();  // the very first hit always sounds
};
