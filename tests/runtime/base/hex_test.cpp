/*
 * Checks that hex encoding and decoding are inverses over all 256 byte values, that digits of
 * either case decode, and that a bad digit or an odd length gives nullopt with an error text. The
 * ignoreOdd flag forgives only the odd length.
 */
#include <gtest/gtest.h>

#include "runtime/base/hex.h"

TEST(Hex, EncodesBothCasesTwoDigitsPerByte) {
  rt::Bytes bytes = {0x00, 0x01, 0x7F, 0x80, 0xAB, 0xFF};
  EXPECT_EQ(rt::ToHexLower(bytes), "00017f80abff");
  EXPECT_EQ(rt::ToHexUpper(bytes), "00017F80ABFF");
  EXPECT_EQ(rt::ToHexLower({}), "");
}

TEST(Hex, DecodesEitherCaseAndRoundTrips) {
  rt::Bytes all(256);
  for (int i = 0; i < 256; ++i) all[i] = static_cast<uint8_t>(i);
  EXPECT_EQ(rt::FromHex(rt::ToHexLower(all)), all);
  EXPECT_EQ(rt::FromHex(rt::ToHexUpper(all)), all);
  EXPECT_EQ(rt::FromHex("aBcD"), (rt::Bytes{0xAB, 0xCD}));
  EXPECT_EQ(rt::FromHex(""), rt::Bytes{});
}

TEST(Hex, RejectsBadDigitsAndOddLength) {
  struct Case {
    const char* text;
    bool ignoreOdd;
    std::optional<rt::Bytes> expected;
  };
  const Case cases[] = {
      {"0g", false, std::nullopt},
      {"g0", false, std::nullopt},
      {"12 3", false, std::nullopt},
      {"0x12", false, std::nullopt},
      {"-1", false, std::nullopt},
      {"123", false, std::nullopt},
      {"123", true, rt::Bytes{0x12}},
      {"12z", true, rt::Bytes{0x12}},  // the unpaired last character is not read at all
      {"1", true, rt::Bytes{}},
      {"1g3", true, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    auto result = rt::FromHex(c.text, &error, c.ignoreOdd);
    EXPECT_EQ(result, c.expected);
    // Ties the message to the outcome in both directions: a failure without a text fails here, and
    // so does a success that leaves one behind.
    EXPECT_EQ(error.empty(), c.expected.has_value());
  }
}
