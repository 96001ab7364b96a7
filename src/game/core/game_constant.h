/*
 * Gathers shared numbers, message texts, tags, store keys, sound names and clip names as static
 * members of one struct that is never filled in at run time. Code elsewhere uses the constant, so
 * each text is spelt in one place and a wrong constant name fails to compile, where a mistyped
 * text would not. The plain values are constexpr, while the tags are TagName objects and only
 * const. Some constants share a text, and some texts differ from their constant's name, so the
 * text is what counts when matching content.
 */
#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <utility>

#include "engine/scene/tag_name.h"
#include "game/core/enums.h"

/// The names and numbers that several parts of the game share: tags, store keys, sound and animation names.
struct GameConstant {
  using GameCallback = std::function<void()>;

  // Three coins picked up are shown as 15.
  static constexpr int COIN_RATIO = 5;  // shown coins per coin picked up
  static constexpr int BONUS_HEART_ADS = 1;
  static constexpr int BONUS_COIN_ADS = 500;
  static constexpr int MEDIC_BONUS_HEARTS = 1;  // brought into each level on foot by the pet's heart skill
  static constexpr int MAX_PET_MINING = 10000;
  static constexpr int DEFAULT_BEGIN_HEART = 3;
  static constexpr int DAMAGE_RATIO_SCALE = 10;
  static constexpr int DEFAULT_RIVIVE_COIN_CHALLENGE = 200;
  static constexpr float MONSTER_MOVE_RATIO_HIT = 0.5f;
  // The value is 6 x 60 x 60. A float holds it exactly, but a float near a present-day clock time
  // in seconds moves in steps of 128, so do the sums with such times in a wider type.
  static constexpr float TIME_RESET_CHALLENGE = 21600;  // seconds: six hours

  // The message constants are views of string literals, so their characters last for the whole run
  // and a view may be kept without a copy.
  static constexpr std::string_view MESSAGE_NO_ADS = "No Video ads are available at the moment";
  static constexpr std::string_view MESSAGE_SAVE_LOCKED = "Progress cannot be saved: the folder is locked";
  static constexpr std::string_view MESSAGE_SAVE_FAILED = "Progress cannot be saved: the disk may be full";
  static constexpr std::string_view MESSAGE_LEVEL_BROKEN = "This level's files are missing or damaged";

  // Tags: each one that no shipped content carries says why.
  static inline const TagName TAG_PLAYER{"Player"};
  // The tag texts from here on are lower-case with hyphens between words; only "Player" above has
  // a capital. The tags are const, not constexpr, so they can't stand where the language wants a
  // constant expression.
  static inline const TagName TAG_COIN{"coin"};
  static inline const TagName TAG_STAR{"star"};
  static inline const TagName TAG_GROUND{"ground"};
  static inline const TagName TAG_OBJECT_BOX{"object-box"};
  static inline const TagName TAG_WALL{"wall"};
  static inline const TagName TAG_MONSTER_MOVE_GROUND{"monster-move-ground"};
  static inline const TagName TAG_MAGNET{"magnet"};
  static inline const TagName TAG_CLOUD{"cloud"};
  static inline const TagName TAG_ELEVATOR{"elevator"};
  static inline const TagName TAG_WEAPON{
      "weapon", "no shipped weapon strikes by touch: the hero's shots are bullets, which the simplest flyer ignores"};
  static inline const TagName TAG_PET{"pet"};
  // HiddenPassage::LetsThrough tests this tag on the object that was hit before it looks for the
  // passage among the parents. A tile without the tag therefore never lets anything through by
  // that test, even while its passage is open.
  static inline const TagName TAG_GROUND_HIDDEN{"ground-hidden"};
  static inline const TagName TAG_WOOD{"wood"};
  static inline const TagName TAG_KEY_SPECIAL{"key-special"};
  static inline const TagName TAG_PLAYER_BULLET{"player-bullet"};
  static inline const TagName TAG_DOOR_HEALTH{"door-health"};
  static inline const TagName TAG_TRANSFER_PORT{"transfer-port"};
  static inline const TagName TAG_ITEM_GACHA{
      "item-gacha", "nothing tests it: the hero finds an arena's gacha booster by its component"};
  // The text is just "effect"; nothing in it matches the constant's INGAME ending.
  static inline const TagName TAG_EFFECT_INGAME{"effect"};

