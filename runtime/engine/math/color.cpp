#include "runtime/engine/math/color.h"

#include <algorithm>

namespace rt {
namespace {

uint8_t ToByte(float channel) {
  // NaN clamps to 0 as well (the comparison with 0 fails).
  float c = channel > 0 ? std::min(channel, 1.0f) : 0.0f;
  return static_cast<uint8_t>(c * 255.0f);
}

}  // namespace

Color Color::Lerp(Color a, Color b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

Color32 Color::ToColor32() const { return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)}; }

}  // namespace rt
