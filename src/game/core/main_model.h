#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "game/core/enums.h"
#include "game/core/ordered_map.h"
#include "game/core/records.h"

/// How a level ended, carried from the level to the home screen.
struct LevelResult {
  bool isComplete = false;
  bool isReplay = false;
  int mapLevel = 0;
  int realMapLevel = 0;     // index in the level list
  int oldCoin = 0;          // the coin total before the level's coins were added
  int coin = 0;             // coins picked up, each worth `GameConstant::COIN_RATIO` shown coins
  int bonusHeart = 0;       // spare hearts, spent on a revive before the player's own
  bool restarting = false;  // left to be played again after a death, with the spare hearts it has left
  Vec2 petPosition;
};

/// The challenge boosters in force.
struct BoosterChallenege {
  bool isDamageUp = false;
  float damageUp = 0;  // percent
  bool isHealOnKill = false;
  float percentHealOnKill = 0;
  bool isHeal = false;
  float percentHeal = 0;
};

/// The player model: the saved profile and the level in play. Static, one for the run. Operations that must keep
/// their change end by saving the whole profile (`SaveAllInfo`).
class MainModel {
 public:
  static constexpr int S_MAX_HEALTH = 100;
  static constexpr int S_TIME_RIVIVE = 10;  // seconds of the revive offer

  // Profile, persistence and configuration

  static inline bool configLoaded = false;
  static inline StoreConfig storeConfig;
  static inline PetConfig petConfig;

  static void LoadConfig(std::string_view store, std::string_view pet);
  static void LoadUserInfo();
  static void SaveAllInfo();
  /// The next normal level to play: the last one passed plus one. Reads the store every time.
  static int GetMapLevel();
  static void SaveMapLevel(int level);

  // Currencies, items and trials

  static inline int totalCoin = 0;
  static inline int totalHeart = 3;
  static inline int spinQuatity = 1;
  static inline int keyQuantity = 0;
  static inline int m_currentSkin = 1;
  static inline int m_trySkin = -1;
  static inline int m_currentWeapon = 1;
  static inline int m_tryWeapon = -1;
  static inline int timeTryWeapon = 0;  // seconds
  static inline int m_currentTeam = 1;
  static inline int m_tryTeam = -1;
  static inline std::vector<int> unlockSkins;
  static inline std::vector<int> unlockWeapons;
  static inline std::vector<int> unlockTeams;
  static inline std::vector<int> unlockNewSkins;
  static inline int currentLevelOpenSkin = 0;
  static inline OrderedMap<int, int> collectionPieceSkin;
  static inline int m_currentWeaponChallenge = 1;
  static inline int m_tryWeaponChallenge = -1;
  static inline int timeTryWeaponChallenge = 0;

  static int currentSkin() { return m_trySkin >= 0 ? m_trySkin : m_currentSkin; }
  static int currentWeapon() { return m_tryWeapon >= 0 ? m_tryWeapon : m_currentWeapon; }
  static int currentTeam() { return m_tryTeam >= 0 ? m_tryTeam : m_currentTeam; }
  static int currentWeaponChallenge() {
    return m_tryWeaponChallenge >= 0 ? m_tryWeaponChallenge : m_currentWeaponChallenge;
  }
  static bool IsTryWeapon() { return m_tryWeapon >= 0; }
  static bool IsTryTeam() { return m_tryTeam > 0; }

  static void UpdateTotalCoin(int coin);
  static void UpdateHeart(int heart);
  static void UpdateSpin(int value);
  static void UpdateKeyTreasure(int count);
  static void BuySkin(int skin);
  static void BuyWeapon(int weapon);
  static void UnlockTeam(int team);
  static void ChangeTeam(int team);
  static void SelectSkin(int skin);
  static void SelectWeapon(int skin);
  /// "gun_" and the weapon's id: its skin in the character's rig.
  static std::string GetCurrentWeapon();
  static void TrySkin(int skin);
  static void TryWeapon(int skin);
  static void TryTeam(int team);
  static void UpdateTryWeaponTime(int time);
  static void CompleteLevelTryWeapon();
  static void CompleteLevelTryTeam();
  /// (a skin trial runs, the player's own skin)
  static std::pair<bool, int> UpdateTrySkinLevel();
  /// (a weapon trial runs, the current weapon)
  static std::pair<bool, int> UpdateTryWeaponLevel();
  static void InitWeaponChallenge();
  static void TryWeaponChallenge(int skin);
  static void UpdateTryWeaponChallengeTime(int time);
  static int GetUnlockRescueSkin();
  static int GetUnlockCoinSkin();
  static bool IsUnlockNewCoinSkin() { return !unlockNewSkins.empty(); }
  static void RemoveUnlockNewCoinSkin(int newSkin);
  static void UpdateCurrentOpenStore();
  static int GetCollectionPieceSkin(int skin) { return collectionPieceSkin.Get(skin, 0); }
  static int GetPieceCollectionWeapon(int skin);
  static void UpdateCollectionPieceSkin(int skin, int total);
  static void UpdateAllCollectionPieceSkin(int value);
  static bool IsCollectionPieceSkin();

  // The level in play (never saved)

