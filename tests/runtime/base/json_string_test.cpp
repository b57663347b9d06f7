/*
 * Checks that AppendJsonQuoted adds the quotes, escapes what JSON requires and copies other bytes
 * unchanged.
 */
#include "runtime/base/json_string.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(JsonQuotedTest, EscapesWhatJsonNeedsAndCopiesTheRest) {
  struct Case {
    // A std::string rather than a C string, so that a case can hold a NUL byte.
    std::string text;
    std::string quoted;
  };
  const Case cases[] = {
      {"", R"("")"},
      {"plain", R"("plain")"},
      {"a\"b\\c", R"("a\"b\\c")"},
      {"\b\f\n\r\t", R"("\b\f\n\r\t")"},
      {std::string("\x01", 1), R"("\u0001")"},
      {std::string("\0", 1), R"("\u0000")"},
      {"x\x1fy", R"("x\u001fy")"},
      {"\x7f/", "\"\x7f/\""},                       // DEL and the slash stand as they are
      {"\xc3\xa9\xe4\xb8\xad", "\"\xc3\xa9\xe4\xb8\xad\""},  // UTF-8 is copied byte for byte
      {"\"start and end\"", R"("\"start and end\"")"},
  };
  for (const Case& c : cases) {
    // Shows that the call appends: overwriting out would lose the prefix.
    std::string out = "prefix:";
    rt::AppendJsonQuoted(out, c.text);
    EXPECT_EQ(out, "prefix:" + c.quoted) << testing::PrintToString(c.text);
  }
}

}  // namespace
