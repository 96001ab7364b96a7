/*
 * Turns lists and maps of integers into separator-joined text and back, and keeps that text in the
 * store under a key. The getters parse the stored text and fall back to the default text when the
 * key is absent or the parse gives none; the setters format and store. The separators are not
 * saved with the text, so a reader must pass the same ones as the writer.
 */
#include "game/core/settings_codec.h"

#include <charconv>

#include "engine/core/log.h"
#include "engine/platform/store.h"

namespace {

// Gives one piece more than there are separators, so "1,2," yields "1", "2" and an empty piece.
// The pieces are views into the text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    pieces.push_back(text.substr(start, end == text.npos ? text.npos : end - start));
    if (end == text.npos) return pieces;
    start = end + 1;
  }
}

bool ParseInt(std::string_view text, int& value) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // from_chars stops without an error at the first character it cannot use, so "12x" is refused
  // only because the stop is not the end. Empty text and numbers too large for an int give an
  // error.
  return error == std::errc() && stop == end;
}

}  // namespace

std::optional<std::vector<int>> SettingsStoreExtension::ParseList(std::string_view text, char keySpecial) {
  std::vector<int> values;
  for (const std::string_view piece : Split(text, keySpecial)) {
    int value = 0;
    // Pieces after the empty one are not looked at, so "4,,x" still gives [4].
    if (piece.empty()) break;
    if (!ParseInt(piece, value)) return std::nullopt;
    values.push_back(value);
  }
  return values;
}

std::string SettingsStoreExtension::FormatList(const std::vector<int>& values, char keySpecial) {
  std::string text;
  for (const int value : values) text.append(std::to_string(value)).push_back(keySpecial);
  // Each value was followed by a separator, so the last one goes; an empty list has none, and
  // pop_back on empty text is undefined.
  if (!text.empty()) text.pop_back();
  return text;
}

std::optional<OrderedMap<int, int>> SettingsStoreExtension::ParseMap(std::string_view text, char keySpecial,
                                                                     char spaceDictionary,
                                                                     std::string_view defaultValue) {
  OrderedMap<int, int> values;
  // Compared before the split, because the default text need not have the form of entries.
  // FormatMap writes it for an empty map, so this reads it back.
  if (text == defaultValue) return values;
  for (const std::string_view entry : Split(text, keySpecial)) {
    const std::vector<std::string_view> parts = Split(entry, spaceDictionary);
    int key = 0;
    int value = 0;
    if (parts.size() != 2 || !ParseInt(parts[0], key) || !ParseInt(parts[1], value)) return std::nullopt;
    values.TryAdd(key, value);
  }
  return values;
}

std::string SettingsStoreExtension::FormatMap(const OrderedMap<int, int>& values, char keySpecial, char spaceDictionary,
                                              std::string_view defaultValue) {
  if (values.empty()) return std::string(defaultValue);
  std::string text;
  for (const auto& [key, value] : values) {
    text.append(std::to_string(key)).push_back(spaceDictionary);
    text.append(std::to_string(value)).push_back(keySpecial);
  }
  // The map has an entry here, so the text ends in a separator: "3:2,7:0," becomes "3:2,7:0".
  text.pop_back();
  return text;
}

std::vector<int> SettingsStoreExtension::GetListExtension(std::string_view key, char keySpecial,
                                                          std::string_view defautValue) {
  if (Store::Has(key)) {
    if (auto values = ParseList(Store::GetText(key), keySpecial)) return *values;
    Log::Warning("the saved \"{}\" is not a list of numbers: it reads as \"{}\"", key, defautValue);
  }
  return ParseList(defautValue, keySpecial).value_or(std::vector<int>());
}

void SettingsStoreExtension::SetListExtension(std::string_view key, char keySpecial, const std::vector<int>& values) {
  Store::SetText(key, FormatList(values, keySpecial));
}

OrderedMap<int, int> SettingsStoreExtension::GetDictionaryExtension(std::string_view key, char keySpecial,
                                                                    char spaceDictionary,
                                                                    std::string_view defaultValue) {
  if (Store::Has(key)) {
    if (auto values = ParseMap(Store::GetText(key), keySpecial, spaceDictionary, defaultValue)) return *values;
    Log::Warning("the saved \"{}\" is not a map of numbers: it reads as \"{}\"", key, defaultValue);
  }
  // The default is compared with itself here, so the result is an empty map whatever that text
  // holds.
  return ParseMap(defaultValue, keySpecial, spaceDictionary, defaultValue).value_or(OrderedMap<int, int>());
}

void SettingsStoreExtension::SetDictionaryExtension(std::string_view key, char keySpecial, char spaceDictionary,
                                                    const OrderedMap<int, int>& values, std::string_view defaultValue) {
  Store::SetText(key, FormatMap(values, keySpecial, spaceDictionary, defaultValue));
}
