#pragma once
// Culture-aware string comparison: the class library's String.Compare(a, b) and default sort
// (CompareOptions.None), and the same ignoring case, over Unicode collation.
//
// Without options the order is the culture's: letters first, then accents, then case ("a" < "B"
// < "c", "apple" < "Apple" < "apples"), and in Japanese hiragana apart from katakana. Ignoring
// case compares the case-folded texts in that order, so only case differences vanish (width and
// kana type still count). Canonically equivalent texts compare equal. Ill-formed UTF-8 reads as
// U+FFFD.
//
// The current culture is rt::Culture::Current() (culture.h): its Name, a language tag such as
// "ja-JP" or "ko-KR", picks the collation; the invariant culture's empty name is the root
// collation. A name that is no well-formed tag, or that ICU has no data for, sorts as its
// nearest parent does (in the end, as the invariant culture).
//
// Thread safety: comparisons may run on any thread; a collator is made once per culture and only
// read afterwards.

#include <string>
#include <string_view>

namespace rt {

// -1, 0 or 1 by the current culture.
int CompareCulture(std::string_view a, std::string_view b, bool ignoreCase = false);
// -1, 0 or 1 by a named culture (refused names compare as the invariant culture).
int CompareInCulture(std::string_view cultureName, std::string_view a, std::string_view b,
                     bool ignoreCase = false);

namespace detail {
struct CultureCollator;
}

// A strict weak order for sorts and sorted containers. The culture is fixed when the functor is
// made (the current one unless named), so a sort stays consistent even if the current culture
// changes while it runs.
class CultureLess {
 public:
  explicit CultureLess(bool ignoreCase = false);
  CultureLess(std::string_view cultureName, bool ignoreCase);
  bool operator()(std::string_view a, std::string_view b) const;

 private:
  const detail::CultureCollator* collator_;
  bool ignoreCase_;
};

}  // namespace rt
