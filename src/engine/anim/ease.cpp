/*
 * Eases progress by picking one of ten "in" curves from the position of the Ease value and
 * mirroring it for "out" and "in-out".
 */
#include "engine/anim/ease.h"

#include <array>

#include "engine/core/math.h"

namespace {

// The highest of four parabolas, measured back from the end: at t = 1, left is 0 and the first arc
// gives 1.
float BounceIn(float t) {
  constexpr float kFall = 7.5625f;
  const auto arc = [left = 1 - t](float middle, float height) {
    const float offset = left - middle / 2.75f;
    return height - kFall * offset * offset;
  };
  return std::fmax(std::fmax(arc(0, 1), arc(1.5f, 1.0f / 4)), std::fmax(arc(2.25f, 1.0f / 16), arc(2.625f, 1.0f / 64)));
}

/// The "in" curve of each family, in the order of `Ease`; "out" and "in-out" are mirror images of it.
constexpr std::array<float (*)(float), 10> kCurves = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * t - 10); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * kPi / 3); },
    BounceIn,
};

}  // namespace

float Eased(Ease ease, float t) {
  // Pins both ends, which some curves miss: the exponential one gives 2^-10 at 0.
  if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
  // InOutQuad is 6, so index is 5: curve 5 / 3 = 1, form 5 % 3 = 2.
  const int index = static_cast<int>(ease) - 1;
  const auto curve = kCurves[index / 3];
  switch (index % 3) {
    case 0:
      return curve(t);
    case 1:
      return 1 - curve(1 - t);
    default:
      return t < 0.5f ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2;
  }
}
