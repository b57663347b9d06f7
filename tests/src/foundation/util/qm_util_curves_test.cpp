/*
 * Checks the vector, curve and colour helpers against values worked out by hand. They are plain
 * functions of their arguments, so the tests share no state and need no fixture.
 */
#include "foundation/util/qm_util_curves.h"

#include <gtest/gtest.h>

#include "foundation/util/qm_util_state.h"

namespace {

void ExpectVec(rt::Vector3 got, rt::Vector3 want) {
  EXPECT_FLOAT_EQ(got.x, want.x);
  EXPECT_FLOAT_EQ(got.y, want.y);
  EXPECT_FLOAT_EQ(got.z, want.z);
}

// The mask picks the axes taken from the second vector; the rest keep the first one's values. XZ
// thus gives (7, 2, 9), and an empty mask changes nothing.
TEST(QmUtilCurves, SetVectorByCalTypeTakesTheMaskedAxes) {
  const rt::Vector3 pos(1, 2, 3), next(7, 8, 9);
  ExpectVec(QmUtil::SetVectorByCalType(pos, next, QmUtil::eXZ), {7, 2, 9});
  ExpectVec(QmUtil::SetVectorByCalType(pos, next, QmUtil::eY), {1, 8, 3});
  ExpectVec(QmUtil::SetVectorByCalType(pos, next, QmUtil::eXYZ), next);
  ExpectVec(QmUtil::SetVectorByCalType(pos, next, 0), pos);
}

TEST(QmUtilCurves, LerpPowOfVectors) {
  // The factor is raised to the power first: 0.5^2 = 0.25, and a quarter of (10, 20, -4) is (2.5,
  // 5, -1).
  ExpectVec(QmUtil::LerpPow(rt::Vector3(0, 0, 0), rt::Vector3(10, 20, -4), 0.5f, 2), {2.5f, 5, -1});
  // A factor of 2 would give 4 and so x = 40; the result stops at the end point, 10.
  ExpectVec(QmUtil::LerpPow(rt::Vector3(0, 0, 0), rt::Vector3(10, 0, 0), 2, 2), {10, 0, 0});
}

TEST(QmUtilCurves, BezierPoints) {
  const rt::Vector2 a(0, 0), b(1, 2), c(2, 0), d(3, 3);
  // The weights at 0.5 are 1/4, 1/2 and 1/4: x = (0 + 2*1 + 2) / 4 = 1 and y = (0 + 2*2 + 0) / 4 =
  // 1.
  const rt::Vector2 q = QmUtil::ComputeBezier3(a, b, c, 0.5f);
  EXPECT_FLOAT_EQ(q.x, 1.0f);
  EXPECT_FLOAT_EQ(q.y, 1.0f);
  const rt::Vector2 cubic = QmUtil::ComputeBezier4(a, b, c, d, 0.5f);
  EXPECT_FLOAT_EQ(cubic.x, 1.5f);      // (0 + 3*1 + 3*2 + 3) / 8
  EXPECT_FLOAT_EQ(cubic.y, 9.0f / 8);  // (0 + 3*2 + 0 + 3) / 8
  // mu is not clamped: the curve goes on past its end.
  EXPECT_FLOAT_EQ(QmUtil::ComputeBezier3(a, b, c, 2).x, 4.0f);
  // This overload takes Vector3 points but computes only x and y; the ToVec3 versions below carry
  // z through the curve as well.
  const rt::Vector2 fromVec3 = QmUtil::ComputeBezier4(
      rt::Vector3(0, 0, 5), rt::Vector3(1, 2, 5), rt::Vector3(2, 0, 5), rt::Vector3(3, 3, 5), 0.5f);
  EXPECT_FLOAT_EQ(fromVec3.x, cubic.x);
  EXPECT_FLOAT_EQ(fromVec3.y, cubic.y);
  ExpectVec(QmUtil::ComputeBezier4ToVec3(rt::Vector3(0, 0, 0), rt::Vector3(1, 2, 4),
                                         rt::Vector3(2, 0, 4), rt::Vector3(3, 3, 8), 0.5f),
            {1.5f, 9.0f / 8, 4});
  ExpectVec(QmUtil::ComputeBezier3ToVec3(rt::Vector3(0, 0, 0), rt::Vector3(1, 2, 2),
                                         rt::Vector3(2, 0, 4), 0.5f),
            {1, 1, 2});
}

TEST(QmUtilColours, Int32AndColour) {
  // The packed order is alpha, red, green, blue from the top byte down, so 0x80FF0000 is red with
  // alpha 128.
  const rt::Color red = QmUtil::Int32ToColor(static_cast<int32_t>(0x80FF0000u));
  EXPECT_FLOAT_EQ(red.r, 1.0f);
  EXPECT_FLOAT_EQ(red.g, 0.0f);
  EXPECT_FLOAT_EQ(red.b, 0.0f);
  EXPECT_FLOAT_EQ(red.a, 128 / 255.0f);
  EXPECT_EQ(QmUtil::ColorToInt32(red), static_cast<int32_t>(0x80FF0000u));
  // Channels are limited to 0..1 first, and 0.5 * 255 = 127.5 ends as 127 (0x7F), not 128.
  EXPECT_EQ(QmUtil::ColorToInt32(rt::Color(2, -1, 0.5f, 1)), static_cast<int32_t>(0xFFFF007Fu));
  const rt::Color made = QmUtil::CreateColor(255, 0, 51);
  EXPECT_FLOAT_EQ(made.b, 0.2f);
  EXPECT_FLOAT_EQ(made.a, 1.0f);
  // Every channel value survives the round trip.
  for (uint32_t v = 0; v < 256; ++v) {
    // Green runs against the others so that a swapped channel shows. From v = 128 on the packed
    // value is negative, which must not disturb the alpha.
    const int32_t packed = static_cast<int32_t>((v << 24) | (v << 16) | ((255 - v) << 8) | v);
    EXPECT_EQ(QmUtil::ColorToInt32(QmUtil::Int32ToColor(packed)), packed) << v;
  }
}

}  // namespace
