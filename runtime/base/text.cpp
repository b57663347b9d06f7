/*
 * Offers .NET-style string operations on UTF-8 text, with positions and widths counted in UTF-16
 * units. The public functions are thin: comparing, splitting, trimming and padding each go through
 * a shared helper in the unnamed namespace. Ignoring case means mapping both sides to upper case,
 * one code point at a time, before the ordinary ordinal work. Tests that answer yes or no search
 * UTF-8 bytes, while IndexOf and LastIndexOf convert to UTF-16 first so that the offset they find
 * is already the result. Nothing here keeps state between calls.
 */
#include "runtime/base/text.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <functional>

#include "runtime/base/utf16.h"

namespace rt {

namespace {

// A view of the input that is well-formed UTF-8, copying only when a repair is needed. Byte-wise
// matching on well-formed UTF-8 only ever matches at character boundaries, so ordinal searches
// can then work on bytes.
class WellFormed {
 public:
  // For valid input view_ points at the caller's bytes, so the text must outlive this object;
  // otherwise it points into owned_.
  explicit WellFormed(std::string_view text) {
    if (IsValidUtf8(text)) {
      view_ = text;
    } else {
      owned_ = SanitizeUtf8(text);
      view_ = owned_;
    }
  }
  // A copied view_ would still point into the source object's owned_, hence no copies.
  WellFormed(const WellFormed&) = delete;
  WellFormed& operator=(const WellFormed&) = delete;
  std::string_view View() const { return view_; }

 private:
  std::string owned_;
  std::string_view view_;
};

// Code points from U+10000 up need a surrogate pair: U+1F600 counts 2, U+00E9 counts 1.
int UnitsOf(char32_t c) { return c >= 0x10000 ? 2 : 1; }

// Simple mappings that would change the UTF-16 length are not taken, so widths never change.
char32_t UpperOf(char32_t c) {
  // u_toupper maps one code point to one and ignores the locale, so U+00DF stays as it is instead
  // of becoming "SS".
  auto mapped = static_cast<char32_t>(u_toupper(static_cast<UChar32>(c)));
  return UnitsOf(mapped) == UnitsOf(c) ? mapped : c;
}

char32_t LowerOf(char32_t c) {
  auto mapped = static_cast<char32_t>(u_tolower(static_cast<UChar32>(c)));
  return UnitsOf(mapped) == UnitsOf(c) ? mapped : c;
}

template <typename Map>
std::string MapCodePoints(std::string_view text, Map map) {
  std::string out;
  // Only an estimate: the UTF-8 length may change although the UTF-16 length does not. U+0131
  // takes two bytes, its upper case "I" one.
  out.reserve(text.size());
  for (size_t pos = 0; pos < text.size();) AppendUtf8(out, map(DecodeUtf8(text, pos)));
  return out;
}

// Offsets in the result also hold for the text before mapping, because UpperOf keeps the UTF-16
// width of each character.
std::u16string UpperUnits(std::string_view text) { return ToUtf16(ToUpperInvariant(text)); }

// Sort key giving UTF-16 unit order for scalar values: the units U+E000..U+FFFF sort after the
// surrogates that encode the supplementary planes.
uint32_t Utf16OrderKey(char32_t c) {
  // The added 0x200000 lifts these above U+10FFFF, the highest code point: U+FFFD becomes 0x20FFFD
  // and sorts after U+1F600, whose first unit is 0xD83D.
  return (c >= 0xE000 && c <= 0xFFFF) ? static_cast<uint32_t>(c) + 0x200000u
                                      : static_cast<uint32_t>(c);
}

// The first differing pair of keys decides. If one text runs out first it is the smaller, so "ab"
// against "abc" gives -1.
template <typename Map>
int CompareMapped(std::string_view a, std::string_view b, Map map) {
  size_t pa = 0, pb = 0;
  while (pa < a.size() && pb < b.size()) {
    uint32_t ka = Utf16OrderKey(map(DecodeUtf8(a, pa)));
    uint32_t kb = Utf16OrderKey(map(DecodeUtf8(b, pb)));
    if (ka != kb) return ka < kb ? -1 : 1;
  }
  if (pa < a.size()) return 1;
  if (pb < b.size()) return -1;
  return 0;
}

std::vector<char32_t> CodePoints(std::string_view text) {
  std::vector<char32_t> out;
  for (size_t pos = 0; pos < text.size();) out.push_back(DecodeUtf8(text, pos));
  return out;
}

// Membership test for trim and split character sets; an empty set means white space.
class CharSet {
 public:
  explicit CharSet(std::string_view chars) : chars_(CodePoints(chars)) {}
  bool Has(char32_t c) const {
    if (chars_.empty()) return IsWhiteSpace(c);
    return std::find(chars_.begin(), chars_.end(), c) != chars_.end();
  }

