/*
 * Walks the text from front to back, stepping back only when a surrogate pair does not complete.
 * NextValue opens a container by pushing a flag onto first_ and hands scalars back through the
 * caller's JsonScalar; the caller then loops on NextKey or NextElement, which read the separators,
 * consume the closing bracket and pop the flag. NextValue reports a closing bracket without
 * consuming it. The first error stays in error_ and makes NextValue, NextKey and NextElement stop,
 * so a caller has to ask Failed after a loop ends.
 */
#include "network/json/json_lexer.h"

#include "runtime/base/utf16.h"

#include <charconv>


namespace LitJsonDovrel {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// The first message is kept, as later failures tend to follow from it. The appended offset leaves
// error_ non-empty even for an empty message, which is what Failed tests.
void JsonLexer::Fail(std::string message) {
  if (error_.empty()) error_ = std::move(message) + " at offset " + std::to_string(pos_);
}

void JsonLexer::SkipSpaceAndComments() {
  while (pos_ < text_.size()) {
    char c = text_[pos_];
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
      pos_++;
    } else if (c == '/' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '/') {
      pos_ += 2;
      while (pos_ < text_.size() && text_[pos_] != '\n') pos_++;
    } else if (c == '/' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '*') {
      std::size_t end = text_.find("*/", pos_ + 2);
      if (end == std::string_view::npos) {
        Fail("unterminated comment");
        // Moving to the end stops the loops that test pos_. AtEnd then gives true, so only Failed
        // tells this case from an ordinary end.
        pos_ = text_.size();
        return;
      }
      pos_ = end + 2;
    } else {
      return;
    }
  }
}

bool JsonLexer::AtEnd() {
  SkipSpace();
  return pos_ >= text_.size();
}

bool JsonLexer::Expect(char c) {
  SkipSpace();
  if (pos_ < text_.size() && text_[pos_] == c) {
    pos_++;
    return true;
  }
  Fail(std::string("expected '") + c + "'");
  return false;
}

bool JsonLexer::ReadString(char quote, std::string& out) {
  out.clear();
  pos_++;  // the opening quote
  while (true) {
    std::size_t start = pos_;
    while (pos_ < text_.size() && text_[pos_] != quote && text_[pos_] != '\\') pos_++;
    // A run without escapes is copied in one piece and unchanged, so UTF-8 in the text stays as it
    // is.
    out.append(text_.data() + start, pos_ - start);
    if (pos_ >= text_.size()) {
      Fail("unterminated string");
      return false;
    }
    if (text_[pos_] == quote) {
      pos_++;
      return true;
    }
    // An escape.
    if (++pos_ >= text_.size()) break;
    char e = text_[pos_++];
    switch (e) {
      case '"': out += '"'; break;
      case '\'': out += '\''; break;
      case '\\': out += '\\'; break;
      case '/': out += '/'; break;
      case 'b': out += '\b'; break;
      case 'f': out += '\f'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      case 'u': {
        auto hex4 = [&](uint32_t& unit) {
          if (pos_ + 4 > text_.size()) return false;
          unit = 0;
          for (int i = 0; i < 4; i++) {
            int d = HexDigit(text_[pos_ + i]);
            if (d < 0) return false;
            unit = unit * 16 + static_cast<uint32_t>(d);
          }
          pos_ += 4;
          return true;
        };
        uint32_t unit = 0;
        if (!hex4(unit)) {
          Fail("bad \\u escape");
          return false;
        }
        if (unit >= 0xD800 && unit < 0xDC00 && pos_ + 1 < text_.size() && text_[pos_] == '\\' &&
            text_[pos_ + 1] == 'u') {
          std::size_t save = pos_;
          pos_ += 2;
          uint32_t low = 0;
          if (hex4(low) && low >= 0xDC00 && low < 0xE000) {
            unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
          } else {
            pos_ = save;
          }
        }
        // A lone surrogate cannot be UTF-8: it becomes the replacement character.
        if (unit >= 0xD800 && unit < 0xE000) unit = 0xFFFD;
        rt::AppendUtf8(out, unit);
        break;
      }
      default:
        Fail("bad escape");
        return false;
    }
  }
  Fail("unterminated string");
  return false;
}

