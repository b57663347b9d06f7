/*
 * Turns text into integers and floating values using a culture's signs, separators and symbols,
 * and gives nullopt for text that does not fit. Decimal text is first reduced to a sign, a digit
 * string and a power of ten, so one scan serves both integers and doubles, and range rules apply
 * only in the later conversion. Hex text takes a separate path that ignores the culture and reads
 * plain bits. Floating text that fails the number scan is then compared with the culture's
 * infinity and NaN symbols.
 */
#include "runtime/base/number_parse.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

#include "runtime/base/culture.h"

namespace rt {
namespace {

const Culture& Resolve(const Culture* culture) {
  return culture ? *culture : Culture::Current();
}

// The range '\t' to '\r' covers tab, line feed, vertical tab, form feed and carriage return. The
// test is per byte, so a multi-byte space such as a UTF-8 no-break space is not white.
bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A parsed number: 0.digits x 10^scale, digits without leading or trailing zeros.
struct Parsed {
  std::string digits;
  // Counts the digits before the decimal point and goes negative for zeros right after it: 12.5 is
  // "125" with scale 2, 0.005 is "5" with scale -2. Zero has no digits at all.
  int scale = 0;
  bool negative = false;
};

class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) {}
  // Gives '\0' past the end, which a real NUL in the text also gives; AtEnd tells the two apart.
  char Peek(size_t ahead = 0) const {
    return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0';
  }
  bool AtEnd() const { return pos_ >= text_.size(); }
  void Skip(size_t count = 1) { pos_ += count; }
  // Consumes `s` when the text continues with it.
  bool Match(std::string_view s) {
    // An empty culture string must not match: an empty group separator would keep the digit loop
    // running without moving forward. The position must not be past the end here, since substr
    // throws then.
    if (s.empty() || text_.substr(pos_, s.size()) != s) return false;
    pos_ += s.size();
    return true;
  }
  size_t Pos() const { return pos_; }
  void Seek(size_t pos) { pos_ = pos; }

 private:
  std::string_view text_;
  size_t pos_ = 0;
};

