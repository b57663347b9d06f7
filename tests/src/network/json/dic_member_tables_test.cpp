// The strict reply mapping through the per-type member tables gives what looking every member up
// by name in the dictionary gives: the same records, the same refusals with the same reasons and
// the same crash reports, over replies of every member kind.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../mapper_fixture.h"
#include "network/json/json_mapper.h"
#include "network/json/json_mapper_internal.h"
#include "network/json/qm_net_function.h"
#include "network/messages/social_messages.h"
#include "platform/ov_json.h"

namespace member_tables_test {

// A base and a derived record that both have a member named n: one key fills both.
struct Base {
  QM_RECORD(Base);
  // This member and the one of the same name in Derived differ in width on purpose: 4294967296
  // fits the 64-bit one and not this one, so a single key can suit one member and not the other.
  int32_t n = 0;
  proto::String s;
};

struct Derived : Base {
  QM_RECORD(Derived);
  // Hides the base member for name lookup but does not replace it: a Derived holds both, and the
  // mapper has to fill both from the key n.
  int64_t n = 0;
  proto::List<proto::Obj<Base>> items;
};

RT_ROOT_RECORD(Base, RT_FIELD(n), RT_FIELD(s))
RT_RECORD(Derived, Base, RT_FIELD(n), RT_FIELD(items))

}  // namespace member_tables_test

