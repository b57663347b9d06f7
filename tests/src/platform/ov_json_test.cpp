#include "platform/ov_json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "../log_capture.h"

namespace {

TEST(OVJsonRead, NumberKindsAreKeptApart) {
  OVDictionaryPtr d = OVJson::JsonToDictionary(
      R"({"i":1,"neg":-9223372036854775808,"f":1.5,"e":2.5e3,"z":0.0,"big":9223372036854775807})");
  ASSERT_TRUE(d);
  EXPECT_EQ(d->Find("i")->Kind(), OVValueKind::Int64);
  EXPECT_EQ(*d->Find("i")->AsInt64(), 1);
  EXPECT_EQ(*d->Find("neg")->AsInt64(), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(*d->Find("big")->AsInt64(), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(d->Find("f")->Kind(), OVValueKind::Double);
  EXPECT_DOUBLE_EQ(*d->Find("f")->AsDouble(), 1.5);
  EXPECT_DOUBLE_EQ(*d->Find("e")->AsDouble(), 2500.0);
  EXPECT_EQ(d->Find("z")->Kind(), OVValueKind::Double);
}

TEST(OVJsonRead, MembersInTextOrderAndTheLastRepeatWins) {
  OVDictionaryPtr d = OVJson::JsonToDictionary(R"({"b":1,"a":2,"b":3,"c":[true,false,null]})");
  ASSERT_TRUE(d);
  EXPECT_EQ(d->Keys(), (std::vector<std::string>{"b", "a", "c"}));
  EXPECT_EQ(*d->Find("b")->AsInt64(), 3);
  OVListPtr list = d->Find("c")->AsList();
  ASSERT_TRUE(list);
  ASSERT_EQ(list->size(), 3u);
  EXPECT_TRUE(*(*list)[0].AsBool());
  EXPECT_FALSE(*(*list)[1].AsBool());
  EXPECT_TRUE((*list)[2].IsNull());
}

TEST(OVJsonRead, StringEscapes) {
  OVListPtr list = OVJson::JsonToList(R"(["a\"b\\c\/\n\t", "\u00e9\u4e2d", "\ud83d\ude00", "é"])");
  ASSERT_TRUE(list);
  EXPECT_EQ(*(*list)[0].AsString(), "a\"b\\c/\n\t");
  EXPECT_EQ(*(*list)[1].AsString(), "\xC3\xA9\xE4\xB8\xAD");
  EXPECT_EQ(*(*list)[2].AsString(), "\xF0\x9F\x98\x80");
  EXPECT_EQ(*(*list)[3].AsString(), "é");
}

TEST(OVJsonRead, BadTextGivesNoneAndOneExceptionLog) {
  const char* cases[] = {"1e5",       "99999999999999999999",
                         "{\"a\":1",  "[1,]",
                         "[1 2]",     "1 2",
                         "",          "{'a':1}",
                         "\"abc",     "tru",
                         "01",        "[1.]",
                         "{\"a\" 1}", "\"a\x01\"",
                         "-"};
  for (const char* text : cases) {
    LogCapture capture;
    EXPECT_FALSE(OVJson::JsonToObject(text)) << text;
    ASSERT_EQ(capture.Types().size(), 1u) << text;
    EXPECT_EQ(capture.Types()[0], rt::LogType::Exception) << text;
  }
}

TEST(OVJsonRead, KindOfTheTopLevelValueIsChecked) {
  LogCapture capture;
  EXPECT_FALSE(OVJson::JsonToDictionary("[1,2]"));
  EXPECT_FALSE(OVJson::JsonToList("{}"));
  EXPECT_TRUE(capture.Texts().empty());  // a value of another kind is not a failure
  OVDictionaryPtr d = OVJson::JsonToDictionary("{\"a\":1}");
  ASSERT_TRUE(d);
  EXPECT_EQ(*d->Find("a")->AsInt64(), 1);
}

TEST(OVJsonRead, DeepNestingIsRefusedNotCrashed) {
  std::string deep(100000, '[');
  EXPECT_FALSE(OVJson::Parse(deep).value);
  std::string ok = std::string(100, '[') + std::string(100, ']');
  EXPECT_TRUE(OVJson::Parse(ok).value);
}

TEST(OVJsonWrite, CompactInInsertionOrderWithMinimalEscapes) {
  OVDictionaryPtr inner = MakeOVDictionary();
  inner->Set("z", OVValue(int64_t{-5}));
  inner->Set("a", OVValue());
  OVListPtr list = MakeOVList();
  list->push_back(OVValue(true));
  list->push_back(OVValue(int32_t{7}));
  list->push_back(OVValue(1.5));
  OVDictionaryPtr top = MakeOVDictionary();
  top->Set("txt", OVValue("q\"b\\s\n\x01/é"));
  top->Set("in", OVValue(inner));
  top->Set("l", OVValue(list));
  EXPECT_EQ(OVJson::Write(OVValue(top)).value(),
            "{\"txt\":\"q\\\"b\\\\s\\n\\u0001/é\",\"in\":{\"z\":-5,\"a\":null},"
            "\"l\":[true,7,1.5]}");
}

TEST(OVJsonWrite, FractionsReadBackAsFractions) {
  for (double value : {1.0, 1e20, 0.1, -2.5e-7, 123456789.0}) {
    std::string text = OVJson::Write(OVValue(value)).value();
    std::optional<OVValue> back = OVJson::Parse(text).value;
    ASSERT_TRUE(back) << text;
    ASSERT_EQ(back->Kind(), OVValueKind::Double) << text;
    EXPECT_EQ(*back->AsDouble(), value) << text;
  }
  EXPECT_EQ(OVJson::Write(OVValue(2.0f)).value(), "2.0");
}

TEST(OVJsonWrite, UnwritableValuesGiveNoneAndALog) {
  LogCapture capture;
  EXPECT_FALSE(OVJson::ObjectToJson(OVValue(std::nan(""))));
  EXPECT_FALSE(OVJson::ObjectToJson(OVValue(std::numeric_limits<double>::infinity())));
  // A dictionary that holds itself must not recurse forever.
  OVDictionaryPtr loop = MakeOVDictionary();
  loop->Set("self", OVValue(loop));
  EXPECT_FALSE(OVJson::ObjectToJson(OVValue(loop)));
  loop->Remove("self");  // break the cycle so the test does not leak
  EXPECT_EQ(capture.Texts().size(), 3u);
}

TEST(OVJsonRoundTrip, ParseThenWriteGivesTheCompactText) {
  const char* text =
      R"(["dovrel_game://v1/x",{"txNo":2147483647},{"a":[1,2.25,"s",{"b":null}],"c":false}])";
  std::optional<OVValue> value = OVJson::Parse(text).value;
  ASSERT_TRUE(value);
  EXPECT_EQ(OVJson::Write(*value).value(), text);
}

}  // namespace
