/*
 * Writes and reads dates through pattern strings, with names and separators taken from a
 * DateTimeFormatInfo. A one-letter format is first expanded by ExpandStandard into a full pattern.
 * Writing then walks that pattern in FormatCustom. Reading runs Parser over pattern and text
 * together to fill a ParseState, which Assemble completes with defaults, checks and turns into a
 * DateTime. ParseDateTime tries a fixed list of patterns through the same two steps, and failures
 * come back as an empty optional.
 */
#include "runtime/base/date_time_format.h"

#include <cstdint>

#include "runtime/base/time_zone.h"

namespace rt {
namespace {

DateTimeFormatInfo MakeInvariant() {
  DateTimeFormatInfo info;
  info.Name = "";
  info.AMDesignator = "AM";
  info.PMDesignator = "PM";
  info.DayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                   "Thursday", "Friday", "Saturday"};
  info.AbbreviatedDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  info.MonthNames = {"January", "February", "March",     "April",   "May",      "June",
                     "July",    "August",   "September", "October", "November", "December"};
  info.AbbreviatedMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  info.DateSeparator = "/";
  info.TimeSeparator = ":";
  info.ShortDatePattern = "MM/dd/yyyy";
  info.LongDatePattern = "dddd, dd MMMM yyyy";
  info.ShortTimePattern = "HH:mm";
  info.LongTimePattern = "HH:mm:ss";
  info.FullDateTimePattern = "dddd, dd MMMM yyyy HH:mm:ss";
  info.MonthDayPattern = "MMMM dd";
  info.YearMonthPattern = "yyyy MMMM";
  info.EraName = "A.D.";
  return info;
}

DateTimeFormatInfo MakeJaJP() {
  DateTimeFormatInfo info;
  info.Name = "ja-JP";
  info.AMDesignator = "午前";
  info.PMDesignator = "午後";
  info.DayNames = {"日曜日", "月曜日", "火曜日", "水曜日", "木曜日", "金曜日", "土曜日"};
  info.AbbreviatedDayNames = {"日", "月", "火", "水", "木", "金", "土"};
  info.MonthNames = {"1月", "2月", "3月", "4月",  "5月",  "6月",
                     "7月", "8月", "9月", "10月", "11月", "12月"};
  // MMM and MMMM therefore give the same text in this culture.
  info.AbbreviatedMonthNames = info.MonthNames;
  info.DateSeparator = "/";
  info.TimeSeparator = ":";
  info.ShortDatePattern = "yyyy/MM/dd";
  info.LongDatePattern = "yyyy'年'M'月'd'日'";
  info.ShortTimePattern = "H:mm";
  info.LongTimePattern = "H:mm:ss";
  info.FullDateTimePattern = "yyyy'年'M'月'd'日' H:mm:ss";
  info.MonthDayPattern = "M'月'd'日'";
  info.YearMonthPattern = "yyyy'年'M'月'";
  info.EraName = "西暦";
  return info;
}

// Indexed by 7 minus a digit count, to move between fraction digits and ticks, which have seven
// digits per second.
constexpr int64_t kPow10[8] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};

// Length of the run of the same letter starting at pos, at least 1 for a valid pos. The run length
// selects the form, as in "d", "dd" or "dddd".
int RepeatCount(std::string_view format, size_t pos) {
  size_t end = pos;
  while (end < format.size() && format[end] == format[pos]) ++end;
  return static_cast<int>(end - pos);
}

// Reads a quoted literal starting at the opening quote; '\' inside escapes the next character.
// Returns the characters consumed from the pattern, or 0 when the quote is not closed.
size_t ReadQuoted(std::string_view format, size_t pos, std::string& literal) {
  char quote = format[pos];
  size_t i = pos + 1;
  while (i < format.size()) {
    char ch = format[i++];
    // The count includes both quotes, so even an empty literal returns 2 and cannot be confused
    // with the failure value 0.
    if (ch == quote) return i - pos;
    if (ch == '\\') {
      if (i >= format.size()) return 0;
      ch = format[i++];
    }
    literal += ch;
  }
  return 0;
}

