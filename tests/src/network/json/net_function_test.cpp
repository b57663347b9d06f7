// The network mapper: request bodies, the strict reply mapping and its failures, the lenient
// record filling, member copy, and replies as the server sends them mapped and written back.

#include "ov_json_parse.h"
#include "network/json/qm_net_function.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../mapper_fixture.h"
#include "network/messages/login_messages.h"
#include "network/messages/shared_records.h"
#include "platform/ov_json.h"

namespace {

using mapper_fixture::Inner;
using mapper_fixture::Sample;
using Quenmar::Network::QmNetFunction;

OVValue Parse(std::string_view json) { return testing_support::ParseJson(json); }

class NetFunctionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QmNetFunction::SetCrashReporter([this](const std::string& name, const std::string& reason) {
      reports_.push_back(name + " | " + reason);
    });
    QmNetFunction::SetCrashLog([this](const std::string& line) { crashLog_.push_back(line); });
    QmNetFunction::SetErrorLog([this](const std::string& line) { errors_.push_back(line); });
  }
  void TearDown() override {
    QmNetFunction::SetCrashReporter(nullptr);
    QmNetFunction::SetCrashLog(nullptr);
    QmNetFunction::SetErrorLog(nullptr);
  }
  std::vector<std::string> reports_, crashLog_, errors_;
};

TEST_F(NetFunctionTest, RequestBodyHoldsEveryFieldAndRequestTime) {
  GetImageUploadUrlReq req;
  req.requestedKey = "pic.png";
  req.requestTime = 101639000000000001LL;
  OVDictionaryPtr body = QmNetFunction::MakeChildObjectDic(req);
  ASSERT_TRUE(body);
  EXPECT_EQ(*OVJson::Write(OVValue(body)),
            R"({"requestedKey":"pic.png","requestedThumbKey":null,"requestTime":101639000000000001})");

  GetSimpleNoticeReq empty;
  OVDictionaryPtr emptyBody = QmNetFunction::MakeChildObjectDic(empty);
  EXPECT_EQ(*OVJson::Write(OVValue(emptyBody)), R"({"requestTime":0})");

  // Unset lists, maps and records go as null; maps with int keys as decimal texts; enums as
  // numbers.
  Sample s;
  s.color = Sample::Color::Blue;
  s.byLong.emplace();
  (*s.byLong)[-5] = 1;
  OVDictionaryPtr tree = QmNetFunction::MakeChildObjectDic(s);
  EXPECT_TRUE(tree->Find("ints")->IsNull());
  EXPECT_TRUE(tree->Find("inner")->IsNull());
  EXPECT_EQ(*tree->Find("color"), OVValue(int32_t{2}));
  EXPECT_EQ(*OVJson::Write(*tree->Find("byLong")), R"({"-5":1})");
  EXPECT_EQ(QmNetFunction::MakeChildObjectDic(rt::ConstRef{}), nullptr);
}

// The dictionary path: what converts and what fails the whole response.
TEST_F(NetFunctionTest, DictionaryPathConversionTable) {
  struct Case {
    const char* data;
    bool ok;
  };
  const Case cases[] = {
      {R"({"i": 5})", true},
      {R"({"i": 3000000000})", false},  // above 32 bits
      {R"({"i": null})", true},
      {R"({"i": "5"})", false},         // a number member given a text
      {R"({"l": 3000000000})", true},
      {R"({"f": 1.5})", true},
      {R"({"f": 2})", false},  // a float member given a whole number: no conversion
      {R"({"d": 2})", false},
      {R"({"s": 5})", false},     // a text member given a number
      {R"({"s": true})", false},  // or a bool
      {R"({"s": ""})", true},
      {R"({"color": 1})", true},
      {R"({"color": "1"})", true},
      {R"({"color": "green"})", true},
      {R"({"color": "purple"})", false},
      {R"({"byInt": {"1": {"a": 2}}})", true},
      {R"({"byInt": {"one": {"a": 2}}})", false},  // a key that is not a number
      {R"({"byInt": {"1": {"a": 3000000000}}})", false},  // a bad member deep inside
      {R"({"ints": [1, 2]})", true},
      {R"({"ints": [1, 3000000000]})", false},
      {R"({"inner": {"a": 1, "x": 2}})", true},
      {R"({"inner": ""})", true},
      {R"({"free": {"a": [1, {"b": null}]}})", true},
      {R"({"unknown": [1, 2]})", true},
  };
  for (const Case& c : cases) {
    reports_.clear();
    std::shared_ptr<Sample> s = QmNetFunction::ToObjectByDic<Sample>(Parse(c.data));
    EXPECT_EQ(s != nullptr, c.ok) << c.data;
    // Every failure is reported, successes are not.
    bool reported = false;
    for (const auto& r : reports_) reported |= r.rfind("QmNetFunction.ToObjectByDic Exception", 0) == 0;
    EXPECT_EQ(reported, !c.ok) << c.data;
  }
}

