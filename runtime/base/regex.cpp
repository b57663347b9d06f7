/*
 * Compiles a pattern once into a shared, read-only state and runs each operation on it through
 * ICU. Text arrives as UTF-8, is copied to UTF-16 for the search, and matched pieces go back to
 * UTF-8 on the way out, so offsets are UTF-16 units throughout. Each matching call builds its own
 * Search, which holds the mutable matcher, so calls on one Regex share nothing that changes.
 * Within a call, a successful find has to come before spans or groups are read. An ICU error
 * during a search counts as no match.
 */
#include "runtime/base/regex.h"

#include <unicode/parseerr.h>
#include <unicode/regex.h>
#include <unicode/unistr.h>
#include <unicode/utypes.h>

#include <limits>

#include "runtime/base/utf16.h"

namespace rt {

// Filled in by the constructor and held as const from then on, so copies of a Regex share one
// instance.
struct Regex::Impl {
  std::string pattern;
  std::string error;
  std::unique_ptr<icu::RegexPattern> compiled;  // null when the pattern did not compile
  int groupCount = 0;
};

namespace {

// The option values differ from ICU's flag bits, so each one is translated separately; bits not
// tested here have no effect.
uint32_t IcuFlags(RegexOptions options) {
  auto has = [options](RegexOptions flag) {
    return (static_cast<unsigned>(options) & static_cast<unsigned>(flag)) != 0;
  };
  uint32_t flags = UREGEX_UNIX_LINES;  // only "\n" ends a line, as in the class library
  if (has(RegexOptions::IgnoreCase)) flags |= UREGEX_CASE_INSENSITIVE;
  if (has(RegexOptions::Multiline)) flags |= UREGEX_MULTILINE;
  if (has(RegexOptions::Singleline)) flags |= UREGEX_DOTALL;
  if (has(RegexOptions::IgnorePatternWhitespace)) flags |= UREGEX_COMMENTS;
  return flags;
}

// One search over one text. The matcher reads the UTF-16 copy in place, so both live here.
class Search {
 public:
  // The alias points into text_ without copying, and the matcher keeps a reference to the alias.
  // The members must therefore stay declared in this order: text_ is built first and the matcher
  // destroyed first.
  Search(const icu::RegexPattern& pattern, std::string_view text)
      : text_(ToUtf16(text)),
        alias_(false, text_.data(), static_cast<int32_t>(text_.size())) {
    UErrorCode status = U_ZERO_ERROR;
    matcher_.reset(pattern.matcher(alias_, status));
    if (U_FAILURE(status)) matcher_.reset();
  }

  bool Ok() const { return matcher_ != nullptr; }
  const std::u16string& Text() const { return text_; }

  // Each call continues from the end of the previous match, which is what lets callers loop until
  // it returns false.
  bool Find() {
    if (!matcher_) return false;
    UErrorCode status = U_ZERO_ERROR;
    bool found = matcher_->find(status);
    return found && U_SUCCESS(status);
  }
  // ICU resets the matcher and searches from start, but the whole text remains the input, so
  // look-behind can still see what precedes start.
  bool FindFrom(int start) {
    if (!matcher_) return false;
    UErrorCode status = U_ZERO_ERROR;
    bool found = matcher_->find(start, status);
    return found && U_SUCCESS(status);
  }

  // UTF-16 start and end of a group of the current match; -1, -1 when it took no part.
  std::pair<int, int> Span(int group) const {
    UErrorCode status = U_ZERO_ERROR;
    int start = matcher_->start(group, status);
    int end = matcher_->end(group, status);
    if (U_FAILURE(status) || start < 0 || end < start) return {-1, -1};
    return {start, end};
  }

  // The loop starts at group 0, so groups[0] exists even for a pattern with no capturing groups,
  // and the whole-match fields can be copied from it.
  RegexMatch Current(int groupCount) const {
    RegexMatch match;
    match.groups.reserve(static_cast<size_t>(groupCount) + 1);
    for (int g = 0; g <= groupCount; ++g) {
      RegexGroup group;
      auto [start, end] = Span(g);
      if (start >= 0) {
        group.success = true;
        group.index = start;
        group.length = end - start;
        group.value = ToUtf8(std::u16string_view(text_).substr(start, end - start));
      }
      match.groups.push_back(std::move(group));
    }
    match.value = match.groups[0].value;
    match.index = match.groups[0].index;
    match.length = match.groups[0].length;
    return match;
  }

