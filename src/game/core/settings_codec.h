#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/ordered_map.h"

/// Lists and maps of integers kept in the settings store as text: "1,2,3" and "3:2,7:0".
class SettingsStoreExtension {
 public:
  /// Stops at the first empty piece, so "4,,5" reads as [4]. Text that this codec did not write reads as the
  /// default, with a log line.
  static std::vector<int> GetListExtension(std::string_view key, char keySpecial, std::string_view defautValue);
  static void SetListExtension(std::string_view key, char keySpecial, const std::vector<int>& values);

  /// The text `defaultValue` itself reads as an empty map; of two entries with one key the first wins.
  static OrderedMap<int, int> GetDictionaryExtension(std::string_view key, char keySpecial, char spaceDictionary,
                                                     std::string_view defaultValue);
  static void SetDictionaryExtension(std::string_view key, char keySpecial, char spaceDictionary,
                                     const OrderedMap<int, int>& values, std::string_view defaultValue);

  // The codec itself, without the store. Parsing gives none for text that it did not write.
  static std::optional<std::vector<int>> ParseList(std::string_view text, char keySpecial);
  static std::string FormatList(const std::vector<int>& values, char keySpecial);
  static std::optional<OrderedMap<int, int>> ParseMap(std::string_view text, char keySpecial, char spaceDictionary,
                                                      std::string_view defaultValue);
  static std::string FormatMap(const OrderedMap<int, int>& values, char keySpecial, char spaceDictionary,
                               std::string_view defaultValue);
};
