/*
 * Derives the bundle key from the package id, applies it to bytes in place by XOR, and computes
 * the checksum by which plain bytes are verified. The key is a pure function of the id, so packer
 * and game agree on it only while both start from the same id.
 */
#include "game/flow/encrypted_bundle_utils.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <zlib.h>

#include <algorithm>
#include <array>

#ifndef BRASS_PACKAGE_ID
#error "the build gives the package id of assets/config/deployment.json"
#endif

std::string_view EncryptedBundleUtils::PackageId() { return BRASS_PACKAGE_ID; }

std::string EncryptedBundleUtils::Key(std::string_view packageId) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int size = 0;
  EVP_Digest(packageId.data(), packageId.size(), digest.data(), &size, EVP_md5(), nullptr);
  std::string key;
  // Two digits per byte turn MD5's 16 bytes into 32 characters. The zero padding matters: 0x0A
  // must give "0A", since a lone "A" would shift every later key byte.
  for (unsigned int i = 0; i < size; ++i) key += fmt::format("{:02X}", digest[i]);
  return key;
}

const std::string& EncryptedBundleUtils::GameKey() {
  static const std::string key = Key(PackageId());
  return key;
}

std::string& EncryptedBundleUtils::DecryptXOR(std::string& data) { return DecryptXOR(data, GameKey()); }

std::string& EncryptedBundleUtils::DecryptXOR(std::string& data, std::string_view key) {
  // An empty key would make the loop's step zero, and it would never end.
  if (data.empty() || key.empty()) return data;
  // A pass per repeat of the key, with no division per byte: every bundle goes through here at start.
  for (std::size_t start = 0; start < data.size(); start += key.size()) {
    // The last pass may be short: 70 bytes under a 32-byte key go as 32, 32 and 6.
    const std::size_t length = std::min(key.size(), data.size() - start);
    for (std::size_t i = 0; i < length; ++i) data[start + i] = static_cast<char>(data[start + i] ^ key[i]);
  }
  return data;
}

std::uint32_t EncryptedBundleUtils::Crc(std::string_view bytes) {
  uLong crc = crc32(0L, Z_NULL, 0);
  // zlib takes lengths as 32-bit numbers; bundles are fed in pieces that fit.
  constexpr std::size_t kPiece = 1u << 30;
  // Each piece continues from the previous piece's CRC, so the result equals that of one pass over
  // everything. Empty input skips the loop and gives 0.
  for (std::size_t at = 0; at < bytes.size(); at += kPiece) {
    const std::size_t size = std::min(kPiece, bytes.size() - at);
    crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data() + at), static_cast<uInt>(size));
  }
  return static_cast<std::uint32_t>(crc);
}
