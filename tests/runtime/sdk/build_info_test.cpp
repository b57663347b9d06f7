/*
 * Checks how values are read from os-release text, which system values describe a desktop, and how
 * an override replaces them. The override is static, so the tests that read the description reset
 * it first.
 */
#include "runtime/sdk/build_info.h"

#include <sys/utsname.h>

#include <gtest/gtest.h>

namespace {

using rt::sdk::Build;
using rt::sdk::BuildInfo;

TEST(BuildInfoTest, ReadsOsReleaseValues) {
  // Covers one odd form per line: a comment holding a key, double and single quotes, a carriage
  // return, an empty value, spaces around the key and value, escaped quotes, a line without an
  // equals sign, and a last line without a newline.
  const char* text =
      "# comment ID=commented\n"
      "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n"
      "NAME='Debian GNU/Linux'\n"
      "VERSION_ID=\"12\"\n"
      "ID=debian\r\n"
      "ID_LIKE=\n"
      "  BUILD_ID = rolling \n"
      "QUOTED=\"a \\\"b\\\" c\"\n"
      "noequals\n"
      "\n"
      "LAST=x";
  struct Case {
    const char* key;
    const char* expected;
  };
  // VERSION and id are near misses: a key must match whole and in the same case, so VERSION_ID
  // does not answer for VERSION.
  const Case cases[] = {
      {"ID", "debian"},
      {"VERSION_ID", "12"},
      {"NAME", "Debian GNU/Linux"},
      {"PRETTY_NAME", "Debian GNU/Linux 12 (bookworm)"},
      {"ID_LIKE", ""},
      {"BUILD_ID", "rolling"},
      {"QUOTED", "a \"b\" c"},
      {"LAST", "x"},
      {"VERSION", ""},
      {"id", ""},
      {"noequals", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Build::OsReleaseValue(text, c.key), c.expected) << c.key;
  EXPECT_EQ(Build::OsReleaseValue("", "ID"), "");
}

TEST(BuildInfoTest, DesktopValuesComeFromTheSystemAndTheSerialIsUnknown) {
  Build::Reset();
  BuildInfo info = Build::Get();
  struct utsname names {};
  ASSERT_EQ(::uname(&names), 0);
  EXPECT_EQ(info.model, names.machine);
  EXPECT_FALSE(info.brand.empty());
  EXPECT_FALSE(info.release.empty());
  EXPECT_EQ(info.serial, "unknown");
}

TEST(BuildInfoTest, OverrideWinsUntilReset) {
  Build::Reset();
  BuildInfo desktop = Build::Get();
  BuildInfo phone{"samsung", "SM-G991N", "13", "R3CR10ABCDE"};
  Build::SetOverride(phone);
  EXPECT_EQ(Build::Get(), phone);
  Build::Reset();
  EXPECT_EQ(Build::Get(), desktop);
}

}  // namespace
