#pragma once
// The toolkit's text markup: "[RRGGBB]" / "[RRGGBBAA]" push a colour and "[-]" pops it; "[b]",
// "[i]", "[u]", "[s]", "[sub]", "[sup]" and "[url=...]" switch a style on until "[/b]", "[/i]",
// "[/u]", "[/s]", "[/sub]", "[/sup]", "[/url]". Anything else in brackets is text.
//
// Text a player wrote must pass EscapeSymbols before it goes into a label that parses markup
// (or into a format whose result does): every "[" becomes "[[]", which prints as "[", so the
// player's text can never open a style or change a colour.

#include <string>
#include <string_view>
#include <vector>

#include "runtime/engine/math/color.h"

namespace rt::ui::UIText {

struct Style {
  rt::Color color = rt::Color::White();
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strike = false;
  int script = 0;  // 0 normal, 1 subscript, 2 superscript
  std::string url;
  bool operator==(const Style&) const = default;
};

// One character (a code point) of parsed text and the index of its style.
struct StyledChar {
  char32_t cp;
  uint16_t style;
};

struct ParsedText {
  std::vector<StyledChar> chars;
  std::vector<Style> styles;  // styles[0] is the base style
};

// Parses `text` with markup (or as plain text without `encoding`); colours of the markup are
// multiplied by `baseColor`.
ParsedText Parse(std::string_view text, rt::Color baseColor, bool encoding = true);

// Length in bytes of the markup symbol that starts at `pos` (0 when none starts there). An
// escaped bracket "[[]" counts as a symbol that prints "[".
size_t SymbolLength(std::string_view text, size_t pos);

// Makes player text print as it stands in a label that parses markup.
std::string EscapeSymbols(std::string_view text);
// Removes every markup symbol, leaving the text a person would read (escaped brackets print).
std::string StripSymbols(std::string_view text);
// The prefix of `text` holding the first `visibleChars` printed UTF-16 units with every symbol
// up to there (the typewriter reveals text this way).
std::string VisiblePrefix(std::string_view text, int visibleChars);
// Printed UTF-16 units of `text` (symbols not counted).
int PrintedLength(std::string_view text);

}  // namespace rt::ui::UIText
