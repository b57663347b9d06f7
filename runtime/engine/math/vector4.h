/*
 * Four-component value type that Matrix4x4 multiplies; w is 1 for a point that should pick up
 * translation.
 */
#pragma once
// Four floats, single precision as the engine computes.

namespace rt {

struct Vector4 {
  float x = 0, y = 0, z = 0, w = 0;

  constexpr Vector4() = default;
  constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }

  constexpr Vector4 operator+(Vector4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
  constexpr Vector4 operator-(Vector4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
  constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
  // Vectors count as equal when less than 1e-5 apart, so equality does not carry along a chain of
  // close values.
  bool operator==(Vector4 o) const { return (*this - o).SqrMagnitude() < 1e-10f; }
};

}  // namespace rt