// Length in bytes of the UTF-8 sequence that starts `text` (1 for stray bytes).
size_t FirstCharLength(std::string_view text) {
  if (text.empty()) return 0;
  auto lead = static_cast<unsigned char>(text[0]);
  // The lead byte tells the length: the first character of "午前" starts with 0xE5 and takes 3
  // bytes. Cutting by bytes instead would split it.
  size_t len = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  // A sequence cut short by the end of the text yields what is there.
  return len <= text.size() ? len : text.size();
}

// minDigits only pads and never truncates: 2024 with a minimum of 3 stays "2024", and 7 with a
// minimum of 2 becomes "07". Values are expected to be non-negative, as the zeros go in front of
// the whole text.
void AppendDigits(std::string& out, int64_t value, int minDigits) {
  std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < minDigits) out.append(minDigits - digits.size(), '0');
  out += digits;
}

void AppendOffset(std::string& out, TimeSpan offset, int tokenLen) {
  int64_t minutesTotal = offset.Ticks() / TimeSpan::TicksPerMinute;
  out += minutesTotal >= 0 ? '+' : '-';
  // The sign is already written, so hours and minutes are split from the magnitude. An offset of
  // -3:30 is -210 minutes and gives "-3", "-03" or "-03:30" for token lengths 1, 2 and 3.
  if (minutesTotal < 0) minutesTotal = -minutesTotal;
  int64_t hours = minutesTotal / 60;
  if (tokenLen <= 1) {
    AppendDigits(out, hours, 1);
  } else {
    AppendDigits(out, hours, 2);
    if (tokenLen >= 3) {
      out += ':';
      AppendDigits(out, minutesTotal % 60, 2);
    }
  }
}

TimeSpan LocalOffsetFor(DateTime value) {
  // Local and unspecified values both take the offset of the local zone at that time.
  if (value.Kind() == DateTimeKind::Utc) return TimeSpan::Zero;
  return TimeZone::Local()->UtcOffsetAtLocal(value);
}