bool JsonLexer::ReadNumber(JsonScalar& scalar) {
  std::size_t start = pos_;
  bool real = false;
  if (pos_ < text_.size() && (text_[pos_] == '-' || text_[pos_] == '+')) pos_++;
  while (pos_ < text_.size()) {
    char c = text_[pos_];
    if (c >= '0' && c <= '9') {
      pos_++;
    } else if (c == '.' || c == 'e' || c == 'E') {
      real = true;
      pos_++;
      if ((c == 'e' || c == 'E') && pos_ < text_.size() &&
          (text_[pos_] == '-' || text_[pos_] == '+')) {
        pos_++;
      }
    } else {
      break;
    }
  }
  const char* first = text_.data() + start;
  // from_chars accepts a minus but no plus, so the plus is stepped over. The later comparison of
  // r.ptr with last refuses leftovers, such as the second point in 1.2.3.
  if (*first == '+') first++;
  const char* last = text_.data() + pos_;
  if (real) {
    double d = 0;
    auto r = std::from_chars(first, last, d);
    if (r.ec != std::errc() || r.ptr != last) {
      Fail("unreadable number");
      return false;
    }
    scalar.kind = JsonToken::Double;
    scalar.real = d;
    return true;
  }
  int64_t v = 0;
  auto r = std::from_chars(first, last, v);
  if (r.ec != std::errc() || r.ptr != last) {
    Fail("unreadable number");
    return false;
  }
  // 2147483647 becomes an Int and 2147483648 a Long: the size alone decides, not the member that
  // will receive the number.
  scalar.integer = v;
  scalar.kind = (v >= INT32_MIN && v <= INT32_MAX) ? JsonToken::Int : JsonToken::Long;
  return true;
}

// Only the fields that belong to the token are set. A scalar used again keeps the rest from
// earlier tokens, so go by the returned token.
JsonToken JsonLexer::NextValue(JsonScalar& scalar) {
  SkipSpace();
  if (Failed() || pos_ >= text_.size()) return JsonToken::None;
  char c = text_[pos_];
  switch (c) {
    case '{':
      pos_++;
      first_.push_back(1);
      return JsonToken::ObjectStart;
    case '[':
      pos_++;
      first_.push_back(1);
      return JsonToken::ArrayStart;
    case '}':
      return JsonToken::ObjectEnd;
    case ']':
      return JsonToken::ArrayEnd;
    case '"':
    case '\'':
      if (!ReadString(c, scalar.text)) return JsonToken::None;
      scalar.kind = JsonToken::String;
      return JsonToken::String;
    default:
      break;
  }
  auto literal = [&](std::string_view word) {
    if (c != word[0] || text_.substr(pos_, word.size()) != word) return false;
    pos_ += word.size();
    return true;
  };
  if (literal("true")) {
    scalar.kind = JsonToken::Boolean;
    scalar.boolean = true;
    return JsonToken::Boolean;
  }
  if (literal("false")) {
    scalar.kind = JsonToken::Boolean;
    scalar.boolean = false;
    return JsonToken::Boolean;
  }
  if (literal("null")) {
    scalar.kind = JsonToken::Null;
    return JsonToken::Null;
  }
  if (c == '-' || c == '+' || (c >= '0' && c <= '9')) {
    if (!ReadNumber(scalar)) return JsonToken::None;
    return scalar.kind;
  }
  Fail("unexpected character");
  return JsonToken::None;
}

bool JsonLexer::BeforeNextMember(char close) {
  SkipSpace();
  if (Failed() || first_.empty()) return false;
  if (pos_ < text_.size() && text_[pos_] == close) {
    pos_++;
    first_.pop_back();
    return false;
  }
  // The flag is 1 until the first member is due. In [1,2,] no comma is asked for before 1, one is
  // read before 2, and after the last comma the bracket is found and the array ends.
  if (!first_.back()) {
    if (!Expect(',')) return false;
    SkipSpace();
    if (pos_ < text_.size() && text_[pos_] == close) {  // a trailing comma
      pos_++;
      first_.pop_back();
      return false;
    }
  }
  first_.back() = 0;
  return true;
}

bool JsonLexer::NextKey(std::string& key) {
  if (!BeforeNextMember('}')) return false;
  if (pos_ >= text_.size() || (text_[pos_] != '"' && text_[pos_] != '\'')) {
    Fail("expected a property name");
    return false;
  }
  if (!ReadString(text_[pos_], key)) return false;
  return Expect(':');
}

bool JsonLexer::NextElement() { return BeforeNextMember(']'); }

// Uses the same NextKey and NextElement loops as a real read, so first_ is balanced again
// afterwards and the enclosing container goes on as if the value had been read.
bool JsonLexer::SkipValue() {
  JsonScalar scratch;
  JsonToken t = NextValue(scratch);
  if (t == JsonToken::ObjectStart) {
    std::string key;
    while (NextKey(key)) {
      if (!SkipValue()) return false;
    }
    return !Failed();
  }
  if (t == JsonToken::ArrayStart) {
    while (NextElement()) {
      if (!SkipValue()) return false;
    }
    return !Failed();
  }
  if (t == JsonToken::None || t == JsonToken::ObjectEnd || t == JsonToken::ArrayEnd) {
    Fail("expected a value");
    return false;
  }
  return true;
}

}  // namespace LitJsonDovrel
