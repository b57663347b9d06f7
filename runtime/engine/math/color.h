/*
 * Two colour types that convert into each other: arithmetic and blending happen on the float form,
 * and the 8-bit form holds finished values. Float results may leave 0..1 and are clamped only by
 * ToColor32, so sums can run above 1 in between.
 */
#pragma once
// Colours: float channels (0..1 in use, not clamped when stored) and 8-bit channels.

#include <cstdint>

namespace rt {

// Declared early because ToColor32 names it as a return type before its definition below.
struct Color32;

struct Color {
  float r = 0, g = 0, b = 0, a = 1;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  static constexpr Color Green() { return {0, 1, 0, 1}; }
  static constexpr Color Blue() { return {0, 0, 1, 1}; }

  static Color Lerp(Color a, Color b, float t);  // t clamped to 0..1

  // Each channel clamped to 0..1, times 255, truncated.
  Color32 ToColor32() const;

  // Alpha is scaled along with the colour channels.
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  // Exact comparison per channel, without the tolerance the vectors use.
  bool operator==(const Color& o) const = default;
};

struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 255;

  constexpr Color32() = default;
  constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}

  // Dividing by 255 maps 255 to exactly 1; 51 becomes 0.2.
  Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
  bool operator==(const Color32& o) const = default;
};

}  // namespace rt
