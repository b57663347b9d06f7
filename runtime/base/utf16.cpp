/*
 * Converts between UTF-8 and UTF-16 and answers questions about UTF-16 indexes on text stored as
 * UTF-8. DecodeUtf8 and AppendUtf8 carry the work: the functions taking UTF-8 walk it code point
 * by code point, and a bad sequence becomes U+FFFD instead of an error. Finding an index means
 * scanning from the start, so the cost grows with the text. No state is kept between calls.
 */
#include "runtime/base/utf16.h"

#include <climits>

namespace rt {

namespace {

bool InRange(unsigned char b, unsigned char lo, unsigned char hi) { return b >= lo && b <= hi; }

int UnitsOf(char32_t c) { return c >= 0x10000 ? 2 : 1; }

// Clamps a UTF-16 range to [0, total]; returns the adjusted start and length.
void ClampRange(int total, int& start, int& length) {
  if (start < 0) start = 0;
  if (start > total) start = total;
  if (length < 0) length = 0;
  if (length > total - start) length = total - start;
}

}  // namespace

// `pos` must be inside the text. At least one byte is consumed per call, which is what ends the
// callers' loops. For E2 82 AC the lead gives 2, then the trail bytes make it 0x82 and 0x20AC.
char32_t DecodeUtf8(std::string_view text, size_t& pos) {
  auto lead = static_cast<unsigned char>(text[pos++]);
  if (lead < 0x80) return lead;
  // Second-byte ranges of the well-formed sequences (Unicode table 3-7); anything else stops
  // the sequence, so an ill-formed subpart is replaced as a whole and never swallows a lead.
  int trail = 0;
  unsigned char lo = 0x80, hi = 0xBF;
  char32_t cp = 0;
  if (InRange(lead, 0xC2, 0xDF)) {
    trail = 1;
    cp = lead & 0x1F;
  } else if (InRange(lead, 0xE0, 0xEF)) {
    trail = 2;
    cp = lead & 0x0F;
    // The narrowed second-byte ranges refuse overlong forms (E0, F0), surrogates (ED) and values
    // above U+10FFFF (F4).
    if (lead == 0xE0) lo = 0xA0;
    if (lead == 0xED) hi = 0x9F;
  } else if (InRange(lead, 0xF0, 0xF4)) {
    trail = 3;
    cp = lead & 0x07;
    if (lead == 0xF0) lo = 0x90;
    if (lead == 0xF4) hi = 0x8F;
  } else {
    return kReplacementChar;
  }
  for (int i = 0; i < trail; ++i) {
    if (pos >= text.size()) return kReplacementChar;
    auto b = static_cast<unsigned char>(text[pos]);
    // The offending byte is not consumed; the next call reads it as a possible lead.
    if (!InRange(b, lo, hi)) return kReplacementChar;
    // Only the second byte has a special range, so the normal one is restored for the rest.
    lo = 0x80;
    hi = 0xBF;
    cp = (cp << 6) | (b & 0x3F);
    ++pos;
  }
  return cp;
}

void AppendUtf8(std::string& out, char32_t c) {
  // Surrogates and values past U+10FFFF have no UTF-8 form; replacing them first keeps the output
  // well-formed.
  if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = kReplacementChar;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::u16string ToUtf16(std::string_view utf8) {
  std::u16string out;
  // Enough in all cases: no sequence yields more units than it has bytes.
  out.reserve(utf8.size());
  for (size_t pos = 0; pos < utf8.size();) {
    char32_t c = DecodeUtf8(utf8, pos);
    // U+1F600 minus 0x10000 is 0xF600; its upper bits 0x3D give D83D and its low ten bits 0x200
    // give DE00.
    if (c >= 0x10000) {
      c -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (c >> 10));
      out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    } else {
      out += static_cast<char16_t>(c);
    }
  }
  return out;
}

std::string ToUtf8(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size());
  for (size_t i = 0; i < utf16.size(); ++i) {
    char16_t u = utf16[i];
    if (IsHighSurrogate(u) && i + 1 < utf16.size() && IsLowSurrogate(utf16[i + 1])) {
      char32_t c = 0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(utf16[i + 1]) - 0xDC00);
      AppendUtf8(out, c);
      // Skips the low half, which has already been used.
      ++i;
    } else {
      AppendUtf8(out, u);  // a lone surrogate becomes U+FFFD here
    }
  }
  return out;
}

