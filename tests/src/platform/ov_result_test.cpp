/*
 * Pins down the result type, its typed-content variant and the dictionary-backed object whose
 * reads they resemble. Values are looked up by key and by exact kind, so much of the checking is
 * about which default comes back when a key is absent, null or of another kind. Results made from
 * a code take their description from a fixed table, while those made from parsed JSON show only
 * what the JSON holds. The enumeration declared first, with its name table, exists to drive the
 * lookup by name.
 */
#include "platform/ov_result.h"

#include <gtest/gtest.h>

#include "platform/ov_json.h"

namespace {

enum class MessageState { Expired = 0, Unread = 1, Read = 2 };

}  // namespace

// The specialization stands outside the unnamed namespace because it has to be declared in a
// namespace that encloses the primary template. It must also come before the first read of a
// MessageState, which would otherwise instantiate the primary template.
template <>
struct OVEnumNames<MessageState> {
  static const std::vector<std::pair<MessageState, const char*>>& Values() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const std::vector<std::pair<MessageState, const char*>> values = {
        {MessageState::Expired, "Expired"},
        {MessageState::Unread, "Unread"},
        {MessageState::Read, "Read"}};
    return values;
  }
};

namespace {

struct CodeText {
  int32_t code;
  const char* text;
};

// The lookup goes by exact value and not by range: 402, 405, 407, 408, 461, 501 and 502 lie close
// to known codes and still give "Unknown error". The constructor that takes a bare code must give
// the same text as the static lookup.
TEST(OVResultCodes, DefaultDescriptionsByValue) {
  const CodeText cases[] = {{200, "Success"},
                            {400, "Invalid request"},
                            {401, "Failed to authenticate"},
                            {403, "Request is forbidden"},
                            {404, "Not found"},
                            {406, "Data is not exist"},
                            {409, "Data has conflicted"},
                            {500, "System fault"},
                            {503, "Service unavailable"},
                            {1001, "Network connection fault"},
                            {2001, "Time out"},
                            {2002, "An exception has raised in network operation"},
                            {2003, "Invalid network protocol"},
                            {3000, "Initialization failed"},
                            {3001, "Not initialized"},
                            {3002, "Not authorized"},
                            {4000, "Unknown error"},
                            {4001, "An exception has raised in client operation"},
                            {4010, "IDP Authorization failed"},
                            {9001, "User canceled operation"},
                            {9900, "App terminated"},
                            {9999, "Unknown error"},
                            {461, "Unknown error"},
                            {402, "Unknown error"},
                            {405, "Unknown error"},
                            {407, "Unknown error"},
                            {408, "Unknown error"},
                            {501, "Unknown error"},
                            {502, "Unknown error"}};
  for (const CodeText& c : cases) {
    EXPECT_EQ(OVResult::GetDefaultDescription(c.code), c.text) << c.code;
    EXPECT_EQ(OVResult(c.code).description(), c.text) << c.code;
  }
  // Several enumerators can stand for one number: this one gets the text listed for 406, and
  // CouponServerError reads back as plain 503.
  EXPECT_EQ(OVResult(OVResult::OVResultCode::PromotionNotExist).description(), "Data is not exist");
  EXPECT_EQ(OVResult(OVResult::OVResultCode::CouponServerError).code(), 503);
}

TEST(OVResult, ConstructionAndReads) {
  // With nothing stored, code() falls back to 9999 but no description is made up. OVResult(9999)
  // differs, since it carries the text "Unknown error".
  OVResult empty;
  EXPECT_EQ(empty.code(), 9999);
  EXPECT_FALSE(empty.isSuccess());
  EXPECT_FALSE(empty.description());

  OVResult given(4000, std::string("messages is invalid"));
  EXPECT_EQ(given.description(), "messages is invalid");
  // An explicit null is stored as a null, so the key exists while the read gives nothing. The
  // default text for 200 is not put in its place.
  OVResult nullText(200, std::nullopt);
  EXPECT_TRUE(nullText.isSuccess());
  EXPECT_TRUE(nullText.ContainsKey("description"));
  EXPECT_FALSE(nullText.description());

  // Parsed JSON holds 64-bit integers, which do not read as the 32-bit code.
  OVResult parsed(OVJson::JsonToDictionary(R"({"code":200,"description":5})"));
  EXPECT_EQ(parsed.code(), 9999);
  EXPECT_FALSE(parsed.description());
}

TEST(OVResult, TextForm) {
  EXPECT_EQ(OVResult(200).ToString(), "{\"code\":200,description:\"Success\"}");
  // A null description prints as an empty quoted text, not as the word null.
  EXPECT_EQ(OVResult(5, std::nullopt).ToString(), "{\"code\":5,description:\"\"}");
}

TEST(OVResultOf, ContentAndTextWithoutIt) {
  OVResultOf<int32_t> result(200, std::string("any"));
  // SetContent stores a 32-bit 5, the same kind that content() asks for, so it reads back. The 5
  // parsed from JSON further down is of the 64-bit kind and does not.
  result.SetContent(5);
  EXPECT_EQ(result.content(), 5);
  // The flag decides only whether "content" is written to the text. Leaving it out works without
  // removing the entry from the result.
  EXPECT_EQ(result.AsJson(false).value(), R"({"code":200,"description":"any"})");
  EXPECT_EQ(result.AsJson(true).value(), R"({"code":200,"description":"any","content":5})");
  EXPECT_TRUE(result.ContainsKey("content"));  // the result keeps its content

  // With no content stored, the read gives the value-initialized bool, which is false.
  OVResultOf<bool> flag;
  EXPECT_FALSE(flag.content());
  OVResultOf<OVDictionaryPtr> raw(OVJson::JsonToDictionary(R"({"content":{"a":1}})"));
  ASSERT_TRUE(raw.content());
  EXPECT_EQ(*raw.content()->Find("a")->AsInt64(), 1);
  OVResultOf<int32_t> mistyped(OVJson::JsonToDictionary(R"({"content":5})"));
  EXPECT_EQ(mistyped.content(), 0);  // a 64-bit 5 is not a 32-bit content
}

// Set is the one way to write through the object, and it reaches the dictionary that the caller
// still holds. The interface's Add, Remove and Clear report an error value and change nothing, so
// the count stays at 2: the parsed "a" and the added "b".
TEST(OVObject, SharesItsDictionaryAndRefusesInterfaceWrites) {
  OVDictionaryPtr shared = OVJson::JsonToDictionary(R"({"a":1})");
  OVObject record(shared);
  record.Set("b", OVValue("x"));
  EXPECT_TRUE(shared->ContainsKey("b"));  // nothing was copied

  EXPECT_STREQ(record.Add("c", OVValue(1)).message, "This dictionary is read-only");
  EXPECT_STREQ(record.Remove("a").message, "This dictionary is read-only");
  EXPECT_STREQ(record.Clear().message, "This dictionary is read-only");
  EXPECT_EQ(record.Count(), 2);
  EXPECT_TRUE(record.IsReadOnly());
  EXPECT_FALSE(record.Item("missing"));
  EXPECT_EQ(record.Keys(), (std::vector<std::string>{"a", "b"}));

  // Braces keep this from being parsed as a function declaration. An object over a null dictionary
  // is allowed: it counts 0, prints "null" and gives the caller's default on a read.
  OVObject none{OVDictionaryPtr()};
  EXPECT_EQ(none.Count(), 0);
  EXPECT_EQ(none.AsJson(false).value(), "null");
  EXPECT_EQ(SKObjectExt::GetValueOrDefault<int64_t>(none, "a", 3), 3);
}

// A value is returned only if its stored kind is the one asked for. The 7 reads as int64_t but not
// as int32_t, 1.5 reads as double but not as float, the text "12" is not parsed as a number, and 7
// does not count as true.
TEST(SKObjectExt, NoConversionBetweenKinds) {
  OVObject r(
      OVJson::JsonToDictionary(R"({"i":7,"d":1.5,"s":"12","b":true,"n":null,"o":{},"l":[]})"));
  using namespace SKObjectExt;
  EXPECT_EQ(GetValueOrDefault<int64_t>(r, "i", -1), 7);
  EXPECT_EQ(GetValueOrDefault<int32_t>(r, "i", -1), -1);
  EXPECT_EQ(GetValueOrDefault<double>(r, "d", -1), 1.5);
  EXPECT_EQ(GetValueOrDefault<float>(r, "d", -1.0f), -1.0f);
  EXPECT_EQ(GetValueOrDefault<int64_t>(r, "s", -1), -1);
  EXPECT_EQ(GetValueOrDefault<std::optional<std::string>>(r, "i", "dflt"), "dflt");
  EXPECT_EQ(GetValueOrDefault<bool>(r, "i", false), false);
  EXPECT_EQ(GetValueOrDefault<bool>(r, "b", false), true);
  EXPECT_EQ(GetValueOrDefault<std::optional<std::string>>(r, "missing", "dflt"), "dflt");
  // A stored null: null for reference kinds even with a default, the default for numbers.
  EXPECT_EQ(GetValueOrDefault<std::optional<std::string>>(r, "n", "dflt"), std::nullopt);
  EXPECT_EQ(GetValueOrDefault<int64_t>(r, "n", 42), 42);
  EXPECT_EQ(GetValueOrDefault<OVDictionaryPtr>(r, "n", MakeOVDictionary()), nullptr);
  EXPECT_NE(GetValueOrDefault<OVDictionaryPtr>(r, "o", nullptr), nullptr);
  // A list asked for as a dictionary is a mismatch of kinds, so the caller's default comes back,
  // here a null pointer.
  EXPECT_EQ(GetValueOrDefault<OVDictionaryPtr>(r, "l", nullptr), nullptr);
  EXPECT_NE(GetValueOrDefault<OVListPtr>(r, "l", nullptr), nullptr);
}

TEST(SKObjectExt, EnumerationsByNameInAnyCase) {
  OVObject r(
      OVJson::JsonToDictionary(R"({"a":"READ","b":"unread","c":2,"d":"","e":"Gone","f":null})"));
  using SKObjectExt::GetValueOrDefault;
  EXPECT_EQ(GetValueOrDefault(r, "a", MessageState::Expired), MessageState::Read);
  EXPECT_EQ(GetValueOrDefault(r, "b", MessageState::Expired), MessageState::Unread);
  // "c" holds 2, the numeric value of Read, so accepting numbers would show up as Read. Numbers,
  // empty text, unknown names, null and a missing key each give the default instead.
  for (const char* key : {"c", "d", "e", "f", "missing"}) {
    EXPECT_EQ(GetValueOrDefault(r, key, MessageState::Expired), MessageState::Expired) << key;
  }
}

}  // namespace
