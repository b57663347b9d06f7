#include "platform/ov_dictionary_utilities.h"

#include <gtest/gtest.h>

#include <limits>

#include "../log_capture.h"
#include "platform/ov_json.h"
#include "runtime/base/members.h"

namespace {

namespace E = OVDictionaryExtensions;

OVDictionaryPtr Dic(const char* json) { return OVJson::JsonToDictionary(json); }
std::string Text(const rt::Value& v) {
  const std::string* text = v.AsString();
  return text ? *text : "<none>";
}

TEST(OVDictionaryExtensions, NumbersConvertByTheGeneralRules) {
  OVDictionaryPtr d = Dic(R"({"i":7,"l":9000000000,"f":2.5,"g":3.5,"t":"42","x":"4.25",)"
                          R"("n":null,"b":true,"bad":"abc","list":[1],"neg":-2.5})");
  struct Case {
    const char* key;
    int32_t i32;
    int64_t i64;
    double d;
  };
  const Case cases[] = {
      {"i", 7, 7, 7.0},       {"f", 2, 2, 2.5},     {"g", 4, 4, 3.5},  // rounded to even
      {"t", 42, 42, 42.0},    {"x", 4, 4, 4.25},    {"n", 0, 0, 0.0},
      {"b", 1, 1, 1.0},       {"neg", -2, -2, -2.5}, {"missing", 0, 0, 0.0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(E::GetAsInt32(d, c.key), c.i32) << c.key;
    EXPECT_EQ(E::GetAsLong(d, c.key), c.i64) << c.key;
    EXPECT_DOUBLE_EQ(E::GetAsDouble(d, c.key), c.d) << c.key;
    EXPECT_FLOAT_EQ(E::GetAsFloat(d, c.key), static_cast<float>(c.d)) << c.key;
  }
  EXPECT_EQ(E::GetAsLong(d, "l"), 9000000000);
  // Out of range and unconvertible values fail: 0 after a log, the output kept.
  LogCapture log(OVDebugLevel::Error);
  EXPECT_EQ(E::GetAsInt32(d, "l"), 0);
  EXPECT_EQ(E::GetAsInt32(d, "bad"), 0);
  EXPECT_EQ(E::GetAsDouble(d, "list"), 0.0);
  EXPECT_EQ(log.CountContaining("does not convert"), 3);
  int32_t kept = 5;
  EXPECT_FALSE(E::GetAsInt32(d, "bad", kept));
  EXPECT_EQ(kept, 5);
  EXPECT_FALSE(E::GetAsInt32(d, "missing", kept));
  EXPECT_FALSE(E::GetAsInt32(nullptr, "i", kept));
  EXPECT_EQ(kept, 5);
  EXPECT_TRUE(E::GetAsInt32(d, "t", kept));
  EXPECT_EQ(kept, 42);
  EXPECT_EQ(E::GetAsInt32(nullptr, "i"), 0);
}

TEST(OVDictionaryExtensions, ShapedReadsGiveTheValueOnlyWhenItIsOfThatKind) {
  OVDictionaryPtr d = Dic(R"({"s":"text","n":5,"ints":[1,2,3],"mixed":[1,"a"],"texts":["a","b"],)"
                          R"("obj":{"k":1},"objs":[{"a":1},{"b":2}],"big":[9000000000]})");
  EXPECT_EQ(E::GetAsString(d, "s"), "text");
  EXPECT_EQ(E::GetAsString(d, "n"), std::nullopt);
  EXPECT_EQ(E::GetAsIntArray(d, "ints"), (E::IntArray{1, 2, 3}));
  EXPECT_EQ(E::GetAsIntArray(d, "mixed"), std::nullopt);
  EXPECT_EQ(E::GetAsIntArray(d, "big"), std::nullopt);
  EXPECT_EQ(E::GetAsStringArray(d, "texts"), (E::StringArray{"a", "b"}));
  EXPECT_EQ(E::GetAsStringArray(d, "ints"), std::nullopt);
  ASSERT_NE(E::GetAsDictionary(d, "obj"), nullptr);
  EXPECT_EQ(E::GetAsDictionary(d, "s"), nullptr);
  ASSERT_TRUE(E::GetAsArrDictionary(d, "objs"));
  EXPECT_EQ(E::GetAsArrDictionary(d, "objs")->size(), 2u);
  EXPECT_EQ(E::GetAsArrDictionary(d, "texts"), std::nullopt);

  // The forms with an output: texts keep theirs on the false path, arrays are emptied first.
  std::optional<std::string> text = std::string("kept");
  EXPECT_FALSE(E::GetAsString(d, "missing", text));
  EXPECT_EQ(text, "kept");
  EXPECT_TRUE(E::GetAsString(d, "n", text));  // present, of another kind: none
  EXPECT_EQ(text, std::nullopt);
  std::optional<E::IntArray> ints = E::IntArray{9};
  EXPECT_FALSE(E::GetAsIntArray(d, "missing", ints));
  EXPECT_EQ(ints, std::nullopt);
  EXPECT_TRUE(E::GetAsIntArray(d, "ints", ints));
  EXPECT_EQ(ints, (E::IntArray{1, 2, 3}));
  OVDictionaryPtr object = MakeOVDictionary();
  EXPECT_FALSE(E::GetAsDictionary(nullptr, "obj", object));
  EXPECT_EQ(object, nullptr);
}

TEST(OVDictionaryExtensions, GetAsConvertsToTheAskedType) {
  OVDictionaryPtr d = Dic(R"({"t":"12","b":"True","i":3,"f":1.5,"n":null,"o":{}})");
  EXPECT_EQ(E::GetAs<int32_t>(d, "t"), 12);
  EXPECT_EQ(E::GetAs<bool>(d, "b"), true);
  EXPECT_EQ(E::GetAs<bool>(d, "i"), true);
  EXPECT_EQ(E::GetAs<std::string>(d, "i"), "3");
  EXPECT_EQ(E::GetAs<std::string>(d, "f"), "1.5");
  EXPECT_EQ(E::GetAs<std::string>(d, "n"), "");
  EXPECT_EQ(E::GetAs<double>(d, "t"), 12.0);
  std::string out = "kept";
  EXPECT_FALSE(E::GetAs<std::string>(d, "o", out));
  EXPECT_EQ(out, "kept");
}

TEST(OVMapObject, RecordOverADictionary) {
  OVMapObject empty(nullptr);
  ASSERT_NE(empty.m_dic, nullptr);
  EXPECT_EQ(empty.ToString(), "{}");
  OVMapObject map(Dic(R"({"a":1,"s":"x","list":["p","q"]})"));
  EXPECT_EQ(*map.getAttribute("a").AsInt64(), 1);
  LogCapture log(OVDebugLevel::Error);
  EXPECT_TRUE(map.getAttribute("missing").IsNull());
  EXPECT_EQ(log.CountContaining("OVMapObject::getAttribute : no key missing"), 1);
  int64_t a = 0;
  EXPECT_TRUE(map.getAttribute("a", a));
  EXPECT_EQ(a, 1);
  std::optional<OVDictionaryExtensions::StringArray> list;
  EXPECT_TRUE(map.getAttribute("list", list));
  EXPECT_EQ(list, (OVDictionaryExtensions::StringArray{"p", "q"}));
  EXPECT_TRUE(map.setAttribute("b", OVValue("y")));
  EXPECT_EQ(map.ToString(), R"({"a":1,"s":"x","list":["p","q"],"b":"y"})");
}

TEST(OVArrayObject, GrowsWithNullsAndRefusesWhatItCannotHold) {
  OVArrayObject array;
  EXPECT_EQ(array.ToString(), "[]");
  EXPECT_TRUE(array.getAttribute(0).IsNull());
  EXPECT_FALSE(array.setAttribute(-1, OVValue(1)));
  EXPECT_TRUE(array.setAttribute(2, OVValue("c")));
  EXPECT_EQ(array.ToString(), R"([null,null,"c"])");
  EXPECT_TRUE(array.setAttribute(0, OVValue(int64_t{5})));
  EXPECT_EQ(*array.getAttribute(0).AsInt64(), 5);
  EXPECT_TRUE(array.getAttribute(3).IsNull());
  EXPECT_TRUE(array.getAttribute(-1).IsNull());
  LogCapture log(OVDebugLevel::Error);
  EXPECT_FALSE(array.setAttribute(std::numeric_limits<int>::max(), OVValue(1)));
  EXPECT_EQ(log.CountContaining("OVArrayObject::setAttribute : cannot grow"), 1);
  EXPECT_EQ(array.ToString(), R"([5,null,"c"])");
}

struct Profile : OVObjectDictionary {
  RT_DESCRIBED_VIRTUAL(Profile);
  std::string name = "kim";
  int32_t level = 7;
  int32_t Hidden() const { return 1; }
  void SetHidden(int32_t) {}
};

}  // namespace

RT_RECORD(Profile, OVObjectDictionary, RT_FIELD(name), RT_FIELD(level),
          RT_PROPERTY(Hidden, SetHidden))

namespace {

TEST(OVObjectDictionary, ReadOnlyViewOverThePublicFields) {
  Profile profile;
  const OVObjectDictionary& view = profile;
  EXPECT_EQ(view.Count(), 2);
  EXPECT_EQ(view.Keys(), (std::vector<std::string>{"name", "level"}));
  EXPECT_EQ(Text(view.Item("name")), "kim");
  EXPECT_EQ(view.Item("level").AsInt32(), 7);
  EXPECT_TRUE(view.Item("Hidden").IsNone());  // a property is not a field
  EXPECT_EQ(view.Values().size(), 2u);

  OVObjectDictionary::Enumerator walk = view.GetEnumerator();
  profile.level = 8;  // the snapshot was taken already
  OVObjectDictionaryFailure failure = OVObjectDictionaryFailure::None;
  EXPECT_FALSE(walk.Current(&failure));
  EXPECT_EQ(failure, OVObjectDictionaryFailure::InvalidOperation);
  ASSERT_TRUE(walk.MoveNext());
  EXPECT_EQ(walk.Current()->key, "name");
  ASSERT_TRUE(walk.MoveNext());
  EXPECT_EQ(walk.Current()->value.AsInt32(), 7);
  EXPECT_FALSE(walk.MoveNext());
  EXPECT_FALSE(walk.Current(&failure));
  EXPECT_EQ(failure, OVObjectDictionaryFailure::InvalidOperation);
  EXPECT_EQ(view.Item("level").AsInt32(), 8);

  profile.Add("x", rt::Value(1));
  profile.Remove("name");
  profile.Clear();
  profile.SetItem("name", rt::Value("lee"));
  EXPECT_EQ(profile.name, "kim");
  EXPECT_FALSE(view.Contains("name"));
  EXPECT_FALSE(view.IsReadOnly());
  EXPECT_EQ(view.SyncRoot(), OVObjectDictionaryFailure::NotImplemented);
  std::vector<OVObjectDictionary::Entry> copy;
  EXPECT_EQ(view.CopyTo(copy, 0), OVObjectDictionaryFailure::NotImplemented);
}

}  // namespace
