#include "platform/ov_json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "../log_capture.h"
#include "platform/ov_json_internal.h"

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

// Builders of the expected trees, entry by entry as a record would add them.
struct Member {
  std::string name;
  OVValue value;
};
OVValue Dict(const std::vector<Member>& members) {
  OVDictionaryPtr dictionary = MakeOVDictionary();
  for (const Member& member : members) dictionary->Set(member.name, member.value);
  return OVValue(dictionary);
}
OVValue List(const std::vector<OVValue>& items) {
  OVListPtr list = MakeOVList();
  for (const OVValue& item : items) list->push_back(item);
  return OVValue(list);
}
OVValue I(int64_t value) { return OVValue(value); }

// The same kinds, values and member order, and every member found again by its name (a copy of
// it, as readers look members up) at the place it was enumerated.
void ExpectSameTree(const OVValue& parsed, const OVValue& built, const std::string& path) {
  ASSERT_EQ(parsed.Kind(), built.Kind()) << path;
  if (OVDictionaryPtr dictionary = parsed.AsDictionary()) {
    const OVDictionary& expected = *built.AsDictionary();
    ASSERT_EQ(dictionary->Count(), expected.Count()) << path;
    auto want = expected.begin();
    for (const auto& [name, value] : *dictionary) {
      EXPECT_EQ(name, want->first) << path;
      const std::string copy(name);
      EXPECT_EQ(dictionary->Find(copy), &value) << path << "/" << name;
      EXPECT_TRUE(dictionary->ContainsKey(copy)) << path << "/" << name;
      ExpectSameTree(value, want->second, path + "/" + name);
      ++want;
    }
  } else if (OVListPtr list = parsed.AsList()) {
    const OVList& expected = *built.AsList();
    ASSERT_EQ(list->size(), expected.size()) << path;
    for (size_t i = 0; i < list->size(); ++i) {
      ExpectSameTree((*list)[i], expected[i], path + "[" + std::to_string(i) + "]");
    }
  } else {
    EXPECT_TRUE(parsed == built) << path;
  }
}

