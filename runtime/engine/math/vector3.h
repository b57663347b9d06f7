/*
 * The 3D value type that the rays, planes, boxes, quaternions and matrices are computed with.
 * Arithmetic is inline and works per component, while Magnitude, Normalized and Lerp live in
 * vector.cpp.
 */
#pragma once
// Three floats, single precision as the engine computes.

namespace rt {

struct Vector3 {
  float x = 0, y = 0, z = 0;

  constexpr Vector3() = default;
  // Leaving out z puts the point in the z = 0 plane.
  constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}

  static constexpr Vector3 Zero() { return {0, 0, 0}; }
  static constexpr Vector3 One() { return {1, 1, 1}; }
  static constexpr Vector3 Up() { return {0, 1, 0}; }
  static constexpr Vector3 Forward() { return {0, 0, 1}; }
  static constexpr Vector3 Right() { return {1, 0, 0}; }

  float Magnitude() const;
  float SqrMagnitude() const { return x * x + y * y + z * z; }
  Vector3 Normalized() const;

  // For unit vectors this is the cosine of the angle between them: 1 when aligned, 0 when
  // perpendicular.
  static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Order matters, since swapping the arguments flips the sign. Cross(Right, Up) is Forward: the z
  // term is 1 * 1 - 0 * 0 = 1.
  static Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  // Multiplies component by component; operator* takes only a scalar.
  static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
  static Vector3 Lerp(Vector3 a, Vector3 b, float t);  // t clamped to 0..1

  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vector3& operator+=(Vector3 o) { return *this = *this + o; }
  Vector3& operator-=(Vector3 o) { return *this = *this - o; }
  // Approximate equality, as the engine's == (squared distance below 1e-10).
  bool operator==(Vector3 o) const { return (*this - o).SqrMagnitude() < 1e-10f; }
};

inline constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

}  // namespace rt
