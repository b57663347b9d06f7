#include "platform/ov_json.h"

#include <fmt/format.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>

#include "platform/ov_debug.h"
#include "platform/ov_json_internal.h"
#include "runtime/base/json_string.h"

namespace {

// Deeper nesting than this is refused rather than risking the stack (or a cycle of shared
// dictionaries when writing).
constexpr int kMaxDepth = 512;

class Reader {
 public:
  // wholeRuns: a string's characters up to its first quote, backslash or control character are
  // taken in one piece; off, every character is appended alone (the reference for the tests).
  Reader(std::string_view text, bool wholeRuns) : text_(text), wholeRuns_(wholeRuns) {}

  OVJsonParseResult Run() {
    OVJsonParseResult result;
    SkipSpaces();
    std::optional<OVValue> value;
    if (!ReadValue(0, value.emplace())) value.reset();
    if (value) {
      SkipSpaces();
      if (pos_ != text_.size()) Fail("unexpected text after the value");
    }
    if (!error_.empty()) {
      result.error = fmt::format("JSON parse failed at offset {}: {}", errorPos_, error_);
      return result;
    }
    result.value = std::move(value);
    return result;
  }

 private:
  std::optional<OVValue> Fail(std::string_view why) {
    if (error_.empty()) {
      error_ = why;
      errorPos_ = pos_;
    }
    return std::nullopt;
  }

  bool Refuse(std::string_view why) {
    Fail(why);
    return false;
  }

