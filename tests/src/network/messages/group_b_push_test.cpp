// Game-server pushes: every class registered, made by name and round-tripped; push bodies as the
// game server sends them, filled into the class their key names and written back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ov_json_parse.h"
#include "../group_b_checks.h"
#include "network/json/qm_net_function.h"
#include "network/messages/push_messages.h"
#include "network/messages/shared_records.h"
#include "network/messages/social_records.h"
#include "platform/ov_json.h"
#include "../../round_trip_check.h"

namespace {

using Quenmar::Network::QmNetFunction;

// Turns each push body into the class named by its key, found at run time by name, and requires
// the same text on the way back. Every body in the table is read twice, from a parsed dictionary
// into an existing object and straight from text, and the two results have to be equal. The last
// part maps two bodies to classes known at compile time to read an enum and a map.
OVValue Parse(std::string_view json) { return testing_support::ParseJson(json); }

// Push bodies by the class of their key's last segment, filled as the push router fills them.
TEST(GroupBPush, BodiesFillTheirClassAndWriteBack) {
  struct Case {
    const char* key;
    const char* body;
  };
  const Case cases[] = {
      {"login/GoodsDiscountRateInfoGsm", R"({"goodsDiscountRateInfo":{"500101":30,"500102":0}})"},
      {"login/BlockingIdsGsm", R"({"blockingIds":["p-8","p-9"]})"},
      {"login/BlockerIdsGsm", R"({"blockerIds":[]})"},
      {"login/TimelineInfoGsm",
       R"({"loginInfo":{"playerNoticeCount":2,"timelineUnreadCount":5,)"
       R"("guestBookNoticeCount":0,"guestBookUnreadCount":1,"guildBoardUnreadCount":3}})"},
      {"login/UserTutorialsGsm",
       R"({"userTutorials":[{"playerId":"p-1","savePointId":3,"tutorialId":10,"rewardId":0,)"
       R"("regTime":1766700000000}]})"},
      {"login/UserRequestResultGsm",
       R"({"userRequestResult":{"myRequests":[],"friendRequests":null,)"
       R"("npcRequests":[{"id":6000000001,"requestDataId":77,"playerId":"p-1","state":0,)"
       R"("regTime":1766700000000,"modTime":0}]}})"},
      {"quest/AddedUserQuestGsm",
       R"({"addedUserQuests":{"2001":{"questId":2001,"state":0,"userQuestSteps":[],)"
       R"("userQuestRewardExtras":null,"readState":0}}})"},
      {"kick/KickUserGsm", R"({"playerId":"p-1","reason":0,"deviceId":"dev-42"})"},
      {"guild/GuildMemberInfosGsm", R"({"guildMembers":[]})"},
  };
  for (const Case& c : cases) {
    std::string key = c.key;
    // For login/BlockingIdsGsm the last slash is at 5, so the name starts at 6. A key with no
    // slash would be used whole, since npos plus 1 wraps to 0.
    const rt::TypeInfo* type = rt::FindType(key.substr(key.rfind('/') + 1));
    ASSERT_TRUE(type) << c.key;
    // The object is made first and filled in place, because only the type info is known here and
    // not the class itself.
    rt::Boxed push = rt::CreateInstance(*type);
    OVValue body = Parse(c.body);
    QmNetFunction::ToObject(push.AsRef(), *body.AsDictionary());
    EXPECT_EQ(QmNetFunction::ToJson(rt::ConstRef(push.AsRef())), c.body) << c.key;
    rt::Boxed fromText = QmNetFunction::ToObject(*type, c.body);
    ASSERT_TRUE(fromText) << c.key;
    EXPECT_TRUE(rt::DeepEquals(push.AsRef(), fromText.AsRef())) << c.key;
  }

  // The kick body in the table has reason 0; using 2 shows that a later number reaches its own
  // enum value.
  OVValue kick = Parse(R"({"playerId":"p-1","reason":2,"deviceId":"dev-42"})");
  KickUserGsm kicked = QmNetFunction::ToObject<KickUserGsm>(*kick.AsDictionary());
  EXPECT_EQ(kicked.reason, KickUserGsm::KickReason::leaving);
  OVValue rates = Parse(cases[0].body);
  auto discount = QmNetFunction::ToObject<GoodsDiscountRateInfoGsm>(*rates.AsDictionary());
  ASSERT_TRUE(discount.goodsDiscountRateInfo);
  EXPECT_EQ(discount.goodsDiscountRateInfo->find(500101)->second, 30);
  // A rate of 0 is still an entry, as for 500102, while an unlisted id has none; the map must not
  // gain one for it.
  EXPECT_FALSE(discount.goodsDiscountRateInfo->contains(500103));
}

}  // namespace
