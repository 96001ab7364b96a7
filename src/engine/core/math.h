#pragma once

#include <algorithm>
#include <cmath>

// World space has y up; angles are degrees, counter-clockwise from +x.

inline constexpr float kPi = 3.14159265358979f;
/// Lengths, sizes and speeds below this count as zero: a vector this short has no direction.
inline constexpr float kEpsilon = 1e-5f;

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }
constexpr float Clamp01(float value) { return value < 0 ? 0 : (value > 1 ? 1 : value); }
/// 1 for zero, so that it can be used as a facing.
constexpr float Sign(float value) { return value < 0 ? -1 : 1; }
inline int RoundToEven(double value) { return static_cast<int>(std::nearbyint(value)); }
/// The shortest turn from one angle to another, in [-180, 180].
inline float DeltaAngle(float from, float to) { return std::remainder(to - from, 360.0f); }

/// A critically damped spring towards `target`, one axis over `dt` seconds: `velocity` carries its state from step to
/// step, and `smoothTime` is about the seconds it takes to get there.
inline float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  const float omega = 2 / std::max(smoothTime, kEpsilon);
  const float x = omega * dt;
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);  // a close fit of exp(-x)
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  return target + (change + temp) * decay;
}

/// Not clamped: `t` outside [0, 1] extrapolates.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return static_cast<T>(from + (to - from) * t);
}

struct Vec2 {
  float x = 0;
  float y = 0;

  static Vec2 FromAngle(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

  float Length() const { return std::sqrt(x * x + y * y); }
  float Angle() const { return Degrees(std::atan2(y, x)); }
  /// Zero for a vector too short to have a direction.
  Vec2 Normalized() const {
    const float length = Length();
    return length > kEpsilon ? *this / length : Vec2{};
  }

  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
  constexpr bool operator==(const Vec2&) const = default;
};

inline constexpr Vec2 kUp{0, 1};
inline constexpr Vec2 kDown{0, -1};
inline constexpr Vec2 kLeft{-1, 0};
inline constexpr Vec2 kRight{1, 0};
inline constexpr Vec2 kOne{1, 1};

constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float Distance(Vec2 a, Vec2 b) { return (b - a).Length(); }

/// An axis-aligned box.
struct Bounds {
  Vec2 min;
  Vec2 max;

  static constexpr Bounds Around(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }

  constexpr Vec2 Center() const { return (min + max) / 2; }
  constexpr Vec2 Size() const { return max - min; }
  constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  /// Boxes that only touch count as overlapping.
  constexpr bool Overlaps(const Bounds& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
  }
  constexpr void Include(Vec2 p) {
    min = {p.x < min.x ? p.x : min.x, p.y < min.y ? p.y : min.y};
    max = {p.x > max.x ? p.x : max.x, p.y > max.y ? p.y : max.y};
  }
  constexpr bool operator==(const Bounds&) const = default;
};

/// A 2D transform: where the two axes and the origin end up.
struct Affine {
  Vec2 xAxis = kRight;
  Vec2 yAxis = kUp;
  Vec2 origin;

  static Affine From(Vec2 position, float rotation = 0, Vec2 scale = kOne) {
    const Vec2 turn = rotation == 0 ? kRight : Vec2::FromAngle(rotation);
    return {turn * scale.x, Vec2{-turn.y, turn.x} * scale.y, position};
  }

  constexpr Vec2 Vector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  constexpr Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
  constexpr Bounds Box(const Bounds& box) const {
    Bounds result{Point(box.min), Point(box.min)};
    result.Include(Point(box.max));
    result.Include(Point({box.min.x, box.max.y}));
    result.Include(Point({box.max.x, box.min.y}));
    return result;
  }
  constexpr bool IsMirrored() const { return Cross(xAxis, yAxis) < 0; }

  /// A transform with a zero scale has no inverse; this one then maps everything to the origin.
  constexpr Affine Inverse() const {
    const float area = Cross(xAxis, yAxis);
    if (area < 1e-20f && area > -1e-20f) return {{}, {}, {}};
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / area, Vec2{-yAxis.x, xAxis.x} / area, {}};
    inverse.origin = -inverse.Vector(origin);
    return inverse;
  }

  /// `inner` first, then this.
  constexpr Affine operator*(const Affine& inner) const {
    return {Vector(inner.xAxis), Vector(inner.yAxis), Point(inner.origin)};
  }
  constexpr bool operator==(const Affine&) const = default;
};

/// Straight (not premultiplied) RGBA, each from 0 to 1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color Bytes(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
  constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
