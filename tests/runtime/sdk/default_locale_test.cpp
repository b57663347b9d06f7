/*
 * Checks how a locale name is split into language and country, which environment variable supplies
 * the name, and how an override takes precedence. Parsing is tested alone with a table. The other
 * tests change the process environment, so they first create a LocaleEnvironment, which clears the
 * three variables and restores them when the test ends.
 */
#include "runtime/sdk/default_locale.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

using rt::sdk::DefaultLocale;
using rt::sdk::Locale;

// Sets the locale variables for one test and puts the old values back.
class LocaleEnvironment {
 public:
  LocaleEnvironment() {
    for (int i = 0; i < 3; ++i) {
      const char* value = std::getenv(kNames[i]);
      // Copied before the variable is removed, since the pointer from getenv may not stay valid
      // after the environment changes.
      if (value) saved_[i] = value;
      ::unsetenv(kNames[i]);
    }
  }
  ~LocaleEnvironment() {
    for (int i = 0; i < 3; ++i) {
      if (saved_[i]) ::setenv(kNames[i], saved_[i]->c_str(), 1);
      else ::unsetenv(kNames[i]);
    }
  }
  void Set(const char* name, const char* value) { ::setenv(name, value, 1); }

 private:
  static constexpr const char* kNames[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  // An empty optional means the variable was not set, which differs from set to an empty string,
  // so the destructor can restore either state.
  std::optional<std::string> saved_[3];
};

TEST(DefaultLocaleTest, ParsesLocaleNames) {
  struct Case {
    const char* name;
    Locale expected;
  };
  // The rows pin these rules: text from a dot or @ on is ignored, the language becomes lower case
  // and the country upper case. A bad country is dropped alone, so ko_KOR keeps ko, while a bad
  // language drops both, so e_KR gives nothing.
  const Case cases[] = {
      {"ko_KR.UTF-8", {"ko", "KR"}},
      {"en_US", {"en", "US"}},
      {"de_DE@euro", {"de", "DE"}},
      {"sr_RS.UTF-8@latin", {"sr", "RS"}},
      {"fr", {"fr", ""}},
      {"pt.UTF-8", {"pt", ""}},
      {"EN_us", {"en", "US"}},
      {"es_419", {"es", "419"}},
      {"fil_PH", {"fil", "PH"}},
      {"C", {"", ""}},
      {"C.UTF-8", {"", ""}},
      {"POSIX", {"", ""}},
      {"", {"", ""}},
      {"_KR", {"", ""}},
      {"e_KR", {"", ""}},
      {"k1_KR", {"", ""}},
      {"ko_K", {"ko", ""}},
      {"ko_KOR", {"ko", ""}},
      {"ko_", {"ko", ""}},
  };
  for (const Case& c : cases) {
    Locale got = DefaultLocale::Parse(c.name);
    EXPECT_EQ(got.language, c.expected.language) << c.name;
    EXPECT_EQ(got.country, c.expected.country) << c.name;
  }
}

TEST(DefaultLocaleTest, EnvironmentIsReadLcAllFirstThenLcMessagesThenLang) {
  LocaleEnvironment env;
  DefaultLocale::Reset();
  EXPECT_EQ(DefaultLocale::EnvironmentName(), "");
  EXPECT_EQ(DefaultLocale::Get(), (Locale{"", ""}));

  env.Set("LANG", "ja_JP.UTF-8");
  EXPECT_EQ(DefaultLocale::Get(), (Locale{"ja", "JP"}));
  env.Set("LC_MESSAGES", "ko_KR.UTF-8");
  EXPECT_EQ(DefaultLocale::Get(), (Locale{"ko", "KR"}));
  env.Set("LC_ALL", "");  // set but empty counts as unset
  EXPECT_EQ(DefaultLocale::Get(), (Locale{"ko", "KR"}));
  // C names no language but still counts as set, so the lookup stops here and does not fall
  // through to LC_MESSAGES.
  env.Set("LC_ALL", "C");
  EXPECT_EQ(DefaultLocale::EnvironmentName(), "C");
  EXPECT_EQ(DefaultLocale::Get(), (Locale{"", ""}));
}

TEST(DefaultLocaleTest, OverrideWinsUntilReset) {
  LocaleEnvironment env;
  env.Set("LANG", "ja_JP.UTF-8");
  DefaultLocale::SetOverride({"ko", "KR"});
  EXPECT_EQ(DefaultLocale::Get(), (Locale{"ko", "KR"}));
  DefaultLocale::Reset();
  EXPECT_EQ(DefaultLocale::Get(), (Locale{"ja", "JP"}));
}

}  // namespace