// The class library's number scanner; true when all of `text` is one number in `styles`.
bool ParseNumber(std::string_view text, NumberStyles styles, const NumberFormatInfo& info,
                 Parsed& number) {
  const bool currency = HasStyle(styles, NumberStyles::AllowCurrencySymbol);
  std::string_view currencySymbol = currency ? std::string_view(info.CurrencySymbol) : "";
  std::string_view decimalSep =
      currency ? info.CurrencyDecimalSeparator : info.NumberDecimalSeparator;
  std::string_view groupSep = currency ? info.CurrencyGroupSeparator : info.NumberGroupSeparator;

  // `sign` is also set by an opening parenthesis, so a number takes only one of leading sign,
  // parentheses or trailing sign: "-5-" and "(-5)" fail.
  bool sign = false, parens = false, digits = false, nonZero = false, decimal = false;
  bool currencySeen = false;
  Scanner s(text);

  // Leading white, sign, parenthesis and currency symbol.
  while (true) {
    bool white = IsWhite(s.Peek()) && !s.AtEnd();
    // White after a sign ends this phase unless a currency symbol came in between or the negative
    // pattern is 2. So "- 5" normally stops at the space, finds no digit and is rejected.
    if (!white || !HasStyle(styles, NumberStyles::AllowLeadingWhite) ||
        (sign && !currencySeen && info.NumberNegativePattern != 2)) {
      if (HasStyle(styles, NumberStyles::AllowLeadingSign) && !sign &&
          s.Match(info.PositiveSign)) {
        sign = true;
        continue;
      }
      if (HasStyle(styles, NumberStyles::AllowLeadingSign) && !sign &&
          s.Match(info.NegativeSign)) {
        sign = true;
        number.negative = true;
        continue;
      }
      if (s.Peek() == '(' && HasStyle(styles, NumberStyles::AllowParentheses) && !sign) {
        sign = parens = true;
        number.negative = true;
        s.Skip();
        continue;
      }
      if (!currencySymbol.empty() && s.Match(currencySymbol)) {
        currencySeen = true;
        // Clearing the symbol lets it match once in the whole text, before or after the digits.
        currencySymbol = {};
        continue;
      }
      break;
    }
    s.Skip();
  }

  // Digits, the decimal point and group separators.
  size_t digitEnd = 0;
  while (true) {
    char c = s.Peek();
    if (!s.AtEnd() && IsDigit(c)) {
      digits = true;
      // Zeros before the first nonzero digit are not stored; after the point they lower the scale
      // instead. Later zeros are stored, but digitEnd stays behind the last nonzero digit so that
      // trailing ones can be cut.
      if (c != '0' || nonZero) {
        number.digits.push_back(c);
        if (c != '0') digitEnd = number.digits.size();
        if (!decimal) number.scale++;
        nonZero = true;
      } else if (decimal) {
        number.scale--;
      }
      s.Skip();
    } else if (HasStyle(styles, NumberStyles::AllowDecimalPoint) && !decimal &&
               (s.Match(decimalSep) ||
                (currency && !currencySeen && s.Match(info.NumberDecimalSeparator)))) {
      decimal = true;
    } else if (HasStyle(styles, NumberStyles::AllowThousands) && digits && !decimal &&
               (s.Match(groupSep) ||
                (currency && !currencySeen && s.Match(info.NumberGroupSeparator)))) {
    } else {
      break;
    }
  }
  // Drops trailing zeros without touching the scale: "1200" becomes "12" with scale 4. Group
  // separators are not checked for position, so "1,2,3" reads as 123.
  number.digits.resize(digitEnd);
  if (!digits) return false;

  // Exponent.
  if ((s.Peek() == 'E' || s.Peek() == 'e') && HasStyle(styles, NumberStyles::AllowExponent)) {
    size_t back = s.Pos();
    s.Skip();
    bool negativeExponent = false;
    if (!s.Match(info.PositiveSign) && s.Match(info.NegativeSign)) negativeExponent = true;
    if (!s.AtEnd() && IsDigit(s.Peek())) {
      int exponent = 0;
      while (!s.AtEnd() && IsDigit(s.Peek())) {
        if (exponent <= 1000) exponent = exponent * 10 + (s.Peek() - '0');
        // Pins large exponents at 9999, so a long run of exponent digits cannot overflow the int.
        if (exponent > 1000) exponent = 9999;
        s.Skip();
      }
      number.scale += negativeExponent ? -exponent : exponent;
    } else {
      // Without a digit after it, the 'E' is not an exponent. Going back leaves it for the
      // trailing phase, where it may start a currency symbol or else make the text fail.
      s.Seek(back);
    }
  }

  // Trailing white, sign, parenthesis and currency symbol.
  while (!s.AtEnd()) {
    if (!IsWhite(s.Peek()) || !HasStyle(styles, NumberStyles::AllowTrailingWhite)) {
      if (HasStyle(styles, NumberStyles::AllowTrailingSign) && !sign &&
          s.Match(info.PositiveSign)) {
        sign = true;
        continue;
      }
      if (HasStyle(styles, NumberStyles::AllowTrailingSign) && !sign &&
          s.Match(info.NegativeSign)) {
        sign = true;
        number.negative = true;
        continue;
      }
      if (s.Peek() == ')' && parens) {
        parens = false;
        s.Skip();
        continue;
      }
      if (!currencySymbol.empty() && s.Match(currencySymbol)) {
        currencySymbol = {};
        continue;
      }
      break;
    }
    s.Skip();
  }
  if (parens || !s.AtEnd()) return false;
  // Resetting the scale keeps a zero such as "0E30" from failing the integer size check. The minus
  // survives only if a decimal point was read: "-0" is plain zero, "-0.0" is negative zero.
  if (!nonZero) {
    number.scale = 0;
    if (!decimal) number.negative = false;
  }
  return true;
}

