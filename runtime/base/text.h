#pragma once
// Class-library string operations on UTF-8 text with the game's semantics: indexes and widths are
// UTF-16 units (see utf16.h), comparisons are ordinal (by UTF-16 unit) or ordinal ignoring case,
// and white space is the class library's set (Char.IsWhiteSpace). Ill-formed UTF-8 input reads
// as U+FFFD, as in utf16.h; returned text is well-formed.
//
// Null text: a text that may be absent is a NullableString; nullopt is null and is distinct from
// the empty text. std::optional's own == already gives the class library's equality (null equals
// only null). OrEmpty turns null into the empty text where the class library would (Concat,
// formatting arguments).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

using NullableString = std::optional<std::string>;

inline const std::string& OrEmpty(const NullableString& text) {
  static const std::string kEmpty;
  return text ? *text : kEmpty;
}

// Char.IsWhiteSpace: U+0009..U+000D, U+0020, U+0085, U+00A0, U+1680, U+2000..U+200A, U+2028,
// U+2029, U+202F, U+205F, U+3000.
bool IsWhiteSpace(char32_t c);

bool IsNullOrEmpty(const NullableString& text);
bool IsNullOrWhiteSpace(const NullableString& text);
// Plain-text overloads (a nullptr C string counts as null).
inline bool IsNullOrEmpty(std::string_view text) { return text.empty(); }
inline bool IsNullOrEmpty(const std::string& text) { return text.empty(); }
inline bool IsNullOrEmpty(const char* text) { return text == nullptr || *text == '\0'; }
bool IsNullOrWhiteSpace(std::string_view text);
inline bool IsNullOrWhiteSpace(const std::string& text) {
  return IsNullOrWhiteSpace(std::string_view(text));
}
inline bool IsNullOrWhiteSpace(const char* text) {
  return text == nullptr || IsNullOrWhiteSpace(std::string_view(text));
}

// Invariant simple case mapping, one code point to one code point (ß stays ß), so the UTF-16
// length never changes.
std::string ToUpperInvariant(std::string_view text);
std::string ToLowerInvariant(std::string_view text);

enum class StringComparison { Ordinal, OrdinalIgnoreCase };

// Negative, zero or positive. Ordinal orders by UTF-16 unit (not by code point: U+FFFD sorts
// after a character outside the basic plane); ignoring case compares the upper-case forms.
int CompareOrdinal(std::string_view a, std::string_view b);
int CompareOrdinalIgnoreCase(std::string_view a, std::string_view b);
int Compare(std::string_view a, std::string_view b, StringComparison comparison);
bool EqualsOrdinalIgnoreCase(std::string_view a, std::string_view b);
bool Equals(std::string_view a, std::string_view b, StringComparison comparison);

// Comparers for containers: ordinal order (as a sorted dictionary with an ordinal comparer), and
// hash/equality ignoring case (a dictionary with an ordinal-ignore-case comparer).
struct OrdinalLess {
  bool operator()(std::string_view a, std::string_view b) const {
    return CompareOrdinal(a, b) < 0;
  }
};
struct OrdinalIgnoreCaseHash {
  size_t operator()(std::string_view text) const;
};
struct OrdinalIgnoreCaseEqual {
  bool operator()(std::string_view a, std::string_view b) const {
    return EqualsOrdinalIgnoreCase(a, b);
  }
};

// Searches. An empty value is found at the start (StartsWith/EndsWith/Contains are true).
bool StartsWith(std::string_view text, std::string_view value,
                StringComparison comparison = StringComparison::Ordinal);
bool EndsWith(std::string_view text, std::string_view value,
              StringComparison comparison = StringComparison::Ordinal);
bool Contains(std::string_view text, std::string_view value,
              StringComparison comparison = StringComparison::Ordinal);
// UTF-16 index of the first match at or after `startIndex`, or -1 (also for a start outside the
// text). An empty value matches at `startIndex`.
int IndexOf(std::string_view text, std::string_view value, int startIndex = 0,
            StringComparison comparison = StringComparison::Ordinal);
int IndexOf(std::string_view text, char32_t value, int startIndex = 0);
// UTF-16 index of the last match, or -1. An empty value matches at the end (the text's length).
int LastIndexOf(std::string_view text, std::string_view value,
                StringComparison comparison = StringComparison::Ordinal);
int LastIndexOf(std::string_view text, char32_t value);

// Every ordinal occurrence, left to right, without rescanning replaced text. An empty oldValue
// leaves the text unchanged.
std::string Replace(std::string_view text, std::string_view oldValue, std::string_view newValue);

enum class SplitOptions { None, RemoveEmptyEntries };

// String.Split. Separator characters are given as the code points of a UTF-8 text; an empty set
// splits at white space. String separators are tried in the given order at each position, the
// first match wins; empty strings in the list are ignored, and an empty list splits at white
// space. A single empty string separator does not split.
std::vector<std::string> Split(std::string_view text, char32_t separator,
                               SplitOptions options = SplitOptions::None);
std::vector<std::string> SplitAny(std::string_view text, std::string_view separatorChars,
                                  SplitOptions options = SplitOptions::None);
std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               SplitOptions options = SplitOptions::None);
// (Own name: a braced list would otherwise also match the string_view overload.)
std::vector<std::string> SplitByStrings(std::string_view text,
                                        const std::vector<std::string>& separators,
                                        SplitOptions options = SplitOptions::None);

std::string Join(std::string_view separator, const std::vector<std::string>& values);
// Null values join as empty text.
std::string Join(std::string_view separator, const std::vector<NullableString>& values);

// White space by default; with `chars`, the code points of that UTF-8 text (empty: white space).
std::string Trim(std::string_view text);
std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);
std::string Trim(std::string_view text, std::string_view chars);
std::string TrimStart(std::string_view text, std::string_view chars);
std::string TrimEnd(std::string_view text, std::string_view chars);

// Pads to `totalWidth` UTF-16 units; a text already that wide is returned unchanged. A surrogate
// padding unit pads with U+FFFD.
std::string PadLeft(std::string_view text, int totalWidth, char16_t paddingChar = u' ');
std::string PadRight(std::string_view text, int totalWidth, char16_t paddingChar = u' ');

// A stable 32-bit hash (FNV-1a over the UTF-8 bytes): equal texts give equal numbers, in every
// run and on every machine.
int32_t StringHash32(std::string_view text);

}  // namespace rt
