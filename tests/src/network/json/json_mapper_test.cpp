// The JSON object mapper: typed number tokens, the conversion chain, dates, maps, nulls,
// unknown keys, escaping and the nesting limit.

#include "network/json/json_mapper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../mapper_fixture.h"
#include "network/json/json_lexer.h"
#include "network/json/qm_net_function.h"

namespace {

using LitJsonDovrel::JsonLexer;
using LitJsonDovrel::JsonMapper;
using LitJsonDovrel::JsonScalar;
using LitJsonDovrel::JsonToken;
using mapper_fixture::Inner;
using mapper_fixture::Node;
using mapper_fixture::Sample;
using Quenmar::Network::QmNetFunction;

// Swaps the static JsonMapper::logFunc for one that appends to log_, so tests can count and read
// the mapper's messages. The lambda captures this, so TearDown has to put the saved function back
// before the fixture dies, or the next logged line would write into a destroyed object.
class JsonMapperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QmNetFunction::InitLitJson();
    saved_ = JsonMapper::logFunc;
    JsonMapper::logFunc = [this](const std::string& line) { log_.push_back(line); };
  }
  void TearDown() override { JsonMapper::logFunc = saved_; }

  std::vector<std::string> log_;
  LitJsonDovrel::LogFunc saved_;
};

// The token kind follows the spelling first and the size second. A dot or an exponent gives Double
// even for a whole value, so 2E3 is a Double of 2000. Other numbers are Int while they fit 32 bits
// and Long above that: 2147483648 is one past the Int32 maximum.
TEST(JsonLexer, NumbersBecomeTypedTokens) {
  struct Case {
    const char* text;
    JsonToken kind;
    int64_t integer;
    double real;
  };
  const Case cases[] = {
      {"5", JsonToken::Int, 5, 0},
      {"-2147483648", JsonToken::Int, INT32_MIN, 0},
      {"2147483648", JsonToken::Long, 2147483648LL, 0},
      {"1700000000000", JsonToken::Long, 1700000000000LL, 0},
      {"1.5", JsonToken::Double, 0, 1.5},
      {"2E3", JsonToken::Double, 0, 2000},
      {"1e-2", JsonToken::Double, 0, 0.01},
  };
  for (const Case& c : cases) {
    JsonLexer lex(c.text);
    JsonScalar s;
    EXPECT_EQ(lex.NextValue(s), c.kind) << c.text;
    // Both number fields are compared for every case, so a token must also leave the field it does
    // not use at 0.
    EXPECT_EQ(s.integer, c.integer) << c.text;
    EXPECT_DOUBLE_EQ(s.real, c.real) << c.text;
  }
  // Beyond 64 bits is an error, not a silent 0.
  JsonLexer big("99999999999999999999");
  JsonScalar s;
  EXPECT_EQ(big.NextValue(s), JsonToken::None);
  EXPECT_TRUE(big.Failed());
}

TEST_F(JsonMapperTest, ConversionRulesOnReading) {
  struct Case {
    const char* json;
    bool ok;
    // An empty part is found in every string, so the truncated text in the last row only has to
    // fail, with no wording required.
    const char* errorPart;  // part of the error text when !ok
  };
  const Case cases[] = {
      {R"({"i": 5})", true, ""},
      {R"({"i": 3000000000})", false, "too large or too small for an Int32"},
      {R"({"l": 5})", true, ""},  // int token widened to long (the network mapper's importer)
      {R"({"f": 1.5})", true, ""},
      {R"({"f": 2})", true, ""},   // int to float
      {R"({"d": 2})", true, ""},   // int to double
      {R"({"s": 5})", false, "Can't assign [ name 's'] [value '5'] (type System.Int32)"},
      {R"({"i": "5"})", false, "Can't assign [ name 'i'] [value '5'] (type System.String)"},
      {R"({"b": 1})", false, "Can't assign"},
      {R"({"ints": 5})", false, "Can't assign"},
      {R"({"i": [1]})", false, "can't act as an array"},
      {R"({"byInt": {"x": {}}})", false, "not in a correct format"},
      {R"({"byInt": {"1": {}, "1": {}}})", false, "same key"},
      {R"({"when": 5})", false, "Can't assign"},  // a date from an Int token: no conversion
      {R"({"i": 1,})", true, ""},
      {"{'s': 'single', /* note */ \"i\": 1 // end\n}", true, ""},
      {R"({"i": 1} x)", false, "after the value"},
      {R"({"i": )", false, ""},
  };
  for (const Case& c : cases) {
    // Fresh for each row, so a message from an earlier failure cannot satisfy a later one.
    std::string error;
    auto sample = JsonMapper::ToObject<Sample>(c.json, &error);
    EXPECT_EQ(sample.has_value(), c.ok) << c.json << " -> " << error;
    if (!c.ok) {
      EXPECT_NE(error.find(c.errorPart), std::string::npos) << c.json << " -> " << error;
    }
  }
}