TEST_F(NetFunctionTest, DictionaryPathValues) {
  auto s = QmNetFunction::ToObjectByDic<Sample>(Parse(
      R"({"i": 7, "l": -3, "f": 0.5, "s": "t", "color": "BLUE", "byInt": {"3": {"a": 4}},
          "inner": {"a": 9}, "free": {"k": [1, "x"]}, "ints": [5]})"));
  ASSERT_TRUE(s);
  EXPECT_EQ(s->i, 7);
  EXPECT_EQ(s->l, -3);
  EXPECT_FLOAT_EQ(s->f, 0.5f);
  EXPECT_EQ(s->s, "t");
  EXPECT_EQ(s->color, Sample::Color::Blue);
  EXPECT_EQ(s->byInt->find(3)->second->a, 4);
  EXPECT_EQ(s->inner->a, 9);
  EXPECT_EQ(*OVJson::Write(s->free->find("k")->second), R"([1,"x"])");
  EXPECT_EQ(s->ints, (std::vector<int32_t>{5}));

  reports_.clear();
  EXPECT_FALSE(QmNetFunction::ToObjectByDic<Sample>(Parse(R"({"i": 3000000000})")));
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_EQ(reports_[0],
            "QmNetFunction.ToObjectByDic Exception | classType = Sample, fieldName = i, "
            "fieldType = int");
  ASSERT_EQ(crashLog_.size(), 1u);
  EXPECT_NE(crashLog_[0].find("QmNetFunction.ToObjectByDic Exception [ ex = "), std::string::npos);
}

// Why a reply does not map, for the log: the member's path, its type and the kind of value it
// met, never the value, in the same words from the dictionary mapper and the text mapper.
TEST_F(NetFunctionTest, AFailureNamesItsMemberAndTheKindOfValueNeverTheValue) {
  const rt::TypeInfo& type = rt::TypeOf<Sample>();
  auto typeOf = [&](const char* member) { return std::string(type.FindField(member)->Type().Name()); };
  const struct {
    const char* data;
    std::string why;
  } cases[] = {
      {R"({"i": "zz-text"})", "Sample.i (int): received a text"},
      {R"({"i": 3000000000})", "Sample.i (int): received a whole number"},
      {R"({"s": true})", "Sample.s (" + typeOf("s") + "): received a boolean"},
      {R"({"color": "zz-purple"})", "Sample.color (" + typeOf("color") + "): received a text"},
      {R"({"ints": [1, "zz-two"]})", "Sample.ints[] (" + typeOf("ints") + "): received a text"},
      {R"({"byInt": {"zz-one": {"a": 2}}})", "Sample.byInt[] (" + typeOf("byInt") + "): received a key that is no int"},
      {R"({"byInt": {"1": {"a": 3000000000}}})", "Sample.byInt[].a (int): received a whole number"},
      {R"({"inner": [1]})", "Sample.inner (" + typeOf("inner") + "): received a list"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.data);
    std::string why;
    EXPECT_FALSE(QmNetFunction::ToObjectByDic(type, Parse(c.data), &why));
    EXPECT_EQ(why, c.why);
    EXPECT_EQ(QmNetFunction::WhyNotMapped(type, c.data), c.why);
    EXPECT_EQ(why.find("zz-"), std::string::npos);
  }
  // A text that is no JSON says where it broke.
  EXPECT_NE(QmNetFunction::WhyNotMapped(type, R"({"i": "unterminated)").find("unterminated string at offset"),
            std::string::npos);
}

