#pragma once

#include <deque>
#include <optional>
#include <string_view>

#include "game/bosses/boss3/boss3_hero_places.h"
#include "game/challenge/bosses/boss_hands.h"

/// The third arena boss stands in place and strikes three times a cycle: each strike brings a hand out of the
/// floor where the hero stood about a second before, so a hero who keeps moving is missed. Then a stun, and again.
/// Its body, the hands and its hitboxes hurt on contact. It never turns.
class ObjectBossChallenge3 : public ObjectBossChallengeHands {
 public:
  enum class State { Idle, Attack, Stun, Dead };

  static constexpr std::string_view ANIM_ATTACK_1 = "attack_1";
  static constexpr std::string_view ANIM_ATTACK_2 = "attack_2";
  static constexpr std::string_view ANIM_ATTACK_3 = "attack_3";
  static constexpr std::string_view ANIM_HAND = "attack";
  static constexpr std::string_view ANIM_HAND_CLOSE = "close";
  static constexpr float kWindUp = 2.5f;     // seconds from a strike's clip to its hand
  static constexpr float kHandDelay = 0.1f;  // seconds

  void Describe(Fields& f) override;

  void Dead() override;
  void OnFinish(bool isFinish) override;
  bool IsStopped() const override { return m_state == State::Dead; }
  bool PartsHurt() const override { return m_state != State::Dead; }

  State state() const { return m_state; }
  const std::deque<Boss3HeroPlaces::Place>& playerPositions() const { return m_playerPos.All(); }
  std::size_t handsOut() const { return m_bullet.Count(); }

 protected:
  void OnUpdate() override;
  Routine StartBoss() override;
  void OnAnimComplete(TrackEntry& entry) override;
  void Flinch() override;

 private:
  Routine Attack();
  Routine EffectAttack();
  Routine StartStun();

  Ref<Collider> m_collider;
  Ref<Object> m_body;
  State m_state = State::Idle;
  Boss3HeroPlaces m_playerPos;
};

/// The third boss's hitboxes, on the boss and on its hands: they hurt until the boss stops.
class ObjectBossChallenge3Bullet : public ObjectBossChallengePart {};
class ObjectBossChallenge3Child : public ObjectBossChallengePart {};