bool IsValidUtf8(std::string_view text) {
  for (size_t pos = 0; pos < text.size();) {
    size_t before = pos;
    if (DecodeUtf8(text, pos) == kReplacementChar) {
      // Only the bytes EF BF BD are a real U+FFFD; anything else was a replacement.
      if (text.substr(before, pos - before) != "\xEF\xBF\xBD") return false;
    }
  }
  return true;
}

std::string SanitizeUtf8(std::string_view text) {
  if (IsValidUtf8(text)) return std::string(text);
  std::string out;
  // The text can grow, since one bad byte becomes the three bytes of U+FFFD; this is a first
  // guess, not a limit.
  out.reserve(text.size() + 8);
  for (size_t pos = 0; pos < text.size();) AppendUtf8(out, DecodeUtf8(text, pos));
  return out;
}

int Utf16Length(std::string_view utf8) {
  // Counted in a wider type so that a huge text stops at INT_MAX instead of wrapping.
  long long units = 0;
  for (size_t pos = 0; pos < utf8.size();) units += UnitsOf(DecodeUtf8(utf8, pos));
  return units > INT_MAX ? INT_MAX : static_cast<int>(units);
}

std::optional<char16_t> CharAt(std::string_view utf8, int index) {
  if (index < 0) return std::nullopt;
  int unit = 0;
  for (size_t pos = 0; pos < utf8.size();) {
    char32_t c = DecodeUtf8(utf8, pos);
    if (c < 0x10000) {
      if (unit == index) return static_cast<char16_t>(c);
      ++unit;
    } else {
      c -= 0x10000;
      if (unit == index) return static_cast<char16_t>(0xD800 + (c >> 10));
      // The index may fall on the second half of a pair, so both units are tested before moving on
      // by two.
      if (unit + 1 == index) return static_cast<char16_t>(0xDC00 + (c & 0x3FF));
      unit += 2;
    }
  }
  return std::nullopt;
}

std::string Substring(std::string_view utf8, int startIndex) {
  return Substring(utf8, startIndex, INT_MAX);
}

// Out-of-range arguments are clamped, not refused. A cut through the middle of a pair leaves a
// lone surrogate, which ToUtf8 turns into U+FFFD.
std::string Substring(std::string_view utf8, int startIndex, int length) {
  std::u16string units = ToUtf16(utf8);
  ClampRange(static_cast<int>(units.size()), startIndex, length);
  return ToUtf8(std::u16string_view(units).substr(startIndex, length));
}

std::optional<std::string> TrySubstring(std::string_view utf8, int startIndex) {
  int total = Utf16Length(utf8);
  if (startIndex < 0 || startIndex > total) return std::nullopt;
  return Substring(utf8, startIndex, total - startIndex);
}

std::optional<std::string> TrySubstring(std::string_view utf8, int startIndex, int length) {
  int total = Utf16Length(utf8);
  // `total - startIndex` is evaluated only after startIndex is known to lie in range; adding
  // startIndex and length could overflow instead.
  if (startIndex < 0 || length < 0 || startIndex > total || length > total - startIndex) {
    return std::nullopt;
  }
  return Substring(utf8, startIndex, length);
}

std::string TruncateUtf16(std::string_view utf8, int maxUnits) {
  std::string out;
  int units = 0;
  for (size_t pos = 0; pos < utf8.size();) {
    char32_t c = DecodeUtf8(utf8, pos);
    // A pair that would only half fit is left out whole, so the result can be one unit short of
    // `maxUnits`. Zero or a negative limit gives empty text.
    if (units + UnitsOf(c) > maxUnits) break;
    units += UnitsOf(c);
    AppendUtf8(out, c);
  }
  return out;
}

bool HasSurrogatePair(std::u16string_view text) {
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    if (IsHighSurrogate(text[i]) && IsLowSurrogate(text[i + 1])) return true;
  }
  return false;
}

bool HasSurrogatePair(std::string_view utf8) {
  for (size_t pos = 0; pos < utf8.size();) {
    if (DecodeUtf8(utf8, pos) >= 0x10000) return true;
  }
  return false;
}

// Only complete pairs are dropped; a lone surrogate is copied through.
std::u16string RemoveSurrogatePairs(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      ++i;
      continue;
    }
    out += text[i];
  }
  return out;
}

std::string RemoveSurrogatePairs(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t pos = 0; pos < utf8.size();) {
    char32_t c = DecodeUtf8(utf8, pos);
    // Code points from U+10000 up are the ones that need a pair in UTF-16. Ill-formed bytes stay
    // in the result as U+FFFD.
    if (c < 0x10000) AppendUtf8(out, c);
  }
  return out;
}

}  // namespace rt