TEST_F(NetFunctionTest, LenientFillingWidensAndReadsTextAsJson) {
  OVValue data = Parse(R"({"f": 2, "d": 3, "s": 5, "i": 4, "inner": "{\"a\": 6}",
                           "byInt": {"2": {"a": 1}}, "ints": [1, 2]})");
  Sample s = QmNetFunction::ToObject<Sample>(*data.AsDictionary());
  EXPECT_FLOAT_EQ(s.f, 2.0f);
  EXPECT_DOUBLE_EQ(s.d, 3.0);
  EXPECT_EQ(s.s, "5");
  EXPECT_EQ(s.i, 4);
  ASSERT_TRUE(s.inner);
  EXPECT_EQ(s.inner->a, 6);
  EXPECT_EQ(s.byInt->find(2)->second->a, 1);
  EXPECT_EQ(s.ints, (std::vector<int32_t>{1, 2}));
  EXPECT_TRUE(errors_.empty());

  // An empty text clears a record.
  Sample cleared;
  cleared.inner = std::make_shared<Inner>();
  OVValue empty = Parse(R"({"inner": ""})");
  QmNetFunction::ToObject(rt::TypedRef{&cleared, &rt::TypeOf<Sample>()}, *empty.AsDictionary());
  EXPECT_EQ(cleared.inner, nullptr);
  EXPECT_TRUE(errors_.empty());

  // A failure stops the filling (members are taken in table order) and is logged.
  Sample partial;
  OVValue bad = Parse(R"({"inner": {"a": 1}, "ints": "oops", "b": true, "i": 1})");
  std::string why;
  EXPECT_FALSE(QmNetFunction::ToObject(rt::TypedRef{&partial, &rt::TypeOf<Sample>()}, *bad.AsDictionary(), &why));
  EXPECT_EQ(why, "Sample.ints (" + std::string(rt::TypeOf<Sample>().FindField("ints")->Type().Name()) +
                     "): received a text");
  EXPECT_EQ(partial.i, 1);  // before "ints" in the table
  EXPECT_TRUE(partial.b);
  EXPECT_EQ(partial.inner, nullptr);  // after it: not filled
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_EQ(errors_[0].rfind(
                "QmNetFunction.ToObject<T>(Dictionary<string, object>) Exception [ classType = Sample",
                0),
            0u);
}

TEST_F(NetFunctionTest, SubInfoFromReplyContent) {
  OVValue content = Parse(R"({"utcNow": 1, "data": {},
      "changeQuest": {"12": {"questId": 12, "state": 2, "userQuestSteps": [{"stepId": 1, "val": 3}]}},
      "changeAchieve": {}, "levelUpInfos": [{"level": 5, "exp": 100, "userMoney": {"gold": 7}}]})");
  Res_OrvikSubInfo sub = QmNetFunction::ToObject<Res_OrvikSubInfo>(*content.AsDictionary());
  ASSERT_TRUE(sub.changeQuest);
  ASSERT_EQ(sub.changeQuest->size(), 1u);
  const auto& quest = sub.changeQuest->find(12)->second;
  EXPECT_EQ(quest->state, 2);
  EXPECT_EQ((*quest->userQuestSteps)[0]->val, 3);
  ASSERT_TRUE(sub.changeAchieve);
  EXPECT_TRUE(sub.changeAchieve->empty());  // present and empty, not null
  EXPECT_EQ(sub.changeDailyMissionInfo, nullptr);
  EXPECT_EQ((*sub.levelUpInfos)[0]->userMoney->gold, 7);
}

TEST_F(NetFunctionTest, CopyToTakesSameNamedSameTypedMembers) {
  Inner src;
  src.a = 5;
  src.s = "x";
  Inner dest;
  EXPECT_EQ(QmNetFunction::CopyTo(rt::RefOf(dest), rt::RefOf(src)), 2);
  EXPECT_EQ(dest.a, 5);
  EXPECT_EQ(dest.s, "x");
  // Sample has "i" (int) and "l" (long): nothing of another type is copied into it.
  UserMoney money;
  money.gold = 9;
  Sample s;
  EXPECT_EQ(QmNetFunction::CopyTo(rt::RefOf(s), rt::RefOf(money)), 0);
  EXPECT_EQ(QmNetFunction::CopyTo(rt::TypedRef{}, rt::RefOf(src)), 0);
}

TEST_F(NetFunctionTest, PropertiesInBodiesRepliesAndCopies) {
  mapper_fixture::WithProperties w;
  w.SetI(4);
  w.a = 1;
  // Fields first, then read-write properties; a read-only property is not sent.
  EXPECT_EQ(*OVJson::Write(OVValue(QmNetFunction::MakeChildObjectDic(w))),
            R"({"a":1,"i":4,"l":0})");
  auto read = QmNetFunction::ToObjectByDic<mapper_fixture::WithProperties>(
      Parse(R"({"i": 7, "l": 8, "Total": 5})"));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->i(), 7);
  EXPECT_EQ(read->l(), 8);

  // Sample.i is an int: not copied into the long property i; Sample.l is a long: copied.
  Sample s;
  s.i = 3;
  s.l = 5;
  mapper_fixture::WithProperties dest;
  EXPECT_EQ(QmNetFunction::CopyTo(rt::RefOf(dest), rt::RefOf(s)), 1);
  EXPECT_EQ(dest.i(), 0);
  EXPECT_EQ(dest.l(), 5);
}

