#pragma once
// Text is UTF-8 std::string, but the game counts, indexes and cuts text in UTF-16 code units
// (a character outside the basic plane counts 2). These helpers give that view.
//
// Ill-formed input never fails: each maximal ill-formed UTF-8 subpart reads as one U+FFFD, and a
// lone surrogate in UTF-16 is written to UTF-8 as U+FFFD (also one unit, so lengths still agree).
// Every std::string these functions return is well-formed UTF-8.

#include <optional>
#include <string>
#include <string_view>

namespace rt {

inline constexpr char16_t kReplacementChar = 0xFFFD;

constexpr bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
constexpr bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
constexpr bool IsSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDFFF; }
// Whether a cut at unit `pos` of `text` would fall between the two halves of a pair.
constexpr bool SplitsPair(std::u16string_view text, size_t pos) {
  return pos > 0 && pos < text.size() && IsHighSurrogate(text[pos - 1]) && IsLowSurrogate(text[pos]);
}

// Reads the code point at byte offset `pos` and moves `pos` past it; U+FFFD for an ill-formed
// subpart. `pos` must be below text.size().
char32_t DecodeUtf8(std::string_view text, size_t& pos);
// Appends the UTF-8 form of `c`; surrogates and values above U+10FFFF become U+FFFD.
void AppendUtf8(std::string& out, char32_t c);

std::u16string ToUtf16(std::string_view utf8);
std::string ToUtf8(std::u16string_view utf16);

bool IsValidUtf8(std::string_view text);
// The text itself when well-formed, otherwise a copy with the replacements made.
std::string SanitizeUtf8(std::string_view text);

// Length in UTF-16 code units.
int Utf16Length(std::string_view utf8);

// The UTF-16 unit at `index`; nullopt outside the text. For a character outside the basic plane
// the two indexes give its high and its low surrogate.
std::optional<char16_t> CharAt(std::string_view utf8, int index);

// Substrings by UTF-16 start index and length. The plain forms clamp the range to the text; the
// Try forms give nullopt where the range does not lie in the text. A cut through a surrogate pair
// leaves a lone half, which reads as U+FFFD in the result.
std::string Substring(std::string_view utf8, int startIndex);
std::string Substring(std::string_view utf8, int startIndex, int length);
std::optional<std::string> TrySubstring(std::string_view utf8, int startIndex);
std::optional<std::string> TrySubstring(std::string_view utf8, int startIndex, int length);

// The longest prefix of at most `maxUnits` UTF-16 units that does not split a surrogate pair.
std::string TruncateUtf16(std::string_view utf8, int maxUnits);

// A high surrogate directly followed by a low surrogate; in UTF-8, a character outside the
// basic plane.
bool HasSurrogatePair(std::u16string_view text);
bool HasSurrogatePair(std::string_view utf8);
// Drops every surrogate pair (both units) and keeps every other unit, lone surrogates included.
std::u16string RemoveSurrogatePairs(std::u16string_view text);
// The same on UTF-8: characters outside the basic plane are dropped.
std::string RemoveSurrogatePairs(std::string_view utf8);

}  // namespace rt
