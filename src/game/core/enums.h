/*
 * Names the choices that the game's hubs, tables and screens pass about, as scoped enums. These
 * give no silent conversion to int, so a table that holds such a value as a plain int, like
 * BoosterInfo::booster, needs a cast to compare it.
 */
#pragma once

// The enumerations that the whole game shares. Their numbers are part of saved data and level content.

enum class ModeType { Normal = 0, Challenge = 1, Helicopter = 2, Moto = 3 };
enum class SceneState { Loading = 0, Home = 1, Game = 2 };
enum class QuitGameReason { Back = 0, Fail = 1, Win = 2, Restart = 3, Skip = 4, Next = 5 };
enum class CompleteAction { Home = 0, NextLevel = 1 };
// The values double as signs along the horizontal: 1, -1, and 0 for neither.
enum class EDirection { None = 0, Right = 1, Left = -1 };
enum class BoosterType { Unknown = -1, DamageUp = 0, HealOnKill = 1, HealFull = 2, Heal20 = 3, Heal50 = 4 };
enum class GenderType { Female = 0, Male = 1 };
enum class TargetType { Star = 0, Ball = 1 };
enum class PetSkill { Default = 0, Magnet = 1, Heart = 2 };
enum class LeaderBoard { Level = 0, Coin = 1, Skin = 2 };
enum class ChallengeType { Easy = 0, Medium = 1, Hard = 2 };
enum class HandTutorialPos { None = 0, Right = 1, Left = 2, Jump = 3, Shoot = 4, Team = 5 };
enum class SwapButton { p1 = 0, p2 = 1 };
/// A captive's look: the skin of that number.
enum class SkinType { Skin_1 = 1, Skin_2 = 2, Skin_3 = 3, Skin_4 = 4, Skin_5 = 5, Skin_6 = 6 };

// The numbers jump from 2 to 5, so a loop over 0 to 19 would meet 3 and 4, which name no popup.
enum class PopupType {
  Store = 0,
  DailyReward = 1,
  LuckySpin = 2,
  RateUs = 5,
  UnlockSkin = 6,
  Treasure = 7,
  Shop = 8,
  WatchAds = 9,
  LeaderBoard = 10,
  Pet = 11,
  Chest = 12,
  Weapon = 13,
  UnlockNewSkin = 14,
  SelectLevelChallenge = 15,
  ResultChallenge = 16,
  UnlockNewMode = 17,
  Team = 18,
  WorldMap = 19,
};