  // Keys of the settings store
  static constexpr std::string_view PLAYER_PREF_MAP_LEVEL = "map-level";
  // Each text here names a stored value. Change a text and the game looks under a new name, so
  // what a player saved under the old one is no longer found; rename the constant freely, but not
  // the text.
  static constexpr std::string_view PLAYER_PREF_CURRENT_SKIN = "current-skin";
  static constexpr std::string_view PLAYER_PREF_UNLOCK_SKINS = "unlock-skins";
  static constexpr std::string_view PLAYER_PREF_CURRENT_WEAPON = "current-weapon";
  static constexpr std::string_view PLAYER_PREF_UNLOCK_WEAPONS = "unlock-weapons";
  static constexpr std::string_view PLAYER_PREF_CURRENT_PET_SKIN = "current-pet-skin";
  static constexpr std::string_view PLAYER_PREF_CURRENT_PET_TYPE = "current-pet-type";
  static constexpr std::string_view PLAYER_PREF_UNLOCK_PET_SKINS = "unlock-pet-skins";
  static constexpr std::string_view PLAYER_PREF_UNLOCK_PET_SKILLS = "unlock-pet-skills";
  static constexpr std::string_view PLAYER_PREF_PET_DATA = "pet-data";
  // The challenge mode has its own pair of keys for a weapon on trial, ending in "-challenge", so
  // a trial in one mode does not overwrite the other's entry.
  static constexpr std::string_view PLAYER_PREF_TRY_WEAPON_SKIN = "try-weapon-skin";
  static constexpr std::string_view PLAYER_PREF_TRY_WEAPON_TIME = "try-weapon-time";
  static constexpr std::string_view PLAYER_PREF_USER_HEART = "user-heart";
  static constexpr std::string_view PLAYER_PREF_USER_COIN = "user-coin";
  static constexpr std::string_view PLAYER_PREF_SPIN_QUANTITY = "spin-quantity";
  static constexpr std::string_view PLAYER_PREF_KEY_QUANTITY = "key-quantity";
  // This key and the next say "daily-rewards", in the plural, while the constants and the other
  // daily keys use the singular. Copy the text as it stands rather than building it from the name.
  static constexpr std::string_view PLAYER_PREF_DAILY_REWARD_COUNT = "daily-rewards-count";
  static constexpr std::string_view PLAYER_PREF_DAILY_REWARD_TIME = "daily-rewards-time";
  // A separate entry from "unlock-skins": writing one leaves the other as it was.
  static constexpr std::string_view PLAYER_PREF_UNLOCK_NEW_SKINS = "unlock-new-skins";
  static constexpr std::string_view PLAYER_PREF_CURRENT_OPEN_STORE = "current-open-store";
  static constexpr std::string_view PLAYER_PREF_CURRENT_MEGA_SPIN = "current-mega-spin";
  static constexpr std::string_view PLAYER_PREF_IS_FIRST_OPEN_MEGA_SPIN = "is-first-open-mega-spin";
  static constexpr std::string_view PLAYER_PREF_CURRENT_WEEK_DAILY_REWARD = "current-week-daily-reward";
  static constexpr std::string_view PLAYER_PREF_RANDOM_WEAPON_DAILY_REWARD = "random-weapon-daily-reward";
  static constexpr std::string_view PLAYER_PREF_UNLOCK_CHALLENGE_LEVELS = "unlock-challenge-levels";
  static constexpr std::string_view PLAYER_PREF_CHALLENGE_DATA = "challenge-data";
  static constexpr std::string_view PLAYER_PREF_PASSED_CHALLENGE = "passed-challenge";
  static constexpr std::string_view PLAYER_PREF_COLLECTION_PIECE_SKIN = "collection-piece-skin";
  // This is the key's text; the similarly named TIME_RESET_CHALLENGE above is a length of time in
  // seconds.
  static constexpr std::string_view PLAYER_PREF_TIME_RESET_CHALLENGE = "time-reset-challenge";
  static constexpr std::string_view PLAYER_PREF_TRY_WEAPON_SKIN_CHALLENGE = "try-weapon-skin-challenge";
  static constexpr std::string_view PLAYER_PREF_TRY_WEAPON_TIME_CHALLENGE = "try-weapon-time-challenge";
  static constexpr std::string_view PLAYER_PREF_IS_TUTORIAL_CHALLENGE_MODE = "is-tutorial-challenge-mode";
  static constexpr std::string_view PLAYER_PREF_HAS_UNLOCK_LEVEL_CHALLENGE = "has-unlock-level-challenge";
  static constexpr std::string_view PLAYER_PREF_UNLOCK_TEAMS = "unlock-teams";
  static constexpr std::string_view PLAYER_PREF_CURRENT_TEAM = "current-team";
  static constexpr std::string_view PLAYER_PREF_MUSIC = "music-setting";
  static constexpr std::string_view PLAYER_PREF_SOUND = "sound-setting";
  static constexpr std::string_view PLAYER_PREF_CHEST_START_TIME = "chest-start-time";
  static constexpr std::string_view PLAYER_PREF_CHEST_COUNTDOWN_TIME = "chest-countdown-time";
  static constexpr std::string_view PLAYER_PREF_LUCKY_SPIN_START_TIME = "lucky-spin-start-time";
  static constexpr std::string_view PLAYER_PREF_LUCKY_SPIN_COUNTDOWN_TIME = "lucky-spin-countdown-time";

