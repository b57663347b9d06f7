// The protocol records that no message carries (so the census, which follows the messages, does
// not reach them): each registered, made by name, a root without fields. The unused requests,
// responses and pushes are in the census with the rest of the catalogue.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "../group_b_checks.h"
#include "network/messages/unused_messages.h"
#include "../../round_trip_check.h"
#include "runtime/base/members.h"

namespace {

const char* const kRecords[] = {
    "ArticleSubscription",
    "BuffInfoOfItemData",
    "ChannelInfo",
    "ChannelInfo2",
    "ChannelInfoResult",
    "ChatMessage",
    "ChatServerInfo2",
    "DailyMissionReward",
    "Demand",
    "DemandCommon",
    "DemandSlot",
    "DemandSlotDto",
    "GmNpcUser",
    "GmPopUpInducingPurchase",
    "GmRequestBoardHotTime",
    "Guild",
    "GuildArticle",
    "GuildInfo",
    "MyDemandSlotListDto",
    "NpcRequestReward",
    "OrvikLogResponse",
    "OrvikSocial",
    "OrvikSocialCount",
    "OrvikSocialCountResponse",
    "OrvikSocialCounts",
    "OrvikSocialPlayerIds",
    "PlayerInfoWithLocation",
    "PlayerInfoWithLocation2",
    "PlayerLocation2",
    "QuestReward",
    "QuestRewardInfo",
    "ReadingHistory",
    "Sale",
    "ShopSetItem",
    "SocialInfo",
    "TimeLineArticle",
    "TimeLineComment",
    "TimeLineNotice",
    "UserDailyMissionStepHistory",
    "UserEquipItem",
    "UserFarmSlotSize",
    "UserInfoDto",
    "UserModification",
    "UserVisitHistory",
    "UserVisitor",
    "UserVoyExpeditionPoint",
};

const rt::TypeInfo& ReqBase() { return rt::TypeOf<Req_Orvik>(); }

// Made by its name, of the type registered under that name.
::testing::AssertionResult MadeByName(const char* name) {
  const rt::TypeInfo* type = rt::FindType(name);
  if (!type) return ::testing::AssertionFailure() << name << " is not registered";
  rt::Boxed made = rt::CreateInstance(name);
  if (!made || made.type != type) return ::testing::AssertionFailure() << name << " not made";
  if (type->Name() != name)
    return ::testing::AssertionFailure() << name << " named " << type->Name();
  return ::testing::AssertionSuccess();
}

TEST(GroupCUnused, RecordsAreRootsWithoutFields) {
  const rt::TypeInfo& push = rt::TypeOf<Quenmar::Network::Gsm_Orvik>();
  for (const char* name : kRecords) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(MadeByName(name));
    const rt::TypeInfo* type = rt::FindType(name);
    EXPECT_EQ(type->Base(), nullptr);
    EXPECT_FALSE(type->DerivesFrom(ReqBase()));
    EXPECT_FALSE(type->DerivesFrom(push));
    EXPECT_TRUE(type->Members().empty());
    EXPECT_TRUE(group_b::RoundTripsByName(name));
    ExpectRoundTrip(name);
  }
  // The nested class is registered under its own short name.
  EXPECT_EQ(rt::FindType("OrvikSocialCounts"), &rt::TypeOf<OrvikSocialCount::OrvikSocialCounts>());
}

}  // namespace