// Each case appends its text and sets len to the pattern characters it used, and the loop then
// advances by len. An unclosed quote, a dangling escape or more than seven fraction letters fails
// the whole call, and the partial output is dropped.
std::optional<std::string> FormatCustom(DateTime value, std::string_view format,
                                        const DateTimeFormatInfo& info) {
  std::string out;
  size_t i = 0;
  while (i < format.size()) {
    char ch = format[i];
    size_t len = 1;
    switch (ch) {
      case 'g':
        len = RepeatCount(format, i);
        out += info.EraName;
        break;
      case 'h': {
        len = RepeatCount(format, i);
        // Hours 0 and 12 both leave 0 and are written as 12, while 13 is written as 1.
        int hour = value.Hour() % 12;
        AppendDigits(out, hour == 0 ? 12 : hour, len >= 2 ? 2 : 1);
        break;
      }
      case 'H':
      case 'm':
      case 's': {
        len = RepeatCount(format, i);
        int field = ch == 'H' ? value.Hour() : ch == 'm' ? value.Minute() : value.Second();
        AppendDigits(out, field, len >= 2 ? 2 : 1);
        break;
      }
      case 'f':
      case 'F': {
        len = RepeatCount(format, i);
        if (len > 7) return std::nullopt;
        // Keeps the leading len digits by truncation: 1,234,567 ticks with "ff" give 12.
        int64_t fraction = value.Ticks() % TimeSpan::TicksPerSecond / kPow10[7 - len];
        int digits = static_cast<int>(len);
        if (ch == 'F') {
          // Trailing zeros go, but digits still counts the places left, so leading zeros survive:
          // 0.050 s with "FFF" ends as fraction 5 with 2 digits and is written "05".
          while (digits > 0 && fraction % 10 == 0) {
            fraction /= 10;
            --digits;
          }
          if (digits == 0) {
            // A zero "F" fraction also takes back the decimal point written before it.
            if (!out.empty() && out.back() == '.') out.pop_back();
            break;
          }
        }
        AppendDigits(out, fraction, digits);
        break;
      }
      case 't': {
        len = RepeatCount(format, i);
        const std::string& designator = value.Hour() < 12 ? info.AMDesignator : info.PMDesignator;
        if (len == 1) {
          out += designator.substr(0, FirstCharLength(designator));
        } else {
          out += designator;
        }
        break;
      }
      case 'd':
        len = RepeatCount(format, i);
        if (len <= 2) {
          AppendDigits(out, value.Day(), static_cast<int>(len));
        } else {
          int dow = static_cast<int>(value.DayOfWeek());
          // The day lists start with Sunday, matching the numbering of DayOfWeek.
          out += len == 3 ? info.AbbreviatedDayNames[dow] : info.DayNames[dow];
        }
        break;
      case 'M':
        len = RepeatCount(format, i);
        if (len <= 2) {
          AppendDigits(out, value.Month(), static_cast<int>(len));
        } else {
          int month = value.Month() - 1;
          out += len == 3 ? info.AbbreviatedMonthNames[month] : info.MonthNames[month];
        }
        break;
      case 'y': {
        len = RepeatCount(format, i);
        int year = value.Year();
        if (len <= 2) {
          // For 2005, "y" gives "5" and "yy" gives "05".
          AppendDigits(out, year % 100, static_cast<int>(len));
        } else {
          AppendDigits(out, year, static_cast<int>(len));
        }
        break;
      }
      case 'z':
        len = RepeatCount(format, i);
        AppendOffset(out, LocalOffsetFor(value), static_cast<int>(len));
        break;
      case 'K':
        // An unspecified kind writes nothing, so the text does not claim a zone the value does not
        // have.
        if (value.Kind() == DateTimeKind::Utc) {
          out += 'Z';
        } else if (value.Kind() == DateTimeKind::Local) {
          AppendOffset(out, LocalOffsetFor(value), 3);
        }
        break;
      case ':':
        out += info.TimeSeparator;
        break;
      case '/':
        out += info.DateSeparator;
        break;
      case '\'':
      case '"': {
        std::string literal;
        len = ReadQuoted(format, i, literal);
        if (len == 0) return std::nullopt;
        out += literal;
        break;
      }
      case '%': {
        // The percent sign makes a single letter a custom pattern: "%d" is the day number, whereas
        // "d" alone is the short date. The recursive call gets exactly one character, which is
        // never another percent sign, so it goes no deeper.
        if (i + 1 >= format.size() || format[i + 1] == '%') return std::nullopt;
        auto one = FormatCustom(value, format.substr(i + 1, 1), info);
        if (!one) return std::nullopt;
        out += *one;
        len = 2;
        break;
      }
      case '\\':
        if (i + 1 >= format.size()) return std::nullopt;
        out += format[i + 1];
        len = 2;
        break;
      default:
        // Bytes of multi-byte UTF-8 characters also arrive here one by one and are copied
        // unchanged.
        out += ch;
        break;
    }
    i += len;
  }
  return out;
}