  static inline ModeType modePlaying = ModeType::Normal;
  static inline int mapLevel = 0;
  static inline int health = 0;
  static inline int remainPoint = 0;
  static inline int levelCoin = 0;
  static inline int levelTreasureKeys = 0;
  static inline int spinQuantityIngame = 0;
  static inline std::vector<std::string> keys;
  static inline std::optional<Vec2> savePoint;
  static inline int shards = 0;
  static inline std::optional<LevelResult> levelResult;
  static inline std::optional<BoosterChallenege> boosterChallenge;
  static inline OrderedMap<int, int> maxAmmoWeapon;
  static inline OrderedMap<int, int> currentAmmoWeapon;
  static inline int defaultSkin = 0;
  static inline int defaultWeapon = 0;
  static inline bool buttonSwap1 = true;
  static inline bool buttonSwap2 = true;
  static inline bool paused = false;
  static inline bool canRivive = false;
  static inline bool cameraIsZooming = false;
  static inline bool fromHome = true;
  static inline int challengeLevel = 0;
  static inline std::string levelNameChallenge;
  static inline int waveChallenge = 0;
  static inline int maxWaveChallenge = 0;
  static inline int countRiviveChallenge = 0;
  static inline int countRiviveCoin = 0;
  static inline bool immortalRevivalChallenge = false;
  static inline bool hasNewSkinToUnlock = false;
  static inline Vec2 avatarPos{-1500, -1500};

  static bool IsNormal() { return modePlaying == ModeType::Normal; }
  static bool IsChallenge() { return modePlaying == ModeType::Challenge; }
  static bool IsHelicopter() { return modePlaying == ModeType::Helicopter; }
  static bool IsMoto() { return modePlaying == ModeType::Moto; }
  /// Damage can reach the player now: the character (on a motorbike, the rider) exists and is not immortal.
  static bool IsReduceHealth();
  static bool IsFullAmmo();

  static void InitGameInfo();
  static float GetRemainHealth() { return static_cast<float>(health) / S_MAX_HEALTH; }
  static void UpdateHealth(int value);
  static void ResetSavePoint() { health = S_MAX_HEALTH; }
  static void BuffPetHeart();
  static void SetDefaultCharacter();
  static void ReloadAllWeapon();
  static bool HasKey(std::string_view key);
  static void AddKey(std::string key) { keys.push_back(std::move(key)); }
  static void RemoveKey(std::string_view key);
  static void UpdateSpinInGame(int quantity) { spinQuantityIngame += quantity; }
  static void UpdateCountRiviveChallenge() { ++countRiviveChallenge; }
  static void UpdateCountRiviveCoin() { ++countRiviveCoin; }
  static int GetDamageUpChallenge(int baseDamage);
  static void CheckModePlaying();

  // Pets, rewards and challenge progress

  static inline int currentPetSkin = 1;
  static inline int currentPetSkill = 0;  // a PetSkill
  static inline std::vector<int> unlockPetSkins;
  static inline std::vector<int> unlockPetSkills;
  static inline PetInfo petInfo;
  static inline int dailyRewardCount = 0;
  static inline double dailyRewardTime = 0;  // seconds since 1970 UTC
  static inline int currentWeekDailyReward = 0;
  static inline std::vector<int> randomWeaponDailyReward;
  static inline int currentMegaSpin = 0;
  static inline bool isFirstMegaSpin = false;
  static inline std::vector<int> unlockChallengeLevels;
  static inline OrderedMap<int, int> starChallengeLevels;
  static inline OrderedMap<int, int> passedChallengeLevels;
  static inline std::int64_t timeChallenge = 0;  // UTC ticks of 100 ns since 0001-01-01
  static inline bool isTutorialChallengeMode = false;
  static inline bool hasUnlockLevelChallenge = false;

  static void ChangePetSkin(int skinId);
  static void ChangePetSkill(int skillId);
  static void UnlockPetSkin(int skinId);
  static void UnlockPetSkill(int skillId);
  static void ResetPetCoin();
  static bool HasDailyReward();
  static void ClaimDailyReward(int dayCount);
  static bool IsNextWeekDailyReward(int week) { return week != currentWeekDailyReward; }
  static void UpdateNewWeekDailyReward(int week);
  static void AddRandomWeaponDailyReward(int value);
  static void UpdateMegaSpin(int spin);
  static void ClearMegaSpin();
  static void CompleteFirstMegaSpin();
  static bool HasChestReward();
  static std::pair<bool, int> GetStatsChallengeLevel(int level);
  static int GetPassedChallengeLevel(int level) { return passedChallengeLevels.Get(level, -1); }
  static void UpdateStarChallengeLevels(int key, int stats);
  static void UpdateRewardChallengeLevels(int key, int stats);
  static void ClearChallengeLevels();
  static void UpdateTimeResetChallenge();
  static void UnlockLevelChallenge(int value);
  static int GetUnlockLevelChallenge();
  static void UpdateUnlockLevelChallenge(bool unlock);

  /// The current UTC time in ticks of 100 ns since 0001-01-01, as the challenge reset keeps it.
  static std::int64_t UtcTicks();
};
