#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/fields.h"

// The plain records read from JSON: the store and pet tables, the saved pet state and the remote weapon statistics.
// Field names are the data's own.

/// Reads a record from JSON text. Keys that no field has are skipped; anything else wrong is logged and gives false,
/// leaving the fields that did read.
template <Record T>
bool ReadRecord(T& record, std::string_view json, std::string_view what);
bool ReadRecordData(Fields& fields, std::string_view json, std::string_view what);

template <Record T>
bool ReadRecord(T& record, std::string_view json, std::string_view what) {
  Fields fields;
  record.Describe(fields);
  return ReadRecordData(fields, json, what);
}

struct PremiumSkinConfig {
  int id = 0;
  int skin = 0;
  int coin_ads = 0;
  void Describe(Fields& f) { f("id", id)("skin", skin)("coin_ads", coin_ads); }
};

struct CoinSkinConfig {
  int id = 0;
  int price = 0;
  int skin = 0;
  int level = 0;  // buyable once the map level is above it
  int coin_ads = 0;
  std::string name;
  void Describe(Fields& f) {
    f("id", id)("price", price)("skin", skin)("level", level)("coin_ads", coin_ads)("name", name);
  }
};

struct RescueSkinConfig {
  int id = 0;
  int skin = 0;
  int level = 0;  // offered right after this level
  int coin_ads = 0;
  void Describe(Fields& f) { f("id", id)("skin", skin)("level", level)("coin_ads", coin_ads); }
};

struct CoinWeaponConfig {
  int id = 0;
  int price = 0;
  int skin = 0;  // the weapon's id
  int coin_ads = 0;
  int damage = 0;
  std::string speed;
  std::string name;
  int level = 0;
  int collection = 0;  // pieces that assemble it; 0 when it is never assembled
  void Describe(Fields& f) {
    f("id", id)("price", price)("skin", skin)("coin_ads", coin_ads)("damage", damage)("speed", speed)("name", name)(
        "level", level)("collection", collection);
  }
};

struct StoreConfig {
  std::vector<PremiumSkinConfig> premium_skins;
  std::vector<CoinSkinConfig> coin_skins;
  std::vector<RescueSkinConfig> rescue_skins;
  std::vector<CoinWeaponConfig> coin_weapons;
  void Describe(Fields& f) {
    f("premium_skins", premium_skins)("coin_skins", coin_skins)("rescue_skins", rescue_skins)("coin_weapons",
                                                                                              coin_weapons);
  }
};

struct PetSkinConfig {
  int id = 0;
  int skin = 0;
  int coin = 0;  // per mining step
  int time = 0;  // seconds per mining step
  void Describe(Fields& f) { f("id", id)("skin", skin)("coin", coin)("time", time); }
};

struct PetSkillConfig {
  int id = 0;  // a PetSkill
  std::string title;
  std::string description;
  int ads = 0;  // rewarded videos that unlock it
  void Describe(Fields& f) { f("id", id)("title", title)("description", description)("ads", ads); }
};

struct PetConfig {
  std::vector<PetSkinConfig> skins;
  std::vector<PetSkillConfig> skills;
  void Describe(Fields& f) { f("skins", skins)("skills", skills); }

  /// The first with that skin number, else the first of all.
  const PetSkinConfig& GetSkinInfo(int skin) const;
  const PetSkillConfig& GetSkillConfig(int skill) const;
};

struct PetAdsInfo {
  int id = 0;
  int max_ads = 0;
  int current_ads = 0;
  void Describe(Fields& f) { f("id", id)("max_ads", max_ads)("current_ads", current_ads); }
};

/// The saved pet: videos watched toward each skill, and the coin mining run.
struct PetInfo {
  std::vector<PetAdsInfo> data;
  long total_coin = 0;  // banked before the current run
  int mining_coin = 0;  // per step
  int step_time = 0;    // seconds per step
  long start_time = 0;  // Unix seconds
  void Describe(Fields& f) {
    f("data", data)("total_coin", total_coin)("mining_coin", mining_coin)("step_time", step_time)("start_time",
                                                                                                  start_time);
  }

  /// As a new pet starts: mining from now at the current pet skin's rate.
  static PetInfo Fresh();
  /// Reads the saved text; keys it lacks keep the values of a fresh pet.
  static PetInfo FromJson(std::string_view json);
  std::string ToJson() const;

  PetAdsInfo* GetInfo(int skillId);
  /// Coins mined so far, at most `GameConstant::MAX_PET_MINING` and never below 0.
  int CalculateTotalCoin() const;
};

/// One weapon's statistics, from the game table or a remote override.
struct WeaponInfo {
  std::string name;
  int id = 0;
  int damage = 0;
  int totalAmmo = 0;  // magazine size
  float fireSpeed = 0;
  float moveSpeed = 0;  // of the bullet
  float range = 0;
  int rays = 0;  // bullets per shot
  int passThrough = 0;
  float explodeAoe = 0;
  float angle = 0;  // between rays
  float effectSize = 0;
  float bulletSize = 0;
  void Describe(Fields& f) {
    f("name", name)("id", id)("damage", damage)("totalAmmo", totalAmmo)("fireSpeed", fireSpeed)("moveSpeed", moveSpeed)(
        "range", range)("rays", rays)("passThrough", passThrough)("explodeAoe", explodeAoe)("angle", angle)(
        "effectSize", effectSize)("bulletSize", bulletSize);
  }
};

struct WeaponStats {
  std::vector<WeaponInfo> weapons;
  void Describe(Fields& f) { f("weapons", weapons); }
};
