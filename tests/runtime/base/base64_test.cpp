#include <gtest/gtest.h>

#include <random>

#include "runtime/base/base64.h"

TEST(Base64, Rfc4648Vectors) {
  const std::pair<const char*, const char*> vectors[] = {
      {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},        {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
  };
  for (const auto& [plain, encoded] : vectors) {
    SCOPED_TRACE(encoded);
    EXPECT_EQ(rt::Base64Encode(rt::AsBytes(plain)), encoded);
    auto decoded = rt::Base64Decode(encoded);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(rt::BytesToString(*decoded), plain);
  }
}

TEST(Base64, UsesPlusAndSlashAndRoundTripsAllLengths) {
  EXPECT_EQ(rt::Base64Encode(rt::Bytes{0xFB, 0xFF, 0xBF}), "+/+/");
  std::mt19937 rng(7);
  for (size_t n = 0; n < 70; ++n) {
    rt::Bytes bytes(n);
    for (auto& b : bytes) b = static_cast<uint8_t>(rng());
    std::string text = rt::Base64Encode(bytes);
    EXPECT_EQ(text.size(), (n + 2) / 3 * 4);
    EXPECT_EQ(rt::Base64Decode(text), bytes) << n;
  }
}

TEST(Base64, SkipsWhitespaceAnywhere) {
  EXPECT_EQ(rt::Base64Decode(" Zm9v\r\nYm\tFy \n"), rt::Base64Decode("Zm9vYmFy"));
  EXPECT_EQ(rt::Base64Decode("Zm8 =\n"), rt::Base64Decode("Zm8="));
  EXPECT_EQ(rt::Base64Decode(" \r\n"), rt::Bytes{});
}

TEST(Base64, RejectsMalformedText) {
  const char* bad[] = {
      "Zg",         // missing padding
      "Zg=",        // short padding
      "Zm9vY",      // one character over a group
      "Z===",       // too much padding
      "====",       // padding only
      "Zg==Zg==",   // data after padding
      "Zg===",      // padding past the group
      "Zm=v",       // '=' inside a group
      "Zm9v!mFy",   // character outside the alphabet
      "Zm9v-_8=",   // URL-safe alphabet is not accepted
      "Zm9v\x80mFy",
  };
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    std::string error;
    EXPECT_FALSE(rt::Base64Decode(text, &error));
    EXPECT_FALSE(error.empty());
  }
  // A NUL inside the text is a bad character, not its end.
  EXPECT_FALSE(rt::Base64Decode(std::string_view("Zm9v\0mFy", 8)));
}