 private:
  std::vector<char32_t> chars_;
};

// Every split adds its pieces through here, so RemoveEmptyEntries treats first, middle and last
// pieces alike.
void AddPiece(std::vector<std::string>& out, std::string_view piece, SplitOptions options) {
  if (piece.empty() && options == SplitOptions::RemoveEmptyEntries) return;
  out.emplace_back(piece);
}

std::vector<std::string> SplitAtChars(std::string_view text, const CharSet& set,
                                      SplitOptions options) {
  WellFormed wf(text);
  std::string_view s = wf.View();
  std::vector<std::string> out;
  size_t pieceStart = 0;
  for (size_t pos = 0; pos < s.size();) {
    size_t charStart = pos;
    // Decoding moves pos past the character, so charStart is where a separator begins and pos is
    // where the next piece starts. "a,,b" split at commas gives "a", "" and "b".
    if (set.Has(DecodeUtf8(s, pos))) {
      AddPiece(out, s.substr(pieceStart, charStart - pieceStart), options);
      pieceStart = pos;
    }
  }
  // The tail is added even without any separator, so an empty text yields one empty piece unless
  // empty entries are removed.
  AddPiece(out, s.substr(pieceStart), options);
  return out;
}

// Start and End are separate bits and Both is their union; TrimWith tests them with a mask.
enum class TrimSide { Start = 1, End = 2, Both = 3 };

// One forward pass finds both ends, since UTF-8 is decoded from the front. For "  ab c " and white
// space, first is 2 and last is 6: Start keeps bytes 2 to 7, End keeps 0 to 6, Both keeps 2 to 6.
std::string TrimWith(std::string_view text, const CharSet& set, TrimSide side) {
  WellFormed wf(text);
  std::string_view s = wf.View();
  size_t first = s.size(), last = s.size();  // byte range of the kept characters
  bool found = false;
  for (size_t pos = 0; pos < s.size();) {
    size_t charStart = pos;
    if (!set.Has(DecodeUtf8(s, pos))) {
      if (!found) first = charStart;
      found = true;
      last = pos;
    }
  }
  // Needed for text made only of trimmed characters: last would still be s.size(), and trimming
  // the end alone would return everything.
  if (!found) return std::string();
  size_t begin = (static_cast<int>(side) & 1) ? first : 0;
  size_t end = (static_cast<int>(side) & 2) ? last : s.size();
  return std::string(s.substr(begin, end - begin));
}

// Padding only adds: text already at or over totalWidth comes back uncut. A char16_t is one unit,
// so missing is also the number of repeats; "ab" to width 5 gets three.
std::string PadTo(std::string_view text, int totalWidth, char16_t paddingChar, bool left) {
  WellFormed wf(text);
  std::string_view s = wf.View();
  int missing = totalWidth - Utf16Length(s);
  if (missing <= 0) return std::string(s);
  std::string pad;
  // A surrogate on its own has no UTF-8 form, so the replacement character is used for the
  // padding.
  AppendUtf8(pad, IsSurrogate(paddingChar) ? kReplacementChar : paddingChar);
  std::string out;
  out.reserve(s.size() + pad.size() * static_cast<size_t>(missing));
  if (!left) out += s;
  for (int i = 0; i < missing; ++i) out += pad;
  if (left) out += s;
  return out;
}

}  // namespace

bool IsWhiteSpace(char32_t c) {
  if (c == 0x20 || (c >= 0x09 && c <= 0x0D)) return true;
  // Quick way out for most ASCII; U+0085 is the lowest white space left to test.
  if (c < 0x85) return false;
  // U+200B and U+FEFF are not in the list, so trimming leaves them in place.
  return c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 ||
         c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

bool IsNullOrEmpty(const NullableString& text) { return !text || text->empty(); }

bool IsNullOrWhiteSpace(const NullableString& text) {
  // The explicit string_view selects the overload that walks the characters.
  return !text || IsNullOrWhiteSpace(std::string_view(*text));
}

bool IsNullOrWhiteSpace(std::string_view text) {
  for (size_t pos = 0; pos < text.size();) {
    if (!IsWhiteSpace(DecodeUtf8(text, pos))) return false;
  }
  // Empty text also ends up here, as the loop has nothing to reject.
  return true;
}

std::string ToUpperInvariant(std::string_view text) { return MapCodePoints(text, UpperOf); }

std::string ToLowerInvariant(std::string_view text) { return MapCodePoints(text, LowerOf); }

int CompareOrdinal(std::string_view a, std::string_view b) {
  return CompareMapped(a, b, [](char32_t c) { return c; });
}

// Mapping to upper rather than lower case affects the order: "a" sorts before "_" here (0x41
// against 0x5F) but after it in CompareOrdinal (0x61 against 0x5F).
int CompareOrdinalIgnoreCase(std::string_view a, std::string_view b) {
  return CompareMapped(a, b, UpperOf);
}

int Compare(std::string_view a, std::string_view b, StringComparison comparison) {
  return comparison == StringComparison::Ordinal ? CompareOrdinal(a, b)
                                                 : CompareOrdinalIgnoreCase(a, b);
}

bool EqualsOrdinalIgnoreCase(std::string_view a, std::string_view b) {
  return CompareOrdinalIgnoreCase(a, b) == 0;
}

bool Equals(std::string_view a, std::string_view b, StringComparison comparison) {
  return Compare(a, b, comparison) == 0;
}

// Must use the same mapping as EqualsOrdinalIgnoreCase, or keys that are equal could land in
// different buckets. Each call builds an upper-case copy.
size_t OrdinalIgnoreCaseHash::operator()(std::string_view text) const {
  return std::hash<std::string>()(ToUpperInvariant(text));
}

// An empty value matches every text, here as in EndsWith and Contains.
bool StartsWith(std::string_view text, std::string_view value, StringComparison comparison) {
  if (comparison == StringComparison::OrdinalIgnoreCase) {
    return std::string_view(ToUpperInvariant(text)).starts_with(ToUpperInvariant(value));
  }
  WellFormed t(text), v(value);
  return t.View().starts_with(v.View());
}

bool EndsWith(std::string_view text, std::string_view value, StringComparison comparison) {
  if (comparison == StringComparison::OrdinalIgnoreCase) {
    return std::string_view(ToUpperInvariant(text)).ends_with(ToUpperInvariant(value));
  }
  WellFormed t(text), v(value);
  return t.View().ends_with(v.View());
}

bool Contains(std::string_view text, std::string_view value, StringComparison comparison) {
  if (comparison == StringComparison::OrdinalIgnoreCase) {
    return ToUpperInvariant(text).find(ToUpperInvariant(value)) != std::string::npos;
  }
  WellFormed t(text), v(value);
  return t.View().find(v.View()) != std::string_view::npos;
}

// Both startIndex and the result count UTF-16 units: "a" after U+1F600 is found at 2, not at byte
// 4. The whole text is converted on each call, which adds up when called in a loop.
int IndexOf(std::string_view text, std::string_view value, int startIndex,
            StringComparison comparison) {
  bool ignoreCase = comparison == StringComparison::OrdinalIgnoreCase;
  std::u16string t = ignoreCase ? UpperUnits(text) : ToUtf16(text);
  std::u16string v = ignoreCase ? UpperUnits(value) : ToUtf16(value);
  // A start equal to the length is allowed; only an empty value is found there.
  if (startIndex < 0 || static_cast<size_t>(startIndex) > t.size()) return -1;
  size_t at = t.find(v, static_cast<size_t>(startIndex));
  return at == std::u16string::npos ? -1 : static_cast<int>(at);
}

int IndexOf(std::string_view text, char32_t value, int startIndex) {
  // Surrogates and values above U+10FFFF are not characters that well-formed text can hold, so the
  // answer is "not found".
  if ((value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF) return -1;
  std::string v;
  AppendUtf8(v, value);
  return IndexOf(text, v, startIndex);
}

// An empty value is found at the end, so the result is then the UTF-16 length of the text.
int LastIndexOf(std::string_view text, std::string_view value, StringComparison comparison) {
  bool ignoreCase = comparison == StringComparison::OrdinalIgnoreCase;
  std::u16string t = ignoreCase ? UpperUnits(text) : ToUtf16(text);
  std::u16string v = ignoreCase ? UpperUnits(value) : ToUtf16(value);
  size_t at = t.rfind(v);
  return at == std::u16string::npos ? -1 : static_cast<int>(at);
}

int LastIndexOf(std::string_view text, char32_t value) {
  if ((value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF) return -1;
  std::string v;
  AppendUtf8(v, value);
  return LastIndexOf(text, v);
}

std::string Replace(std::string_view text, std::string_view oldValue, std::string_view newValue) {
  WellFormed t(text), o(oldValue), n(newValue);
  std::string_view s = t.View();
  // An empty oldValue would match at from again and again without moving forward, so the loop
  // below would not end.
  if (o.View().empty()) return std::string(s);
  std::string out;
  out.reserve(s.size());
  size_t from = 0;
  for (size_t at; (at = s.find(o.View(), from)) != std::string_view::npos;) {
    out.append(s.substr(from, at - from));
    out.append(n.View());
    // Continues after the match in the source, so inserted text is not searched again: replacing
    // "aa" with "b" in "aaa" gives "ba".
    from = at + o.View().size();
  }
  out.append(s.substr(from));
  return out;
}

std::vector<std::string> Split(std::string_view text, char32_t separator, SplitOptions options) {
  std::string chars;
  AppendUtf8(chars, separator);
  return SplitAtChars(text, CharSet(chars), options);
}

std::vector<std::string> SplitAny(std::string_view text, std::string_view separatorChars,
                                  SplitOptions options) {
  return SplitAtChars(text, CharSet(separatorChars), options);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               SplitOptions options) {
  // An empty separator does not split: the whole text is the single piece. That differs from an
  // empty separator list in SplitByStrings, which splits at white space.
  if (separator.empty()) {
    std::vector<std::string> out;
    WellFormed t(text);
    AddPiece(out, t.View(), options);
    return out;
  }
  return SplitByStrings(text, {std::string(separator)}, options);
}

std::vector<std::string> SplitByStrings(std::string_view text,
                                        const std::vector<std::string>& separators,
                                        SplitOptions options) {
  if (separators.empty()) return SplitAtChars(text, CharSet(""), options);
  std::vector<std::string> seps;
  for (const std::string& sep : separators) {
    // An empty separator would match everywhere with length 0 and stop pos from advancing. The
    // others are repaired like the text, so that their bytes can match. If only empty ones were
    // given, the text stays whole.
    if (!sep.empty()) seps.push_back(SanitizeUtf8(sep));
  }
  WellFormed t(text);
  std::string_view s = t.View();
  std::vector<std::string> out;
  size_t pieceStart = 0;
  for (size_t pos = 0; pos < s.size();) {
    const std::string* hit = nullptr;
    // At one position the separator listed first wins, not the longest: "a--b" with "-" then "--"
    // gives "a", "", "b", but with "--" first it gives "a", "b".
    for (const std::string& sep : seps) {
      if (s.substr(pos).starts_with(sep)) {
        hit = &sep;
        break;
      }
    }
    if (hit) {
      AddPiece(out, s.substr(pieceStart, pos - pieceStart), options);
      pos += hit->size();
      pieceStart = pos;
    } else {
      ++pos;  // matches of well-formed separators can only start on a character boundary
    }
  }
  AddPiece(out, s.substr(pieceStart), options);
  return out;
}

std::string Join(std::string_view separator, const std::vector<std::string>& values) {
  WellFormed sep(separator);
  std::string out;
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0) out.append(sep.View());
    // Each value is repaired on its own before joining, so stray bytes at the end of one and the
    // start of the next cannot merge into a character.
    WellFormed v(values[i]);
    out.append(v.View());
  }
  return out;
}

std::string Join(std::string_view separator, const std::vector<NullableString>& values) {
  WellFormed sep(separator);
  std::string out;
  for (size_t i = 0; i < values.size(); ++i) {
    // The separator depends on the index alone, so a null entry still gets one.
    if (i > 0) out.append(sep.View());
    WellFormed v(OrEmpty(values[i]));
    out.append(v.View());
  }
  return out;
}

std::string Trim(std::string_view text) { return TrimWith(text, CharSet(""), TrimSide::Both); }
std::string TrimStart(std::string_view text) {
  return TrimWith(text, CharSet(""), TrimSide::Start);
}
std::string TrimEnd(std::string_view text) { return TrimWith(text, CharSet(""), TrimSide::End); }
// chars is a set, not a prefix or suffix: trimming "ab" from "abbaXab" leaves "X". An empty set
// trims white space.
std::string Trim(std::string_view text, std::string_view chars) {
  return TrimWith(text, CharSet(chars), TrimSide::Both);
}
std::string TrimStart(std::string_view text, std::string_view chars) {
  return TrimWith(text, CharSet(chars), TrimSide::Start);
}
std::string TrimEnd(std::string_view text, std::string_view chars) {
  return TrimWith(text, CharSet(chars), TrimSide::End);
}

std::string PadLeft(std::string_view text, int totalWidth, char16_t paddingChar) {
  return PadTo(text, totalWidth, paddingChar, true);
}

std::string PadRight(std::string_view text, int totalWidth, char16_t paddingChar) {
  return PadTo(text, totalWidth, paddingChar, false);
}

// This is 32-bit FNV-1a over the bytes as given, without repair or case mapping. The unsigned
// product wraps modulo 2^32, and empty text gives the start value as a signed number, -2128831035.
int32_t StringHash32(std::string_view text) {
  uint32_t hash = 2166136261u;
  for (char c : text) {
    // Without the cast, bytes from 0x80 up would be sign-extended where char is signed, and the
    // hash would differ between platforms.
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return static_cast<int32_t>(hash);
}

}  // namespace rt
