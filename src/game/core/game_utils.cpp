/*
 * Formats coin counts by the device's language, and runs routines on a shared host object.
 */
#include "game/core/game_utils.h"

#include <cstdlib>

#include "services/device_services.h"

REGISTER_COMPONENT(RoutineHelper);

namespace {

constexpr int kGroup = 3;

}  // namespace

std::string GameUtils::GetLanguageString(std::string_view systemLanguage) {
  return systemLanguage.starts_with("vi") ? "vi" : "en-US";
}

std::string GameUtils::SystemLanguage() {
  // The first variable that is set and not empty wins, so LC_ALL overrides LANG.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = std::getenv(variable); value && *value) return value;
  }
  return "en";
}

std::string GameUtils::CoinToString(std::int64_t coin) {
  const char separator = GetLanguageString(SystemLanguage()) == "vi" ? '.' : ',';
  const std::string digits = std::to_string(coin < 0 ? -coin : coin);
  std::string text = coin < 0 ? "-" : "";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // With "1234567", separators go in at i = 1 (six digits left) and i = 4 (three left).
    if (i > 0 && (digits.size() - i) % kGroup == 0) text.push_back(separator);
    text.push_back(digits[i]);
  }
  return text;
}

RoutineHandle RoutineHelper::NewRoutine(Routine routine) {
  if (!s_host) s_host = Object::Create("corountine");
  // Each routine gets a RoutineHelper of its own on the one host.
  return s_host->Add<RoutineHelper>().Run(std::move(routine));
}

void VibrationExtension::Vibrate(std::int64_t milliseconds) { Device::Vibrate(milliseconds); }
