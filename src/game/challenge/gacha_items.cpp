/*
 * Fills the small gacha widgets from the booster and weapon tables: each Initialized stores what
 * the widget stands for, then looks up its picture or text. Without a loaded config the booster
 * widgets get a null sprite and empty text.
 */
#include "game/challenge/gacha_items.h"

#include <fmt/core.h>

#include "game/core/config_assets.h"

REGISTER_COMPONENT(ItemBoosterChallenge);
REGISTER_COMPONENT(ItemWeaponChallenge);
REGISTER_COMPONENT(ItemDetailChallenge);

namespace {

constexpr std::string_view kPercentSlot = "{0}";

}  // namespace

// Null while no ConfigLoader exists, so callers have to check the result before reading it.
const BoosterInfo* FindBoosterInfo(BoosterType type) {
  return ConfigLoader::instance ? ConfigLoader::instance->challenges.GetBoosterChallenge(type) : nullptr;
}

void ItemBoosterChallenge::Initialized(BoosterType booster) {
  m_booster = booster;
  const BoosterInfo* config = FindBoosterInfo(booster);
  m_iconBooster->SetSprite(config ? config->sprite : nullptr);
}

void ItemWeaponChallenge::Initialized(int weapon) {
  skin = weapon;
  if (ConfigLoader::instance) m_iconWeapon->SetSprite(ConfigLoader::instance->games.GetWeaponAvatar(weapon));
  // A newly filled weapon starts unlit; ShowLight marks it later.
  ShowLight(false);
}

void ItemWeaponChallenge::ShowLight(bool on) { m_light->SetActive(on); }

// Just the first slot is replaced: "+{0}%" with 12.5 gives "+12.5%", and with 20 gives "+20%".
// Text without a slot comes back as it was.
std::string ItemDetailChallenge::DetailText(BoosterType type, const std::string& detail, float percent) {
  if (type == BoosterType::HealOnKill) return detail;
  std::string text = detail;
  const std::size_t at = text.find(kPercentSlot);
  if (at != std::string::npos) text.replace(at, kPercentSlot.size(), fmt::format("{}", percent));
  return text;
}

void ItemDetailChallenge::Initialized(BoosterType type, float percent) {
  booster = type;
  const BoosterInfo* config = FindBoosterInfo(type);
  m_icon->SetSprite(config ? config->sprite : nullptr);
  m_textDetail->SetText(config ? DetailText(type, config->detail, percent) : "");
}
