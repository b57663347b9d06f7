// The reader's strings taken in whole runs give what appending each character alone gives: the
// same values (kinds, member order, texts) and the same errors at the same offsets.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/ov_json.h"
#include "platform/ov_json_internal.h"

namespace {

// The same value (kinds, member order, texts) or the same error at the same offset.
void ExpectSameAsCharacterByCharacter(const std::string& text) {
  OVJsonParseResult whole = OVJson::Parse(text);
  OVJsonParseResult alone = OVJsonParseCharByChar(text);
  EXPECT_EQ(whole.error, alone.error);
  ASSERT_EQ(whole.value.has_value(), alone.value.has_value());
  if (whole.value) {
    EXPECT_TRUE(*whole.value == *alone.value);
    EXPECT_EQ(OVJson::Write(*whole.value), OVJson::Write(*alone.value));
  }
}

TEST(OVJsonWholeRuns, SameValuesAndErrorsAsCharacterByCharacter) {
  const std::vector<std::string> texts = {
      // Well formed.
      R"({})",
      R"([])",
      R"("")",
      R"("plain")",
      R"("a run longer than the short-string buffer of the library")",
      R"({"a":{"b":[1,{"c":null},[true,false]],"d":"x"},"e":[]})",
      R"({"b":1,"a":2,"b":3})",
      R"("\"quoted\" \\ \/ \b\f\n\r\t")",
      R"("before\u00e9after\u4e2d")",
      R"("\ud83d\ude00 pair, \ud800 lone high, \udc00 lone low")",
      R"("tail escape\n")",
      R"("\nhead escape")",
      R"({"k\u0041y":"v","key with spaces":" v "})",
      "\"utf-8 \xc3\xa9\xe4\xb8\xad\xf0\x9f\x98\x80\"",
      R"([0,-0,9223372036854775807,-9223372036854775808,2147483647,-2147483649])",
      R"([0.0,-0.5,1.5e3,2.5E-3,1.7976931348623157e308,4.9e-324])",
      R"({"unknown":{"deep":[[[["x"]]]]},"n":null})",
      " \t\r\n[ 1 , \"s\" , { \"k\" : \"v\" } ] \n",
      // Not well formed.
      R"("unterminated)",
      R"("unterminated with escape\n)",
      "\"control \x01 inside\"",
      "\"control after escape \\n\x1f\"",
      R"("bad escape \q")",
      R"("bad unicode \u12G4")",
      R"("short unicode \u12")",
      R"({"a":"b" "c":1})",
      R"({"a":})",
      R"({"a" 1})",
      R"({1:2})",
      R"([1,2,])",
      R"([01])",
      R"([1e5])",
      R"([9223372036854775808])",
      R"([-])",
      R"([1.])",
      R"("a" "b")",
      R"(tru)",
      "",
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    ExpectSameAsCharacterByCharacter(text);
  }
}

// The plain run is scanned eight bytes at a time: a stop (quote, backslash, control character)
// at every place of a word and of the bytes after the last whole word, beside bytes that are
// near a stop in value (0x1f, 0x20, 0x21, 0x5b, 0x5d, 0x7f, 0x80, 0xa2, 0xdc, 0xff), must end the
// run where reading one character at a time ends it. The runs are read alone, as a member's
// name and value, and cut short at the end of the text.
TEST(OVJsonWholeRuns, EveryPlaceOfAStopInAWordEndsTheRunWhereTheCharacterByCharacterReadDoes) {
  const std::string stops[] = {"\"", "\\n", "\\u0041", "\x01", "\x1f", std::string(1, '\0')};
  const char fillers[] = {'a', '\x20', '\x21', '\x5b', '\x5d', '\x7f', '\x80', '\xa2', '\xdc', '\xff'};
  for (char filler : fillers) {
    for (size_t length = 0; length <= 19; ++length) {
      for (size_t at = 0; at <= length; ++at) {
        for (const std::string& stop : stops) {
          std::string run(length, filler);
          run.insert(at, stop);
          for (const std::string& text : {"\"" + run + "\"", "{\"" + run + "\":\"" + run + "x\"}",
                                          "[\"" + run + "\",1]", "\"" + run}) {
            SCOPED_TRACE(testing::Message() << "filler " << static_cast<int>(static_cast<unsigned char>(filler))
                                            << ", length " << length << ", stop at " << at << ": " << text);
            ExpectSameAsCharacterByCharacter(text);
            if (HasFailure()) return;  // one case's trace is enough
          }
        }
      }
    }
  }
  // A run with no stop at all, of every length across two words, is taken whole.
  for (size_t length = 0; length <= 17; ++length) {
    const std::string run(length, '\xc3');
    OVJsonParseResult whole = OVJson::Parse("\"" + run + "\"");
    ASSERT_TRUE(whole.value.has_value()) << length;
    ASSERT_NE(whole.value->AsString(), nullptr);
    EXPECT_EQ(*whole.value->AsString(), run) << length;
  }
}

}  // namespace

