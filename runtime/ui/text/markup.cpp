/*
 * Recognises bracket markup in UTF-8 text and uses it to build styled characters, or to escape,
 * strip, cut and measure the raw string. ReadSymbol is the shared recogniser: given a position, it
 * reports the kind and byte length of the symbol there. Parse, StripSymbols and VisiblePrefix step
 * over that length, or take the bracket as plain text when nothing is recognised. Parse applies
 * each symbol to a running style, and the characters it emits refer to styles by index. No state
 * is kept between calls.
 */
#include "runtime/ui/text/markup.h"

#include <optional>

#include "runtime/base/utf16.h"

namespace rt::ui::UIText {

namespace {

// Returns -1 for a non-hex character, which lets ParseHexColor reject a bracket body that merely
// has the right length.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<rt::Color> ParseHexColor(std::string_view hex) {
  if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
  // Alpha starts at 255, so six digits give an opaque colour: "FF8000" fills 255, 128, 0 and
  // leaves the fourth byte alone.
  uint8_t v[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < hex.size(); i += 2) {
    const int hi = HexValue(hex[i]), lo = HexValue(hex[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    v[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
  }
  return rt::Color32(v[0], v[1], v[2], v[3]).ToColor();
}

enum class Kind { None, Escape, Color, PopColor, On, Off, Url, UrlEnd };
// The default value, kind None with length 0, means "no symbol here"; callers test the kind before
// they advance, since adding a zero length would loop forever.
struct Symbol {
  Kind kind = Kind::None;
  size_t length = 0;
  char flag = 0;  // b i u s, or 'd' (sub) / 'p' (sup)
  rt::Color color;
  std::string url;
};

Symbol Make(Kind kind, size_t length, char flag = 0) {
  Symbol s;
  s.kind = kind;
  s.length = length;
  s.flag = flag;
  return s;
}

// Reads up to the first "]" after `pos`. In "[[b]x" the body is "[b", which matches nothing, so
// the first bracket becomes text and the next read finds "[b]".
Symbol ReadSymbol(std::string_view text, size_t pos) {
  Symbol s;
  if (pos >= text.size() || text[pos] != '[') return s;
  const size_t close = text.find(']', pos + 1);
  if (close == std::string_view::npos) return s;
  // "[[]" is an escaped bracket: its content is the bracket itself.
  if (close == pos + 2 && text[pos + 1] == '[') return Make(Kind::Escape, 3);
  const std::string_view body = text.substr(pos + 1, close - pos - 1);
  const size_t len = close - pos + 1;
  if (body == "-") return Make(Kind::PopColor, len);
  static constexpr struct {
    std::string_view name;
    char flag;
  } kFlags[] = {{"b", 'b'}, {"i", 'i'}, {"u", 'u'}, {"s", 's'}, {"sub", 'd'}, {"sup", 'p'}};
  // Whole names are compared, so "[s]" is not mistaken for the start of "[sub]" or "[sup]".
  for (const auto& f : kFlags) {
    if (body == f.name) return Make(Kind::On, len, f.flag);
    if (body.size() == f.name.size() + 1 && body[0] == '/' && body.substr(1) == f.name)
      return Make(Kind::Off, len, f.flag);
  }
  if (body == "/url") return Make(Kind::UrlEnd, len);
  if (body.starts_with("url=")) {
    s.kind = Kind::Url;
    s.length = len;
    s.url = std::string(body.substr(4));
    return s;
  }
  // Tried after the named symbols. Six or eight hex letters are enough to count as a colour, so
  // "[facade]" is one too.
  if (auto c = ParseHexColor(body)) {
    s.kind = Kind::Color;
    s.length = len;
    s.color = *c;
    return s;
  }
  return {};
}

// Styles are switches and do not nest: after "[b][b]x[/b]" bold is off. Subscript and superscript
// share one field, so the later one wins and closing either returns to normal.
void SetFlag(Style& st, char flag, bool on) {
  switch (flag) {
    case 'b': st.bold = on; break;
    case 'i': st.italic = on; break;
    case 'u': st.underline = on; break;
    case 's': st.strike = on; break;
    case 'd': st.script = on ? 1 : 0; break;
    case 'p': st.script = on ? 2 : 0; break;
    default: break;
  }
}

}  // namespace

size_t SymbolLength(std::string_view text, size_t pos) { return ReadSymbol(text, pos).length; }

ParsedText Parse(std::string_view text, rt::Color baseColor, bool encoding) {
  ParsedText out;
  Style cur;
  cur.color = baseColor;
  out.styles.push_back(cur);
  // The base colour stays at the bottom of the stack, so surplus "[-]" symbols leave it in force
  // and back() is never called on an empty vector.
  std::vector<rt::Color> colors{baseColor};
  uint16_t curIndex = 0;
  // Finds or adds the running style only when a character is emitted, so "[b][/b]" with nothing
  // between adds no entry. Equal styles share an index: in "a[b]b[/b]c" the last letter goes back
  // to index 0.
  auto styleIndex = [&]() -> uint16_t {
    if (out.styles[curIndex] == cur) return curIndex;
    for (size_t i = 0; i < out.styles.size(); ++i)
      if (out.styles[i] == cur) return curIndex = static_cast<uint16_t>(i);
    out.styles.push_back(cur);
    return curIndex = static_cast<uint16_t>(out.styles.size() - 1);
  };
  size_t pos = 0;
  while (pos < text.size()) {
    if (encoding && text[pos] == '[') {
      const Symbol s = ReadSymbol(text, pos);
      if (s.kind != Kind::None) {
        pos += s.length;
        switch (s.kind) {
          case Kind::Escape: out.chars.push_back({U'[', styleIndex()}); break;
          case Kind::Color: colors.push_back(s.color * baseColor); cur.color = colors.back(); break;
          case Kind::PopColor:
            if (colors.size() > 1) colors.pop_back();
            cur.color = colors.back();
            break;
          case Kind::On: SetFlag(cur, s.flag, true); break;
          case Kind::Off: SetFlag(cur, s.flag, false); break;
          case Kind::Url: cur.url = s.url; break;
          case Kind::UrlEnd: cur.url.clear(); break;
          case Kind::None: break;
        }
        continue;
      }
    }
    // DecodeUtf8 moves `pos` past the character it read, so this branch has no increment of its
    // own.
    const char32_t cp = rt::DecodeUtf8(text, pos);
    out.chars.push_back({cp, styleIndex()});
  }
  return out;
}

// Replacing "[" alone is enough, because a "]" with no opening bracket is plain text. "[b]"
// becomes "[[]b]", which Parse reads as an escape followed by "b]".
std::string EscapeSymbols(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 8);
  for (char c : text) {
    if (c == '[') {
      out += "[[]";
    } else {
      out += c;
    }
  }
  return out;
}

std::string StripSymbols(std::string_view text) {
  std::string out;
  size_t pos = 0;
  while (pos < text.size()) {
    if (text[pos] == '[') {
      const Symbol s = ReadSymbol(text, pos);
      if (s.kind == Kind::Escape) out += '[';
      if (s.kind != Kind::None) {
        pos += s.length;
        continue;
      }
    }
    // Copying byte by byte keeps UTF-8 intact, since the byte for "[" never occurs inside a
    // multi-byte sequence.
    out += text[pos++];
  }
  return out;
}

// Symbols cost nothing, so those right after the last shown character are kept as well:
// "[b]Hi[/b]" cut at 1 gives "[b]H", and cut at 2 gives the whole string.
std::string VisiblePrefix(std::string_view text, int visibleChars) {
  size_t pos = 0;
  int shown = 0;
  while (pos < text.size()) {
    if (text[pos] == '[') {
      const Symbol s = ReadSymbol(text, pos);
      // An escaped bracket prints one character, so it must use up one unit before the general
      // skip below.
      if (s.kind == Kind::Escape) {
        if (shown >= visibleChars) break;
        ++shown;
      }
      if (s.kind != Kind::None) {
        pos += s.length;
        continue;
      }
    }
    if (shown >= visibleChars) break;
    size_t next = pos;
    const char32_t cp = rt::DecodeUtf8(text, next);
    const int units = cp > 0xFFFF ? 2 : 1;
    if (shown + units > visibleChars) break;  // never half a surrogate pair
    shown += units;
    pos = next;
  }
  return std::string(text.substr(0, pos));
}

int PrintedLength(std::string_view text) { return rt::Utf16Length(StripSymbols(text)); }

}  // namespace rt::ui::UIText
