/*
 * Keeps references to the ground hands that are still up, so that the boss's end or a revive can
 * remove them at once, while a released hand is left to its own delayed destruction.
 */
#include "game/challenge/bosses/boss_hands.h"

#include <algorithm>

#include "engine/scene/templates.h"

Object& BossHands::Spawn(Object& hand, Object* parent, Vec2 at) {
  Object& copy = Instantiate(hand, parent, at);
  copy.SetActive(true);
  m_hands.emplace_back(&copy);
  return copy;
}

float BossHands::Play(Object& copy, std::string_view clip) {
  auto* skeleton = copy.GetInChildren<SkeletonAnimation>();
  if (!skeleton) return 0;
  Ref<TrackEntry> entry = skeleton->SetAnimation(0, clip, false);
  return entry ? entry->EndTime() : 0;
}

void BossHands::Release(const Object& copy) {
  // References whose hand is already gone are swept out in the same pass.
  std::erase_if(m_hands, [&copy](const Ref<Object>& hand) { return !hand || hand.Get() == &copy; });
}

void BossHands::DestroyAll() {
  for (const Ref<Object>& hand : m_hands) {
    if (hand) hand->DestroyNow();
  }
  m_hands.clear();
}

void ObjectBossChallengeHands::Describe(Fields& f) {
  ObjectBossChallenge::Describe(f);
  f.Required("m_hand", m_hand);
}

void ObjectBossChallengeHands::OnDestroy() {
  ObjectBossChallenge::OnDestroy();
  m_bullet.DestroyAll();
}

void ObjectBossChallengeHands::OnResetSavePoint(std::optional<Vec2> /*position*/) {
  // A boss that was never woken has no fight to start again, and a dead one stays dead.
  if (!stateBoss || isDead()) return;
  m_bullet.DestroyAll();
  ShowStun(false);
  Restart();
}
