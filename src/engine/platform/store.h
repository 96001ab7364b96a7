#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The settings store: string keys with integer or text values, kept in `profile.db` under the data folder. Changes
/// live in memory until `Flush`, which writes them all at once or not at all.
class Store {
 public:
  /// Opens the store in `folder` (by default the game's data folder), or a memory-only one when `folder` is empty
  /// and no data folder can be had. Refuses with a message when another running copy of the game holds the folder.
  /// Returns the message on failure.
  static std::optional<std::string> Open(std::string folder);
  /// Flushes and lets go of the folder.
  static void Close();
  static const std::string& Folder();

  static bool Has(std::string_view key);
  /// Every key, in sorted order.
  static std::vector<std::string> Keys();
  /// The key holds a whole number rather than text.
  static bool HoldsInt(std::string_view key);
  /// The fallback when the key is absent or holds text.
  static long GetInt(std::string_view key, long fallback = 0);
  /// The fallback when the key is absent; an integer reads as its decimal text.
  static std::string GetText(std::string_view key, std::string_view fallback = {});
  static void SetInt(std::string_view key, long value);
  static void SetText(std::string_view key, std::string_view value);
  static void Delete(std::string_view key);
  static void DeleteAll();

  /// Writes every change since the last flush in one transaction. A failed write (a full or read-only disk) is
  /// reported once as a warning, and the changes stay in memory to be tried again at the next flush.
  static void Flush();
};
