#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>

/// A small generator (SplitMix64) that gives the same numbers on every platform.
class RandomStream {
 public:
  explicit constexpr RandomStream(std::uint64_t seed = 0) : m_state(seed) {}

  /// From `min` up to but not including `end`; `min` if the range is empty.
  int Int(int min, int end) {
    return end > min ? static_cast<int>(min + static_cast<std::int64_t>(Next() % (std::int64_t{end} - min))) : min;
  }
  float Float(float min = 0, float max = 1) { return min + (max - min) * static_cast<float>(Next() >> 40) * 0x1p-24f; }

 private:
  std::uint64_t Next() {
    std::uint64_t bits = m_state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
  }

  std::uint64_t m_state;
};

/// The dice of gameplay. Purely visual noise uses a stream of its own, so that drawing a frame never changes a run.
class Random {
 public:
  static void Seed(std::uint64_t seed) { s_stream = RandomStream(seed); }
  static int Int(int min, int end) { return s_stream.Int(min, end); }
  static float Float(float min = 0, float max = 1) { return s_stream.Float(min, max); }

  template <class List>
  static const auto& Pick(const List& list) {
    if (std::empty(list)) throw std::out_of_range("picked from an empty list");
    return std::begin(list)[Int(0, static_cast<int>(std::size(list)))];
  }

 private:
  static inline RandomStream s_stream;
};
