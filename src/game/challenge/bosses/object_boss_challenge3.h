#pragma once

#include <deque>
#include <optional>
#include <string_view>

#include "game/challenge/bosses/boss_hands.h"
#include "game/challenge/bosses/object_boss_challenge.h"

/// The third arena boss stands in place and strikes three times a cycle: each strike brings a hand out of the
/// floor where the hero stood about a second before, so a hero who keeps moving is missed. Then a stun, and again.
/// Its body, the hands and its hitboxes hurt on contact. It never turns.
class ObjectBossChallenge3 : public ObjectBossChallenge {
 public:
  enum class State { Idle, Attack, Stun, Dead };

  /// Where the hero stood on the ground, and when (game seconds).
  struct PlayerPos {
    Vec2 pos;
    double time = 0;
  };

  static constexpr std::string_view ANIM_ATTACK_1 = "attack_1";
  static constexpr std::string_view ANIM_ATTACK_2 = "attack_2";
  static constexpr std::string_view ANIM_ATTACK_3 = "attack_3";
  static constexpr std::string_view ANIM_HAND = "attack";
  static constexpr std::string_view ANIM_HAND_CLOSE = "close";
  static constexpr float kWindUp = 2.5f;       // seconds from a strike's clip to its hand
  static constexpr float kHandDelay = 0.1f;    // seconds
  static constexpr double kMemorySeconds = 1;  // how far back the hero's place is remembered

  void Describe(Fields& f) override;

  void Dead() override;
  void OnFinish(bool isFinish) override;
  void OnResetSavePoint(std::optional<Vec2> position) override;
  bool IsStopped() const override { return m_state == State::Dead; }
  bool PartsHurt() const override { return m_state != State::Dead; }

  State state() const { return m_state; }
  const std::deque<PlayerPos>& playerPositions() const { return m_playerPos; }
  std::size_t handsOut() const { return m_bullet.Count(); }

 protected:
  void OnDestroy() override;
  void OnUpdate() override;
  void Init() override;
  Routine StartBoss() override;
  void Flinch() override;

 private:
  void CheckExpirePlayerPos();
  Routine Attack();
  Routine EffectAttack();
  Routine StartStun();
  void OnAnimComplete(TrackEntry& entry);

  Ref<Collider> m_collider;
  Ref<Object> m_body;
  Ref<Object> m_hand;
  State m_state = State::Idle;
  std::deque<PlayerPos> m_playerPos;
  BossHands m_bullet;
};

/// The third boss's hitboxes, on the boss and on its hands: they hurt until the boss stops.
class ObjectBossChallenge3Bullet : public ObjectBossChallengePart {};
class ObjectBossChallenge3Child : public ObjectBossChallengePart {};