namespace {

using Quenmar::Network::QmNetFunction;
using Quenmar::Network::ToObjectByDicLookingUpEachMember;

struct Case {
  const rt::TypeInfo* type;
  // The reply text in the table of replies. For the trees built by hand it holds just the member's
  // key and serves the trace message.
  std::string json;
};

// All that a caller can observe of one mapping, kept as plain text and flags so that two walks can
// be compared without knowing the record's type.
struct Outcome {
  bool mapped = false;
  std::string why;
  // The mapped record written back as JSON. It stays empty for a refused reply, while "(not
  // written)" marks a record that was mapped but could not be written, so the two cases do not
  // look alike.
  std::string written;
  std::vector<std::string> reports;
  std::vector<std::string> crashLog;
};

// Runs one walk with the reporter and the log pointed at its own Outcome. Both hooks are shared by
// the whole mapper, so two runs must follow one another and not overlap.
template <class Map>
Outcome MapCase(const Case& c, const OVValue& value, Map map) {
  Outcome out;
  QmNetFunction::SetCrashReporter([&](const std::string& name, const std::string& reason) {
    out.reports.push_back(name + " | " + reason);
  });
  QmNetFunction::SetCrashLog([&](const std::string& line) { out.crashLog.push_back(line); });
  rt::Boxed boxed = map(*c.type, value, &out.why);
  // Cleared before the return because the hooks hold a reference to out, a local: a report after
  // this function would write to an object that is gone. The writing below is therefore not
  // recorded either.
  QmNetFunction::SetCrashReporter(nullptr);
  QmNetFunction::SetCrashLog(nullptr);
  out.mapped = static_cast<bool>(boxed);
  if (boxed) {
    std::optional<std::string> text = QmNetFunction::ToJson(rt::ConstRef{boxed.object.get(), boxed.type});
    out.written = text ? *text : "(not written)";
  }
  return out;
}

// The member tables' walk and the reference walk give the same record, refusal and reports.
void ExpectBothWalksAgree(const Case& c, const OVValue& value) {
  // Both walks read the same const tree, so a difference between the outcomes comes from the walk
  // and not from the input.
  Outcome tables = MapCase(c, value, [](const rt::TypeInfo& t, const OVValue& v, std::string* why) {
    return QmNetFunction::ToObjectByDic(t, v, why);
  });
  Outcome each = MapCase(c, value, ToObjectByDicLookingUpEachMember);
  EXPECT_EQ(tables.mapped, each.mapped);
  EXPECT_EQ(tables.why, each.why);
  EXPECT_EQ(tables.written, each.written);
  // Compared as whole lists, so the number and the order of the reports must agree and not just
  // their texts.
  EXPECT_EQ(tables.reports, each.reports);
  EXPECT_EQ(tables.crashLog, each.crashLog);
}

TEST(DicMemberTables, SameRecordsAndRefusalsAsLookingUpEachMember) {
  using mapper_fixture::Node;
  using mapper_fixture::Sample;
  using mapper_fixture::WithProperties;
  using member_tables_test::Derived;
  // The table does not say which replies are refused; it asks that both walks treat each one
  // alike. Many cases sit on a border: 2147483647 is the largest 32-bit int and 2147483648 one
  // past it, and "I" beside "i" tests a key that differs in case. Others fail deep inside, where
  // the reason has to name the same place, or have two bad members, where both walks must stop at
  // the same one.
  const std::vector<Case> cases = {
      {&rt::TypeOf<Sample>(), R"({})"},
      {&rt::TypeOf<Sample>(),
       R"({"when":"2025-12-26T10:00:00","free":{"x":[1,"two",null]},"inner":{"a":7,"s":"in"},
           "byLong":{"-5":1,"9223372036854775807":2},"byInt":{"1":{"a":1},"2":null},
           "ints":[1,2,3],"color":"Blue","s":"t\"ext\u00e9","b":true,"d":1.5,"f":2.5,
           "l":-9223372036854775808,"i":-2147483648})"},
      {&rt::TypeOf<Sample>(), R"({"i":2147483647,"l":9223372036854775807,"color":2})"},
      {&rt::TypeOf<Sample>(), R"({"unknown":1,"i":3,"alsoUnknown":{"i":4},"I":5})"},
      {&rt::TypeOf<Sample>(), R"({"i":null,"s":null,"inner":null,"ints":null,"byInt":null})"},
      {&rt::TypeOf<Sample>(), R"({"i":2147483648})"},
      {&rt::TypeOf<Sample>(), R"({"s":5,"i":"x"})"},
      {&rt::TypeOf<Sample>(), R"({"ints":[1,"x"],"i":1})"},
      {&rt::TypeOf<Sample>(), R"({"byInt":{"notANumber":{"a":1}}})"},
      {&rt::TypeOf<Sample>(), R"({"inner":{"a":1.5}})"},
      {&rt::TypeOf<Sample>(), R"({"f":1,"d":2})"},
      {&rt::TypeOf<Sample>(), R"({"color":"Purple"})"},
      {&rt::TypeOf<Sample>(), R"({"b":"true"})"},
      {&rt::TypeOf<Node>(), R"({"v":1,"child":{"v":2,"child":{"v":3,"child":null}}})"},
      {&rt::TypeOf<Node>(), R"({"child":{"child":{"v":"deep failure"}},"v":1})"},
      {&rt::TypeOf<WithProperties>(), R"({"i":7,"l":8,"Total":5,"a":1})"},
      {&rt::TypeOf<WithProperties>(), R"({"l":"x","a":1})"},
      {&rt::TypeOf<WithProperties>(), R"({"a":"x","l":"y"})"},
      {&rt::TypeOf<Derived>(), R"({"n":12,"s":"base","items":[{"n":1},{"n":2,"s":null},null]})"},
      {&rt::TypeOf<Derived>(), R"({"n":4294967296})"},
      {&rt::TypeOf<Derived>(), R"({"items":[{"n":1},{"n":"x"}]})"},
      {&rt::TypeOf<VisitToOtherHomeRes>(),
       R"({"equipments":[],"foodTable":[],"greetings":[],"harvestedFriendHeart":[],
           "info":{"briefProfile":{"level":7,"nickname":"Juno","playerId":"loopback-friend-1"},
           "profile":{"characterId":100,"level":7,"nickname":"Juno","todayWord":"Carrots!"},
           "socialInfo":{"playerId":"loopback-friend-1","relationType":2}},
           "playerRequests":[],"sales":[],"todayVisitCount":3,
           "userFieldData":{"dovrelFieldObjects":[{"id":7001,"isFlip":false,"itemId":21,
           "parentId":0,"posX":3,"posY":3,"zoneSeq":1},{"farmingDataId":1,
           "harvestTime":4102444800000,"id":7101,"itemId":31,"seedTime":1700000000000}],
           "fields":[{"fieldId":1,"fieldName":"Juno's home","fieldSeq":1,"level":1}],
           "playerId":"loopback-friend-1","zones":[{"fieldSeq":1,"zoneId":1,"zoneSeq":1}]},
           "visiteeMarketId":0})"},
      {&rt::TypeOf<VisitToOtherHomeRes>(),
       R"({"userFieldData":{"dovrelFieldObjects":[{"id":7001},{"id":"7002"}]},"todayVisitCount":3})"},
      // Records of one type whose keys come in another order, or another key of the same length
      // where the last record had one: the keys remembered by place must not be trusted blindly.
      {&rt::TypeOf<Derived>(),
       R"({"items":[{"n":1,"s":"a"},{"s":"b","n":2},{"n":3,"x":"c"},{"m":4,"s":"d"},{"n":5,"s":"e"},
           {"s":"f"},{"n":6,"s":"g","t":"h","n":7}]})"},
      {&rt::TypeOf<Node>(), R"({"v":1,"child":{"child":{"v":3},"v":2}})"},
      {&rt::TypeOf<Node>(), R"({"child":{"v":2,"child":{"child":null,"v":"x"}},"v":1})"},
      // Numbers and booleans at and past the edges of each member kind.
      {&rt::TypeOf<Sample>(), R"({"i":-2147483649})"},
      {&rt::TypeOf<Sample>(), R"({"ints":[2147483647,-2147483648,0,-1]})"},
      {&rt::TypeOf<Sample>(), R"({"ints":[1,2147483648]})"},
      {&rt::TypeOf<Sample>(), R"({"i":true})"},
      {&rt::TypeOf<Sample>(), R"({"b":1})"},
      {&rt::TypeOf<Sample>(), R"({"b":false,"d":-0.0,"f":1.25,"l":0})"},
      {&rt::TypeOf<Sample>(), R"({"d":3,"f":-7,"l":5})"},
      {&rt::TypeOf<Sample>(), R"({"l":1.0})"},
      {&rt::TypeOf<Sample>(), R"({"d":true})"},
      {&rt::TypeOf<Sample>(), R"({"byLong":{"1":2147483647,"2":-2147483648},"byInt":{"3":{"a":-1}}})"},
      {&rt::TypeOf<Sample>(), R"({"byLong":{"1":9223372036854775807}})"},
      {&rt::TypeOf<Sample>(), R"({"color":1,"i":1.0e3})"},
  };
  QmNetFunction::InitLitJson();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type->Name() + " " + c.json);
    OVJsonParseResult parsed = OVJson::Parse(c.json);
    // A slip in the text of a case ends the test here. Otherwise it would never reach the mapper,
    // and the case would prove nothing.
    ASSERT_TRUE(parsed.value) << parsed.error;
    ExpectBothWalksAgree(c, *parsed.value);
  }
}

