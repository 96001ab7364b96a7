/*
 * Picks the stage an arena is played at from the stored progress, and fits a tree of objects to
 * that stage by removing pieces that start later and scaling the health of the rest.
 */
#include "game/challenge/challenge_stage.h"

#include <algorithm>
#include <cmath>

#include "game/combat/object_base.h"
#include "game/core/main_model.h"

REGISTER_COMPONENT(ChallengeStage);

// The stored value is the last stage completed: nothing stored gives 0, a stored 0 gives 1, and a
// stored 2 gives 3, which the clamp brings back to 2.
int ChallengeStage::CurrentDifficulty() {
  const auto [found, done] = MainModel::GetStatsChallengeLevel(MainModel::challengeLevel);
  return std::clamp(found ? done + 1 : 0, 0, kStages - 1);
}

// An object with no ChallengeStage among its parents belongs to every stage.
bool ChallengeStage::InPlay(const Object& object, int difficulty) {
  const ChallengeStage* stage = object.GetInParents<ChallengeStage>();
  return !stage || difficulty >= stage->from;
}

void ChallengeStage::Apply(Object& root, int difficulty) {
  for (ChallengeStage* stage : root.GetAllInChildren<ChallengeStage>()) {
    // Marked before anything else, so a second Apply over the same tree neither multiplies health
    // again nor removes a piece twice.
    if (stage->m_applied) continue;
    stage->m_applied = true;
    if (difficulty < stage->from) {
      stage->object().SetActive(false);
      stage->object().Destroy();
      continue;
    }
    const std::size_t index = static_cast<std::size_t>(std::clamp(difficulty, 0, kStages - 1));
    // A missing entry leaves health as it is.
    if (index >= stage->healthScale.size()) continue;
    for (ObjectBase* base : stage->object().GetAllInChildren<ObjectBase>()) {
      // Rounded and kept at 1 or more: 50 at a scale of 1.5 becomes 75, and 1 at 0.2 stays 1
      // instead of falling to 0.
      base->health = std::max(1, static_cast<int>(std::lround(base->health * stage->healthScale[index])));
      // A member already in play has its hit points; one still hidden takes them when it comes.
      if (base->m_currentHp > 0) base->m_currentHp = base->health;
    }
  }
}
