/*
 * Pins the exact results of small stateless helpers: display text for lists and dictionaries,
 * conversion between date-times and Unix milliseconds, AES encryption to hex text, and hex
 * parsing. The calls are independent and need no fixture or order.
 */
#include "platform/ov_common_utilities.h"

#include <gtest/gtest.h>

#include "platform/ov_json.h"

namespace {

TEST(OVString, ListAndDictionaryTextForms) {
  EXPECT_EQ(OVString::GetStringFromList(nullptr), "");
  EXPECT_EQ(OVString::GetStringFromList(MakeOVList()), "[]");
  EXPECT_EQ(OVString::GetStringFromList(OVJson::JsonToList(R"(["a","b"])")), "[a,b]");
  // Empty texts at the front add no separator.
  EXPECT_EQ(OVString::GetStringFromList(OVJson::JsonToList(R"(["","","a",""])")), "[a,]");
  // Display text, not JSON: booleans are capitalised and texts lose their quotes, so the result
  // cannot be parsed back.
  EXPECT_EQ(OVString::GetStringFromList(OVJson::JsonToList(R"([1,true,false,1.5,0.1])")),
            "[1,True,False,1.5,0.1]");
  EXPECT_EQ(OVString::GetStringFromDictionary(nullptr), "");
  EXPECT_EQ(OVString::GetStringFromDictionary(OVJson::JsonToDictionary(R"({"a":1,"b":"x"})")),
            R"({"a":1,"b":x})");
}

TEST(OVDateTime, MillisecondsTruncateTowardZero) {
  const int64_t epoch = rt::DateTime::UnixEpochTicks;
  EXPECT_EQ(OVDateTime::GetMilliSeconds(rt::DateTime(epoch + 9000)), 0);  // +0.0009 s
  EXPECT_EQ(OVDateTime::GetMilliSeconds(rt::DateTime(epoch - 5000)), 0);  // -0.0005 s
  // A tick is 100 ns, so 10000 make a millisecond. -15000 ticks are -1.5 ms and give -1, where
  // rounding down would give -2.
  EXPECT_EQ(OVDateTime::GetMilliSeconds(rt::DateTime(epoch - 15000)), -1);
  EXPECT_EQ(OVDateTime::GetMilliSeconds(rt::DateTime(2001, 9, 9, 1, 46, 40)), 1000000000000);
  std::optional<rt::DateTime> back = OVDateTime::FromMilliSeconds(1000000000000);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Ticks(), rt::DateTime(2001, 9, 9, 1, 46, 40).Ticks());
  // Too far ahead for a date-time, so the answer is nothing instead of a wrapped value.
  EXPECT_FALSE(OVDateTime::FromMilliSeconds(INT64_MAX));
}

TEST(OVAES256, EncryptsUnderABase64Key) {
  // The AES-128 example of the standard (key 00..0f), then one block of padding.
  const std::string plain("\x00\x11\x22\x33\x44\x55\x66\x77\x88\x99\xaa\xbb\xcc\xdd\xee\xff", 16);
  std::optional<std::string> hex = OVAES256::Encrypt(plain, "AAECAwQFBgcICQoLDA0ODw==");
  ASSERT_TRUE(hex);
  // 16 bytes of text plus a full padding block make 32 bytes, or 64 hex digits.
  ASSERT_EQ(hex->size(), 64u);
  EXPECT_EQ(hex->substr(0, 32), "69C4E0D86A7B0430D8CDB78070B4C55A");
  std::optional<std::string> empty = OVAES256::Encrypt("", "AAECAwQFBgcICQoLDA0ODw==");
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->size(), 32u);  // one padding block
  EXPECT_FALSE(OVAES256::Encrypt("x", "not base64!"));
  EXPECT_FALSE(OVAES256::Encrypt("x", "AAEC"));  // 3 bytes: no AES key
}

TEST(OVAES256, HexForms) {
  const uint8_t bytes[] = {0x00, 0xAB, 0x0F};
  EXPECT_EQ(OVAES256::ToHexString(bytes), "00AB0F");
  // Lower case is accepted and the unpaired last digit is ignored: "0a" gives 0x0A, and "F" is
  // dropped.
  std::optional<rt::Bytes> parsed = OVAES256::FromHexString("0aF");
  ASSERT_TRUE(parsed);
  EXPECT_EQ(*parsed, rt::Bytes{0x0A});
  EXPECT_FALSE(OVAES256::FromHexString("zz"));
}

}  // namespace
