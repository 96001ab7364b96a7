#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Why changes are not reaching the disk.
enum class SaveProblem {
  None,
  ReadOnly,     // the folder or the file cannot be written: the store was opened to read only
  WriteFailed,  // a write failed: most often a full disk
};

/// The settings store: string keys with integer or text values, kept in `profile.db` under the data folder. Changes
/// live in memory until `Flush`, which writes them all at once or not at all.
class Store {
 public:
  /// Opens the store in `folder` (by default the game's data folder), or a memory-only one when `folder` is empty
  /// and no data folder can be had. A saved profile that can be read but not written (a locked folder, a read-only
  /// disk) is opened to read only: it plays on, and every flush keeps its changes in memory. Refuses with a message
  /// when another running copy of the game holds the folder. Returns the message on failure. The saved profile itself
  /// is opened and checked at the store's first use, so that the window need not wait for the disk.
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

  /// What keeps the changes from the disk at present.
  static SaveProblem Problem();
  /// Called each time a problem begins (at once, when one is already there), so that the game can tell the player.
  static void OnProblem(std::function<void(SaveProblem)> handler);
};
