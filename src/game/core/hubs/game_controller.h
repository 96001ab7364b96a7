/*
 * Gives a level's objects, interface and camera one static place to signal through, with no
 * instance to create or pass round. A caller uses a function, the function raises the matching
 * event, and whoever subscribed to that event reacts. The relays do little more than that, while
 * the operations defined in the .cpp also change MainModel or check a condition first. Init starts
 * a run and raises loadMapEvent, LevelReady or ChallengeReady follows once there is something to
 * count, and Ready marks the opening as done. Quit closes the run, and the two private flags then
 * hold until Init clears them.
 */
#pragma once

#include <any>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "game/core/enums.h"
#include "game/core/game_constant.h"

// Declared without their headers, since they are only passed as pointers here; the hub neither
// keeps nor frees what they point to.
class Object;
class Player;
struct Sprite;

/// The hub of everything inside a level. Points are world positions; an absent one is none.
class GameController {
 public:
  using Point = std::optional<Vec2>;

  // Level start, flow and exit
  static inline Event<> loadMapEvent;
  // The count to clear, stars in a level and waves in a challenge; sent even when it is 0.
  static inline Event<int> initUIEvent;
  static inline Event<> levelLoadedEvent;
  static inline Event<> readyEvent;
  static inline Event<TargetType> updateTargetEvent;
  static inline Event<> readyPlayEvent;
  // What is left rather than what was just taken, then where the pickup was and a direction. At
  // the start the position is absent and the direction is 0.
  static inline Event<int, Point, int> updatePointEvent;
  static inline Event<Vec2, Vec2> finishEvent;
  // True when Finish raises it, false when RestartLevel does.
  static inline Event<bool> stopPlayerEvent;
  static inline Event<> resumePlayerEvent;
  // Quit raises this at most once between two calls of Init.
  static inline Event<QuitGameReason> quitEvent;
  static inline Event<Vec2, Vec2> onDoorWinEvent;
  static inline Event<> onHelicopterWinEvent;
  static inline Event<Player*> playerInHomeEvent;
  static inline Event<> playerWinEvent;

  // Health, death and revive
  static inline Event<float, bool> updateHealthEvent;
  // Raised by RestartLevel when no heart of either kind is left and canRivive is not set, with
  // S_TIME_RIVIVE as its value.
  static inline Event<int> reviveEvent;
  static inline Event<Vec2> updateRevivalCameraEvent;
  static inline Event<Vec2> buffHeartEvent;
  // The checkpoint first, then the pet's position. BuffHeart raises either this or buffHeartEvent,
  // not both.
  static inline Event<Vec2, Vec2> buffPetHeartEvent;
  // The position may be absent, so a listener has to check it before use.
  static inline Event<Point> loadSavePointEvent;
  static inline Event<bool> onIgnoreHurtPlayerEvent;

  // Score, keys and pickups
  static inline Event<int> updateCoinAnimaEvent;
  static inline Event<int, Point, int> updateTreasureKeyEvent;
  // The number of keys held, sent after a key is added and after one is removed, so a listener
  // cannot assume a rise.
  static inline Event<int> keyPickupEvent;
  static inline Event<std::string, Vec2> keyActiveEvent;
  // Carries only the place; the new quantity has to be read from the model.
  static inline Event<Point> onUpdateSpinEvent;
  static inline Event<> activeMagnetEvent;
  static inline Event<bool> activeCoinEvent;

  // Bosses and summons
  static inline Event<const Sprite*, bool> activeBossEvent;
  static inline Event<> hideBossEvent;
  static inline Event<bool> activeWarningBossEvent;
  static inline Event<Vec2> beginBossEvent;
  static inline Event<float> updateBossHpEvent;
  static inline Event<float> updateProgressBossPowerEvent;
  // With std::any the compiler cannot match sender and listener: std::any_cast must name exactly
  // the type that was put in, or it fails.
  static inline Event<std::any> activeBoostItemEvent;
  static inline Event<std::any> useBoostItemEvent;
  static inline Event<> boostItemEvent;
  static inline Event<int, Object*> onInitSummonMonsterEvent;
  static inline Event<Vec2> onSummonMonsterEvent;

  // Camera
  static inline Event<float> updateTargetYCameraEvent;
  static inline Event<float, float> zoomCameraEvent;
  static inline Event<> shakeCameraEvent;
  static inline Event<> shakeCameraWeakEvent;
  static inline Event<float, float> shakeCameraCustomLoopEvent;
  static inline Event<float> shakeCameraLoopEvent;
  static inline Event<float> vibrateCameraEvent;
  static inline Event<> vibrateCameraYEvent;
  static inline Event<float> updateBlendTimeEvent;
  static inline Event<Object*> updateTargetVirtualCameraEvent;

