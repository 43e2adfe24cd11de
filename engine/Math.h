#pragma once
// Small vector maths for the scene: points, scales, colours, and the two "toward" steps that
// every flight uses (move a point by at most a distance, turn a z rotation by at most an angle).

#include <cmath>

namespace engine {

struct Vec2 {
  float x = 0, y = 0;
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend constexpr Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend constexpr bool operator==(Vec3 a, Vec3 b) = default;
};

[[nodiscard]] inline float sqrMagnitude(Vec3 v) { return v.x * v.x + v.y * v.y + v.z * v.z; }
[[nodiscard]] inline float magnitude(Vec3 v) { return std::sqrt(sqrMagnitude(v)); }
[[nodiscard]] inline float distance(Vec3 a, Vec3 b) { return magnitude(a - b); }

/// Moves `current` toward `target` by at most `maxDistance`, landing exactly on it when closer.
[[nodiscard]] inline Vec3 moveTowards(Vec3 current, Vec3 target, float maxDistance) {
  const Vec3 d = target - current;
  const float sq = sqrMagnitude(d);
  if (sq == 0 || (maxDistance >= 0 && sq <= maxDistance * maxDistance)) return target;
  const float dist = std::sqrt(sq);
  return current + d * (maxDistance / dist);
}

/// Moves a scalar toward a target by at most `maxDelta`.
[[nodiscard]] inline float moveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

/// A rotation about the screen's normal (z) axis, kept as an angle in degrees.
struct Rotation {
  float degrees = 0;
  [[nodiscard]] static Rotation fromRadians(float radians) { return {radians * 57.29577951308232f}; }
  friend constexpr bool operator==(Rotation, Rotation) = default;
};

/// Signed smallest turn from `a` to `b`, in (-180, 180].
[[nodiscard]] inline float deltaAngle(float a, float b) {
  float d = std::fmod(b - a, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d <= -180.0f) d += 360.0f;
  return d;
}

/// Turns `current` toward `target` by at most `maxDegrees` along the smallest turn, cut at the target.
[[nodiscard]] inline Rotation rotateTowards(Rotation current, Rotation target, float maxDegrees) {
  const float d = deltaAngle(current.degrees, target.degrees);
  if (std::fabs(d) <= maxDegrees) return target;
  return {current.degrees + (d > 0 ? maxDegrees : -maxDegrees)};
}

/// Dot product of the two rotations as unit quaternions about z: 1 when they are the same turn.
[[nodiscard]] inline float rotationDot(Rotation a, Rotation b) {
  return std::fabs(std::cos(deltaAngle(a.degrees, b.degrees) * 0.008726646259971648f));
}

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};

}  // namespace engine
