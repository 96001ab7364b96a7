/*
 * Copies pixels between images and encodes an image as a PNG held in memory. EncodePng gathers the
 * rows into one buffer, compresses it with zlib and wraps the result in chunks.
 */
#include "image.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::uint8_t kBitDepth = 8;
constexpr std::uint8_t kColourRgba = 6;
constexpr int kChannels = 4;

void PutBigEndian(std::string& out, std::uint32_t value) {
  // The highest byte goes first: 258 is written as 0, 0, 1, 2.
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(value >> shift & 0xff));
}

void PutChunk(std::string& out, const char* type, const std::string& body) {
  PutBigEndian(out, static_cast<std::uint32_t>(body.size()));
  // The checksum covers the type and the body but not the length, so these two are joined first.
  const std::string typed = std::string(type, 4) + body;
  out += typed;
  PutBigEndian(out, crc32(0, reinterpret_cast<const Bytef*>(typed.data()), typed.size()));
}

}  // namespace

void Image::Paste(const Image& source, int x, int y) {
  for (int row = 0; row < source.height; ++row) {
    // Nothing is clipped: the source must fit wholly inside this image at (x, y).
    std::memcpy(At(x, y + row), source.At(0, row), static_cast<std::size_t>(source.width) * kChannels);
  }
}

std::string EncodePng(const Image& image) {
  // Each row starts with filter type 0, none.
  const std::size_t stride = static_cast<std::size_t>(image.width) * kChannels;
  std::string raw;
  raw.reserve((stride + 1) * image.height);
  for (int y = 0; y < image.height; ++y) {
    raw.push_back(0);
    raw.append(reinterpret_cast<const char*>(image.At(0, y)), stride);
  }
  // compressBound gives the largest size possible; compress2 then replaces it with the real one,
  // to which the buffer is cut.
  uLongf packedSize = compressBound(raw.size());
  std::string packed(packedSize, '\0');
  compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(raw.data()),
            raw.size(), Z_BEST_COMPRESSION);
  packed.resize(packedSize);

  std::string header;
  PutBigEndian(header, image.width);
  PutBigEndian(header, image.height);
  header += std::string{static_cast<char>(kBitDepth), static_cast<char>(kColourRgba), 0, 0, 0};

  std::string out(kSignature.begin(), kSignature.end());
  PutChunk(out, "IHDR", header);
  PutChunk(out, "IDAT", packed);
  PutChunk(out, "IEND", {});
  return out;
}