// Values that no reply text gives (32-bit integers and floats are put in by records), read by
// both walks.
TEST(DicMemberTables, ValuesOfEveryKindPutInByRecords) {
  QmNetFunction::InitLitJson();
  // One value and the member of Sample it is offered to. The value's kind is part of the case:
  // int32_t 3 and float 2.25 are both given to the double member d.
  struct TreeCase {
    const char* key;
    OVValue value;
  };
  const std::vector<TreeCase> cases = {
      {"i", OVValue(int32_t{-5})},         {"i", OVValue(int32_t{2147483647})},
      {"l", OVValue(int32_t{-7})},         {"d", OVValue(int32_t{3})},
      {"f", OVValue(int32_t{4})},          {"f", OVValue(1.5f)},
      {"d", OVValue(2.25f)},               {"i", OVValue(1.5f)},
      {"b", OVValue(true)},                {"b", OVValue(int32_t{1})},
      {"i", OVValue(int64_t{-2147483648})}, {"l", OVValue(-0.5)},
      {"s", OVValue(int32_t{9})},          {"color", OVValue(int32_t{1})},
  };
  for (const TreeCase& c : cases) {
    OVDictionaryPtr dict = MakeOVDictionary();
    (*dict)[c.key] = c.value;
    (*dict)["ints"] = OVValue(MakeOVList());
    (*dict)["ints"].AsList()->push_back(c.value);
    const OVValue tree(dict);
    const Case named{&rt::TypeOf<mapper_fixture::Sample>(), std::string(c.key)};
    // Several cases share a key, so the kind is added to tell in a failure message which of them
    // it was.
    SCOPED_TRACE(named.json + " of kind " + std::to_string(static_cast<int>(c.value.Kind())));
    ExpectBothWalksAgree(named, tree);
  }
}

