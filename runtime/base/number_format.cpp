/*
 * Formats integers, floats and doubles by standard format letters or custom patterns, using a
 * culture's symbols. ParseStandard tells the two apart. Most values become a Number, a digit
 * string with a decimal scale, which RoundNumber cuts to the wanted length before a layout
 * function writes it; the layout code therefore only places digits and pads with zeros. D and X
 * text is built straight from the integer. FormatStandard handles the other letters and
 * FormatCustom the patterns. An unsupported letter gives nullopt, which FormatNumber turns into an
 * empty string.
 */
#include "runtime/base/number_format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "runtime/base/culture.h"

namespace rt {
namespace {

// A value as the class library's formatter sees it: 0.digits x 10^scale. digits has no leading
// or trailing zeros; empty digits is zero.
struct Number {
  // 1234.5 is held as "12345" with scale 4, and 0.05 as "5" with scale -1.
  std::string digits;
  int scale = 0;
  bool negative = false;
  int precision = 0;  // the source type's default "G" precision
};

const Culture& Resolve(const Culture* culture) {
  return culture ? *culture : Culture::Current();
}

// Dropping zeros at the end leaves scale alone, since it counts from the first digit: 1200 is "12"
// with scale 4. Zero has the single form of no digits and scale 0.
void StripTrailingZeros(Number& n) {
  while (!n.digits.empty() && n.digits.back() == '0') n.digits.pop_back();
  if (n.digits.empty()) n.scale = 0;
}

Number FromUnsigned(uint64_t magnitude, bool negative, int precision) {
  Number n;
  n.precision = precision;
  n.negative = negative;
  if (magnitude != 0) {
    n.digits = std::to_string(magnitude);
    // Must be taken before the zeros are stripped, while the digit count still equals the number
    // of integer places.
    n.scale = static_cast<int>(n.digits.size());
    StripTrailingZeros(n);
  }
  return n;
}

// The value correctly rounded to `digits` significant decimal digits.
Number FromDouble(double value, int digits, int precision) {
  Number n;
  n.precision = precision;
  // signbit also marks -0.0 as negative. The sign is dropped later, by RoundNumber or by the zero
  // branch of FormatCustom, so it prints as plain zero.
  n.negative = std::signbit(value);
  double magnitude = std::fabs(value);
  if (magnitude == 0) return n;
  char buf[64];
  // Scientific notation has one digit before the point, so digits - 1 places give the requested
  // number of significant digits.
  auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific,
                           digits - 1);
  std::string_view text(buf, static_cast<size_t>(res.ptr - buf));
  size_t e = text.find('e');
  for (char c : text.substr(0, e)) {
    if (c != '.') n.digits.push_back(c);
  }
  // The text reads d.ddd x 10^e while Number means 0.dddd x 10^scale, hence the + 1: 1234.5 prints
  // with e+03 and gets scale 4.
  n.scale = std::atoi(std::string(text.substr(e + 1)).c_str()) + 1;
  StripTrailingZeros(n);
  return n;
}

// Round to `pos` digits after the first one of `digits`, half away from zero.
void RoundNumber(Number& n, int pos) {
  std::string& d = n.digits;
  int size = static_cast<int>(d.size());
  int i = 0;
  while (i < pos && i < size) i++;
  // Rounding up skips back over nines: "1996" cut to 3 digits becomes "2", still with scale 4,
  // which is 2000. Position 0 can round up too, so 0.6 without decimals becomes 1. A negative
  // position skips this branch and leaves zero.
  if (i == pos && i < size && d[static_cast<size_t>(i)] >= '5') {
    while (i > 0 && d[static_cast<size_t>(i - 1)] == '9') i--;
    if (i > 0) {
      d[static_cast<size_t>(i - 1)]++;
    } else {
      // All kept digits were nines, or none were kept, so the number grows by one place: "996" cut
      // to 2 digits becomes "1" and scale goes from 3 to 4.
      n.scale++;
      d[0] = '1';
      i = 1;
    }
  } else {
    while (i > 0 && d[static_cast<size_t>(i - 1)] == '0') i--;
  }
  // Nothing is left, so the sign goes as well: -0.001 with two decimals prints 0.00 without a
  // minus.
  if (i == 0) {
    n.scale = 0;
    n.negative = false;
  }
  d.resize(static_cast<size_t>(i));
}

// Standard format: a letter and at most two digits. Returns the letter (0 for a custom format)
// and the precision (-1 when none is written).
char ParseStandard(std::string_view format, int& digits) {
  digits = -1;
  if (format.empty()) return 'G';
  char ch = format[0];
  if (!((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z'))) return 0;
  size_t i = 1;
  if (i < format.size() && format[i] >= '0' && format[i] <= '9') {
    digits = format[i++] - '0';
    if (i < format.size() && format[i] >= '0' && format[i] <= '9') {
      digits = digits * 10 + (format[i++] - '0');
    }
  }
  // Only a fully consumed format is standard. "F2" gives F and 2, but "F123" has a character left
  // over and is treated as a custom pattern.
  if (i == format.size()) return ch;
  digits = -1;
  return 0;
}

// Consumes the next digit of the number, '0' once they run out.
struct DigitReader {
  // A reference to the Number's digits, which must outlive the reader and stay unchanged while it
  // is in use.
  const std::string& digits;
  size_t pos = 0;
  bool More() const { return pos < digits.size(); }
  char Next() { return pos < digits.size() ? digits[pos++] : '0'; }
};

// Cuts groups from the right and joins them from the left. With sizes 3 and 2, "1234567" gives
// 567, then 34, and leaves 12, so the result is 12,34,567 with a comma as separator.
std::string Group(const std::string& integer, const std::vector<int>& sizes,
                  const std::string& separator) {
  if (sizes.empty() || separator.empty()) return integer;
  std::vector<std::string_view> groups;
  std::string_view rest(integer);
  size_t index = 0;
  int size = sizes[0];
  // A size of 0 ends the grouping and leaves the remaining digits in one piece. The strict
  // comparison keeps at least one digit in front of the first separator.
  while (size > 0 && rest.size() > static_cast<size_t>(size)) {
    groups.push_back(rest.substr(rest.size() - static_cast<size_t>(size)));
    rest.remove_suffix(static_cast<size_t>(size));
    // The last size stays in force for all further groups.
    if (index + 1 < sizes.size()) size = sizes[++index];
  }
  std::string out(rest);
  for (auto it = groups.rbegin(); it != groups.rend(); ++it) {
    out += separator;
    out += *it;
  }
  return out;
}

// The digits of an already rounded number with `decimals` places after the separator.
std::string FormatFixed(const Number& n, int decimals, const std::vector<int>* groupSizes,
                        const std::string& decimalSep, const std::string& groupSep) {
  DigitReader dig{n.digits};
  std::string integer;
  int digPos = n.scale;
  if (digPos > 0) {
    // Digits that were stripped come back as zeros here: "12" with scale 4 gives 1200.
    for (; digPos > 0; --digPos) integer.push_back(dig.Next());
  } else {
    integer = "0";
  }
  std::string out = groupSizes ? Group(integer, *groupSizes, groupSep) : integer;
  if (decimals > 0) {
    out += decimalSep;
    // A negative scale means zeros between the point and the first digit. 0.05 with two decimals
    // has scale -1, so one zero is written and then the 5. Counting decimals down as well keeps
    // the places within the requested number.
    for (; digPos < 0 && decimals > 0; ++digPos, --decimals) out.push_back('0');
    for (; decimals > 0; --decimals) out.push_back(dig.Next());
  }
  return out;
}

void AppendExponent(std::string& out, const NumberFormatInfo& info, int value, char expChar,
                    int minDigits, bool positiveSign) {
  out.push_back(expChar);
  if (value < 0) {
    out += info.NegativeSign;
    // The sign is already written, so the padding below counts digits alone: 5 with a minimum of 3
    // becomes 005.
    value = -value;
  } else if (positiveSign) {
    out += info.PositiveSign;
  }
  std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < minDigits) {
    out.append(static_cast<size_t>(minDigits) - digits.size(), '0');
  }
  out += digits;
}

std::string FormatScientific(const Number& n, int digits, const NumberFormatInfo& info,
                             char expChar) {
  DigitReader dig{n.digits};
  std::string out(1, dig.Next());
  // digits counts the leading digit too, so 1 means there are no decimals and no separator.
  if (digits != 1) out += info.NumberDecimalSeparator;
  while (--digits > 0) out.push_back(dig.Next());
  // The first digit stands before the point here, so the exponent is one less than scale. Zero has
  // scale 0 and would otherwise show an exponent of -1.
  int exponent = n.digits.empty() ? 0 : n.scale - 1;
  AppendExponent(out, info, exponent, expChar, 3, true);
  return out;
}

std::string FormatGeneral(const Number& n, int maxDigits, const NumberFormatInfo& info,
                          char expChar) {
  DigitReader dig{n.digits};
  int digPos = n.scale;
  bool scientific = false;
  // Plain notation holds for scales from -3 to maxDigits. 0.0001 has scale -3 and stays plain,
  // while 0.00001 has -4 and becomes 1E-05; with 7 digits, 123456789 becomes 1.234568E+08.
  if (digPos > maxDigits || digPos < -3) {
    digPos = 1;
    scientific = true;
  }
  std::string out;
  if (digPos > 0) {
    for (; digPos > 0; --digPos) out.push_back(dig.Next());
  } else {
    out.push_back('0');
  }
  // The separator appears only when something follows it, so whole numbers end without one.
  if (dig.More() || digPos < 0) {
    out += info.NumberDecimalSeparator;
    for (; digPos < 0; ++digPos) out.push_back('0');
    while (dig.More()) out.push_back(dig.Next());
  }
  if (scientific) AppendExponent(out, info, n.scale - 1, expChar, 2, true);
  return out;
}

// Expands a pattern where 'n' is the number, '-' the negative sign, '$' the currency symbol and
// '%' the percent symbol.
std::string ApplyPattern(std::string_view pattern, const std::string& number,
                         const NumberFormatInfo& info) {
  std::string out;
  // Only the pattern is scanned. The number goes in as finished text, so a minus or percent sign
  // inside it is not expanded again.
  for (char c : pattern) {
    switch (c) {
      case 'n': out += number; break;
      case '-': out += info.NegativeSign; break;
      case '$': out += info.CurrencySymbol; break;
      case '%': out += info.PercentSymbol; break;
      default: out.push_back(c); break;
    }
  }
  return out;
}

// An index outside the table falls back to its first pattern.
std::string_view Pick(const std::string_view* table, size_t count, int index) {
  return (index >= 0 && static_cast<size_t>(index) < count) ? table[index] : table[0];
}

// The culture's pattern numbers index these tables directly, so the order of entries is part of
// the format: number pattern 1 is "-n".
constexpr std::string_view kNumberNegative[] = {"(n)", "-n", "- n", "n-", "n -"};
constexpr std::string_view kPercentPositive[] = {"n %", "n%", "%n", "% n"};
constexpr std::string_view kPercentNegative[] = {"-n %", "-n%", "-%n", "%-n", "%n-", "n-%",
                                                 "n%-", "-% n", "n %-", "% n-", "% -n", "n- %"};
constexpr std::string_view kCurrencyPositive[] = {"$n", "n$", "$ n", "n $"};
constexpr std::string_view kCurrencyNegative[] = {"($n)", "-$n", "$-n", "$n-", "(n$)", "-n$",
                                                  "n-$",  "n$-", "-n $", "-$ n", "n $-", "$ n-",
                                                  "$ -n", "n- $", "($ n)", "(n $)"};

template <size_t N>
std::string_view Pick(const std::string_view (&table)[N], int index) {
  return Pick(table, N, index);
}

// Standard formats other than D, X and R, on any number.
std::optional<std::string> FormatStandard(Number n, char fmt, int digits,
                                          const NumberFormatInfo& info) {
  switch (fmt) {
    case 'C': case 'c': {
      if (digits < 0) digits = info.CurrencyDecimalDigits;
      // RoundNumber counts from the first digit, and scale of those lie before the point. 1234.567
      // with two decimals rounds at 4 + 2 = 6 digits and gives 1234.57.
      RoundNumber(n, n.scale + digits);
      std::string body = FormatFixed(n, digits, &info.CurrencyGroupSizes,
                                     info.CurrencyDecimalSeparator, info.CurrencyGroupSeparator);
      // The sign is tested after rounding, so a negative amount that rounds to zero takes the
      // positive pattern.
      return ApplyPattern(n.negative ? Pick(kCurrencyNegative, info.CurrencyNegativePattern)
                                     : Pick(kCurrencyPositive, info.CurrencyPositivePattern),
                          body, info);
    }
    case 'F': case 'f': {
      if (digits < 0) digits = info.NumberDecimalDigits;
      RoundNumber(n, n.scale + digits);
      std::string body = FormatFixed(n, digits, nullptr, info.NumberDecimalSeparator, {});
      return n.negative ? info.NegativeSign + body : body;
    }
    case 'N': case 'n': {
      if (digits < 0) digits = info.NumberDecimalDigits;
      RoundNumber(n, n.scale + digits);
      std::string body = FormatFixed(n, digits, &info.NumberGroupSizes,
                                     info.NumberDecimalSeparator, info.NumberGroupSeparator);
      return n.negative ? ApplyPattern(Pick(kNumberNegative, info.NumberNegativePattern), body,
                                       info)
                        : body;
    }
    case 'E': case 'e': {
      if (digits < 0) digits = 6;
      // The written precision counts decimals only; one more digit stands before the point.
      digits++;
      RoundNumber(n, digits);
      std::string body = FormatScientific(n, digits, info, fmt);
      return n.negative ? info.NegativeSign + body : body;
    }
    case 'G': case 'g': {
      // Both "G" and "G0" use the source type's default precision.
      if (digits < 1) digits = n.precision;
      RoundNumber(n, digits);
      std::string body = FormatGeneral(n, digits, info, fmt == 'G' ? 'E' : 'e');
      return n.negative ? info.NegativeSign + body : body;
    }
    case 'P': case 'p': {
      if (digits < 0) digits = info.PercentDecimalDigits;
      // Moving the scale by 2 multiplies by 100 without touching the digits: 0.256 with one
      // decimal becomes 25.6. Zero must keep scale 0.
      if (!n.digits.empty()) n.scale += 2;
      RoundNumber(n, n.scale + digits);
      std::string body = FormatFixed(n, digits, &info.PercentGroupSizes,
                                     info.PercentDecimalSeparator, info.PercentGroupSeparator);
      return ApplyPattern(n.negative ? Pick(kPercentNegative, info.PercentNegativePattern)
                                     : Pick(kPercentPositive, info.PercentPositivePattern),
                          body, info);
    }
    default:
      return std::nullopt;
  }
}

// Start of section `section` (0 positive, 1 negative, 2 zero) of a custom format; 0 when that
// section is missing or empty.
size_t FindSection(std::string_view format, int section) {
  if (section == 0) return 0;
  size_t src = 0;
  while (src < format.size()) {
    char ch = format[src++];
    switch (ch) {
      // Semicolons inside quotes or after a backslash are text and do not end a section.
      case '\'':
      case '"':
        while (src < format.size() && format[src++] != ch) {
        }
        break;
      case '\\':
        if (src < format.size()) src++;
        break;
      case ';':
        if (--section != 0) break;
        // An empty section counts as missing, so in "0;;'none'" negative numbers use the first
        // section while zero uses the third.
        if (src < format.size() && format[src] != ';') return src;
        return 0;
      default:
        break;
    }
  }
  return 0;
}

std::string FormatCustom(Number n, std::string_view format, const NumberFormatInfo& info) {
  const size_t len = format.size();
  // Reads past the end give '\0', so the look-ahead tests below fail there without separate length
  // checks.
  auto at = [&](size_t i) -> char { return i < len ? format[i] : '\0'; };

  int digitCount = 0, decimalPos = -1, firstDigit = 0x7FFFFFFF, lastDigit = 0;
  int thousandPos = -1, thousandCount = 0, scaleAdjust = 0;
  bool scientific = false, thousandSeps = false;
  size_t section = FindSection(format, n.digits.empty() ? 2 : n.negative ? 1 : 0);
  // Measures the chosen section, then scales and rounds the number to fit it. A number that rounds
  // away to nothing may switch to another section, which is then measured afresh; with no digits
  // left, that second pass ends the loop.
  while (true) {
    digitCount = 0;
    decimalPos = -1;
    firstDigit = 0x7FFFFFFF;
    lastDigit = 0;
    scientific = false;
    thousandPos = -1;
    thousandCount = 0;
    thousandSeps = false;
    scaleAdjust = 0;
    size_t src = section;
    char ch;
    while (src < len && (ch = format[src++]) != ';') {
      switch (ch) {
        case '#':
          digitCount++;
          break;
        case '0':
          // firstDigit keeps the placeholder index of the first '0' and lastDigit the one just
          // after the last '0'. Between them lie the places that must show a digit.
          if (firstDigit == 0x7FFFFFFF) firstDigit = digitCount;
          digitCount++;
          lastDigit = digitCount;
          break;
        case '.':
          if (decimalPos < 0) decimalPos = digitCount;
          break;
        case ',':
          // A comma's meaning depends on where it stands. A run directly before the point divides
          // by 1000 per comma; a comma between placeholders asks for grouping. "0,," prints
          // 1234567 as 1, while "#,##0," does both and prints 12345678 as 12,346 with a comma as
          // separator.
          if (digitCount > 0 && decimalPos < 0) {
            if (thousandPos >= 0) {
              if (thousandPos == digitCount) {
                thousandCount++;
                break;
              }
              thousandSeps = true;
            }
            thousandPos = digitCount;
            thousandCount = 1;
          }
          break;
        case '%':
          scaleAdjust += 2;
          break;
        case '\xe2':  // U+2030 per mille is E2 80 B0
          if (at(src) == '\x80' && at(src + 1) == '\xb0') {
            scaleAdjust += 3;
            src += 2;
          }
          break;
        case '\'':
        case '"':
          while (src < len && format[src++] != ch) {
          }
          break;
        case '\\':
          if (src < len) src++;
          break;
        case 'E':
        case 'e':
          // An E is an exponent only when a 0, or a sign and a 0, follows. Otherwise it is
          // ordinary text.
          if (at(src) == '0' || ((at(src) == '+' || at(src) == '-') && at(src + 1) == '0')) {
            while (at(++src) == '0') {
            }
            scientific = true;
          }
          break;
        default:
          break;
      }
    }
    // A pattern without a point has it after the last placeholder.
    if (decimalPos < 0) decimalPos = digitCount;
    if (thousandPos >= 0) {
      if (thousandPos == decimalPos) {
        scaleAdjust -= thousandCount * 3;
      } else {
        thousandSeps = true;
      }
    }
    if (!n.digits.empty()) {
      n.scale += scaleAdjust;
      // In plain notation the number keeps its integer digits plus one for each placeholder after
      // the point. In scientific notation each placeholder takes one significant digit.
      int pos = scientific ? digitCount : n.scale + digitCount - decimalPos;
      RoundNumber(n, pos);
      if (n.digits.empty()) {
        // With no zero section this is 0, so a negative number that rounds to zero also leaves the
        // negative section for the first one.
        size_t zero = FindSection(format, 2);
        if (zero != section) {
          section = zero;
          continue;
        }
      }
    } else {
      n.negative = false;
      n.scale = 0;
    }
    break;
  }

  // Both bounds now count from the point. For "0.00", firstDigit becomes 1, the integer places to
  // fill, and lastDigit becomes -2, the two decimals that must show.
  firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
  lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
  int digPos, adjust;
  if (scientific) {
    digPos = decimalPos;
    adjust = 0;
  } else {
    // digPos is the place of the next digit, counted from the point. adjust compares the number's
    // integer digits with the placeholders: 1234 in "#0" gives 2 extra digits to write first,
    // while a negative adjust means leading placeholders without a digit of their own.
    digPos = n.scale > decimalPos ? n.scale : decimalPos;
    adjust = n.scale - decimalPos;
  }

  // Positions (counted from the decimal point) after which a group separator goes.
  std::vector<int> sepPos;
  if (thousandSeps && !info.NumberGroupSeparator.empty() && !info.NumberGroupSizes.empty()) {
    const std::vector<int>& sizes = info.NumberGroupSizes;
    size_t index = 0;
    int total = sizes[0];
    int size = total;
    // Required leading zeros are grouped like real digits, so the longer of the two counts
    // decides. With size 3 and seven digits, separators go at 3 and 6.
    int totalDigits = digPos + (adjust < 0 ? adjust : 0);
    int numDigits = firstDigit > totalDigits ? firstDigit : totalDigits;
    while (numDigits > total && size != 0) {
      sepPos.push_back(total);
      if (index + 1 < sizes.size()) size = sizes[++index];
      total += size;
    }
  }
  // Output runs from left to right, so the separator farthest from the point comes first.
  int sepIndex = static_cast<int>(sepPos.size()) - 1;

  std::string out;
  // A negative section supplies its own sign: -5 gives (5) with "0;(0)" but -5 with "0".
  if (n.negative && section == 0) out += info.NegativeSign;

  DigitReader dig{n.digits};
  bool decimalWritten = false;
  auto afterDigit = [&]() {
    // Call this before digPos is lowered, since it tests the place of the digit just written. In
    // 12345 the 2 stands at place 4, one above the separator at 3.
    if (thousandSeps && digPos > 1 && sepIndex >= 0 &&
        digPos == sepPos[static_cast<size_t>(sepIndex)] + 1) {
      out += info.NumberGroupSeparator;
      sepIndex--;
    }
  };

  size_t src = section;
  char ch;
  while (src < len && (ch = format[src++]) != ';') {
    // Extra integer digits go out at the first placeholder or point, after any text in front of
    // it. The point is included so that ".00" prints 12.5 as 12.50.
    if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
      while (adjust > 0) {
        out.push_back(dig.Next());
        afterDigit();
        digPos--;
        adjust--;
      }
    }
    switch (ch) {
      case '#':
      case '0': {
        char c;
        if (adjust < 0) {
          adjust++;
          // Above the number's first digit, a place shows 0 only if the pattern requires one
          // there; '\0' stands for writing nothing.
          c = digPos <= firstDigit ? '0' : '\0';
        } else {
          // Once the digits run out, zeros continue only up to the last '0' placeholder, so "0.0#"
          // prints 1.5 without another zero.
          c = dig.More() ? dig.Next() : digPos > lastDigit ? '0' : '\0';
        }
        if (c != '\0') {
          out.push_back(c);
          afterDigit();
        }
        // The place moves on even when nothing was written, which keeps later placeholders aligned
        // with the point.
        digPos--;
        break;
      }
      case '.':
        if (digPos != 0 || decimalWritten) break;
        // The point needs a required decimal or a real digit after it: "0.#" prints 3 as 3.
        if (lastDigit < 0 || (decimalPos < digitCount && dig.More())) {
          out += info.NumberDecimalSeparator;
          decimalWritten = true;
        }
        break;
      case '\xe2':
        if (at(src) == '\x80' && at(src + 1) == '\xb0') {
          out += info.PerMilleSymbol;
          src += 2;
        } else {
          out.push_back(ch);
        }
        break;
      case '%':
        out += info.PercentSymbol;
        break;
      case ',':
        break;
      case '\'':
      case '"':
        while (src < len && format[src] != ch) out.push_back(format[src++]);
        if (src < len) src++;
        break;
      case '\\':
        if (src < len) out.push_back(format[src++]);
        break;
      case 'E':
      case 'e': {
        bool positiveSign = false;
        int minDigits = 0;
        if (scientific) {
          if (at(src) == '0') {
            // The loop below steps over the current character before it counts. Here that
            // character is itself a 0 and must be counted now; in the signed forms it is the sign.
            minDigits++;
          } else if (at(src) == '+' && at(src + 1) == '0') {
            positiveSign = true;
          } else if (at(src) == '-' && at(src + 1) == '0') {
            // a '-' exponent sign shows only for negative exponents
          } else {
            out.push_back(ch);
            break;
          }
          while (at(++src) == '0') minDigits++;
          if (minDigits > 10) minDigits = 10;
          // The digits before the pattern's point use up that much of the scale. 1234.5 in
          // "0.00E+00" has scale 4 and one such place, which gives 1.23E+03.
          int exponent = n.digits.empty() ? 0 : n.scale - decimalPos;
          AppendExponent(out, info, exponent, ch, minDigits, positiveSign);
          // Only the first exponent is filled in; a later E in the section is copied as text.
          scientific = false;
        } else {
          out.push_back(ch);
          if (at(src) == '+' || at(src) == '-') out.push_back(format[src++]);
          while (at(src) == '0') out.push_back(format[src++]);
        }
        break;
      }
      default:
        out.push_back(ch);
        break;
    }
  }
  return out;
}

// Takes the value twice: magnitude and sign for decimal output, and bits, the two's complement
// pattern, for hexadecimal.
std::optional<std::string> FormatInteger(uint64_t magnitude, bool negative, uint64_t bits,
                                         int precision, std::string_view format,
                                         const Culture* culture) {
  const NumberFormatInfo& info = Resolve(culture).NumberFormat;
  int digits;
  char fmt = ParseStandard(format, digits);
  if (fmt == 0) return FormatCustom(FromUnsigned(magnitude, negative, precision), format, info);
  switch (fmt) {
    case 'G': case 'g':
      // G without a precision, or with 0, prints the integer in full like D, and no padding
      // applies.
      if (digits >= 1) break;
      [[fallthrough]];
    case 'D': case 'd': {
      std::string text = std::to_string(magnitude);
      // The width leaves out the sign, so -5 with "D3" is -005.
      if (digits > static_cast<int>(text.size())) {
        text.insert(0, static_cast<size_t>(digits) - text.size(), '0');
      }
      return negative ? info.NegativeSign + text : text;
    }
    case 'X': case 'x': {
      const char* hex = fmt == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
      std::string text;
      // The loop runs at least once so that zero prints as a single 0.
      do {
        text.insert(text.begin(), hex[bits & 0xF]);
        bits >>= 4;
      } while (bits != 0);
      if (digits > static_cast<int>(text.size())) {
        text.insert(0, static_cast<size_t>(digits) - text.size(), '0');
      }
      return text;
    }
    case 'R': case 'r':
      return std::nullopt;
    default:
      break;
  }
  return FormatStandard(FromUnsigned(magnitude, negative, precision), fmt, digits, info);
}

// Shared by float and double: `precision` is the type's digits (7 or 15), `roundTrip` the digits
// that always read back (9 or 17), and `readsBack` tells whether a digit count reads back.
template <class ReadsBack>
std::optional<std::string> FormatFloating(double value, std::string_view format,
                                          const Culture* culture, int precision, int roundTrip,
                                          ReadsBack readsBack) {
  const NumberFormatInfo& info = Resolve(culture).NumberFormat;
  // NaN and the infinities are answered before the format is parsed, so their symbols come back
  // for any format string.
  if (std::isnan(value)) return info.NaNSymbol;
  if (std::isinf(value)) {
    return value > 0 ? info.PositiveInfinitySymbol : info.NegativeInfinitySymbol;
  }
  int digits;
  char fmt = ParseStandard(format, digits);
  if (fmt == 0) return FormatCustom(FromDouble(value, precision, precision), format, info);
  // Most letters work from 7 or 15 significant digits, and places beyond those print as zeros. E
  // and G switch to 9 or 17 when the format asks for more.
  int taken = precision;
  switch (fmt) {
    case 'R': case 'r': {
      // The shorter form wins when it reads back to the same value. The double 0.1 passes with 15
      // digits, but 0.1 + 0.2 needs 17 and prints 0.30000000000000004. A precision written after R
      // has no effect.
      int chosen = readsBack(precision) ? precision : roundTrip;
      Number n = FromDouble(value, chosen, chosen);
      return FormatStandard(std::move(n), fmt == 'R' ? 'G' : 'g', chosen, info);
    }
    case 'E': case 'e':
      // E shows one digit before the point, so for a double E15 already needs 16 significant
      // digits.
      if (digits > precision - 1) taken = roundTrip;
      break;
    case 'G': case 'g':
      if (digits > precision) taken = roundTrip;
      break;
    case 'D': case 'd': case 'X': case 'x':
      return std::nullopt;
    default:
      break;
  }
  return FormatStandard(FromDouble(value, taken, precision), fmt, digits, info);
}

template <class T>
bool ReadsBack(T value, int digits) {
  // Printing and parsing both use T itself, so a float is compared at float precision rather than
  // as a widened double.
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific,
                           digits - 1);
  T back{};
  std::from_chars(buf, res.ptr, back);
  return back == value;
}

}  // namespace

