#pragma once

#include <vector>

#include "engine/scene/component.h"

/// Which of an arena's three stages an enemy (or any piece) takes part in, and how much tougher it is in each: one
/// map serves Easy, Medium and Hard. A piece left out of the stage being played is taken away before the waves count
/// their members.
class ChallengeStage : public Component {
 public:
  static constexpr int kStages = 3;

  void Describe(Fields& f) override { f("from", from)("healthScale", healthScale); }

  /// The stage the next play of the chosen arena is at: the one after the last completed, Hard at most.
  static int CurrentDifficulty();
  /// Takes the pieces under `root` that the stage leaves out away, and toughens the others.
  static void Apply(Object& root, int difficulty);
  /// Whether `object` is in play at `difficulty`, as its nearest stage setting says.
  static bool InPlay(const Object& object, int difficulty);

  /// The easiest stage it appears at: 0 Easy, 1 Medium, 2 Hard.
  int from = 0;
  /// Hit points times this, per stage; missing entries keep the template's.
  std::vector<float> healthScale;

 private:
  bool m_applied = false;
};