// The pattern behind a one-letter standard form; `value` may be moved to UTC ("r", "U").
// Returns false for an unknown letter. `culture` becomes the invariant one where the form
// is culture-independent.
bool ExpandStandard(char letter, DateTime& value, const DateTimeFormatInfo*& culture,
                    std::string& pattern) {
  // Bound to the caller's culture before the pointer is redirected below, so the cases in the
  // first switch use the caller's patterns.
  const DateTimeFormatInfo& info = *culture;
  switch (letter) {
    case 'd': pattern = info.ShortDatePattern; return true;
    case 'D': pattern = info.LongDatePattern; return true;
    case 'f': pattern = info.LongDatePattern + " " + info.ShortTimePattern; return true;
    case 'F': pattern = info.FullDateTimePattern; return true;
    case 'g': pattern = info.ShortDatePattern + " " + info.ShortTimePattern; return true;
    case 'G': pattern = info.ShortDatePattern + " " + info.LongTimePattern; return true;
    case 'm':
    case 'M': pattern = info.MonthDayPattern; return true;
    case 't': pattern = info.ShortTimePattern; return true;
    case 'T': pattern = info.LongTimePattern; return true;
    case 'y':
    case 'Y': pattern = info.YearMonthPattern; return true;
    case 'U':
      // Unlike the forms of the second switch, this one keeps the names and pattern of the given
      // culture.
      value = value.ToUniversalTime();
      pattern = info.FullDateTimePattern;
      return true;
    default: break;
  }
  // The remaining letters have fixed layouts. Their patterns quote the separators so that these
  // are copied literally and not looked up in a culture.
  culture = &DateTimeFormatInfo::Invariant();
  switch (letter) {
    case 'o':
    case 'O': pattern = "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK"; return true;
    case 'r':
    case 'R':
      // An unspecified value keeps its clock reading, and only a local one is shifted.
      if (value.Kind() == DateTimeKind::Local) value = value.ToUniversalTime();
      pattern = "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
      return true;
    case 's': pattern = "yyyy'-'MM'-'dd'T'HH':'mm':'ss"; return true;
    case 'u': pattern = "yyyy'-'MM'-'dd HH':'mm':'ss'Z'"; return true;
    default: return false;
  }
}

// ---- Parsing ----

char FoldAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool StartsWithFolded(std::string_view text, std::string_view word) {
  // An empty word never matches, so a culture with an empty designator or era name fails the
  // element instead of matching anywhere.
  if (word.empty() || text.size() < word.size()) return false;
  for (size_t i = 0; i < word.size(); ++i) {
    // Only A to Z are folded, so bytes of non-ASCII names must be identical.
    if (FoldAscii(text[i]) != FoldAscii(word[i])) return false;
  }
  return true;
}

// What has been read so far, with -1 marking a field the text has not supplied. The numbers are
// raw: ranges such as month 13 are left to Assemble and TryCreate.
struct ParseState {
  int year = -1, month = -1, day = -1;
  int hour = -1, minute = -1, second = -1;
  int dayOfWeek = -1;
  int64_t fraction = 0;  // ticks
  bool twoDigitYear = false;
  bool hour12 = false;
  int timeMark = -1;  // 0 AM, 1 PM
  bool hasOffset = false;
  TimeSpan offset;
};

// Matches a pattern against a text from left to right without backtracking, with pos_ as the place
// in the text. An object serves for one Run, since neither pos_ nor state is reset. It holds a
// view of the text and a reference to the culture, so both must outlive it.
class Parser {
 public:
  Parser(std::string_view text, const DateTimeFormatInfo& info) : text_(text), info_(info) {}

  bool Run(std::string_view format) {
    size_t i = 0;
    while (i < format.size()) {
      size_t used = Step(format, i);
      if (used == 0) return false;
      i += used;
    }
    // Text left over after the last pattern element is a mismatch.
    return pos_ == text_.size();
  }

  // Complete only after Run has returned true; a failed run leaves it partly filled.
  ParseState state;