std::optional<std::string> TryFormatInt32(int32_t value, std::string_view format,
                                          const Culture* culture) {
  // Widened before negation because the magnitude of INT32_MIN does not fit int32_t.
  int64_t wide = value;
  uint64_t magnitude = wide < 0 ? static_cast<uint64_t>(-wide) : static_cast<uint64_t>(wide);
  // The cast to uint32_t keeps hexadecimal output at 32 bits: -1 with "X" is FFFFFFFF.
  return FormatInteger(magnitude, value < 0, static_cast<uint32_t>(value), 10, format, culture);
}

std::optional<std::string> TryFormatInt64(int64_t value, std::string_view format,
                                          const Culture* culture) {
  // Unsigned subtraction wraps by definition, so INT64_MIN yields 9223372036854775808 without
  // signed overflow.
  uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  return FormatInteger(magnitude, value < 0, static_cast<uint64_t>(value), 19, format, culture);
}

std::optional<std::string> TryFormatUInt64(uint64_t value, std::string_view format,
                                           const Culture* culture) {
  return FormatInteger(value, false, value, 20, format, culture);
}

std::optional<std::string> TryFormatFloat(float value, std::string_view format,
                                          const Culture* culture) {
  // The value widens to double exactly, while the lambda keeps the original float for the
  // read-back test.
  return FormatFloating(value, format, culture, 7, 9,
                        [value](int digits) { return ReadsBack(value, digits); });
}

std::optional<std::string> TryFormatDouble(double value, std::string_view format,
                                           const Culture* culture) {
  return FormatFloating(value, format, culture, 15, 17,
                        [value](int digits) { return ReadsBack(value, digits); });
}

std::string FormatNumber(double value, std::string_view format, const Culture* culture) {
  auto text = TryFormatDouble(value, format, culture);
  // A format the type does not support, such as "D" or "X", ends up as an empty string.
  return text ? std::move(*text) : std::string();
}

std::string FormatNumber(float value, std::string_view format, const Culture* culture) {
  auto text = TryFormatFloat(value, format, culture);
  return text ? std::move(*text) : std::string();
}

std::string FloatToString(float value, const Culture* culture) {
  // Shows at most 7 significant digits, so the text may not read back to the same float.
  return FormatNumber(value, "G", culture);
}

std::string DoubleToString(double value, const Culture* culture) {
  return FormatNumber(value, "G", culture);
}

std::string DoubleToRoundTripString(double value, const Culture* culture) {
  return FormatNumber(value, "R", culture);
}

}  // namespace rt