TEST_F(JsonMapperTest, ValuesReadIntoTheirMembers) {
  auto s = JsonMapper::ToObject<Sample>(
      R"({"i": -7, "l": 9007199254740993, "f": 1.5, "d": 2, "b": true, "s": "k\u00e9\ud83d\ude00",
          "color": "bLuE", "ints": [1, 2, 3], "byInt": {"10": {"a": 1}, "-2": null},
          "byLong": {"9007199254740993": 4}, "inner": {"a": 3, "s": null},
          "free": {"x": [1, "y", null], "z": 2.5}, "when": "1000"})");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->i, -7);
  // This number is 2^53 + 1, which a double cannot hold. Reading it by way of a double would give
  // 9007199254740992, so the check proves that the integer digits are kept.
  EXPECT_EQ(s->l, 9007199254740993LL);
  EXPECT_FLOAT_EQ(s->f, 1.5f);
  EXPECT_DOUBLE_EQ(s->d, 2.0);
  EXPECT_TRUE(s->b);
  EXPECT_EQ(s->s, "k\xc3\xa9\xf0\x9f\x98\x80");
  EXPECT_EQ(s->color, Sample::Color::Blue);
  EXPECT_EQ(s->ints, (std::vector<int32_t>{1, 2, 3}));
  ASSERT_TRUE(s->byInt);
  ASSERT_EQ(s->byInt->size(), 2u);
  EXPECT_EQ(s->byInt->find(10)->second->a, 1);
  // A null map value keeps its key with an empty record, which is why the size above is 2 and not
  // 1.
  EXPECT_EQ(s->byInt->find(-2)->second, nullptr);
  EXPECT_EQ(s->byLong->find(9007199254740993LL)->second, 4);
  ASSERT_TRUE(s->inner);
  EXPECT_EQ(s->inner->a, 3);
  EXPECT_FALSE(s->inner->s.has_value());
  ASSERT_TRUE(s->free);
  EXPECT_EQ(s->free->find("z")->second, OVValue(2.5));
  // The text is a count of Unix milliseconds: 1000 ms at 10,000 ticks each gives the 10,000,000
  // ticks added to the epoch.
  EXPECT_EQ(s->when, rt::DateTime(rt::DateTime::UnixEpochTicks + 10'000'000, rt::DateTimeKind::Utc));
}

TEST_F(JsonMapperTest, NullsUnknownKeysAndMissingMembers) {
  Sample before;
  before.i = 42;  // a member missing from the text keeps its value
  // The TypedRef makes the mapper fill this existing object instead of creating one, which is the
  // only way to see that i survives.
  rt::TypedRef ref{&before, &rt::TypeOf<Sample>()};
  ASSERT_TRUE(JsonMapper::ToObject(
      ref, R"({"unknown": {"deep": [1, {"x": 2}]}, "l": null, "s": null, "inner": null,
              "when": null, "color": 7})"));
  EXPECT_EQ(before.i, 42);
  EXPECT_EQ(before.l, 0);
  EXPECT_FALSE(before.s.has_value());
  EXPECT_EQ(before.inner, nullptr);
  EXPECT_EQ(before.when, rt::DateTime::UnixEpoch);
  EXPECT_EQ(static_cast<int>(before.color), 7);  // a number without a member is still taken
  // The unknown value is skipped whole: its nested keys "deep" and "x" add no messages of their
  // own.
  ASSERT_EQ(log_.size(), 1u);
  EXPECT_EQ(log_[0], "The type Sample doesn't have the property 'unknown'");

  // These switches are static and the fixture does not restore them, so each is set back by hand.
  // Checks made while a switch is off use EXPECT, because a failing ASSERT would return early and
  // leave it off for later tests.
  JsonMapper::UseNonMemberLog = false;
  EXPECT_TRUE(JsonMapper::ToObject<Sample>(R"({"other": 1})"));
  JsonMapper::UseNonMemberLog = true;
  EXPECT_EQ(log_.size(), 1u);

  JsonMapper::AllowValueNull = false;
  std::string error;
  EXPECT_FALSE(JsonMapper::ToObject<Sample>(R"({"i": null})", &error));
  JsonMapper::AllowValueNull = true;
  EXPECT_NE(error.find("Can't assign null to an instance of type int [ Name = i ]"),
            std::string::npos)
      << error;
}

