/*
 * Links the challenge mode's parts through static events, so that a sender needs no pointer to its
 * listeners. Most of the inline methods only raise the event that matches them and keep no state.
 * The methods defined in the source file also change MainModel or call other hubs, so go through
 * them rather than raising their events directly.
 */
#pragma once

#include <any>
#include <functional>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"

// A declaration is enough, since only pointers to Object appear here.
class Object;

/// One wave of a challenge level, as the hubs count them. The challenge mode's waves implement it.
class ChallengeWave {
 public:
  // The virtual destructor makes the type polymorphic, so a wave can be found by a run-time cast
  // and deleted through this base.
  virtual ~ChallengeWave() = default;
};

/// The hub of the challenge mode.
class ChallengeController {
 public:
  static inline Event<> onPlayChallengeEvent;
  static inline Event<int> onUpdateMonstersEvent;
  static inline Event<Object*, std::vector<Object*>> addMonstersToWaveEvent;
  static inline Event<bool> onActiveTransferPortEvent;
  static inline Event<> onImmortalRevivalEvent;
  static inline Event<bool> onActiveShieldEvent;
  // The receiver must cast the std::any to the exact type the sender put in; std::any_cast to
  // another type throws, or gives null in its pointer form.
  static inline Event<bool, std::any> onActiveGachaEvent;
  static inline Event<std::any> onDetailGachaEvent;
  // Carries the wave just left, not the new one.
  static inline Event<int> onUpdateWaveEvent;
  static inline Event<bool, float> onUpdateBoosterHealEvent;
  static inline Event<bool> onActiveBoosterHealOnKillEvent;
  static inline Event<bool, float> onUpdateBoosterDamageEvent;
  static inline Event<> onBoostHealOnKillEvent;
  // The old weapon comes first, then the new one.
  static inline Event<int, int> onChangeWeaponEvent;
  static inline Event<bool> onNewWaveEvent;
  static inline Event<> onBonusGachaRiviveEvent;
  static inline Event<float, std::function<void()>> onSlowMotionEvent;
  static inline Event<Vec2> updateCameraEvent;

  static void ActiveImmortal() { onImmortalRevivalEvent.Raise(); }
  static void ActiveEffectShield(bool active) { onActiveShieldEvent.Raise(active); }
  static void ActiveTransferPort(bool active) { onActiveTransferPortEvent.Raise(active); }
  static void ActiveGacha(bool show, const std::any& weapons) { onActiveGachaEvent.Raise(show, weapons); }
  static void DetailGacha(const std::any& detail) { onDetailGachaEvent.Raise(detail); }
  static void BoosterHeal(bool active, float percent) { onUpdateBoosterHealEvent.Raise(active, percent); }
  static void BoosterHealOnKill(bool active) { onActiveBoosterHealOnKillEvent.Raise(active); }
  static void BoosterDamageUp(bool active, float percent) { onUpdateBoosterDamageEvent.Raise(active, percent); }
  static void BoostHealOnKill() { onBoostHealOnKillEvent.Raise(); }
  /// Announces the wave just left, then stores the new one.
  static void UpdateWaveChallenge(int wave);
  static void PlayLevelChallenge();
  static void UpdateMonstersWave();
  static void AddMonsterToWave(Object* owner, const std::vector<Object*>& clones) {
    addMonstersToWaveEvent.Raise(owner, clones);
  }
  static void NoticeNewWave(bool show) { onNewWaveEvent.Raise(show); }
  static void CompleteChallengeLevels(int level, int challenge);
  static void ClaimRewardChallengeLevels(int level, int challenge);
  static void RefreshChallengeLevels();
  static void UpdateTryWeaponChallengeTime(int time);
  static void SelectWeaponChallenge(int weapon);
  static void TryWeaponChallenge(int weapon);
  static void UpdateRiviveCoin(int coin);
  static void BonusRiviveChallenge();
  static void UpdateRiviveChallenge();
  static void SlowMotion(float duration, std::function<void()> callback) {
    // The callback is handed on, not called here, so it runs only if a listener calls it.
    onSlowMotionEvent.Raise(duration, callback);
  }
  static void UpdateTargetCamera(Vec2 position) { updateCameraEvent.Raise(position); }

  /// The waves of the level in play.
  static std::size_t CountWaves();
};
