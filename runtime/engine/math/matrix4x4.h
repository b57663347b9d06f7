#pragma once
// Column-vector 4x4 matrix, m[row][col], single precision.

#include "runtime/engine/math/quaternion.h"
#include "runtime/engine/math/vector3.h"
#include "runtime/engine/math/vector4.h"

namespace rt {

struct Matrix4x4 {
  float m[4][4] = {};

  static Matrix4x4 Identity();
  static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);

  float operator()(int row, int col) const { return m[row][col]; }
  float& operator()(int row, int col) { return m[row][col]; }

  Matrix4x4 operator*(const Matrix4x4& o) const;
  Vector4 operator*(Vector4 v) const;
  Vector3 MultiplyPoint(Vector3 p) const;       // full projective transform
  Vector3 MultiplyPoint3x4(Vector3 p) const;    // affine part only
  Vector3 MultiplyVector(Vector3 v) const;      // no translation
  Matrix4x4 Inverse() const;                    // zero matrix when singular
  Vector3 GetPosition() const { return {m[0][3], m[1][3], m[2][3]}; }
};

}  // namespace rt