  void SkipSpaces() {
    // Compact text has no spaces at all: anything above ' ' ends the run at once.
    while (pos_ < text_.size() && static_cast<unsigned char>(text_[pos_]) <= ' ' &&
           (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n' || text_[pos_] == '\r'))
      ++pos_;
  }

  bool Literal(std::string_view word) {
    if (text_.substr(pos_, word.size()) != word) return false;
    pos_ += word.size();
    return true;
  }

  // Builds the value in `out`, a fresh null entry unless a name repeats: a null holds nothing to
  // free, so the value is made in its place without a variant assignment, which dispatches on
  // both kinds and, for a dictionary or a list, counts its owner up and down again.
  template <typename T>
  static void Put(OVValue& out, T&& value) {
    if (!out.IsNull()) out = OVValue();  // the repeated name's earlier value, freed
    std::construct_at(&out, std::forward<T>(value));  // reuses the null's storage
  }

  // Each value is read straight into the place that keeps it (the dictionary's entry, the list's
  // element): no value is moved through the levels above it.
  bool ReadValue(int depth, OVValue& out) {
    if (depth > kMaxDepth) return Refuse("nesting too deep");
    if (pos_ >= text_.size()) return Refuse("unexpected end of text");
    char c = text_[pos_];
    if (c == '{') return ReadObject(depth, out);
    if (c == '[') return ReadArray(depth, out);
    if (c == '"') {
      std::string text;
      if (!ReadString(text)) return false;
      Put(out, std::move(text));
      return true;
    }
    if (c == '-' || (c >= '0' && c <= '9')) return ReadNumber(out);
    if (Literal("true")) {
      Put(out, true);
      return true;
    }
    if (Literal("false")) {
      Put(out, false);
      return true;
    }
    if (Literal("null")) {
      Put(out, nullptr);
      return true;
    }
    return Refuse("unexpected character");
  }

  bool ReadObject(int depth, OVValue& out) {
    ++pos_;
    const int hint = std::exchange(siblingHint_, 0);
    OVDictionary* dictionary;
    {
      OVDictionaryPtr owner = MakeOVDictionary();
      dictionary = owner.get();
      Put(out, std::move(owner));
    }
    SkipSpaces();
    if (pos_ < text_.size() && text_[pos_] == '}') {
      ++pos_;
      lastObjectCount_ = 0;
      return true;
    }
    // The objects of a list mostly share one shape: room for as many members as the one before.
    if (hint > 0) dictionary->Reserve(hint);
    while (true) {
      SkipSpaces();
      if (pos_ >= text_.size() || text_[pos_] != '"') return Refuse("member name expected");
      std::string_view name;
      if (!ReadName(name)) return false;
      SkipSpaces();
      if (pos_ >= text_.size() || text_[pos_] != ':') return Refuse("':' expected");
      ++pos_;
      SkipSpaces();
      // A repeated name keeps its first place and takes the last value.
      if (!ReadValue(depth + 1, dictionary->FindOrAdd(name))) return false;
      SkipSpaces();
      if (pos_ < text_.size() && text_[pos_] == ',') {
        ++pos_;
        continue;
      }
      if (pos_ < text_.size() && text_[pos_] == '}') {
        ++pos_;
        lastObjectCount_ = dictionary->Count();
        return true;
      }
      return Refuse("',' or '}' expected");
    }
  }

  bool ReadArray(int depth, OVValue& out) {
    ++pos_;
    OVList* list;
    {
      OVListPtr owner = MakeOVList();
      list = owner.get();
      Put(out, std::move(owner));
    }
    SkipSpaces();
    if (pos_ < text_.size() && text_[pos_] == ']') {
      ++pos_;
      return true;
    }
    // Room for a few elements at once rather than growing through one and two.
    list->reserve(4);
    int hint = 0;
    while (true) {
      SkipSpaces();
      list->emplace_back();
      const bool object = pos_ < text_.size() && text_[pos_] == '{';
      if (object) siblingHint_ = hint;
      if (!ReadValue(depth + 1, list->back())) return false;
      hint = object ? lastObjectCount_ : 0;
      SkipSpaces();
      if (pos_ < text_.size() && text_[pos_] == ',') {
        ++pos_;
        continue;
      }
      if (pos_ < text_.size() && text_[pos_] == ']') {
        ++pos_;
        return true;
      }
      return Refuse("',' or ']' expected");
    }
  }

  static void AppendUtf8(std::string& out, uint32_t code) {
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      out += static_cast<char>(0xE0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (code >> 18));
      out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }

  std::optional<uint32_t> ReadHex4() {
    if (pos_ + 4 > text_.size()) return std::nullopt;
    uint32_t code = 0;
    auto [end, ec] = std::from_chars(text_.data() + pos_, text_.data() + pos_ + 4, code, 16);
    if (ec != std::errc() || end != text_.data() + pos_ + 4) return std::nullopt;
    pos_ += 4;
    return code;
  }

  // The place of the first quote, backslash or control character in the eight bytes read in
  // memory order, or 8 when there is none. Each of the three tests flags the lowest byte it
  // matches exactly (its borrows only run towards higher bytes), so the lowest flag of the three
  // is the first stop.
  static unsigned FirstStopByte(uint64_t word) {
    constexpr uint64_t kOnes = 0x0101010101010101ull;
    constexpr uint64_t kHigh = 0x8080808080808080ull;
    const uint64_t quote = word ^ (kOnes * '"');
    const uint64_t backslash = word ^ (kOnes * '\\');
    const uint64_t flags = (((quote - kOnes) & ~quote) | ((backslash - kOnes) & ~backslash) |
                            ((word - kOnes * 0x20) & ~word)) &
                           kHigh;
    return flags == 0 ? 8u : static_cast<unsigned>(std::countr_zero(flags)) / 8;
  }

  // Moves pos_ to the end of the plain run it stands at: the first quote, backslash or control
  // character, or the end of the text. Eight bytes at a time where the byte order allows.
  void SkipPlainRun() {
    const size_t size = text_.size();
    if constexpr (std::endian::native == std::endian::little) {
      while (pos_ + 8 <= size) {
        uint64_t word;
        std::memcpy(&word, text_.data() + pos_, sizeof word);
        const unsigned stop = FirstStopByte(word);
        pos_ += stop;
        if (stop < 8) return;
      }
    }
    while (pos_ < size) {
      unsigned char c = static_cast<unsigned char>(text_[pos_]);
      if (c == '"' || c == '\\' || c < 0x20) break;
      ++pos_;
    }
  }

  // A member's name: a view of the text when it has no escape (the dictionary builds its key
  // from the view only when it adds one), else of the name unescaped into nameBuffer_.
  bool ReadName(std::string_view& name) {
    if (wholeRuns_) {
      const size_t start = pos_ + 1;
      pos_ = start;
      SkipPlainRun();
      if (pos_ < text_.size() && text_[pos_] == '"') {
        name = text_.substr(start, pos_ - start);
        ++pos_;
        return true;
      }
      pos_ = start - 1;
    }
    if (!ReadString(nameBuffer_)) return false;
    name = nameBuffer_;
    return true;
  }

  // The string at pos_ unescaped into `out` (replacing what it held); false after a failure.
  bool ReadString(std::string& out) {
    ++pos_;
    out.clear();
    if (wholeRuns_) {
      size_t start = pos_;
      SkipPlainRun();
      if (pos_ < text_.size() && text_[pos_] == '"') {
        ++pos_;
        out = std::string(text_.substr(start, pos_ - 1 - start));  // no room to spare
        return true;
      }
      out.assign(text_.substr(start, pos_ - start));
    }
    while (pos_ < text_.size()) {
      char c = text_[pos_++];
      if (c == '"') return true;
      if (static_cast<unsigned char>(c) < 0x20) {
        Fail("control character in a string");
        return false;
      }
      if (c != '\\') {
        out += c;
        continue;
      }
      if (pos_ >= text_.size()) break;
      char e = text_[pos_++];
      switch (e) {
        case '"':
          out += '"';
          break;
        case '\\':
          out += '\\';
          break;
        case '/':
          out += '/';
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case 'u': {
          std::optional<uint32_t> code = ReadHex4();
          if (!code) {
            Fail("bad \\u escape");
            return false;
          }
          if (*code >= 0xD800 && *code < 0xDC00 && text_.substr(pos_, 2) == "\\u") {
            size_t save = pos_;
            pos_ += 2;
            std::optional<uint32_t> low = ReadHex4();
            if (low && *low >= 0xDC00 && *low < 0xE000) {
              *code = 0x10000 + ((*code - 0xD800) << 10) + (*low - 0xDC00);
            } else {
              pos_ = save;
            }
          }
          // A lone surrogate cannot be UTF-8: it becomes the replacement character.
          if (*code >= 0xD800 && *code < 0xE000) *code = 0xFFFD;
          AppendUtf8(out, *code);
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

  bool ReadNumber(OVValue& out) {
    size_t start = pos_;
    if (text_[pos_] == '-') ++pos_;
    auto digits = [&] {
      size_t from = pos_;
      while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') ++pos_;
      return pos_ - from;
    };
    // The whole part's digits are summed as they are scanned; the sum is used up to 18 digits,
    // which always fit 64 bits (beyond, it wraps unused and the library reads the text).
    const size_t digitsFrom = pos_;
    uint64_t whole = 0;
    while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9')
      whole = whole * 10 + static_cast<uint64_t>(text_[pos_++] - '0');
    const size_t intDigits = pos_ - digitsFrom;
    if (intDigits == 0) return Refuse("digit expected");
    if (intDigits > 1 && text_[pos_ - intDigits] == '0') return Refuse("leading zero");
    bool fraction = false;
    bool exponent = false;
    if (pos_ < text_.size() && text_[pos_] == '.') {
      fraction = true;
      ++pos_;
      if (digits() == 0) return Refuse("digit expected after '.'");
    }
    if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
      exponent = true;
      ++pos_;
      if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
      if (digits() == 0) return Refuse("digit expected in the exponent");
    }
    std::string_view number = text_.substr(start, pos_ - start);
    if (fraction) {
      double value = 0;
      auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
      if (ec != std::errc() || end != number.data() + number.size()) {
        pos_ = start;
        return Refuse("unreadable number");
      }
      Put(out, value);
      return true;
    }
    if (exponent) {
      pos_ = start;
      return Refuse("unreadable number (an exponent without '.')");
    }
    if (intDigits <= 18) {
      const auto value = static_cast<int64_t>(whole);
      Put(out, digitsFrom > start ? -value : value);
      return true;
    }
    int64_t value = 0;
    auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (ec != std::errc() || end != number.data() + number.size()) {
      pos_ = start;
      return Refuse("unreadable number (beyond 64 bits)");
    }
    Put(out, value);
    return true;
  }

  std::string_view text_;
  std::string nameBuffer_;
  // The member count of the object before in the same list, for the next object read; and the
  // member count of the last object read.
  int siblingHint_ = 0;
  int lastObjectCount_ = 0;
  bool wholeRuns_ = true;
  size_t pos_ = 0;
  std::string error_;
  size_t errorPos_ = 0;
};

// Shortest text that reads back as the same number, always with a "." so that it reads back
// as a fraction and not as a whole number.
template <typename F>
bool WriteFraction(std::string& out, F value) {
  if (!std::isfinite(value)) return false;
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (ec != std::errc()) return false;
  std::string text(buffer, end);
  if (text.find('.') == std::string::npos) {
    size_t e = text.find_first_of("eE");
    if (e == std::string::npos) {
      text += ".0";
    } else {
      text.insert(e, ".0");
    }
  }
  out += text;
  return true;
}

bool WriteValue(std::string& out, const OVValue& value, int depth) {
  if (depth > kMaxDepth) return false;
  switch (value.Kind()) {
    case OVValueKind::Null:
      out += "null";
      return true;
    case OVValueKind::Bool:
      out += *value.AsBool() ? "true" : "false";
      return true;
    case OVValueKind::Int32:
      out += std::to_string(*value.AsInt32());
      return true;
    case OVValueKind::Int64:
      out += std::to_string(*value.AsInt64());
      return true;
    case OVValueKind::Float:
      return WriteFraction(out, *value.AsFloat());
    case OVValueKind::Double:
      return WriteFraction(out, *value.AsDouble());
    case OVValueKind::String:
      rt::AppendJsonQuoted(out, *value.AsString());
      return true;
    case OVValueKind::List: {
      out += '[';
      bool first = true;
      for (const OVValue& item : *value.AsList()) {
        if (!first) out += ',';
        first = false;
        if (!WriteValue(out, item, depth + 1)) return false;
      }
      out += ']';
      return true;
    }
    case OVValueKind::Dictionary: {
      out += '{';
      bool first = true;
      for (const auto& [key, item] : *value.AsDictionary()) {
        if (!first) out += ',';
        first = false;
        rt::AppendJsonQuoted(out, key);
        out += ':';
        if (!WriteValue(out, item, depth + 1)) return false;
      }
      out += '}';
      return true;
    }
  }
  return false;
}

}  // namespace

OVJsonParseResult OVJson::Parse(std::string_view json) { return Reader(json, true).Run(); }

OVJsonParseResult OVJsonParseCharByChar(std::string_view json) { return Reader(json, false).Run(); }

std::optional<std::string> OVJson::Write(const OVValue& value) {
  std::string out;
  if (!WriteValue(out, value, 0)) return std::nullopt;
  return out;
}

std::optional<OVValue> OVJson::JsonToObject(std::string_view json) {
  OVJsonParseResult result = Parse(json);
  if (!result.value) {
    OVDebug::Exception(result.error);
    return std::nullopt;
  }
  return std::move(result.value);
}

OVDictionaryPtr OVJson::JsonToDictionary(std::string_view json) {
  std::optional<OVValue> value = JsonToObject(json);
  return value ? value->AsDictionary() : nullptr;
}

OVListPtr OVJson::JsonToList(std::string_view json) {
  std::optional<OVValue> value = JsonToObject(json);
  return value ? value->AsList() : nullptr;
}

std::optional<std::string> OVJson::ObjectToJson(const OVValue& value) {
  std::optional<std::string> text = Write(value);
  if (!text) OVDebug::Exception("JSON write failed: a value that cannot be written");
  return text;
}