  // Music, played in the music slot
  static constexpr std::string_view AUDIO_MUSIC_HOME = "music-main";
  // Sound names mix hyphens and underscores, here "music-game-1" and just below "music_boss". No
  // rule turns one style into the other, so a new constant must repeat its sound's name exactly.
  static constexpr std::string_view AUDIO_MUSIC_GAME = "music-game-1";
  static constexpr std::string_view AUDIO_MUSIC_GAME_BOSS = "music_boss";
  static constexpr std::string_view AUDIO_MUSIC_GAME_HELICOPTER = "music_helicopter";
  static constexpr std::string_view AUDIO_MUSIC_GAME_RACING = "music_racing";

  // Effects
  static constexpr std::string_view AUDIO_CLICK = "click";
  static constexpr std::string_view AUDIO_OBJECT_BULLET = "object-bullet";
  static constexpr std::string_view AUDIO_OBJECT_DOOR_SWITCH = "object-door-switch";
  static constexpr std::string_view AUDIO_OBJECT_SWITCH = "object-switch";
  static constexpr std::string_view AUDIO_OBJECT_CLOUD_IN = "object-cloud-in";
  static constexpr std::string_view AUDIO_OBJECT_CLOUD_OUT = "object-cloud-out";
  // The text has no word in common with the constant but "object", so a search for "springs" among
  // the sound names finds nothing.
  static constexpr std::string_view AUDIO_OBJECT_SPRINGS = "object-loxo";
  static constexpr std::string_view AUDIO_OBJECT_SAVE_BALL = "object-save-ball";
  // The spelling "enemi" is part of the sound's name, here and in "ball-hurt-enemi".
  static constexpr std::string_view AUDIO_OBJECT_ENEMI_SHOOT = "object-enemi-shoot";
  static constexpr std::string_view AUDIO_OBJECT_ELEVATOR = "object-elevator";
  // Unlike its neighbours, this text has no "object-" in front, so the prefix can't be derived
  // from AUDIO_OBJECT.
  static constexpr std::string_view AUDIO_OBJECT_BALL_DEAD = "ball-dead";
  static constexpr std::string_view AUDIO_OBJECT_SWITCH_PRESS = "object-switch-press";
  static constexpr std::string_view AUDIO_OBJECT_MACE = "object-mace";
  static constexpr std::string_view AUDIO_OBJECT_FLAX_FALL = "flax_fall";
  static constexpr std::string_view AUDIO_OBJECT_FLAX_DESTROY = "flax_impact";
  static constexpr std::string_view AUDIO_EAT_ITEM = "collect-item";
  static constexpr std::string_view AUDIO_HOME_OPEN = "home_open";
  static constexpr std::string_view AUDIO_HOME_WHEEL = "home-wheel";
  static constexpr std::string_view AUDIO_BALL_COMPLETE = "ball-complete";
  static constexpr std::string_view AUDIO_OBJECT_CHECK_POINT = "object-check-point";
  static constexpr std::string_view AUDIO_BALL_JUMP = "ball-jump";
  static constexpr std::string_view AUDIO_BALL_HURT_ENEMI = "ball-hurt-enemi";
  static constexpr std::string_view AUDIO_BALL_HELP = "ball-help";
  static constexpr std::string_view AUDIO_EAT_COIN = "collect-coin";
  static constexpr std::string_view AUDIO_VICTORY = "victory";
  static constexpr std::string_view AUDIO_RAIN_COIN = "rain-coin";
  static constexpr std::string_view AUDIO_MAGNET = "magnet";
  static constexpr std::string_view AUDIO_GAMEOVER = "gameover";
  static constexpr std::string_view AUDIO_BONUS_HEART = "bonus-heart";
  static constexpr std::string_view AUDIO_SPIN_START = "spin-start";
  static constexpr std::string_view AUDIO_SPIN_WIN = "spin-win";
  // The text speaks of a weapon's impact, not of a slash or blood.
  static constexpr std::string_view AUDIO_SLASH_BLOOD = "weapon_impact_success";
  static constexpr std::string_view AUDIO_AK47 = "ak47_shot";
  static constexpr std::string_view AUDIO_PISTOL = "pistol_shot";
  static constexpr std::string_view AUDIO_STAFF = "staff_swing";
  static constexpr std::string_view AUDIO_BOSS_JUMP = "boss_jump";
  static constexpr std::string_view AUDIO_BOSS_LANDING = "boss_landing";
  static constexpr std::string_view AUDIO_BOSS_BOOST_DAMAGE = "damage_boost";
  static constexpr std::string_view AUDIO_BOSS_BOOST_HEALTH = "health_boost";
  static constexpr std::string_view AUDIO_BOSS_STUN = "boss_stunned";
  static constexpr std::string_view AUDIO_BOSS_ALERT = "boss_alert";
  static constexpr std::string_view AUDIO_BOSS_SPIKE = "boss_spike";
  static constexpr std::string_view AUDIO_BOSS_MONKEY_CHARGE = "boss_monkey_charge";
  static constexpr std::string_view AUDIO_BOSS_MONKEY_ROAR = "boss_monkey_roar";
  static constexpr std::string_view AUDIO_UNLOCK_DOOR = "door_unlock";
  static constexpr std::string_view AUDIO_CHEER = "sound_ui_cheer";
  static constexpr std::string_view AUDIO_BOSS_START = "boss_start";
  static constexpr std::string_view AUDIO_BOSS_DEAD = "boss_dead";
  static constexpr std::string_view AUDIO_BOSS_EXPLOSION = "boss_explosion";
  // There are two hurt sounds for each GenderType, numbered from 1; a choice by index that starts
  // at 0 must add one.
  static constexpr std::string_view AUDIO_FEMALE_HURT_1 = "character_female_hurt_1";
  static constexpr std::string_view AUDIO_FEMALE_HURT_2 = "character_female_hurt_2";
  static constexpr std::string_view AUDIO_MALE_HURT_1 = "character_male_hurt_1";
  static constexpr std::string_view AUDIO_MALE_HURT_2 = "character_male_hurt_2";
  // The constant says boost, but the sound is named after the gacha roll.
  static constexpr std::string_view AUDIO_ROLL_BOOST = "ui_roll_gacha";
  static constexpr std::string_view AUDIO_HELICOPTER_DOOR_OPEN = "helicopter_door_open";
  static constexpr std::string_view AUDIO_HELICOPTER_TAKE_OFF = "helicopter_take_off";
  static constexpr std::string_view AUDIO_HELICOPTER_START_UP = "helicopter_start_up";
  static constexpr std::string_view AUDIO_HELICOPTER_EXPLOSION_MULTI = "explosion_multi2";
  static constexpr std::string_view AUDIO_RELOAD_BULLET = "reload";
  static constexpr std::string_view AUDIO_ENGINE_LOOP = "engine_loop";
  static constexpr std::string_view AUDIO_ROCKET_DROP = "rocket_drop";
  static constexpr std::string_view AUDIO_ROCKET_FIRE = "rocket_fire";
  static constexpr std::string_view AUDIO_ROCKET_IMPACT = "rocket_impact";

