#pragma once

#include <optional>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/scene/object.h"
#include "game/challenge/bosses/object_boss_challenge.h"

/// The copies of a boss's ground hand that are still rising: made from the hand's template beside the boss, and
/// destroyed at once when the fight stops or starts again. A copy that has begun to sink is let go, and removes
/// itself.
class BossHands {
 public:
  /// A shown copy of `hand` under `parent` at `at`, kept in the list.
  Object& Spawn(Object& hand, Object* parent, Vec2 at);
  /// Plays `clip` once on the copy's skeleton; its end time, 0 without one.
  static float Play(Object& copy, std::string_view clip);
  /// Drops the copy from the list: from now on it goes by itself.
  void Release(const Object& copy);
  /// Destroys every copy still in the list, now.
  void DestroyAll();
  std::size_t Count() const { return m_hands.size(); }

 private:
  std::vector<Ref<Object>> m_hands;
};

/// An arena boss that strikes with hands out of the floor, copies of its `m_hand`: those still rising go with the
/// boss, and when a revive starts the fight again.
class ObjectBossChallengeHands : public ObjectBossChallenge {
 public:
  void Describe(Fields& f) override;
  void OnResetSavePoint(std::optional<Vec2> position) override;

 protected:
  void OnDestroy() override;

  Ref<Object> m_hand;
  BossHands m_bullet;
};
