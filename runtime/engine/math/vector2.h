/*
 * A plain 2D value type whose operators return new values, with the compound forms built on the
 * plain ones. Magnitude and Normalized are defined in vector.cpp.
 */
#pragma once
// Two floats, single precision as the engine computes.

namespace rt {

struct Vector2 {
  float x = 0, y = 0;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  static constexpr Vector2 Zero() { return {0, 0}; }
  static constexpr Vector2 One() { return {1, 1}; }

  float Magnitude() const;
  // Needs no square root, so it is the cheaper choice for comparing lengths.
  float SqrMagnitude() const { return x * x + y * y; }
  Vector2 Normalized() const;

  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  // The divisor is not checked; Normalized tests the length before it divides.
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  Vector2& operator+=(Vector2 o) { return *this = *this + o; }
  Vector2& operator-=(Vector2 o) { return *this = *this - o; }
  // Approximate equality, as the engine's == (squared distance below 1e-10).
  bool operator==(Vector2 o) const { return (*this - o).SqrMagnitude() < 1e-10f; }
};

// Lets the scalar stand on the left as well.
inline constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

}  // namespace rt
