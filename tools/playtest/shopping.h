#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/object.h"

struct CoinWeaponConfig;

// How the bot weighs what the home screen offers, as a player would: the prices it shows, the coins a coming boss's
// boosts will take, and guns by the damage of a second's fire.

/// The coins that the boosts offered before the next level's boss cost, when the next level is a boss level; else
/// none. The boss of a level named "...boss_N" is the template "boss-N".
int BossBoostsAhead();

/// The strongest weapon that the store sells now and `spendable` coins pay for, if it is stronger than the one
/// carried and not owned yet; else none.
const CoinWeaponConfig* BestWeaponToBuy(int spendable);

/// The number a price label under `object` shows ("1,200" reads 1200); none shown reads as out of reach.
int PriceOn(Object& object, std::string_view path);

/// The path of the first active object of that name under `object`, depth first; `at` is the path of `object`.
std::optional<std::string> PathTo(Object& object, std::string_view name, const std::string& at);