// A whole number for an int member goes to an importer registered for the pair, not straight in.
TEST(DicMemberTables, AnImporterForIntMembersIsStillAsked) {
  using LitJsonDovrel::JsonMapper;
  using LitJsonDovrel::JsonScalar;
  using LitJsonDovrel::JsonToken;
  QmNetFunction::InitLitJson();
  // The importer turns x into 10 * x + 1, which no plain conversion gives, so each result shows
  // whether it was asked: 4 becomes 41 if it was and stays 4 if not.
  JsonMapper::RegisterImporter(JsonToken::Long, rt::TypeOf<int32_t>(),
                               [](const JsonScalar& in, void* out, std::string&) {
                                 *static_cast<int32_t*>(out) = static_cast<int32_t>(in.integer * 10 + 1);
                                 return true;
                               });
  // Whole numbers in three places an int can stand: a member, the items of a list and a member of
  // a nested record. The 64-bit member l gets the same 4 as i for contrast.
  const OVValue tree = *OVJson::Parse(R"({"i":4,"l":4,"ints":[1,2],"inner":{"a":3}})").value;
  std::string why;
  rt::Boxed tables = QmNetFunction::ToObjectByDic(rt::TypeOf<mapper_fixture::Sample>(), tree, &why);
  rt::Boxed each = ToObjectByDicLookingUpEachMember(rt::TypeOf<mapper_fixture::Sample>(), tree, &why);
  // Importers are registered for the whole mapper, so this one is removed before the first ASSERT.
  // An assertion that leaves the test early would otherwise keep it in force for the tests after
  // this one.
  LitJsonDovrel::RemoveCustomImporter(JsonToken::Long, rt::TypeOf<int32_t>());
  ASSERT_TRUE(tables);
  ASSERT_TRUE(each);
  const auto& a = *static_cast<const mapper_fixture::Sample*>(tables.object.get());
  const auto& b = *static_cast<const mapper_fixture::Sample*>(each.object.get());
  EXPECT_EQ(a.i, 41);
  // The importer is registered for the pair of a Long token and int32_t, so the 64-bit member
  // takes the 4 as it is.
  EXPECT_EQ(a.l, 4);
  // 1 and 2 become 11 and 21, so list items pass through the importer one by one, just as members
  // do.
  EXPECT_EQ(*a.ints, (std::vector<int32_t>{11, 21}));
  EXPECT_EQ(a.inner->a, 31);
  EXPECT_EQ(a.i, b.i);
  EXPECT_EQ(*a.ints, *b.ints);
  EXPECT_EQ(a.inner->a, b.inner->a);
  EXPECT_FALSE(LitJsonDovrel::HasCustomImporter(JsonToken::Long, rt::TypeOf<int32_t>()));
  // The same tree is mapped once more without the importer. A table that had remembered it from
  // the first mapping would give 41 again instead of 4.
  rt::Boxed after = QmNetFunction::ToObjectByDic(rt::TypeOf<mapper_fixture::Sample>(), tree, &why);
  ASSERT_TRUE(after);
  EXPECT_EQ(static_cast<const mapper_fixture::Sample*>(after.object.get())->i, 4);
}

// The cases above are not all alike: some map and some are refused, so the comparison is not
// between two empty outcomes.
TEST(DicMemberTables, TheTableHoldsMappedAndRefusedReplies) {
  QmNetFunction::InitLitJson();
  std::string why;
  rt::Boxed good = QmNetFunction::ToObjectByDic(
      rt::TypeOf<member_tables_test::Derived>(), *OVJson::Parse(R"({"n":12,"s":"b"})").value, &why);
  ASSERT_TRUE(good);
  auto* derived = static_cast<member_tables_test::Derived*>(good.object.get());
  EXPECT_EQ(derived->n, 12);
  // The cast to Base reaches the hidden member. Together with the line above it shows that the one
  // key n wrote 12 to both, the 64-bit and the 32-bit one.
  EXPECT_EQ(static_cast<member_tables_test::Base&>(*derived).n, 12);
  EXPECT_EQ(*derived->s, "b");

  // The refusal below is expected, so reports are taken by a function that drops them; the next
  // call to the setter removes it again.
  QmNetFunction::SetCrashReporter([](const std::string&, const std::string&) {});
  rt::Boxed bad = QmNetFunction::ToObjectByDic(rt::TypeOf<mapper_fixture::Sample>(),
                                               *OVJson::Parse(R"({"s":5,"i":"x"})").value, &why);
  QmNetFunction::SetCrashReporter(nullptr);
  EXPECT_FALSE(bad);
  // The reason has to name the type and the member, here i with the text "x", though s comes first
  // in the reply. A search for the part and not the full text leaves the rest of the wording free.
  EXPECT_NE(why.find("Sample.i"), std::string::npos) << why;
}

}  // namespace