TEST_F(JsonMapperTest, WritingRules) {
  Sample s;
  s.f = 2.0f;
  s.d = 3.0;
  s.s = std::string("tab\there \x01 \"q\" \\ caf\xc3\xa9");
  // Maps start unset and are written as null, as "free" is below. They need emplace before an
  // entry can be added.
  s.byLong.emplace();
  (*s.byLong)[9007199254740993LL] = 1;
  s.byInt.emplace();
  (*s.byInt)[5] = nullptr;
  s.when = rt::DateTime(rt::DateTime::UnixEpochTicks + 10'000'000, rt::DateTimeKind::Utc);
  s.color = Sample::Color::Green;
  auto json = JsonMapper::ToJson(s);
  ASSERT_TRUE(json);
  // Members come out in a fixed order, so the whole text can be compared. A whole float loses its
  // fraction (2) while a double keeps it (3.0), an enum is written as its number, and a date as
  // quoted milliseconds. Control characters are escaped, but é stays as plain UTF-8.
  EXPECT_EQ(*json,
            R"({"i":0,"l":0,"f":2,"d":3.0,"b":false,)"
            R"("s":"tab\there \u0001 \"q\" \\ café","color":1,"ints":null,"byInt":{"5":null},)"
            R"("byLong":{"9007199254740993":1},"inner":null,"free":null,"when":"1000"})");
  // And back: the float written as "2" reads through the int-to-float importer.
  auto back = JsonMapper::ToObject<Sample>(*json);
  ASSERT_TRUE(back);
  // Comparing the second text with the first covers every member without needing an equality
  // operator on Sample.
  EXPECT_EQ(JsonMapper::ToJson(*back), json);
}

TEST_F(JsonMapperTest, NestingDeeperThanTheLimitCannotBeWritten) {
  // Builds a chain of the given number of nodes, counting the root as level 1, so the loop adds
  // levels - 1 children. Here 100 is the deepest chain that can be written and 101 the first that
  // fails.
  auto build = [](int levels) {
    Node root;
    Node* at = &root;
    for (int i = 1; i < levels; i++) {
      at->child = std::make_shared<Node>();
      at = at->child.get();
    }
    return root;
  };
  std::string error;
  EXPECT_TRUE(JsonMapper::ToJson(build(100), &error)) << error;
  EXPECT_FALSE(JsonMapper::ToJson(build(101), &error));
  EXPECT_NE(error.find("Max allowed object depth reached"), std::string::npos);
}

TEST_F(JsonMapperTest, ValueTreeKeepsTokenKinds) {
  auto tree = JsonMapper::ToJsonData(R"({"a": 1, "b": 3000000000, "c": 1.0, "d": [true, null]})");
  ASSERT_TRUE(tree);
  auto dict = tree->AsDictionary();
  ASSERT_TRUE(dict);
  EXPECT_TRUE(dict->Find("a")->AsInt32());
  EXPECT_TRUE(dict->Find("b")->AsInt64());
  EXPECT_TRUE(dict->Find("c")->AsDouble());
  EXPECT_EQ(dict->Find("d")->AsList()->size(), 2u);
}

TEST_F(JsonMapperTest, ReadValueByObjectNarrowsAndFallsBackOnEnumNames) {
  int32_t i = 0;
  // The target is passed as a bare address, so the variable behind it must have exactly the type
  // named in the first argument.
  EXPECT_TRUE(JsonMapper::ReadValueByObject(rt::TypeOf<int32_t>(), "v", JsonScalar::Long(3), &i));
  EXPECT_EQ(i, 3);
  std::vector<std::string> critical;
  auto saved = JsonMapper::logCriticalFunc;
  // This function refers to the local vector, so the saved one is put back before the test ends.
  JsonMapper::logCriticalFunc = [&](const std::string& t) { critical.push_back(t); };
  Sample::Color c = Sample::Color::Red;
  // An unknown enum name is not an error here: the call returns true, stores a number outside the
  // members and leaves one critical message.
  EXPECT_TRUE(JsonMapper::ReadValueByObject(rt::TypeOf<Sample::Color>(), "color",
                                            JsonScalar::Text("Purple"), &c));
  JsonMapper::logCriticalFunc = saved;
  EXPECT_EQ(static_cast<int>(c), 3);  // one above the last member
  ASSERT_EQ(critical.size(), 1u);
  EXPECT_EQ(critical[0], "Can't Enum Parse [ name 'color' ][value 'Purple'][type 'Sample::Color']");
}

}  // namespace