  // The player's clips
  static constexpr std::string_view PLAYER_ANIMATION_IDLE_IN_GAME = "idle";
  // The same clip as in play. Two constants let the home screen take another idle clip without
  // touching the one in the levels.
  static constexpr std::string_view PLAYER_ANIMATION_IDLE_IN_HOME = "idle";
  static constexpr std::string_view PLAYER_ANIMATION_HURT = "hit";
  static constexpr std::string_view PLAYER_ANIMATION_WIN_1 = "win1";
  static constexpr std::string_view PLAYER_ANIMATION_WIN_2 = "win_kiem_3";
  static constexpr std::string_view PLAYER_ANIMATION_DANCE = "dance";
  static constexpr std::string_view PLAYER_ANIMATION_DOOR = "door_1";
  static constexpr std::string_view PLAYER_ANIMATION_MOVE = "run";
  static constexpr std::string_view PLAYER_ANIMATION_FINISH = "win_chuicong";
  // The same text as PLAYER_ANIMATION_WIN_2, so code that compares clip names can't tell the two
  // uses apart; a change to one constant does not carry over to the other.
  static constexpr std::string_view PLAYER_ANIMATION_WIN_2_INGAME = "win_kiem_3";
  static constexpr std::string_view PLAYER_ANIMATION_FIGHT = "fight_1_mix";

  // Pairs a character's number with its gender; the numbers run from 1 to 6, as in SkinType, so
  // they are not array indexes: character 1 sits at index 0. The size is part of the type. A
  // seventh pair without raising the 6 does not compile, while raising it to 7 without a new pair
  // adds {0, Female}, because missing entries are zeroed and Female is 0. The outer braces are the
  // std::array's own and the inner ones its built-in array's.
  static constexpr std::array<std::pair<int, GenderType>, 6> GENDER_CHARACTERS{{
      {1, GenderType::Male},
      {2, GenderType::Female},
      {3, GenderType::Male},
      {4, GenderType::Male},
      {5, GenderType::Female},
      {6, GenderType::Female},
  }};
  /// The weapons that the challenge gacha offers after every second revive.
  static constexpr std::array<int, 13> BONUS_WEAPON_GACHA{20, 3, 7, 24, 23, 12, 10, 8, 6, 26, 18, 28, 15};
};