  // Transitions, pause and connection
  static inline Event<Vec2, GameConstant::GameCallback> onMaskSceneInEvent;
  static inline Event<Vec2> updatePosMaskEvent;
  static inline Event<QuitGameReason> onMaskSceneOutEvent;
  static inline Event<ModeType, QuitGameReason> onReadySceneEvent;
  static inline Event<Vec2, float> onMaskTransitionTeleportEvent;
  static inline Event<Vec2> onMaskTeleClosedEvent;
  static inline Event<bool> pauseAllProcessEvent;
  static inline Event<bool> onNoInternetEvent;

  // Controls, interface and weapons
  static inline Event<bool> activeInputEvent;
  static inline Event<bool> activeUIEvent;
  // The flags are right, left, jump, shoot and autoFire, with right before left. All are bool, so
  // a wrong order would compile without a word.
  static inline Event<bool, bool, bool, bool, bool> activeUIInputEvent;
  static inline Event<HandTutorialPos> onActiveHandTutorialInputEvent;
  static inline Event<> showTutorialEvent;
  static inline Event<bool> activeAutoFightEvent;
  static inline Event<> onReloadAmmoEvent;
  static inline Event<int, int> onUpdateAmmoWeaponEvent;
  static inline Event<> changedSkinEvent;
  static inline Event<SwapButton> swapEvent;
  static inline Event<std::string, bool> triggerEvent;

  // The store's choices
  static inline Event<int> selectSkinEvent;
  static inline Event<int> selectWeaponEvent;
  static inline Event<std::string> selectWeaponTabEvent;
  static inline Event<int> unlockWeaponEvent;

  // Operations that change the model or decide

  static void Init();
  static void LevelReady();
  // Takes the place of LevelReady in a challenge: remainPoint then counts waves, and
  // maxWaveChallenge keeps the starting number as remainPoint falls.
  static void ChallengeReady();
  // The value is a plain count; COIN_RATIO is applied to what is announced and later paid, not to
  // the stored levelCoin.
  static void UpdateCoin(int value);
  // The value is subtracted: with 10 left, UpdatePoint(1) announces 9.
  static void UpdatePoint(int value, Point itemPos = {}, int direction = 0);
  static void UpdateKeyTreasure(int value, Vec2 itemPos, int direction);
  static void UpdateSpinQuantityIngame(int quantity, Point itemPos = {});
  static void PickupKey(const std::string& key);
  static void RemoveKey(const std::string& key);
  static void ActiveKey(const std::string& key, Vec2 position);
  static void SavePoint(Vec2 position);
  /// A change of health: negative hurts, positive heals.
  static void UpdateHealth(int health);
  // Checks for a heart before it calls Revive, which itself neither checks for one nor charges it.
  static void RestartLevel();
  static void Revive();
  static void BuffHeart();
  static void DoRevival() { loadSavePointEvent.Raise(MainModelSavePoint()); }
  // Announces the finish and stops the player, but does not mark the level as leaving, so
  // CompleteLevel can still run after it.
  static void Finish(Vec2 startFinishPoint, Vec2 finishPoint);
  static void CompleteLevel(CompleteAction action);
  // Records the failure, making a result if there is none, but does not leave the level: that
  // takes a separate call such as RestartGame or Quit.
  static void FailLevel();
  // Drops the result before Quit, so listeners of quitEvent find none.
  static void QuitLevel();
  static void RestartGame();
  static void SkipLevel();
  static void Quit(QuitGameReason reason);
  static void ChangeAmmoWeapon(int weapon, int maxAmmo);
  static void UpdateTryWeapon();
  static void UpdateTrySkin();
  static void UpdateTryWeaponTime(int time);
  static void SwitchModePlaying(ModeType mode);
  static void DoTrigger(const std::string& key, bool state) { triggerEvent.Raise(key, state); }

  /// From the first `Quit` of a level until the next `Init`: the level is on its way out, and the operations that
  /// would end, revive or restart it again do nothing.
  static bool IsLeaving() { return s_leaving; }
  /// From the end of the level's opening transition (`Ready`) until the next `Init`.
  static bool IsOpened() { return s_opened; }

  // Relays