 private:
  // Consumes one pattern element; returns its length in the pattern, 0 on failure.
  size_t Step(std::string_view format, size_t i) {
    char ch = format[i];
    size_t len = 1;
    switch (ch) {
      case 'y': {
        len = RepeatCount(format, i);
        int value;
        // "y" takes one or two digits, while longer runs take exactly as many digits as letters,
        // so "yyyy" refuses "24".
        if (!Digits(len <= 1 ? 1 : static_cast<int>(len), len <= 1 ? 2 : static_cast<int>(len),
                    value)) {
          return 0;
        }
        // The century is chosen later, in Assemble.
        if (len <= 2) state.twoDigitYear = true;
        if (!SetOnce(state.year, value)) return 0;
        break;
      }
      case 'M': {
        len = RepeatCount(format, i);
        int value;
        if (len <= 2) {
          if (!Digits(static_cast<int>(len), 2, value)) return 0;
        } else {
          const auto& names = len == 3 ? info_.AbbreviatedMonthNames : info_.MonthNames;
          // No match is -1, which becomes 0 here and is refused on the next line; January is index
          // 0 and becomes 1.
          value = MatchLongest(names.data(), names.size()) + 1;
          if (value == 0) return 0;
        }
        if (!SetOnce(state.month, value)) return 0;
        break;
      }
      case 'd': {
        len = RepeatCount(format, i);
        int value;
        if (len <= 2) {
          if (!Digits(static_cast<int>(len), 2, value) || !SetOnce(state.day, value)) return 0;
        } else {
          const auto& names = len == 3 ? info_.AbbreviatedDayNames : info_.DayNames;
          value = MatchLongest(names.data(), names.size());
          // The weekday does not help to find the date; Assemble only checks that it agrees.
          if (value < 0 || !SetOnce(state.dayOfWeek, value)) return 0;
        }
        break;
      }
      case 'h':
      case 'H':
      case 'm':
      case 's': {
        len = RepeatCount(format, i);
        int value;
        if (!Digits(len >= 2 ? 2 : 1, 2, value)) return 0;
        // "h" and "H" share the hour field, and hour12 records that the number needs the 12-hour
        // rules.
        int& field = ch == 'm' ? state.minute : ch == 's' ? state.second : state.hour;
        if (ch == 'h') state.hour12 = true;
        if (!SetOnce(field, value)) return 0;
        break;
      }
      case 'f':
      case 'F': {
        len = RepeatCount(format, i);
        if (len > 7) return 0;
        size_t start = pos_;
        int64_t value = 0;
        while (pos_ < text_.size() && pos_ - start < len && IsDigit(text_[pos_])) {
          value = value * 10 + (text_[pos_++] - '0');
        }
        size_t count = pos_ - start;
        // "f" demands exactly len digits, while "F" takes up to that many, including none.
        if (ch == 'f' && count != len) return 0;
        // Scales by the digits actually read: "25" becomes 25 * 100,000 = 2,500,000 ticks, a
        // quarter of a second.
        state.fraction = value * kPow10[7 - count];
        break;
      }
      case 't': {
        len = RepeatCount(format, i);
        int mark = -1;
        if (len == 1) {
          std::string_view am = std::string_view(info_.AMDesignator)
                                    .substr(0, FirstCharLength(info_.AMDesignator));
          std::string_view pm = std::string_view(info_.PMDesignator)
                                    .substr(0, FirstCharLength(info_.PMDesignator));
          if (StartsWithFolded(Rest(), am)) {
            mark = 0;
            pos_ += am.size();
          } else if (StartsWithFolded(Rest(), pm)) {
            mark = 1;
            pos_ += pm.size();
          }
        } else if (StartsWithFolded(Rest(), info_.AMDesignator)) {
          mark = 0;
          pos_ += info_.AMDesignator.size();
        } else if (StartsWithFolded(Rest(), info_.PMDesignator)) {
          mark = 1;
          pos_ += info_.PMDesignator.size();
        }
        if (mark < 0 || !SetOnce(state.timeMark, mark)) return 0;
        break;
      }
      case 'g':
        len = RepeatCount(format, i);
        if (!StartsWithFolded(Rest(), info_.EraName)) return 0;
        pos_ += info_.EraName.size();
        break;
      case 'z': {
        len = RepeatCount(format, i);
        if (!Offset(len)) return 0;
        break;
      }
      case 'K':
        // The zone is optional for this element: when neither Z nor a sign follows, nothing is
        // consumed, hasOffset stays false and the step still succeeds.
        if (pos_ < text_.size() && text_[pos_] == 'Z') {
          ++pos_;
          if (!SetOffset(TimeSpan::Zero)) return 0;
        } else if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) {
          if (!Offset(3)) return 0;
        }
        break;
      case 'Z':
        // An unquoted Z in the pattern stands for a UTC marker in the text.
        if (pos_ < text_.size() && text_[pos_] == 'Z') {
          ++pos_;
        } else if (StartsWithFolded(Rest(), "GMT")) {
          pos_ += 3;
        } else {
          return 0;
        }
        if (!SetOffset(TimeSpan::Zero)) return 0;
        break;
      case ':':
        // A plain colon is accepted in every culture, next to the culture's own separator.
        if (!Literal(":") && !Literal(info_.TimeSeparator)) return 0;
        break;
      case '/':
        if (!Literal(info_.DateSeparator)) return 0;
        break;
      case '\'':
      case '"': {
        std::string literal;
        len = ReadQuoted(format, i, literal);
        if (len == 0 || !Literal(literal)) return 0;
        break;
      }
      case '%':
        if (i + 1 >= format.size() || format[i + 1] == '%') return 0;
        // Runs the single letter as a pattern of its own, which moves pos_ and fills state just as
        // a direct step would.
        if (Step(format.substr(i + 1, 1), 0) == 0) return 0;
        len = 2;
        break;
      case '\\':
        if (i + 1 >= format.size() || !Literal(format.substr(i + 1, 1))) return 0;
        len = 2;
        break;
      case '.':
        if (!Literal(".")) {
          // ".FFF" may drop the point together with an absent fraction.
          if (i + 1 < format.size() && format[i + 1] == 'F') {
            // Skips the run of F letters together with the point, so "H:mm:ss.FFFFFFF" also reads
            // "12:30:05". When the point is present, the letters are handled by the next step.
            len = 1 + RepeatCount(format, i + 1);
            if (len - 1 > 7) return 0;
          } else {
            return 0;
          }
        }
        break;
      default:
        if (!Literal(format.substr(i, 1))) return 0;
        break;
    }
    return len;
  }

  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
  std::string_view Rest() const { return text_.substr(pos_); }

  // Reads greedily up to maxCount digits and succeeds with at least minCount. On failure pos_ is
  // not put back, which is harmless because a failed element ends the run.
  bool Digits(int minCount, int maxCount, int& value) {
    size_t start = pos_;
    value = 0;
    while (pos_ < text_.size() && static_cast<int>(pos_ - start) < maxCount &&
           IsDigit(text_[pos_])) {
      value = value * 10 + (text_[pos_++] - '0');
    }
    return static_cast<int>(pos_ - start) >= minCount;
  }

  // Compares exactly, including case, and moves pos_ only on a match, so a caller can try a second
  // alternative at the same place.
  bool Literal(std::string_view literal) {
    if (literal.empty() || Rest().substr(0, literal.size()) != literal) return false;
    pos_ += literal.size();
    return true;
  }

  // Taking the longest match means a name that begins another one cannot hide it, whatever their
  // order in the list. Returns -1 and consumes nothing when no name fits.
  int MatchLongest(const std::string* names, size_t count) {
    int best = -1;
    size_t bestLen = 0;
    for (size_t n = 0; n < count; ++n) {
      if (names[n].size() > bestLen && StartsWithFolded(Rest(), names[n])) {
        best = static_cast<int>(n);
        bestLen = names[n].size();
      }
    }
    pos_ += bestLen;
    return best;
  }

  // [+-]h[h][[:]mm]: one letter takes one or two hour digits, longer forms exactly two.
  bool Offset(size_t tokenLen) {
    if (pos_ >= text_.size() || (text_[pos_] != '+' && text_[pos_] != '-')) return false;
    bool negative = text_[pos_++] == '-';
    int hours = 0, minutes = 0;
    if (!Digits(tokenLen <= 1 ? 1 : 2, 2, hours)) return false;
    if (pos_ < text_.size() && text_[pos_] == ':') {
      ++pos_;
      if (!Digits(2, 2, minutes)) return false;
    } else if (pos_ + 1 < text_.size() && IsDigit(text_[pos_]) && IsDigit(text_[pos_ + 1])) {
      Digits(2, 2, minutes);
    }
    // The largest offset accepted is 14:00 in either direction.
    if (hours > 14 || minutes > 59 || (hours == 14 && minutes != 0)) return false;
    TimeSpan offset(hours, minutes, 0);
    return SetOffset(negative ? -offset : offset);
  }

  bool SetOffset(TimeSpan offset) {
    // Several zone elements may appear in one pattern, but they must agree.
    if (state.hasOffset && state.offset != offset) return false;
    state.hasOffset = true;
    state.offset = offset;
    return true;
  }

  // Lets a pattern repeat a field as long as the values are equal: month 3 read twice passes, 3
  // and then 4 fails. It relies on -1 as the unset mark, which digits alone cannot produce.
  static bool SetOnce(int& field, int value) {
    if (field != -1 && field != value) return false;
    field = value;
    return true;
  }

  std::string_view text_;
  const DateTimeFormatInfo& info_;
  size_t pos_ = 0;
};

