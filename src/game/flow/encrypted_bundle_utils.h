#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The scrambling of shipped bundles: byte i XOR key[i mod 32]. The key is built when needed from the package id,
/// never stored: the id's MD5 digest as 32 upper-case hexadecimal digits, taken as bytes.
class EncryptedBundleUtils {
 public:
  static constexpr std::size_t kKeySize = 32;

  /// Unscrambles `data` in place, or scrambles it: the operation is its own inverse.
  static std::string& DecryptXOR(std::string& data);
  /// With another key, for the packer's and tests' own use.
  static std::string& DecryptXOR(std::string& data, std::string_view key);
  static std::string Key(std::string_view packageId);
  /// The game's own, from the package id it was built with.
  static const std::string& GameKey();
  static std::string_view PackageId();
  /// The zlib CRC-32 that the catalog gives for each bundle's plain bytes.
  static std::uint32_t Crc(std::string_view bytes);
};
