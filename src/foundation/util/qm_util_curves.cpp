#include "foundation/util/qm_util_curves.h"

#include <cmath>

#include "foundation/util/qm_util_state.h"

namespace QmUtil {

rt::Vector3 SetVectorByCalType(rt::Vector3 pos, rt::Vector3 newPos, int calType) {
  return {(calType & eX) ? newPos.x : pos.x, (calType & eY) ? newPos.y : pos.y,
          (calType & eZ) ? newPos.z : pos.z};
}

rt::Vector3 LerpPow(rt::Vector3 start, rt::Vector3 end, float f, float pow) {
  return rt::Vector3::Lerp(start, end, std::pow(f, pow));
}

rt::Vector2 ComputeBezier3(rt::Vector2 p1, rt::Vector2 p2, rt::Vector2 p3, float mu) {
  const float rest = 1 - mu;
  return p1 * (rest * rest) + p2 * (2 * rest * mu) + p3 * (mu * mu);
}

rt::Vector3 ComputeBezier3ToVec3(rt::Vector3 p1, rt::Vector3 p2, rt::Vector3 p3, float mu) {
  const float rest = 1 - mu;
  return p1 * (rest * rest) + p2 * (2 * rest * mu) + p3 * (mu * mu);
}

rt::Vector2 ComputeBezier4(rt::Vector2 p1, rt::Vector2 p2, rt::Vector2 p3, rt::Vector2 p4,
                           float mu) {
  const float rest = 1 - mu;
  return p1 * (rest * rest * rest) + p2 * (3 * mu * rest * rest) + p3 * (3 * mu * mu * rest) +
         p4 * (mu * mu * mu);
}

rt::Vector2 ComputeBezier4(rt::Vector3 p1, rt::Vector3 p2, rt::Vector3 p3, rt::Vector3 p4,
                           float mu) {
  return ComputeBezier4(rt::Vector2(p1.x, p1.y), rt::Vector2(p2.x, p2.y), rt::Vector2(p3.x, p3.y),
                        rt::Vector2(p4.x, p4.y), mu);
}

rt::Vector3 ComputeBezier4ToVec3(rt::Vector3 p1, rt::Vector3 p2, rt::Vector3 p3, rt::Vector3 p4,
                                 float mu) {
  const float rest = 1 - mu;
  return p1 * (rest * rest * rest) + p2 * (3 * mu * rest * rest) + p3 * (3 * mu * mu * rest) +
         p4 * (mu * mu * mu);
}

rt::Color CreateColor(int r, int g, int b) {
  tempColor = rt::Color(r / 255.0f, g / 255.0f, b / 255.0f, 1);
  return tempColor;
}

rt::Color Int32ToColor(int32_t intColor) {
  const uint32_t bits = static_cast<uint32_t>(intColor);
  tempColor = rt::Color(((bits >> 16) & 0xFF) / 255.0f, ((bits >> 8) & 0xFF) / 255.0f,
                        (bits & 0xFF) / 255.0f, ((bits >> 24) & 0xFF) / 255.0f);
  return tempColor;
}

int32_t ColorToInt32(rt::Color color) {
  tempColor32 = color.ToColor32();
  const uint32_t bits = (static_cast<uint32_t>(tempColor32.a) << 24) |
                        (static_cast<uint32_t>(tempColor32.r) << 16) |
                        (static_cast<uint32_t>(tempColor32.g) << 8) | tempColor32.b;
  return static_cast<int32_t>(bits);
}

}  // namespace QmUtil