// Works on its own copy of the state, filling gaps first and validating afterwards.
std::optional<DateTime> Assemble(ParseState s, const DateTimeFormatInfo& info) {
  if (s.twoDigitYear && s.year != -1) {
    int max = info.TwoDigitYearMax;
    // Places the year in the hundred years ending at TwoDigitYearMax. If that were 2049, 49 would
    // become 2049 and 50 would become 1950.
    s.year = (max / 100 - (s.year > max % 100 ? 1 : 0)) * 100 + s.year;
  }
  if (s.year == -1 || s.month == -1 || s.day == -1) {
    // With no date at all the time belongs to today. With a partial date, a missing year is the
    // current one and a missing month or day is 1, so a month and year alone give the first of
    // that month.
    if (s.year == -1 && s.month == -1 && s.day == -1) {
      DateTime today = DateTime::Now();
      s.year = today.Year();
      s.month = today.Month();
      s.day = today.Day();
    } else {
      if (s.year == -1) s.year = DateTime::Now().Year();
      if (s.month == -1) s.month = 1;
      if (s.day == -1) s.day = 1;
    }
  }
  if (s.hour == -1) s.hour = 0;
  if (s.minute == -1) s.minute = 0;
  if (s.second == -1) s.second = 0;
  if (s.hour12) {
    // "hh" without "tt" reads as a morning hour.
    if (s.hour > 12) return std::nullopt;
    if (s.timeMark == 1) {
      // 3 PM becomes 15 and 12 PM stays 12, while 12 AM becomes 0 in the branch below.
      if (s.hour != 12) s.hour += 12;
    } else if (s.hour == 12) {
      s.hour = 0;
    }
  } else if ((s.timeMark == 0 && s.hour >= 12) || (s.timeMark == 1 && s.hour < 12)) {
    return std::nullopt;  // a 24-hour value that contradicts its designator
  }
  // Range checks happen here, so 30 February or minute 75 fails even though its digits were read.
  auto value = DateTime::TryCreate(s.year, s.month, s.day, s.hour, s.minute, s.second);
  if (!value) return std::nullopt;
  // Added separately because TryCreate goes no finer than milliseconds, while the fraction holds
  // single ticks.
  value = value->TryAddTicks(s.fraction);
  if (!value) return std::nullopt;
  // Compared before the offset is applied, since the weekday in the text belongs to the date as
  // written.
  if (s.dayOfWeek != -1 && static_cast<int>(value->DayOfWeek()) != s.dayOfWeek) {
    return std::nullopt;
  }
  if (s.hasOffset) {
    // Subtracting the offset gives UTC: 12:00 at +09:00 is 03:00 UTC, which is then converted to
    // local time. A date at the edge of the range can fall outside it here and fails.
    auto utc = value->TryAddTicks(-s.offset.Ticks());
    if (!utc) return std::nullopt;
    return DateTime::SpecifyKind(*utc, DateTimeKind::Utc).ToLocalTime();
  }
  // Without a zone in the text the kind stays Unspecified.
  return value;
}

}  // namespace

