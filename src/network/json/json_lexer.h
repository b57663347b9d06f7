#pragma once
// The lexer of the object mapper: JSON text with comments (// and /* */) and single-quoted
// strings, numbers as typed tokens: a number written with ".", "e" or "E" is a Double; any other
// is an Int when it fits 32 bits, else a Long; a whole number beyond 64 bits is an error (it is
// not silently read as 0).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace LitJsonDovrel {

enum class JsonToken {
  None = 0,
  ObjectStart = 1,
  PropertyName = 2,
  ObjectEnd = 3,
  ArrayStart = 4,
  ArrayEnd = 5,
  Int = 6,
  Long = 7,
  Double = 8,
  Single = 9,
  String = 10,
  Boolean = 11,
  Null = 12,
};

// One value token: the number or text it carries.
struct JsonScalar {
  JsonToken kind = JsonToken::None;
  int64_t integer = 0;  // Int, Long
  double real = 0;      // Double, and Single (already rounded to float)
  bool boolean = false;
  std::string text;  // String

  static JsonScalar Int(int32_t v) { return {JsonToken::Int, v, 0, false, {}}; }
  static JsonScalar Long(int64_t v) { return {JsonToken::Long, v, 0, false, {}}; }
  static JsonScalar Double(double v) { return {JsonToken::Double, 0, v, false, {}}; }
  static JsonScalar Single(float v) { return {JsonToken::Single, 0, v, false, {}}; }
  static JsonScalar Bool(bool v) { return {JsonToken::Boolean, 0, 0, v, {}}; }
  static JsonScalar Text(std::string v) { return {JsonToken::String, 0, 0, false, std::move(v)}; }
};

class JsonLexer {
 public:
  explicit JsonLexer(std::string_view text) : text_(text) {}

  // The next value: ObjectStart, ArrayStart, a value token (into scalar) or Null; ObjectEnd or
  // ArrayEnd where a container closes; None at the end of the input or on an error.
  JsonToken NextValue(JsonScalar& scalar);
  // Inside an object after ObjectStart: the next key (true), or false at "}" (done) or an error.
  bool NextKey(std::string& key);
  // Inside an array after ArrayStart: true when another element follows, false at "]" or error.
  bool NextElement();
  // Skips one whole value (after a key).
  bool SkipValue();
  // True when only white space and comments remain.
  bool AtEnd();

  bool Failed() const { return !error_.empty(); }
  const std::string& Error() const { return error_; }
  void Fail(std::string message);

 private:
  // Most tokens follow one another with no space between: that case stays inline.
  void SkipSpace() {
    if (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (static_cast<unsigned char>(c) > ' ' && c != '/') return;
    }
    SkipSpaceAndComments();
  }
  void SkipSpaceAndComments();
  bool ReadString(char quote, std::string& out);
  bool ReadNumber(JsonScalar& scalar);
  bool Expect(char c);
  // Before the next member of the innermost container: false where `close` ends it (also after
  // a trailing comma) or on an error; true once the separator, if one is due, is read.
  bool BeforeNextMember(char close);

  std::string_view text_;
  std::size_t pos_ = 0;
  std::string error_;
  // Per open container: true until its first key or element was read.
  std::vector<char> first_;
};

}  // namespace LitJsonDovrel
