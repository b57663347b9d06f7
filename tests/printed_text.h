#pragma once
// What a label that parses markup prints of a text: the tests of other players' names use it to
// see that a name prints as typed and opens no colour or style.

#include <string>

#include "runtime/engine/math/color.h"
#include "runtime/ui/text/markup.h"

namespace testing_support {

struct PrintedText {
  std::string text;   // the printed characters (the tests' names are ASCII)
  size_t styles = 0;  // 1 when nothing opened a colour or a style
};

inline PrintedText Printed(const std::string& markup) {
  const rt::ui::UIText::ParsedText parsed = rt::ui::UIText::Parse(markup, rt::Color::White());
  PrintedText out;
  for (const auto& c : parsed.chars) out.text += static_cast<char>(c.cp);
  out.styles = parsed.styles.size();
  return out;
}

}  // namespace testing_support
