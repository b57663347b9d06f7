#include "runtime/base/collation.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/stringpiece.h>
#include <unicode/unistr.h>

#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "runtime/base/culture.h"
#include "runtime/base/text.h"

namespace rt {

namespace detail {
// Made once and never changed afterwards: Collator's const methods are safe to call from any
// thread, setAttribute is not, so every attribute is set before the collator is shared.
struct CultureCollator {
  std::unique_ptr<icu::Collator> collator;  // null when ICU has no collation data at all
};
}  // namespace detail

namespace {

std::mutex& Mutex() {
  static std::mutex mutex;
  return mutex;
}

// Guarded by Mutex(). Entries are never removed, so pointers to them stay valid.
std::map<std::string, std::unique_ptr<detail::CultureCollator>>& Cache() {
  static std::map<std::string, std::unique_ptr<detail::CultureCollator>> cache;
  return cache;
}

// The ICU locale of a culture name; nullopt for a name that is no well-formed language tag. The
// empty name is the invariant culture, ICU's root.
std::optional<icu::Locale> LocaleOf(std::string_view name) {
  if (name.empty()) return icu::Locale::getRoot();
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale locale =
      icu::Locale::forLanguageTag(icu::StringPiece(name.data(), static_cast<int32_t>(name.size())),
                                  status);
  if (U_FAILURE(status) || locale.isBogus()) return std::nullopt;
  return locale;
}

// Tertiary order (letters, then accents, then case) refined by the quaternary level, which only
// the Japanese tailoring uses: there it tells hiragana from katakana, as the class library does.
std::unique_ptr<icu::Collator> MakeCollator(const icu::Locale& locale) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(locale, status));
  if (U_FAILURE(status)) collator.reset();
  if (!collator) return nullptr;
  collator->setStrength(icu::Collator::QUATERNARY);
  status = U_ZERO_ERROR;
  collator->setAttribute(UCOL_CASE_LEVEL, UCOL_OFF, status);
  collator->setAttribute(UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, status);
  if (U_FAILURE(status)) return nullptr;
  return collator;
}

const detail::CultureCollator* CollatorFor(std::string_view cultureName) {
  std::optional<icu::Locale> locale = LocaleOf(cultureName);
  if (!locale) locale = icu::Locale::getRoot();
  std::string key = locale->getName();
  std::lock_guard<std::mutex> lock(Mutex());
  auto& slot = Cache()[key];
  if (!slot) {
    slot = std::make_unique<detail::CultureCollator>();
    slot->collator = MakeCollator(*locale);
    if (!slot->collator) slot->collator = MakeCollator(icu::Locale::getRoot());
  }
  return slot.get();
}

const detail::CultureCollator* CurrentCollator() { return CollatorFor(Culture::Current().Name); }

icu::StringPiece Piece(std::string_view text) {
  return icu::StringPiece(text.data(), static_cast<int32_t>(text.size()));
}

int Sign(int value) { return value < 0 ? -1 : (value > 0 ? 1 : 0); }

int CompareWith(const detail::CultureCollator* collator, std::string_view a, std::string_view b,
                bool ignoreCase) {
  if (collator && collator->collator) {
    UErrorCode status = U_ZERO_ERROR;
    UCollationResult result;
    if (ignoreCase) {
      // Ignoring case folds case and nothing else: width and kana type still count, as in the
      // class library (a weaker collation strength would drop those too).
      icu::UnicodeString foldedA = icu::UnicodeString::fromUTF8(Piece(a)).foldCase();
      icu::UnicodeString foldedB = icu::UnicodeString::fromUTF8(Piece(b)).foldCase();
      result = collator->collator->compare(foldedA, foldedB, status);
    } else {
      result = collator->collator->compareUTF8(Piece(a), Piece(b), status);
    }
    if (U_SUCCESS(status)) return result == UCOL_LESS ? -1 : (result == UCOL_GREATER ? 1 : 0);
  }
  // Without collation data, ordinal order is still a consistent order.
  return Sign(ignoreCase ? CompareOrdinalIgnoreCase(a, b) : CompareOrdinal(a, b));
}

}  // namespace

int CompareCulture(std::string_view a, std::string_view b, bool ignoreCase) {
  return CompareWith(CurrentCollator(), a, b, ignoreCase);
}

int CompareInCulture(std::string_view cultureName, std::string_view a, std::string_view b,
                     bool ignoreCase) {
  return CompareWith(CollatorFor(cultureName), a, b, ignoreCase);
}

CultureLess::CultureLess(bool ignoreCase)
    : collator_(CurrentCollator()), ignoreCase_(ignoreCase) {}

CultureLess::CultureLess(std::string_view cultureName, bool ignoreCase)
    : collator_(CollatorFor(cultureName)), ignoreCase_(ignoreCase) {}

bool CultureLess::operator()(std::string_view a, std::string_view b) const {
  return CompareWith(collator_, a, b, ignoreCase_) < 0;
}

}  // namespace rt
