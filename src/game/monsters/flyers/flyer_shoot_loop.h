#pragma once

#include <functional>
#include <string_view>

#include "game/combat/object_base.h"

/// The attack rhythm of the shooting flyers: `timeShoot` seconds of "fly", then one "attack" that may not be cut
/// short by a hit, whose "attack" event fires the shot; the end of "attack" starts the next round.
///
/// The skeleton's handlers are subscribed once for the owner's life, however often it is enabled again, so a flyer
/// never fires twice for one attack.
class FlyerShootLoop : public Tracked {
 public:
  static constexpr std::string_view ANIM_ATTACK = "attack";
  static constexpr std::string_view ANIM_FLY = "fly";

  /// `stopped` tells when the loop and its handlers must do nothing; `shoot` makes the shot.
  FlyerShootLoop(ObjectBase& owner, std::function<bool()> stopped, std::function<void()> shoot)
      : m_owner(owner), m_stopped(std::move(stopped)), m_shoot(std::move(shoot)) {}

  /// Listens to the owner's skeleton, the first time only.
  void Subscribe();
  /// Stops listening (a flyer that is switched off).
  void Unsubscribe();
  /// A new round, from "fly", when `timeShoot` is positive. The loop's routine runs on the owner.
  void Start(float timeShoot);
  bool IsRunning() const { return m_routine.IsRunning(); }

 private:
  Routine ScheduleShoot();
  void OnAnimEvent(TrackEntry& entry, const RigEvent& event);
  void OnAnimComplete(TrackEntry& entry);

  ObjectBase& m_owner;
  std::function<bool()> m_stopped;
  std::function<void()> m_shoot;
  Ref<SkeletonAnimation> m_subscribed;
  RoutineHandle m_routine;
  float m_timeShoot = 0;
};