// Replies as the server sends them: mapped into the typed response on both paths and written
// back to the same JSON.
TEST_F(NetFunctionTest, ServerRepliesRoundTrip) {
  struct Case {
    const rt::TypeInfo* type;
    const char* data;
  };
  const Case cases[] = {
      {&rt::TypeOf<GetImageUploadUrlRes>(),
       R"({"uploadUrl":"https://up.example/a?sig=1","uploadThumbUrl":null})"},
      {&rt::TypeOf<GetSimpleNoticeRes>(),
       R"({"immediatelyNotice":{"seq":3,"content":"Maintenance at 04:00","state":1,)"
       R"("beginTime":1766700000000,"endTime":1766703600000,"regUserId":"op","modUserId":null,)"
       R"("regTime":1766600000000,"modTime":0},"scheduledNotice":null})"},
      {&rt::TypeOf<LevelUpInfo>(),
       R"({"level":12,"exp":4500,"reward":{"rewardType":1,"statusValue":0,"itemId":500101,)"
       R"("itemCnt":2,"gfNpcId":0,"gfValue":0,"zoneSeq":0,"zoneId":0,"itemIdForMale":0,)"
       R"("genderCheck":false,"buffedValue":0},"userMoney":{"gold":100,"heart":3,"cashFree":0,)"
       R"("cashPay":0,"mPoint":0,"dBadge":0},"addedCollectFieldObjects":[{"id":88001,)"
       R"("parentId":0,"zoneSeq":1,"itemId":300200,"state":0,"upgradeTime":0,"isFlip":true,)"
       R"("posX":4,"posY":-2,"remainedCount":0,"isSetPassword":false,"passwordColor":0,)"
       R"("password":null,"seedTime":0,"harvestTime":0,"farmingDataId":0,"buffedFarmExp":0,)"
       R"("buffedFarmAmount":0,"ampouleItemId":0,"ampouleCount":0,"ampouleEffectExp":0,)"
       R"("gachaRareItemIdList":[],"gachaRareItemAmountList":null,"questItemIdList":[1,2],)"
       R"("questItemAmountList":null,"regTime":1766600000000}],"userPopupPromotions":[]})"},
  };
  for (const Case& c : cases) {
    rt::Boxed viaDictionary = QmNetFunction::ToObjectByDic(*c.type, Parse(c.data));
    ASSERT_TRUE(viaDictionary) << c.data;
    EXPECT_EQ(QmNetFunction::ToJson(rt::ConstRef(viaDictionary.AsRef())), c.data);
    rt::Boxed viaText = QmNetFunction::ToObject(*c.type, c.data);
    ASSERT_TRUE(viaText) << c.data;
    EXPECT_EQ(QmNetFunction::ToJson(rt::ConstRef(viaText.AsRef())), c.data);
    EXPECT_TRUE(rt::DeepEquals(viaDictionary.AsRef(), viaText.AsRef())) << c.data;
  }
}

TEST_F(NetFunctionTest, ResponseWithoutFieldsIsCreatedEmptyWhateverDataHolds) {
  auto res = QmNetFunction::ToObjectByDic<Res_Orvik>(Parse(R"({"anything": [1, 2, 3]})"));
  EXPECT_TRUE(res);
  auto typed = QmNetFunction::ToObjectByDic<GetImageUploadUrlRes>(Parse("{}"));
  ASSERT_TRUE(typed);
  EXPECT_FALSE(typed->uploadUrl.has_value());
}

TEST(NetFunctionServerSide, RegisterDeviceRegistersNothingAndCheckAuthGrantsNothing) {
  bool notification = true;
  EXPECT_TRUE(QmNetFunction::RegisterDevice("u", "g", "1.0", "android", "14", "tok", notification));
  EXPECT_FALSE(notification);
  int code = 200;
  EXPECT_FALSE(QmNetFunction::CheckAuth("session://v2/app/login", "{}", code));
  EXPECT_EQ(code, 401);
}

}  // namespace
