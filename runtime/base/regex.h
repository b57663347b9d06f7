#pragma once
// Unicode regular expressions with the class library's Regex operations, on UTF-8 text. Indexes
// and lengths are UTF-16 units, as everywhere in the game (see utf16.h).
//
// The pattern language is ICU's, which agrees with the class library's for the usual constructs
// (classes and ranges such as [가-힣], \d, \w, \p{..}, anchors, groups, named groups (?<n>..),
// lazy and possessive quantifiers, look-around). Only "\n" ends a line for ".", "^" and "$", as
// in the class library. One difference: groups are numbered left to right whether named or not
// (the class library numbers the named ones after the unnamed ones).
//
// A pattern that does not compile gives an invalid Regex with the error text; it never throws.
// An invalid Regex matches nothing: IsMatch is false, Match nullopt, Matches empty, Replace
// returns the text unchanged and Split returns the whole text. A Regex is cheap to copy and may
// be used from several threads at once.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

enum class RegexOptions : unsigned {
  None = 0,
  IgnoreCase = 1,
  Multiline = 2,                // "^" and "$" at every line
  Singleline = 16,              // "." matches "\n" too
  IgnorePatternWhitespace = 32  // white space and # comments in the pattern
};
constexpr RegexOptions operator|(RegexOptions a, RegexOptions b) {
  return static_cast<RegexOptions>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

// A group that did not take part in the match has success false, empty value, index and
// length 0.
struct RegexGroup {
  bool success = false;
  std::string value;
  int index = 0;
  int length = 0;
};

struct RegexMatch {
  std::string value;
  int index = 0;   // UTF-16 units from the start of the text
  int length = 0;  // UTF-16 units
  // groups[0] is the whole match, then the capturing groups by number.
  std::vector<RegexGroup> groups;
};

class Regex {
 public:
  explicit Regex(std::string_view pattern, RegexOptions options = RegexOptions::None);
  ~Regex();
  Regex(const Regex&);
  Regex& operator=(const Regex&);
  Regex(Regex&&) noexcept;
  Regex& operator=(Regex&&) noexcept;

  bool IsValid() const;
  // Why the pattern did not compile (with the UTF-16 offset in the pattern); empty when valid.
  const std::string& Error() const;
  const std::string& Pattern() const;
  // The number of capturing groups, not counting the whole match; 0 when invalid.
  int GroupCount() const;
  // The number of a named group; -1 when there is no such name.
  int GroupNumber(std::string_view name) const;

  bool IsMatch(std::string_view text) const;
  // The first match at or after UTF-16 index `startIndex`; nullopt when none, or when the start
  // lies outside the text (0..length). Anchors keep their meaning: "^" matches only at 0.
  std::optional<RegexMatch> Match(std::string_view text, int startIndex = 0) const;
  // Every match left to right; after an empty match the search moves on by one character.
  std::vector<RegexMatch> Matches(std::string_view text) const;

  // Every match replaced. The replacement is the class library's: $1 (the number must be a
  // group), ${name} or ${1}, $0 and $& (the match), $` (the text before), $' (the text after),
  // $+ (the last group), $_ (the whole text), $$ (a "$"); any other "$" and every "\" are plain
  // characters. A group that did not take part inserts nothing.
  std::string Replace(std::string_view text, std::string_view replacement) const;
  // The pieces between matches; the text of every capturing group that took part in a match
  // is put in after the piece before it. No match: the whole text as the one piece.
  std::vector<std::string> Split(std::string_view text) const;

 private:
  struct Impl;
  std::shared_ptr<const Impl> impl_;
};

}  // namespace rt
