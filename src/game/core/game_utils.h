#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

struct GameUtils {
  /// Digits in groups of three, no decimals: "1,234,567", or "1.234.567" on a Vietnamese device.
  static std::string CoinToString(std::int64_t coin);
  /// "vi" for Vietnamese, "en-US" for any other language.
  static std::string GetLanguageString(std::string_view systemLanguage);
  /// The device's language, as the environment gives it ("vi_VN.UTF-8").
  static std::string SystemLanguage();
};

/// A shared host for routines that must outlive the object that starts them, until the next scene change.
class RoutineHelper : public Component {
 public:
  static RoutineHandle NewRoutine(Routine routine);

 private:
  static inline Ref<Object> s_host;
};

struct VibrationExtension {
  static void Vibrate(std::int64_t milliseconds);
};
