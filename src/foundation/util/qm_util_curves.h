#pragma once
// Curve, vector and colour helpers of the utility class, used by tweens and effects.

#include <cstdint>

#include "runtime/engine/math/color.h"
#include "runtime/engine/math/vector2.h"
#include "runtime/engine/math/vector3.h"

namespace QmUtil {

// Marker of a world position that is not in use.
inline constexpr rt::Vector3 UnUsedWorldPos{-10000.0f, -10000.0f, -10000.0f};
// Scratch values of the colour conversions; they keep the last result.
inline rt::Color tempColor{0, 0, 0, 0};
inline rt::Color32 tempColor32{0, 0, 0, 0};

// x from `newPos` when calType has eX, else from `pos`; y with eY; z with eZ.
rt::Vector3 SetVectorByCalType(rt::Vector3 pos, rt::Vector3 newPos, int calType);
// Component-wise interpolation at t = f ^ pow, t then clamped to 0..1.
rt::Vector3 LerpPow(rt::Vector3 start, rt::Vector3 end, float f, float pow);

// Bezier points; mu is not clamped.
rt::Vector2 ComputeBezier3(rt::Vector2 p1, rt::Vector2 p2, rt::Vector2 p3, float mu);
rt::Vector3 ComputeBezier3ToVec3(rt::Vector3 p1, rt::Vector3 p2, rt::Vector3 p3, float mu);
rt::Vector2 ComputeBezier4(rt::Vector2 p1, rt::Vector2 p2, rt::Vector2 p3, rt::Vector2 p4,
                           float mu);
// From the x and y of the four points; z is ignored.
rt::Vector2 ComputeBezier4(rt::Vector3 p1, rt::Vector3 p2, rt::Vector3 p3, rt::Vector3 p4,
                           float mu);
rt::Vector3 ComputeBezier4ToVec3(rt::Vector3 p1, rt::Vector3 p2, rt::Vector3 p3, rt::Vector3 p4,
                                 float mu);

// (r / 255, g / 255, b / 255), alpha 1.
rt::Color CreateColor(int r, int g, int b);
// 0xAARRGGBB, each channel / 255.
rt::Color Int32ToColor(int32_t intColor);
// 8-bit channels by the engine's rule, packed as 0xAARRGGBB (negative for alpha >= 128).
int32_t ColorToInt32(rt::Color color);

}  // namespace QmUtil
