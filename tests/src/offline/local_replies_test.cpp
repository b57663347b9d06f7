// The older command replies: every older request has the reply of its stem, each reply maps every
// member from its JSON and back, and a reply written as a local handler writes it reads by its
// wire names (the odd ones included).

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "network/json/qm_net_function.h"
#include "network/local/qm_local_mode.h"
#include "network/messages/quest_messages.h"
#include "network/messages/shared_records.h"
#include "offline/qm_db_friend.h"
#include "offline/qm_db_profile.h"
#include "offline/qm_db_trade.h"
#include "offline/qm_local_food_messages.h"
#include "offline/qm_local_item_messages.h"
#include "offline/qm_local_social_messages.h"
#include "offline/qm_local_voyage_messages.h"
#include "runtime/base/members.h"
#include "src/round_trip_check.h"

namespace {

using Quenmar::Network::QmNetFunction;

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// Every older request by name: REQ_* and Req_*, the two bases aside.
std::vector<std::string> OlderRequests() {
  std::vector<std::string> names;
  for (const std::string& name : rt::RegisteredTypeNames())
    if ((StartsWith(name, "REQ_") || StartsWith(name, "Req_")) && name != "Req_Base" && name != "Req_Orvik")
      names.push_back(name);
  return names;
}

// REQ_X is answered by RES_X and Req_X by Res_X; the quest check by the quest information.
std::string ReplyOf(const std::string& request) {
  if (request == "REQ_QUEST_CHECK") return "RES_QUEST_INFO";
  return (StartsWith(request, "REQ_") ? "RES_" : "Res_") + request.substr(4);
}

TEST(LocalReplies, EveryOlderRequestHasTheReplyOfItsStem) {
  const std::vector<std::string> requests = OlderRequests();
  ASSERT_GT(requests.size(), 100u);
  std::string missing;
  for (const std::string& request : requests) {
    const rt::TypeInfo* reply = rt::FindType(ReplyOf(request));
    if (!reply || !reply->DerivesFrom(rt::TypeOf<Res_Base>())) missing += " " + ReplyOf(request);
  }
  EXPECT_EQ(missing, "") << "replies without a record (or not a reply)";
}

// Filled through its description, written, read back and written again to the same text.
TEST(LocalReplies, EachReplyMapsEveryMemberFromItsJsonAndBack) {
  for (const std::string& request : OlderRequests()) {
    const std::string name = ReplyOf(request);
    SCOPED_TRACE(name);
    rt::Boxed filled = FilledInstance(name.c_str());
    ASSERT_TRUE(filled);
    std::string error;
    const std::optional<std::string> json = QmNetFunction::ToJson(rt::ConstRef(filled.AsRef()), &error);
    ASSERT_TRUE(json) << error;
    rt::Boxed read = QmNetFunction::ToObject(*filled.type, *json, &error);
    ASSERT_TRUE(read) << error << "\n" << *json;
    EXPECT_EQ(QmNetFunction::ToJson(rt::ConstRef(read.AsRef())), *json);
    EXPECT_TRUE(rt::DeepEquals(rt::ConstRef(read.AsRef()), rt::ConstRef(filled.AsRef())));
  }
}

TEST(LocalReplies, RepliesReadByTheirWireNames) {
  {
    // "friend" is the wire key of another user's profile entry.
    auto res = QmNetFunction::ToObject<RES_GET_USER_PROFILE>(
        R"({"retCode": 200, "isClientMode": true, "friend": {"UserId": "u2", "NickName": "Mia", "Level": 7}})");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->retCode, 200);
    ASSERT_TRUE(res->friend_);
    EXPECT_EQ(res->friend_->UserId, "u2");
    EXPECT_EQ(res->friend_->NickName, "Mia");
    EXPECT_EQ(res->friend_->Level, 7);
    const std::string back = QmNetFunction::ToJson(*res).value_or("");
    EXPECT_NE(back.find("\"friend\":{"), std::string::npos) << back;
  }
  {
    // Hearts are filed under -99 beside the item rewards.
    auto res = QmNetFunction::ToObject<RES_VISIT_HEART_ACQUIRE>(
        R"({"bAcquireSuccess": true, "FriendID": "u2", "FieldObject_UniqueKey": 8800000000123,
            "AcquireObjectUniqueKeyList": [7, 8800000000123], "RewHeartDic": {"-99": 3, "140": 2}})");
    ASSERT_TRUE(res);
    EXPECT_TRUE(res->bAcquireSuccess);
    EXPECT_EQ(res->FieldObject_UniqueKey, 8800000000123);
    EXPECT_EQ(res->AcquireObjectUniqueKeyList, (std::vector<int64_t>{7, 8800000000123}));
    EXPECT_EQ(res->RewHeartDic.at(RES_VISIT_HEART_ACQUIRE::kHeartRewardKey), 3);
    EXPECT_EQ(res->RewHeartDic.at(140), 2);
  }
  {
    // A withdrawal of a sale sold meanwhile says so by the sale's state.
    auto res = QmNetFunction::ToObject<RES_MARKET_CANCEL>(
        R"({"MarketItemState": 2, "Remove_MarketUniqueKey": 55, "Profile": {"Gold": 120}})");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->MarketItemState, eMarketItemState::IsAlreadySell);
    EXPECT_EQ(res->Remove_MarketUniqueKey, 55);
    ASSERT_TRUE(res->Profile);
    EXPECT_EQ(res->Profile->Gold, 120);
  }
  {
    // The voyage replies carry the live protocol's records.
    auto res = QmNetFunction::ToObject<RES_COMPLETE_VOY_EXPEDITION>(
        R"({"forced": true, "developPoint": 40, "members": [3, 5], "money": {"gold": 900, "heart": 4}})");
    ASSERT_TRUE(res);
    EXPECT_TRUE(res->forced);
    EXPECT_EQ(res->developPoint, 40);
    EXPECT_EQ(res->members, (std::vector<int32_t>{3, 5}));
    ASSERT_TRUE(res->money);
    EXPECT_EQ(res->money->gold, 900);
    EXPECT_EQ(res->money->heart, 4);
  }
  {
    // A freshly made pass-wait reply reports the pass; the text can say otherwise.
    EXPECT_TRUE(RES_REQUEST_PASS_WAIT_TIME().IsPassRequest);
    EXPECT_TRUE(QmNetFunction::ToObject<RES_REQUEST_PASS_WAIT_TIME>("{}")->IsPassRequest);
    EXPECT_FALSE(QmNetFunction::ToObject<RES_REQUEST_PASS_WAIT_TIME>(R"({"IsPassRequest": false})")->IsPassRequest);
  }
  {
    // An NPC's affinity, made from its values, written in field order.
    const std::string json = QmNetFunction::ToJson(RES_GFInfo(7, 120, 2)).value_or("");
    const size_t npc = json.find("\"NpcId\":7"), exp = json.find("\"GFExp\":120"), level = json.find("\"GFLevel\":2");
    ASSERT_NE(level, std::string::npos) << json;
    EXPECT_LT(npc, exp);
    EXPECT_LT(exp, level);
  }
}

}  // namespace
