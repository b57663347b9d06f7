/*
 * Turns the environment's locale name into a language and country pair. Get returns the override
 * if one is set, even an empty one; otherwise it reads and parses the environment afresh at each
 * call, so nothing is cached. The mutex guards only the override.
 */
#include "runtime/sdk/default_locale.h"
#include "runtime/base/global_reset.h"

#include <cstdlib>
#include <mutex>

namespace rt::sdk {
namespace {

std::mutex overrideMutex;
std::optional<Locale> localeOverride;

// Plain ASCII ranges, unlike isalpha, do not depend on the process's C locale. Empty text passes,
// so callers check the size first.
bool AllLetters(std::string_view text) {
  for (char c : text)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
  return true;
}

bool AllDigits(std::string_view text) {
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

std::string Cased(std::string_view text, bool upper) {
  std::string out(text);
  for (char& c : out) {
    if (upper && c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    if (!upper && c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  }
  return out;
}

}  // namespace

Locale DefaultLocale::Parse(std::string_view name) {
  // The codeset and modifier say nothing about language or country.
  name = name.substr(0, name.find_first_of(".@"));
  std::string_view language = name.substr(0, name.find('_'));
  std::string_view country;
  // "ko_KR" splits into "ko" and "KR"; "zh_Hant_TW" leaves "Hant_TW", which fits neither country
  // form and is dropped.
  if (language.size() < name.size()) country = name.substr(language.size() + 1);
  Locale locale;
  // "POSIX" is five letters and would otherwise pass as a language.
  if (language == "C" || language == "POSIX") return locale;
  if (language.size() >= 2 && language.size() <= 8 && AllLetters(language))
    locale.language = Cased(language, false);
  if (locale.language.empty()) return locale;  // "_KR", "1x": no country without a language
  if ((country.size() == 2 && AllLetters(country)) || (country.size() == 3 && AllDigits(country)))
    locale.country = Cased(country, true);
  return locale;
}

std::string DefaultLocale::EnvironmentName() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // A variable set to nothing counts as unset, but "C" in LC_ALL ends the search even when LANG
    // names a language.
    if (value && *value) return value;
  }
  return {};
}

Locale DefaultLocale::Get() {
  {
    std::lock_guard<std::mutex> guard(overrideMutex);
    if (localeOverride) return *localeOverride;
  }
  return Parse(EnvironmentName());
}

void DefaultLocale::SetOverride(Locale locale) {
  std::lock_guard<std::mutex> guard(overrideMutex);
  localeOverride = std::move(locale);
}

void DefaultLocale::Reset() {
  std::lock_guard<std::mutex> guard(overrideMutex);
  localeOverride.reset();
}
RT_GLOBAL_RESET(rt::kResetStageBindingAndSdk, "DefaultLocale::Reset", &DefaultLocale::Reset)

}  // namespace rt::sdk