const DateTimeFormatInfo& DateTimeFormatInfo::Invariant() {
  static const DateTimeFormatInfo info = MakeInvariant();
  return info;
}

const DateTimeFormatInfo& DateTimeFormatInfo::JaJP() {
  static const DateTimeFormatInfo info = MakeJaJP();
  return info;
}

const DateTimeFormatInfo* DateTimeFormatInfo::Find(std::string_view name) {
  if (name.empty() || name == "invariant") return &Invariant();
  // The helper checks only a prefix, so the length test is what refuses longer names. Case does
  // not matter: "JA-JP" is found too.
  if (StartsWithFolded(name, "ja-jp") && name.size() == 5) return &JaJP();
  return nullptr;
}

std::optional<std::string> FormatDateTime(DateTime value, std::string_view format,
                                          const DateTimeFormatInfo& culture) {
  // The length decides the meaning of a format: one character is a standard form and anything
  // longer is a custom pattern.
  if (format.empty()) format = "G";
  if (format.size() == 1) {
    // ExpandStandard may point this at the invariant culture and may shift value, which is this
    // function's own copy.
    const DateTimeFormatInfo* info = &culture;
    std::string pattern;
    if (!ExpandStandard(format[0], value, info, pattern)) return std::nullopt;
    return FormatCustom(value, pattern, *info);
  }
  return FormatCustom(value, format, culture);
}

