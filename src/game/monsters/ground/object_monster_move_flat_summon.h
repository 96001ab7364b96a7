#pragma once

#include <string>

#include "engine/anim/skeleton_ghost.h"
#include "game/monsters/object_monster_move_flat.h"

/// A flat walker that, when the hero stays in its summon range, stands, strikes a pose and calls baby copies of itself
/// down behind the hero, shrinking by `m_percentReduceSizeSummon` percent each time, at most `m_maximumSummon` times
/// and no more often than every `m_timeNextSummon` seconds. The copies come from the summon add-on on its object.
class ObjectMonsterMoveFlatSummon : public ObjectMonsterMoveFlat {
 public:
  static constexpr std::string_view ANIM_IDLE = "idle";
  static constexpr std::string_view ANIM_RUN = "run";
  static constexpr std::string_view ANIM_DEAD = "dead";

  void Describe(Fields& f) override;

  /// Asks for copies at `position`; refused (and still locked) while cooling down, posing, hidden, dead, spent or
  /// stopped.
  void SummonBabyMonster(Vec2 position);
  /// Where the copies come: two units behind the hero, against the way they face, and two up.
  static Vec2 BehindPlayer(const Object& player);

  // Clone messages of its own; the others are the walker's.
  void InitRange(bool active);
  void InitSummon();

  bool IsSummoning() const { return m_isSummon; }

  /// A summon is under way or cooling down.
  bool lockSummon = false;
  float m_percentReduceSizeSummon = 10;
  int m_maximumSummon = 0;
  float m_timeNextSummon = 0;

 protected:
  void OnCreate() override;
  /// The summon pose keeps it where it is.
  bool HoldsStill() const override { return m_isSummon; }

 private:
  static constexpr float kBehind = 2;          // units behind the hero
  static constexpr float kAbove = 2;           // units over the hero
  static constexpr float kPoseBeforeCall = 1;  // seconds
  static constexpr float kPoseAfterCall = 1;   // seconds
  static constexpr float kSwell = 1.05f;
  static constexpr float kSwellTime = 0.4f;
  static constexpr float kSettleTime = 0.1f;
  static constexpr float kShrinkPause = 0.2f;
  static constexpr float kShrinkStep = 0.2f;

  void OnInit();
  void Shrink();
  Routine IWaitSummon(Vec2 spawn);
  Routine IDelayLockSummon(float duration);

  Ref<SkeletonGhost> m_ghost;
  Ref<Object> m_range;
  bool m_isSummon = false;
  float m_timeSummon = 0;
  int m_countSummon = 0;
  bool m_stopSummon = false;
};
/// The summon range: armed two seconds after it is shown, it asks its walker for a summon while the hero stays in it.
class ObjectMonsterMoveFlatSummonRange : public Component {
 public:
  void Describe(Fields& f) override { f.Required("m_monster", m_monster); }

 private:
  static constexpr float kArming = 2;  // seconds

  void OnEnable() override;
  void OnTriggerStay(Collider& other) override;
  Routine IWaitFindTarget(float duration);

  Ref<ObjectMonsterMoveFlatSummon> m_monster;
  bool m_lock = true;
};