TEST(OVJsonRead, TreesEqualTheOnesBuiltEntryByEntry) {
  struct Case {
    std::string text;
    OVValue expected;
  };
  std::vector<Case> cases = {
      {R"({})", Dict({})},
      {R"({"a":{},"b":{"c":{},"d":[]},"e":[{}]})",
       Dict({{"a", Dict({})}, {"b", Dict({{"c", Dict({})}, {"d", List({})}})}, {"e", List({Dict({})})}})},
      // A repeated name keeps its first place and takes the last value, also when it is spelt
      // with an escape.
      {R"({"b":1,"a":2,"b":3})", Dict({{"b", I(3)}, {"a", I(2)}})},
      {R"({"ab":1,"a\u0062":2,"c":3,"\u0063":4})", Dict({{"ab", I(2)}, {"c", I(4)}})},
      {std::string(R"({"\u00e9t\u00e9":"\u4e2d","\ud83d\ude00":1,")") + "\xc3\xa9" + R"(":2,"\u00e9":3})",
       Dict({{"\xc3\xa9t\xc3\xa9", OVValue("\xe4\xb8\xad")}, {"\xf0\x9f\x98\x80", I(1)}, {"\xc3\xa9", I(3)}})},
      {R"({"q\"uote":1,"back\\slash":2,"tab\t":3,"q\"uote":4})",
       Dict({{"q\"uote", I(4)}, {"back\\slash", I(2)}, {"tab\t", I(3)}})},
      // The objects of a list in changing shapes: more members than the one before, fewer, none.
      {R"([{"a":1,"b":2,"c":3,"d":4,"e":5,"f":6,"g":7},{"a":1},)"
       R"({"a":1,"b":2,"c":3,"d":4,"e":5,"f":6,"g":7,"h":8,"i":9,"j":10,"k":11,"l":12},)"
       R"({"x":{"y":1,"z":2}},{},{"a":1,"a":2},{"n":null}])",
       List({Dict({{"a", I(1)}, {"b", I(2)}, {"c", I(3)}, {"d", I(4)}, {"e", I(5)}, {"f", I(6)}, {"g", I(7)}}),
             Dict({{"a", I(1)}}),
             Dict({{"a", I(1)}, {"b", I(2)}, {"c", I(3)}, {"d", I(4)}, {"e", I(5)}, {"f", I(6)}, {"g", I(7)},
                   {"h", I(8)}, {"i", I(9)}, {"j", I(10)}, {"k", I(11)}, {"l", I(12)}}),
             Dict({{"x", Dict({{"y", I(1)}, {"z", I(2)}})}}), Dict({}), Dict({{"a", I(2)}}),
             Dict({{"n", OVValue()}})})},
      // Whole numbers of every width up to 64 bits, either side of where the digits are summed
      // directly (18) and where the library reads them (19).
      {R"([0,-0,7,-7,10,123456789012345678,-123456789012345678,999999999999999999,)"
       R"(1000000000000000000,-1000000000000000000,9223372036854775807,-9223372036854775808])",
       List({I(0), I(0), I(7), I(-7), I(10), I(123456789012345678), I(-123456789012345678),
             I(999999999999999999), I(1000000000000000000), I(-1000000000000000000),
             I(std::numeric_limits<int64_t>::max()), I(std::numeric_limits<int64_t>::min())})},
      // A repeated name whose value changes kind, each kind giving way to another: the last
      // value is the one kept.
      {R"({"a":{"x":1},"b":2,"a":[1,"s"],"b":{"y":null},"a":"t","b":[],"a":null,"c":"u","c":true,)"
       R"("d":1.5,"d":{"z":[{}]},"e":[[]],"e":-4,"f":false,"f":"a text longer than fifteen bytes"})",
       Dict({{"a", OVValue()}, {"b", List({})}, {"c", OVValue(true)}, {"d", Dict({{"z", List({Dict({})})}})},
             {"e", I(-4)}, {"f", OVValue("a text longer than fifteen bytes")}})},
      // Whole parts of 17 to 20 digits with a fraction (read by the library whatever their
      // length), and the widest whole numbers summed in the scan, either sign.
      {R"([12345678901234567.5,-123456789012345678.25,1234567890123456789.5,-99999999999999999999.0,)"
       R"(99999999999999999,-999999999999999999,100000000000000000])",
       List({OVValue(12345678901234567.5), OVValue(-123456789012345678.25), OVValue(1234567890123456789.5),
             OVValue(-99999999999999999999.0), I(99999999999999999), I(-999999999999999999),
             I(100000000000000000)})},
      {R"([[{"a":1,"b":2}],{"c":3},[],[[{"d":4}]],{"e":[{"f":{}}]}])",
       List({List({Dict({{"a", I(1)}, {"b", I(2)}})}), Dict({{"c", I(3)}}), List({}),
             List({List({Dict({{"d", I(4)}})})}), Dict({{"e", List({Dict({{"f", Dict({})}})})}})})},
  };
  // Names of every length up to 40 bytes, the empty one included (the hash reads short names in
  // words), and one that differs from each only in its last byte.
  {
    std::string text = "{";
    std::vector<Member> members;
    for (size_t length = 0; length <= 40; ++length) {
      std::string name;
      for (size_t i = 0; i < length; ++i) name += static_cast<char>('a' + (i * 7 + length) % 26);
      std::string twin = length == 0 ? "~" : name.substr(0, length - 1) + "~";
      for (const std::string& key : {name, twin}) {
        text += (text.size() > 1 ? ",\"" : "\"") + key + "\":" + std::to_string(members.size());
        members.push_back({key, I(static_cast<int64_t>(members.size()))});
      }
    }
    cases.push_back({text + "}", Dict(members)});
  }
  // Texts of every length up to 40 bytes as values, in a list and as members, with and without
  // an escape (the texts that fit the string itself and the ones that need room of their own).
  {
    std::string list = "[", object = "{";
    std::vector<OVValue> items;
    std::vector<Member> members;
    for (size_t length = 0; length <= 40; ++length) {
      std::string plain;
      for (size_t i = 0; i < length; ++i) plain += static_cast<char>('A' + (i * 5 + length) % 26);
      // (the text as written, the value read)
      for (const auto& [text, value] : {std::pair{plain, plain}, std::pair{plain + "\\n", plain + "\n"}}) {
        const std::string quoted = "\"" + text + "\"";
        list += (list.size() > 1 ? "," : "") + quoted;
        items.push_back(OVValue(value));
        const std::string key = "k" + std::to_string(members.size());
        object += (object.size() > 1 ? ",\"" : "\"") + key + "\":" + quoted;
        members.push_back({key, OVValue(value)});
      }
    }
    cases.push_back({list + "]", List(items)});
    cases.push_back({object + "}", Dict(members)});
  }
  // Enough members for the dictionary to grow several times, then repeats of some of them.
  {
    std::string text = "{";
    std::vector<Member> members;
    for (int i = 0; i < 70; ++i) {
      text += (i ? ",\"m" : "\"m") + std::to_string(i) + "\":\"v" + std::to_string(i) + "\"";
      members.push_back({"m" + std::to_string(i), OVValue("v" + std::to_string(i))});
    }
    for (int i : {3, 64, 9, 0}) {
      text += ",\"m" + std::to_string(i) + "\":" + std::to_string(-i);
      members.push_back({"m" + std::to_string(i), I(-i)});
    }
    cases.push_back({text + "}", Dict(members)});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    for (auto parse : {&OVJson::Parse, &OVJsonParseCharByChar}) {
      OVJsonParseResult parsed = parse(c.text);
      ASSERT_TRUE(parsed.value) << parsed.error;
      ExpectSameTree(*parsed.value, c.expected, "");
      EXPECT_TRUE(*parsed.value == c.expected);
    }
  }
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
                         "-",         "9223372036854775808",
                         "-9223372036854775809"};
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
