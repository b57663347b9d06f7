#pragma once
// Lays parsed text out into glyph quads: line breaking, spacing, alignment, markup styles
// (bold, italic, underline, strike-through, sub- and superscript). Coordinates: x to the right
// from the left edge, y upwards from the top of the first line (so lines go to negative y).
//
// Line breaking follows UTF-16 width rules: a line may break after a space, and between two
// characters when either is a wide (East Asian) character, except before closing punctuation
// and small kana and after opening brackets; a word wider than the line is cut where it
// overflows. A line break character always breaks.

#include <utility>
#include <vector>

#include "runtime/engine/math/color.h"
#include "runtime/engine/math/vector2.h"
#include "runtime/engine/math/vector3.h"
#include "runtime/ui/text/markup.h"

namespace rt::ui {

class Font;

namespace UIText {

enum class Alignment { Automatic = 0, Left, Center, Right, Justified };

struct PrintSettings {
  Font* font = nullptr;
  int fontSize = 20;
  int lineHeight = 0;  // 0: the font size
  int spacingX = 0;
  int spacingY = 0;
  float maxWidth = 0;   // 0: no wrapping
  float maxHeight = 0;  // 0: no limit (lines past it are dropped)
  int maxLines = 0;     // 0: no limit
  Alignment alignment = Alignment::Left;
};

struct PrintResult {
  std::vector<rt::Vector3> verts;  // quads, lower-left first, clockwise
  std::vector<rt::Vector2> uvs;
  std::vector<rt::Color> cols;
  std::vector<float> glyphTops, glyphBottoms;  // per quad, for gradients
  rt::Vector2 printedSize;
  int lineCount = 0;
  bool fits = true;  // every character was placed
  int printedChars = 0;
};

// Wide characters break anywhere; true for CJK ideographs, kana, Hangul and full-width forms.
bool IsWide(char32_t cp);
// Line ranges [begin, end) of `text` in characters (spaces at a break are left out).
std::vector<std::pair<size_t, size_t>> WrapLines(const ParsedText& text, const PrintSettings& s);
PrintResult Print(const ParsedText& text, const PrintSettings& s);
// Width of one character of a style at the settings' size.
float CharWidth(char32_t cp, const Style& style, const PrintSettings& s);

}  // namespace UIText
}  // namespace rt::ui
