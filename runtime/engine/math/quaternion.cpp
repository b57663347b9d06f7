/*
 * Converts between Euler angles, axis turns and quaternions, and combines and applies them.
 * Trigonometry runs on half angles in radians while callers pass and receive degrees. Rotating a
 * vector expects a unit quaternion; EulerAngles normalizes its own copy first.
 */
#include "runtime/engine/math/quaternion.h"

#include <algorithm>
#include <cmath>

namespace rt {
namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979f;

// fmod keeps the sign, so -90 becomes 270. A tiny negative plus 360 can round to exactly 360,
// which the second test turns into 0.
float Wrap360(float deg) {
  float r = std::fmod(deg, 360.0f);
  if (r < 0) r += 360.0f;
  if (r >= 360.0f) r -= 360.0f;
  return r;
}

}  // namespace

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
  float hx = xDeg * kDegToRad * 0.5f, hy = yDeg * kDegToRad * 0.5f, hz = zDeg * kDegToRad * 0.5f;
  Quaternion qx(std::sin(hx), 0, 0, std::cos(hx));
  Quaternion qy(0, std::sin(hy), 0, std::cos(hy));
  Quaternion qz(0, 0, std::sin(hz), std::cos(hz));
  // The rightmost factor acts first: Z, then X, then Y. EulerAngles relies on this same order.
  return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float deg, Vector3 axis) {
  Vector3 n = axis.Normalized();
  float h = deg * kDegToRad * 0.5f;
  float s = std::sin(h);
  return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

// Dividing by the squared length also inverts quaternions that are not unit length; a zero one
// gives identity.
Quaternion Quaternion::Inverse(Quaternion q) {
  float n = Dot(q, q);
  if (n <= 0) return Identity();
  return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  // The absolute value treats q and -q as one rotation, and the cap keeps rounding from pushing
  // acos out of its domain.
  float d = std::min(std::fabs(Dot(a, b)), 1.0f);
  // Turns below roughly 0.16 degrees read as 0.
  return d > 0.999999f ? 0.0f : 2.0f * std::acos(d) * kRadToDeg;
}

Quaternion Quaternion::Normalized() const {
  float n = std::sqrt(Dot(*this, *this));
  if (n < 1e-6f) return Identity();
  return {x / n, y / n, z / n, w / n};
}

Vector3 Quaternion::EulerAngles() const {
  Quaternion q = Normalized();
  // Rows of the rotation matrix that the Z-X-Y order needs.
  float m02 = 2 * (q.x * q.z + q.y * q.w);
  float m22 = 1 - 2 * (q.x * q.x + q.y * q.y);
  float m10 = 2 * (q.x * q.y + q.z * q.w);
  float m11 = 1 - 2 * (q.x * q.x + q.z * q.z);
  float m12 = 2 * (q.y * q.z - q.x * q.w);
  float m00 = 1 - 2 * (q.y * q.y + q.z * q.z);
  float m20 = 2 * (q.x * q.z - q.y * q.w);
  // In this order -m12 is the sine of the X angle.
  float sx = std::clamp(-m12, -1.0f, 1.0f);
  float ax = std::asin(sx), ay, az;
  if (std::fabs(sx) < 0.99999f) {
    ay = std::atan2(m02, m22);
    az = std::atan2(m10, m11);
  } else {  // gimbal lock: fold the Z turn into Y
    // With X near 90 or 270 degrees, Y and Z turn about the same line, so only their combination
    // can be recovered.
    ay = std::atan2(-m20, m00);
    az = 0;
  }
  return {Wrap360(ax * kRadToDeg), Wrap360(ay * kRadToDeg), Wrap360(az * kRadToDeg)};
}

Quaternion Quaternion::operator*(Quaternion o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
          w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
}

// Equals q * v * Inverse(q) for a unit q, with two cross products instead of two quaternion
// products.
Vector3 Quaternion::operator*(Vector3 v) const {
  Vector3 u(x, y, z);
  Vector3 t = Vector3::Cross(u, v) * 2.0f;
  return v + t * w + Vector3::Cross(u, t);
}

}  // namespace rt