 private:
  std::u16string text_;
  icu::UnicodeString alias_;
  std::unique_ptr<icu::RegexMatcher> matcher_;
};

bool IsAsciiDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
// Only a first filter for names in ${name}. GroupNumber decides whether a group really has that
// name.
bool IsNameChar(char16_t c) {
  return IsAsciiDigit(c) || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_' ||
         c > 0x7F;
}

}  // namespace

Regex::Regex(std::string_view pattern, RegexOptions options) {
  auto impl = std::make_shared<Impl>();
  impl->pattern.assign(pattern);
  std::u16string pattern16 = ToUtf16(pattern);
  icu::UnicodeString source(false, pattern16.data(), static_cast<int32_t>(pattern16.size()));
  UParseError parseError{};
  UErrorCode status = U_ZERO_ERROR;
  impl->compiled.reset(icu::RegexPattern::compile(source, IcuFlags(options), parseError, status));
  if (U_FAILURE(status) || !impl->compiled) {
    impl->compiled.reset();
    impl->error = std::string(u_errorName(status)) + " at offset " +
                  std::to_string(parseError.offset >= 0 ? parseError.offset : 0);
  } else {
    status = U_ZERO_ERROR;
    // ICU gives the group count through a matcher, so one without text is made just to ask for it.
    std::unique_ptr<icu::RegexMatcher> probe(impl->compiled->matcher(status));
    impl->groupCount = U_SUCCESS(status) && probe ? probe->groupCount() : 0;
  }
  impl_ = std::move(impl);
}

Regex::~Regex() = default;
Regex::Regex(const Regex&) = default;
Regex& Regex::operator=(const Regex&) = default;
// The source is left with a null impl_, which the query methods dereference unchecked; assign to
// it before using it again.
Regex::Regex(Regex&&) noexcept = default;
Regex& Regex::operator=(Regex&&) noexcept = default;

bool Regex::IsValid() const { return impl_->compiled != nullptr; }
const std::string& Regex::Error() const { return impl_->error; }
const std::string& Regex::Pattern() const { return impl_->pattern; }
int Regex::GroupCount() const { return impl_->groupCount; }

int Regex::GroupNumber(std::string_view name) const {
  if (!IsValid() || name.empty()) return -1;
  std::u16string name16 = ToUtf16(name);
  icu::UnicodeString alias(false, name16.data(), static_cast<int32_t>(name16.size()));
  UErrorCode status = U_ZERO_ERROR;
  int number = impl_->compiled->groupNumberFromName(alias, status);
  return U_SUCCESS(status) ? number : -1;
}

bool Regex::IsMatch(std::string_view text) const {
  if (!IsValid()) return false;
  Search search(*impl_->compiled, text);
  return search.Find();
}

std::optional<RegexMatch> Regex::Match(std::string_view text, int startIndex) const {
  if (!IsValid()) return std::nullopt;
  Search search(*impl_->compiled, text);
  // The bound is the UTF-16 size, not the UTF-8 byte count. A start equal to the size is allowed,
  // since an empty match can still occur at the end.
  if (startIndex < 0 || static_cast<size_t>(startIndex) > search.Text().size()) {
    return std::nullopt;
  }
  if (!search.FindFrom(startIndex)) return std::nullopt;
  return search.Current(impl_->groupCount);
}

std::vector<RegexMatch> Regex::Matches(std::string_view text) const {
  std::vector<RegexMatch> matches;
  if (!IsValid()) return matches;
  Search search(*impl_->compiled, text);
  while (search.Find()) matches.push_back(search.Current(impl_->groupCount));
  return matches;
}

// Copies the text between matches and expands the replacement at each match. With pattern (\d),
// text "a1b2" and replacement "<$1>", the first match spans 1 to 2 and gives "a<1>", the second
// spans 3 to 4 and gives "b<2>".
std::string Regex::Replace(std::string_view text, std::string_view replacement) const {
  if (!IsValid()) return std::string(text);
  Search search(*impl_->compiled, text);
  if (!search.Ok()) return std::string(text);
  const std::u16string& input = search.Text();
  const std::u16string rep = ToUtf16(replacement);
  const int groupCount = impl_->groupCount;
  std::u16string out;
  // End of the last match handled; everything in input before it is already accounted for in out.
  size_t copied = 0;
  bool any = false;

  auto appendGroup = [&](int group) {
    auto [start, end] = search.Span(group);
    if (start >= 0) out.append(input, start, end - start);
  };
  auto isGroup = [&](long number) { return number >= 0 && number <= groupCount; };

  while (search.Find()) {
    any = true;
    auto [matchStart, matchEnd] = search.Span(0);
    out.append(input, copied, matchStart - copied);
    copied = matchEnd;
    for (size_t i = 0; i < rep.size(); ++i) {
      char16_t c = rep[i];
      if (c != u'$' || i + 1 == rep.size()) {
        out.push_back(c);
        continue;
      }
      char16_t next = rep[i + 1];
      if (IsAsciiDigit(next)) {
        // All the digits name the group; when that is no group, the "$" is plain text.
        size_t j = i + 1;
        long number = 0;
        while (j < rep.size() && IsAsciiDigit(rep[j])) {
          // Stops growing once past the int maximum, so a long run of digits ends as a number that
          // is no group. With one group, "$12" therefore stays as written, while "$01" inserts
          // group 1.
          if (number <= std::numeric_limits<int>::max()) number = number * 10 + (rep[j] - u'0');
          ++j;
        }
        if (isGroup(number)) {
          appendGroup(static_cast<int>(number));
          // Stops on the last digit because the loop's own increment steps past it.
          i = j - 1;
        } else {
          out.push_back(c);
        }
        continue;
      }
      if (next == u'{') {
        size_t close = rep.find(u'}', i + 2);
        int group = -1;
        // An empty "${}" or a missing brace leaves group at -1, so the "$" is copied and the rest
        // follows as plain text.
        if (close != std::u16string::npos && close > i + 2) {
          std::u16string_view name(rep.data() + i + 2, close - i - 2);
          bool digits = true, word = true;
          for (char16_t n : name) {
            digits = digits && IsAsciiDigit(n);
            word = word && IsNameChar(n);
          }
          if (digits) {
            long number = 0;
            for (char16_t n : name) {
              if (number <= std::numeric_limits<int>::max()) number = number * 10 + (n - u'0');
            }
            if (isGroup(number)) group = static_cast<int>(number);
          } else if (word) {
            group = GroupNumber(ToUtf8(name));
          }
        }
        if (group >= 0) {
          appendGroup(group);
          i = close;
        } else {
          out.push_back(c);
        }
        continue;
      }
      switch (next) {
        case u'$': out.push_back(u'$'); break;
        case u'&': appendGroup(0); break;
        case u'`': out.append(input, 0, matchStart); break;
        case u'\'': out.append(input, matchEnd, std::u16string::npos); break;
        // With no capturing groups this is group 0, the whole match.
        case u'+': appendGroup(groupCount); break;
        case u'_': out.append(input); break;
        default: out.push_back(c); continue;  // a plain "$"; the next character is read anew
      }
      // Skips the character after "$"; the default case bypasses this with its continue.
      ++i;
    }
  }
  // Hands back the caller's bytes as they came, without the round trip through UTF-16.
  if (!any) return std::string(text);
  out.append(input, copied, std::u16string::npos);
  return ToUtf8(out);
}

// Splitting "a,b" by (,) gives "a", ",", "b". A match at the very start or end of the text yields
// an empty piece there.
std::vector<std::string> Regex::Split(std::string_view text) const {
  if (!IsValid()) return {std::string(text)};
  Search search(*impl_->compiled, text);
  if (!search.Ok()) return {std::string(text)};
  const std::u16string_view input(search.Text());
  std::vector<std::string> pieces;
  size_t previous = 0;
  bool any = false;
  while (search.Find()) {
    any = true;
    auto [start, end] = search.Span(0);
    pieces.push_back(ToUtf8(input.substr(previous, start - previous)));
    previous = end;
    for (int g = 1; g <= impl_->groupCount; ++g) {
      auto [groupStart, groupEnd] = search.Span(g);
      if (groupStart >= 0) {
        pieces.push_back(ToUtf8(input.substr(groupStart, groupEnd - groupStart)));
      }
    }
  }
  if (!any) return {std::string(text)};
  // The tail is added even when empty, so n matches give n + 1 pieces besides the group texts.
  pieces.push_back(ToUtf8(input.substr(previous)));
  return pieces;
}

}  // namespace rt
