#pragma once
// The default locale as the phone reports it: a lower-case language ("ko") and an upper-case
// country ("KR"), either empty when unknown. The desktop reads the first set variable of
// LC_ALL, LC_MESSAGES and LANG ("ko_KR.UTF-8"); "C" and "POSIX" name no language. Safe from any
// thread.

#include <optional>
#include <string>
#include <string_view>

namespace rt::sdk {

struct Locale {
  std::string language;
  std::string country;
  friend bool operator==(const Locale&, const Locale&) = default;
};

class DefaultLocale {
 public:
  static Locale Get();
  // "language[_COUNTRY][.codeset][@modifier]"; parts that are not letters of a usable length
  // (2-8 for a language, 2 letters or 3 digits for a country) are left empty.
  static Locale Parse(std::string_view name);
  // The environment's locale name, LC_ALL first; empty when none is set.
  static std::string EnvironmentName();

  // Tests.
  static void SetOverride(Locale locale);
  static void Reset();
};

}  // namespace rt::sdk
