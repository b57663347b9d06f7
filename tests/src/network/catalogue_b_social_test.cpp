// Friend, visit and social messages: every class registered, made by name and round-tripped
// with its endpoint; replies as the game server sends them, mapped to their classes and written
// back.

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "catalogue_b_checks.h"
#include "network/json/qm_net_function.h"
#include "network/messages/home_records.h"
#include "network/messages/shared_records.h"
#include "network/messages/social_messages.h"
#include "platform/ov_json.h"
#include "round_trip_check.h"

namespace {

using catalogue_b::Endpoint;
using Quenmar::Network::QmNetFunction;

// Bad JSON is reported as a non-fatal failure with the parser's error text, and an empty OVValue
// is returned so the calling test goes on. ASSERT_TRUE can't be used here, because it returns
// without a value and this function has to return one.
OVValue Parse(std::string_view json) {
  auto parsed = OVJson::Parse(json);
  EXPECT_TRUE(parsed.value) << parsed.error;
  return parsed.value ? *parsed.value : OVValue();
}

// The 18 rows split into 14 under v1/social, 1 under v1/square and 3 under v1/timeline, the same
// numbers as those three rows of the census in the unused-message tests. Endpoints are spelled out
// because they don't follow from the class name: VisitToOtherHomeReq goes to social/visit.
const Endpoint kEndpoints[] = {
    {"BlockReq", "dovrel_game://v1/social/block", "BlockRes"},
    {"BlockedReq", "dovrel_game://v1/social/blocked", "BlockedRes"},
    {"FollowReq", "dovrel_game://v1/social/follow", "FollowRes"},
    {"GetBlockInfosReq", "dovrel_game://v1/social/getBlockInfos", "GetBlockInfosRes"},
    {"GetFriendInfoReq", "dovrel_game://v1/social/getFriendInfo", "GetFriendInfoRes"},
    {"GetRelationsReq", "dovrel_game://v1/social/getRelations", "GetRelationsRes"},
    {"RefreshRelationsReq", "dovrel_game://v1/social/refreshRelations", "RefreshRelationsRes"},
    {"SearchFriendReq", "dovrel_game://v1/social/searchFriend", "SearchFriendRes"},
    {"SetFavoriteFollowingReq", "dovrel_game://v1/social/setFavoriteFollowing",
     "SetFavoriteFollowingRes"},
    {"UnblockReq", "dovrel_game://v1/social/unblock", "UnblockRes"},
    {"UnblockedReq", "dovrel_game://v1/social/unblocked", "UnBlockedRes"},
    {"UnfollowReq", "dovrel_game://v1/social/unfollow", "UnfollowRes"},
    {"VisitToOtherHomeReq", "dovrel_game://v1/social/visit", "VisitToOtherHomeRes"},
    {"GetVisitHistoryReq", "dovrel_game://v1/social/visit/historys/get", "GetVisitHistoryRes"},
    {"GetChatStatusReq", "dovrel_game://v1/square/get/chatStatus", "GetChatStatusRes"},
    {"WriteGameFeedArticleReq", "dovrel_game://v1/timeline/writeGameFeedArticle",
     "WriteGameFeedArticleRes"},
    {"WriteGuestBookReq", "dovrel_game://v1/timeline/writeGuestBook", "WriteGuestBookRes"},
    {"WriteUserArticleReq", "dovrel_game://v1/timeline/writeUserArticle", "WriteUserArticleRes"},
};

// UserVisitHistoryEx is a record without an endpoint, so it can't stand in the table and gets both
// round-trip checks by hand.
TEST(CatalogueBSocial, EveryClassRoundTripsWithItsEndpoint) {
  catalogue_b::ExpectEndpointsRoundTrip(std::begin(kEndpoints), std::end(kEndpoints));
  EXPECT_TRUE(catalogue_b::RoundTripsByName("UserVisitHistoryEx"));
  ExpectRoundTrip("UserVisitHistoryEx");
  EXPECT_EQ(rt::TypeOf<UserVisitHistoryEx>().Base(), &rt::TypeOf<UserBriefProfile>());
  EXPECT_FALSE(rt::FindType("UnblockedRes"));  // UnblockedReq is answered by UnBlockedRes
  // Error reasons travel as numbers, so a member's value is part of the protocol: exceedBlockCount
  // is 1, and the BlockRes reply below carries "reason":1.
  EXPECT_EQ(rt::EnumInfoOf<FollowRes::ErrorReason>().ValueOf("notExisted"), 3);
  EXPECT_EQ(rt::EnumInfoOf<BlockRes::ErrorReason>().ValueOf("exceedBlockCount"), 1);
}

// Keys stand in description order and the null is written out, because the replies built from this
// text are compared character by character after mapping.
const char kBrief[] = R"({"playerId":"p-2","nickname":"Tam","level":3,"todayWord":"hi",)"
                      R"("lastLoginTime":1766700000000,"profileUrl":null,"presentAllowType":1})";

// Order counts here as well as spelling. Own members come before inherited ones, which is why
// requestTime, from the request base, ends the WriteGameFeedArticleReq list.
TEST(CatalogueBSocial, WireNamesInTableOrder) {
  using V = std::vector<std::string>;
  EXPECT_EQ(catalogue_b::MemberNamesOf("GetVisitHistoryRes"), (V{"offset", "limit", "historys"}));
  EXPECT_EQ(catalogue_b::MemberNamesOf("GetFriendInfoRes"),
            (V{"friendInfo", "todayVisitCount", "equipedDressroomItems"}));
  EXPECT_EQ(catalogue_b::MemberNamesOf("VisitToOtherHomeRes"),
            (V{"info", "visiteeMarketId", "todayVisitCount", "userFieldData", "equipments",
               "harvestedFriendHeart", "foodTable", "playerRequests", "sales", "greetings"}));
  EXPECT_EQ(catalogue_b::MemberNamesOf("WriteGameFeedArticleReq"),
            (V{"nickname", "level", "content", "openLevel", "lang", "imageUrl", "thumbnailUrl",
               "gameFeedType", "gameFeedTags", "gameFeedValue1", "gameFeedValue2", "requestTime"}));
  const V visitor = catalogue_b::MemberNamesOf("UserVisitHistoryEx");
  // Fatal, since front() on an empty vector is undefined.
  ASSERT_FALSE(visitor.empty());
  EXPECT_EQ(visitor.front(), "visitTime");
  // One own member plus all of the base's, so a field added to UserBriefProfile needs no change
  // here.
  EXPECT_EQ(visitor.size(), 1 + catalogue_b::MemberNamesOf("UserBriefProfile").size());
}

TEST(CatalogueBSocial, RepliesMapAndWriteBack) {
  const std::string friendInfo =
      R"({"npc":false,"briefProfile":)" + std::string(kBrief) +
      R"(,"profile":null,"socialInfo":{"playerId":"p-2","relationType":2,)"
      R"("contents":{"favorite":true,"todayHeartCount":1,"heartTime":0,"visitTime":0},)"
      R"("regTime":1766600000000,"counts":null}})";
  // data is both the input and the expected output, so it has to be compact JSON with its keys in
  // the order the mapper writes them.
  struct Case {
    const rt::TypeInfo* type;
    std::string data;
  };
  // The checks after the loop pick cases[0] (FollowRes) and cases[3] (GetVisitHistoryRes) by
  // position, so new cases belong at the end.
  const Case cases[] = {
      {&rt::TypeOf<FollowRes>(), R"({"success":true,"reason":0,"friendInfo":)" + friendInfo + "}"},
      {&rt::TypeOf<BlockRes>(), R"({"success":false,"reason":1})"},
      {&rt::TypeOf<GetRelationsRes>(),
       R"({"npcs":[],"followInfos":[)" + friendInfo + R"(],"recommended":null})"},
      {&rt::TypeOf<GetVisitHistoryRes>(),
       R"({"offset":0,"limit":20,"historys":[{"visitTime":1766700000000,"playerId":"p-2",)"
       R"("nickname":"Tam","level":3,"todayWord":"hi","lastLoginTime":1766700000000,)"
       R"("profileUrl":null,"presentAllowType":1}]})"},
      {&rt::TypeOf<GetChatStatusRes>(), R"({"notice":"Plaza opens at 9","isJoinable":true})"},
      {&rt::TypeOf<VisitToOtherHomeRes>(),
       R"({"info":)" + friendInfo +
           R"(,"visiteeMarketId":4,"todayVisitCount":2,"userFieldData":null,"equipments":[],)"
           R"("harvestedFriendHeart":[{"friendId":"p-2","friendFieldObjectId":8000000001,)"
           R"("heartCnt":2,"itemIds":"500101","itemIdList":[500101],"itemCounts":"1",)"
           R"("itemCountList":[1]}],"foodTable":null,"playerRequests":null,"sales":null,)"
           R"("greetings":[{"typeValue":1,"greeting1":"Welcome","greeting2":null,)"
           R"("greeting3":null}]})"},
  };
  for (const Case& c : cases) {
    // The class is chosen at run time through its TypeInfo, so one loop serves every reply; the
    // template form further down gives typed access to the fields.
    rt::Boxed typed = QmNetFunction::ToObjectByDic(*c.type, Parse(c.data));
    ASSERT_TRUE(typed) << c.data;
    EXPECT_EQ(QmNetFunction::ToJson(rt::ConstRef(typed.AsRef())), c.data);
  }
  auto follow = QmNetFunction::ToObjectByDic<FollowRes>(Parse(cases[0].data));
  // Each link is tested before the next is followed, and a null one ends the test before the line
  // below dereferences it.
  ASSERT_TRUE(follow && follow->friendInfo && follow->friendInfo->socialInfo);
  // The text comparison alone would pass with the enum's members swapped; this ties the wire value
  // 2 to FRIEND.
  EXPECT_EQ(follow->friendInfo->socialInfo->relationType, OrvikSocialEntity::RelationType::FRIEND);
  auto visitors = QmNetFunction::ToObjectByDic<GetVisitHistoryRes>(Parse(cases[3].data));
  ASSERT_TRUE(visitors && visitors->historys);
  EXPECT_EQ((*visitors->historys)[0]->nickname, "Tam");  // a base field
}

TEST(CatalogueBSocial, RequestBodies) {
  // addOrSubtract goes as true or false; the guest-book type as a member name.
  SetFavoriteFollowingReq favorite;
  favorite.objectPlayerId = "p-2";
  favorite.addOrSubtract = true;
  // requestTime was not set and still goes out, as 0, after the request's own members.
  EXPECT_EQ(*OVJson::Write(OVValue(QmNetFunction::MakeChildObjectDic(favorite))),
            R"({"objectPlayerId":"p-2","addOrSubtract":true,"requestTime":0})");
  WriteGuestBookReq write;
  write.hostId = "p-1";
  write.guestId = "p-2";
  // The content is itself JSON text but travels as a plain string, so its quotes come out escaped
  // in the expected body instead of forming a nested object.
  write.content = R"({"content":"hi"})";
  // This member holds the enum's name as text, so the body says "PRIVATE" where relationType in
  // the replies is a number.
  write.type = rt::EnumName(GuestBook::Type::PRIVATE);
  write.level = 3;
  // nickname is left unset to show that a missing text is written as null and its key kept.
  EXPECT_EQ(*OVJson::Write(OVValue(QmNetFunction::MakeChildObjectDic(write))),
            R"({"hostId":"p-1","guestId":"p-2","content":"{\"content\":\"hi\"}",)"
            R"("type":"PRIVATE","nickname":null,"level":3,"requestTime":0})");
}

}  // namespace
