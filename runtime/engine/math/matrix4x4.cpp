/*
 * Builds, multiplies and inverts 4x4 transforms for column vectors, so in a product the right-hand
 * matrix acts first. Translation sits in the last column. The point and vector methods differ in
 * whether they use that column and the bottom row.
 */
#include "runtime/engine/math/matrix4x4.h"

#include <cmath>

namespace rt {

Matrix4x4 Matrix4x4::Identity() {
  Matrix4x4 r;
  for (int i = 0; i < 4; ++i) r.m[i][i] = 1;
  return r;
}

// Scales, then rotates, then translates. The rotation terms assume a unit quaternion, as nothing
// here normalizes it.
Matrix4x4 Matrix4x4::TRS(Vector3 p, Quaternion q, Vector3 s) {
  Matrix4x4 r;
  float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  // Each scale factor multiplies a whole column, which is what makes scaling happen before the
  // rotation.
  r.m[0][0] = (1 - 2 * (yy + zz)) * s.x;
  r.m[0][1] = 2 * (xy - wz) * s.y;
  r.m[0][2] = 2 * (xz + wy) * s.z;
  r.m[1][0] = 2 * (xy + wz) * s.x;
  r.m[1][1] = (1 - 2 * (xx + zz)) * s.y;
  r.m[1][2] = 2 * (yz - wx) * s.z;
  r.m[2][0] = 2 * (xz - wy) * s.x;
  r.m[2][1] = 2 * (yz + wx) * s.y;
  r.m[2][2] = (1 - 2 * (xx + yy)) * s.z;
  r.m[0][3] = p.x;
  r.m[1][3] = p.y;
  r.m[2][3] = p.z;
  r.m[3][3] = 1;
  return r;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
  Matrix4x4 r;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      float s = 0;
      for (int k = 0; k < 4; ++k) s += m[i][k] * o.m[k][j];
      r.m[i][j] = s;
    }
  return r;
}

Vector4 Matrix4x4::operator*(Vector4 v) const {
  float in[4] = {v.x, v.y, v.z, v.w}, out[4];
  for (int i = 0; i < 4; ++i)
    out[i] = m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2] + m[i][3] * in[3];
  return {out[0], out[1], out[2], out[3]};
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  Vector4 r = *this * Vector4(p.x, p.y, p.z, 1);
  // A w of 0 has no finite point, so the coordinates are returned undivided.
  float w = r.w != 0 ? 1.0f / r.w : 1.0f;
  return {r.x * w, r.y * w, r.z * w};
}

// Matches MultiplyPoint only when the bottom row is 0, 0, 0, 1, as TRS makes it.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
  return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
          m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
          m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
  return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
          m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
          m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Matrix4x4 Matrix4x4::Inverse() const {
  // Gauss-Jordan in double for stability; the result is stored back in single precision.
  double a[4][8];
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      // The left half starts as this matrix and the right half as identity; the row steps that
      // turn the left into identity turn the right into the inverse.
      a[i][j] = m[i][j];
      a[i][j + 4] = i == j ? 1.0 : 0.0;
    }
  for (int c = 0; c < 4; ++c) {
    // The largest remaining entry in the column becomes the pivot, which avoids dividing by a zero
    // on the diagonal and limits rounding error.
    int pivot = c;
    for (int r = c + 1; r < 4; ++r)
      if (std::fabs(a[r][c]) > std::fabs(a[pivot][c])) pivot = r;
    // No usable pivot means the matrix is singular, for example a TRS with one scale of 0.
    if (std::fabs(a[pivot][c]) < 1e-12) return Matrix4x4{};
    if (pivot != c)
      for (int j = 0; j < 8; ++j) std::swap(a[c][j], a[pivot][j]);
    double inv = 1.0 / a[c][c];
    for (int j = 0; j < 8; ++j) a[c][j] *= inv;
    // Clears the column above and below the pivot, so no back substitution is needed afterwards.
    for (int r = 0; r < 4; ++r) {
      if (r == c) continue;
      double f = a[r][c];
      if (f == 0) continue;
      for (int j = 0; j < 8; ++j) a[r][j] -= f * a[c][j];
    }
  }
  Matrix4x4 r;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) r.m[i][j] = static_cast<float>(a[i][j + 4]);
  return r;
}

}  // namespace rt