  static void UpdateTarget(TargetType type) { updateTargetEvent.Raise(type); }
  static void Ready() {
    // Set first, so a listener of readyEvent already gets true from IsOpened.
    s_opened = true;
    readyEvent.Raise();
  }
  static void ReadyPlay() { readyPlayEvent.Raise(); }
  static void StopPlayer(bool isFinish) { stopPlayerEvent.Raise(isFinish); }
  static void ResumePlayer() { resumePlayerEvent.Raise(); }
  static void DoorWin(Vec2 start, Vec2 finish) { onDoorWinEvent.Raise(start, finish); }
  static void HelicopterWin() { onHelicopterWinEvent.Raise(); }
  static void PlayerInHome(Player* player) { playerInHomeEvent.Raise(player); }
  static void PlayerWin() { playerWinEvent.Raise(); }
  static void IgnoreHurtPlayer(bool ignore) { onIgnoreHurtPlayerEvent.Raise(ignore); }
  static void ActiveMagnet() { activeMagnetEvent.Raise(); }
  static void ActiveCoin(bool active) { activeCoinEvent.Raise(active); }
  static void ActiveBoss(const Sprite* avatar, bool activeItem) { activeBossEvent.Raise(avatar, activeItem); }
  static void HideUIBoss() { hideBossEvent.Raise(); }
  static void ActiveWarningBoss(bool active) { activeWarningBossEvent.Raise(active); }
  static void BeginBoss(Vec2 bossPosition) { beginBossEvent.Raise(bossPosition); }
  static void UpdateBossHp(float remain) { updateBossHpEvent.Raise(remain); }
  static void UpdateProgressBossPower(float remain) { updateProgressBossPowerEvent.Raise(remain); }
  static void ActiveBoostItem(const std::any& item) { activeBoostItemEvent.Raise(item); }
  static void UseBoostItem(const std::any& item) { useBoostItemEvent.Raise(item); }
  static void BoostItem() { boostItemEvent.Raise(); }
  static void InitSummonMonster(int maximun, Object* sender) { onInitSummonMonsterEvent.Raise(maximun, sender); }
  static void SummonMonster(Vec2 spawn) { onSummonMonsterEvent.Raise(spawn); }
  static void UpdateTargetYCamera(float y) { updateTargetYCameraEvent.Raise(y); }
  static void ZoomCamera(float ratio, float time) { zoomCameraEvent.Raise(ratio, time); }
  static void ShakeCamera() { shakeCameraEvent.Raise(); }
  static void ShakeCameraWeak() { shakeCameraWeakEvent.Raise(); }
  static void ShakeCameraCustomLoop(float force, float time) { shakeCameraCustomLoopEvent.Raise(force, time); }
  static void ShakeCameraLoop(float time) { shakeCameraLoopEvent.Raise(time); }
  static void VibrateCamera(float force) { vibrateCameraEvent.Raise(force); }
  static void VibrateCameraY() { vibrateCameraYEvent.Raise(); }
  static void UpdateBlendTime(float time) { updateBlendTimeEvent.Raise(time); }
  static void UpdateTargetVirtualCamera(Object* target) { updateTargetVirtualCameraEvent.Raise(target); }
  // The hub does not run the callback itself; it is handed to the subscribers, and with none
  // listening nothing here would call it.
  static void MaskSceneIn(Vec2 position, GameConstant::GameCallback callback) {
    onMaskSceneInEvent.Raise(position, callback);
  }
  static void UpdatePositionMask(Vec2 position) { updatePosMaskEvent.Raise(position); }
  static void MaskSceneOut(QuitGameReason reason) { onMaskSceneOutEvent.Raise(reason); }
  static void SceneReady(ModeType mode, QuitGameReason reason) { onReadySceneEvent.Raise(mode, reason); }
  static void MaskTransitionTeleport(Vec2 destination, float duration) {
    onMaskTransitionTeleportEvent.Raise(destination, duration);
  }
  static void MaskTeleClosed(Vec2 destination) { onMaskTeleClosedEvent.Raise(destination); }
  static void PauseAllProcessGame(bool pause) { pauseAllProcessEvent.Raise(pause); }
  static void ShowNoInternet(bool active) { onNoInternetEvent.Raise(active); }
  static void ActiveInput(bool active) { activeInputEvent.Raise(active); }
  static void ActiveUI(bool active) { activeUIEvent.Raise(active); }
  static void ActiveUIInput(bool right, bool left, bool jump, bool shoot, bool autoFire) {
    activeUIInputEvent.Raise(right, left, jump, shoot, autoFire);
  }
  static void ActiveHandUIInput(HandTutorialPos hand) { onActiveHandTutorialInputEvent.Raise(hand); }
  static void ShowTutorial() { showTutorialEvent.Raise(); }
  static void ActiveAutoFight(bool fight) { activeAutoFightEvent.Raise(fight); }
  static void ReloadAmmoWeapon() { onReloadAmmoEvent.Raise(); }
  // Announces the ammo without storing it: the model is not touched here.
  static void UpdateAmmoWeapon(int weapon, int ammo) { onUpdateAmmoWeaponEvent.Raise(weapon, ammo); }
  static void ShowEffectChangeSkinInGame() { changedSkinEvent.Raise(); }
  static void Swap(SwapButton swap) { swapEvent.Raise(swap); }
  // Only announces the choice; the model is changed by MainController::SelectSkin.
  static void SelectSkin(int skin) { selectSkinEvent.Raise(skin); }
  static void SelectWeapon(int weapon) { selectWeaponEvent.Raise(weapon); }
  static void SelectWeaponTab(const std::string& name) { selectWeaponTabEvent.Raise(name); }
  static void UnlockWeapon(int id) { unlockWeaponEvent.Raise(id); }

 private:
  // Defined in the .cpp so that DoRevival can stay inline here without this header having to name
  // MainModel.
  static Point MainModelSavePoint();

  // Static, so it outlives the scene: without the reset in Init, the next level would refuse to
  // end, revive or restart.
  static inline bool s_leaving = false;
  // Quit leaves it set, so IsOpened stays true while the level is on its way out.
  static inline bool s_opened = false;
};