// The magnitude of a parsed integer when it fits `limit` and has no fraction.
std::optional<uint64_t> Magnitude(const Parsed& n, uint64_t limit) {
  // Fewer places than digits means a fraction: "12.5" has scale 2 and three digits, while "12.0"
  // and "1.2E1" both give "12" with scale 2 and pass. The largest uint64_t has 20 digits.
  if (n.scale < static_cast<int>(n.digits.size()) || n.scale > 20) return std::nullopt;
  uint64_t value = 0;
  for (int i = 0; i < n.scale; ++i) {
    unsigned digit = i < static_cast<int>(n.digits.size()) ? n.digits[static_cast<size_t>(i)] - '0'
                                                           : 0;
    // Tests before multiplying, so the value cannot wrap. With limit 2147483647 and 214748364 read
    // so far, a 7 passes, but for an 8 the bound drops to 214748363 and the text is rejected.
    if (value > (limit - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

bool HexOnly(NumberStyles styles) {
  auto allowed = NumberStyles::HexNumber;
  return (static_cast<uint32_t>(styles) & ~static_cast<uint32_t>(allowed)) == 0;
}

// Hex digits as unsigned bits of the given width.
std::optional<uint64_t> ParseHex(std::string_view text, NumberStyles styles, int bits) {
  if (!HexOnly(styles)) return std::nullopt;
  size_t begin = 0, end = text.size();
  if (HasStyle(styles, NumberStyles::AllowLeadingWhite)) {
    while (begin < end && IsWhite(text[begin])) begin++;
  }
  if (HasStyle(styles, NumberStyles::AllowTrailingWhite)) {
    while (end > begin && IsWhite(text[end - 1])) end--;
  }
  if (begin == end) return std::nullopt;
  uint64_t value = 0;
  for (size_t i = begin; i < end; ++i) {
    char c = text[i];
    unsigned digit;
    if (IsDigit(c)) digit = static_cast<unsigned>(c - '0');
    else if (c >= 'a' && c <= 'f') digit = static_cast<unsigned>(c - 'a' + 10);
    else if (c >= 'A' && c <= 'F') digit = static_cast<unsigned>(c - 'A' + 10);
    else return std::nullopt;
    // If the top four bits of the width are in use, another digit would push them out. Leading
    // zeros are therefore free, whatever their number.
    if (value >> (bits - 4) != 0) return std::nullopt;
    value = (value << 4) | digit;
  }
  return value;
}

template <class T>
std::optional<T> ParseSigned(std::string_view text, NumberStyles styles, const Culture* culture) {
  using U = std::make_unsigned_t<T>;
  if (HasStyle(styles, NumberStyles::AllowHexSpecifier)) {
    auto bits = ParseHex(text, styles, static_cast<int>(sizeof(T) * 8));
    if (!bits) return std::nullopt;
    // The bits are reinterpreted, not range checked as a signed value: "FFFFFFFF" as int32_t is
    // -1.
    return static_cast<T>(static_cast<U>(*bits));
  }
  Parsed n;
  if (!ParseNumber(text, styles, Resolve(culture).NumberFormat, n)) return std::nullopt;
  const uint64_t max = static_cast<uint64_t>(std::numeric_limits<T>::max());
  // The negative side reaches one further, so that the minimum value can be read.
  auto magnitude = Magnitude(n, n.negative ? max + 1 : max);
  if (!magnitude) return std::nullopt;
  // Negates in unsigned arithmetic, because the minimum's magnitude, 2147483648 for int32_t, has
  // no positive signed form.
  if (n.negative) return static_cast<T>(static_cast<U>(0 - *magnitude));
  return static_cast<T>(*magnitude);
}

// Parses a floating text; `symbol` tells that a NaN or infinity symbol was read.
std::optional<double> ParseFloating(std::string_view text, NumberStyles styles,
                                    const Culture* culture, bool& symbol) {
  symbol = false;
  const NumberFormatInfo& info = Resolve(culture).NumberFormat;
  if (HasStyle(styles, NumberStyles::AllowHexSpecifier)) return std::nullopt;
  Parsed n;
  if (ParseNumber(text, styles, info, n)) {
    if (n.digits.empty()) return n.negative ? -0.0 : 0.0;
    // Beyond 400 either way the result is certain, as doubles span roughly 1E-324 to 1E308: too
    // large is rejected, too small becomes a zero that keeps its sign.
    if (n.scale > 400) return std::nullopt;
    if (n.scale < -400) return n.negative ? -0.0 : 0.0;
    std::string decimal = "0." + n.digits + "e" + std::to_string(n.scale);
    double value = 0;
    auto res = std::from_chars(decimal.data(), decimal.data() + decimal.size(), value);
    if (res.ec == std::errc::result_out_of_range) {
      // from_chars reports overflow and underflow with the same code; the scale's sign tells them
      // apart.
      if (n.scale > 0) return std::nullopt;
      value = 0;
    } else if (res.ec != std::errc() || std::isinf(value)) {
      return std::nullopt;
    }
    return n.negative ? -value : value;
  }
  size_t begin = 0, end = text.size();
  while (begin < end && IsWhite(text[begin])) begin++;
  while (end > begin && IsWhite(text[end - 1])) end--;
  std::string_view trimmed = text.substr(begin, end - begin);
  std::string_view plus = info.PositiveSign;
  // A leading plus is dropped only before the positive infinity or NaN symbol. White is trimmed
  // here whatever the styles say, and the symbols must match exactly, including case.
  if (!plus.empty() && trimmed.substr(0, plus.size()) == plus) {
    std::string_view rest = trimmed.substr(plus.size());
    if (rest == info.PositiveInfinitySymbol || rest == info.NaNSymbol) trimmed = rest;
  }
  symbol = true;
  if (trimmed == info.PositiveInfinitySymbol) return std::numeric_limits<double>::infinity();
  if (trimmed == info.NegativeInfinitySymbol) return -std::numeric_limits<double>::infinity();
  if (trimmed == info.NaNSymbol) return std::numeric_limits<double>::quiet_NaN();
  return std::nullopt;
}

}  // namespace

std::optional<int32_t> ParseInt32(std::string_view text, NumberStyles styles,
                                  const Culture* culture) {
  return ParseSigned<int32_t>(text, styles, culture);
}

std::optional<int64_t> ParseInt64(std::string_view text, NumberStyles styles,
                                  const Culture* culture) {
  return ParseSigned<int64_t>(text, styles, culture);
}

std::optional<uint64_t> ParseUInt64(std::string_view text, NumberStyles styles,
                                    const Culture* culture) {
  if (HasStyle(styles, NumberStyles::AllowHexSpecifier)) return ParseHex(text, styles, 64);
  Parsed n;
  if (!ParseNumber(text, styles, Resolve(culture).NumberFormat, n)) return std::nullopt;
  auto magnitude = Magnitude(n, std::numeric_limits<uint64_t>::max());
  // "-0.0" keeps its minus after the scan but is still a valid unsigned zero; other negative
  // values are rejected.
  if (!magnitude || (n.negative && *magnitude != 0)) return std::nullopt;
  return *magnitude;
}

std::optional<double> ParseDouble(std::string_view text, NumberStyles styles,
                                  const Culture* culture) {
  bool symbol;
  return ParseFloating(text, styles, culture, symbol);
}

std::optional<float> ParseFloat(std::string_view text, NumberStyles styles,
                                const Culture* culture) {
  bool symbol;
  auto value = ParseFloating(text, styles, culture, symbol);
  if (!value) return std::nullopt;
  float narrow = static_cast<float>(*value);
  // Text such as "1E39" fits a double but narrows to infinity and is rejected, while an infinity
  // written as a symbol is kept.
  if (!symbol && std::isinf(narrow)) return std::nullopt;
  return narrow;
}

}  // namespace rt