std::optional<DateTime> ParseDateTimeExact(std::string_view text, std::string_view format,
                                           const DateTimeFormatInfo& culture) {
  if (format.empty()) return std::nullopt;
  const DateTimeFormatInfo* info = &culture;
  std::string pattern(format);
  if (format.size() == 1) {
    // Forms with a fixed offset meaning (o, r, u, U) are not read back.
    if (std::string_view("dDfFgGmMtTyYs").find(format[0]) == std::string_view::npos) {
      return std::nullopt;
    }
    DateTime unused;
    // The result can be ignored because each letter admitted above is known to ExpandStandard, and
    // none of them changes the value. "s" switches info to the invariant culture, which the parser
    // must then use as well.
    ExpandStandard(format[0], unused, info, pattern);
  }
  Parser parser(text, *info);
  if (!parser.Run(pattern)) return std::nullopt;
  return Assemble(parser.state, *info);
}

std::optional<DateTime> ParseDateTime(std::string_view text, const DateTimeFormatInfo& culture) {
  auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  if (text.empty()) return std::nullopt;
  static const char* const kDates[] = {"yyyy-M-d", "yyyy/M/d", "M/d/yyyy"};
  static const char* const kTimes[] = {"H:mm", "H:mm:ss", "H:mm:ss.FFFFFFF", "h:mm tt",
                                       "h:mm:ss tt"};
  // Each attempt needs a fresh parser, because a failed one has already moved through the text and
  // filled part of its state.
  auto attempt = [&](const std::string& pattern) -> std::optional<DateTime> {
    Parser parser(text, culture);
    if (!parser.Run(pattern)) return std::nullopt;
    return Assemble(parser.state, culture);
  };
  for (const char* date : kDates) {
    // The first pattern that covers the whole text and yields a valid date wins. The two
    // year-first patterns need four digits at the start, so "1/2/2024" falls through to "M/d/yyyy"
    // and reads as 2 January.
    if (auto value = attempt(date)) return value;
    for (const char* separator : {" ", "'T'"}) {
      for (const char* time : kTimes) {
        // The trailing K takes a Z or an offset if there is one and otherwise matches nothing, so
        // the list needs no separate patterns for zones.
        if (auto value = attempt(std::string(date) + separator + time + "K")) return value;
      }
    }
  }
  // A time alone is tried last, and Assemble gives it today's date.
  for (const char* time : kTimes) {
    if (auto value = attempt(std::string(time) + "K")) return value;
  }
  return std::nullopt;
}

// The date type's text forms live with the formats, so dates stand below them.
std::string DateTime::ToString() const { return ToString("G"); }

std::string DateTime::ToString(std::string_view format) const {
  return ToString(format, DateTimeFormatInfo::Invariant());
}

std::string DateTime::ToString(std::string_view format, const DateTimeFormatInfo& culture) const {
  return FormatDateTime(*this, format, culture).value_or(std::string());
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view format) {
  return ParseDateTimeExact(text, format, DateTimeFormatInfo::Invariant());
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view format,
                                                const DateTimeFormatInfo& culture) {
  return ParseDateTimeExact(text, format, culture);
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
  return ParseDateTime(text, DateTimeFormatInfo::Invariant());
}

}  // namespace rt
