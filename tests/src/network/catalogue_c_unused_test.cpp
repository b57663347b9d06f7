// The protocol classes that nothing sends, carries or reads: each registered, made by name, on its
// base, with its endpoint; and, walking the whole registry, the endpoints of the catalogue stay
// distinct and add up by prefix to the endpoint census of the live catalogue.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue_b_checks.h"
#include "network/messages/unused_messages.h"
#include "round_trip_check.h"
#include "runtime/base/members.h"

namespace {

// One expected row: the registered class name, used for every lookup, and the endpoint its
// instance has to report.
struct Request {
  const char* name;
  const char* url;  // "" for the base's empty endpoint
};

// These 45 rows also decide what counts as live: the census test treats every registered request
// not named here as live. Two rows have no endpoint, which leaves the 43 added to the total at the
// end. A new row needs its response in kResponses, and its endpoint counted in unusedByPrefix and
// in that 43.
const Request kRequests[] = {
    {"AcquireRequestReq", "dovrel_game://v1/request/acquireRequest"},
    {"ChangeFieldReq", ""},
    {"ChannelJoinReq", "dovrel_chat://v1/chat/channel/join"},
    {"ChannelLeaveReq", "dovrel_chat://v1/chat/channel/leave"},
    {"CharChangeColorReq", "dovrel_game://v1/character/change/color"},
    {"Cheat_OpenZoneReq", "dovrel_game://v1/cheat/zone/open"},
    {"Cheat_UpdateAllUserDataReq", "dovrel_game://v1/cheat/user/all/update"},
    {"CheckInviteFriendPromotionReq", "dovrel_game://v1/promotion/checkInviteFriendPromotion"},
    {"CheckTolloFeedPromotionReq", "dovrel_game://v1/promotion/checkTolloFeedPromotion"},
    {"CompleteTutorialReq", ""},
    {"ConfirmKickOutGuildMemberReq", "dovrel_game://v1/guild/member/kickOut/confirm"},
    {"ContributeToGuildReq", "dovrel_game://v1/guild/contribute"},
    {"DeleteMarkImageReq", "dovrel_game://v1/guild/info/deleteMarkImage"},
    {"GetArticleCountByHashTagReq", "dovrel_social://v1/timeline/article/getArticleCountByHashTag"},
    {"GetBestCommentReq", "dovrel_social://v1/timeline/comment/getBestComment"},
    {"GetBriefUserProfilesReq", "dovrel_game://v1/user/briefProfiles/get"},
    {"GetChannelInfoReq", "dovrel_chat://v1/chat/get/channelInfo"},
    {"GetDataVersionReq", "dovrel_game://v1/game/getDataVersion"},
    {"GetFollowInfosReq", "dovrel_game://v1/social/getFollowInfos"},
    {"GetFriendRequestsReq", "dovrel_game://v1/request/getFriendRequests"},
    {"GetGfPointCheckTimeReq", "dovrel_game://v1/pet/getGfPointCheckTime"},
    {"GetGuildLoveReadersReq", "dovrel_game://v1/guildboard/getLoveReaders"},
    {"GetMessagesReq", "dovrel_chat://v1/chat/get/messages"},
    {"GetS3ConfigReq", "dovrel_game://v1/game/getS3Config"},
    {"GetSaleReq", "dovrel_game://v1/market/getSale"},
    {"GetSocialInfoReq", "dovrel_social://v1/timeline/article/getSocialInfo"},
    {"GetUserPetInfoReq", "dovrel_game://v1/pet/getUserPetInfo"},
    {"GsmTestReq", "dovrel_game://v1/test/testGsm"},
    {"LeaveMustDoReq", "dovrel_game://v1/user/leaveMustDo"},
    {"LoginReq", "dovrel_game://v1/session/login"},
    {"LoveGuildBoardCommentReq", "dovrel_game://v1/guildboard/comment/loveComment"},
    {"ModifyArticleReq", "dovrel_social://v1/timeline/article/modifyArticle"},
    {"ModifyCommentReq", "dovrel_social://v1/timeline/comment/modifyComment"},
    {"ModifyGuildBoardCommentReq", "dovrel_game://v1/guildboard/comment/modifyComment"},
    {"ModifyGuildBoardReq", "dovrel_game://v1/guilboard/modifyGuildBoard"},  // sic: "guilboard"
    {"OpenSessionReq", "dovrel_game://v2/session/open"},
    {"PutAwayPlateReq", "dovrel_game://v1/field/food/putAwayPlate"},
    {"RecommendFollowReq", "dovrel_game://v1/social/recommend"},
    {"RegisterPlayerNoticeReq", "dovrel_social://v1/guestbook/registerPlayerNotice"},
    {"SendActionReq", "dovrel_chat://v1/chat/send/action"},
    {"SendMessageReq", "dovrel_chat://v1/chat/send/message"},
    {"SetPlayerLevelReq", "dovrel_social://v1/timeline/article/setPlayerLevel"},
    {"SetPlayerNicknameReq", "dovrel_social://v1/timeline/article/setPlayerNickname"},
    {"SubscribeArticleReq", "dovrel_social://v1/timeline/article/subscribeArticle"},
    {"SyncLocationReq", "dovrel_chat://v1/chat/player/syncLocation"},
};

// Holds 46 names: one for each of the 45 requests above, plus DiscardCommentRes, which has no
// request in that table. The order is free, since the pairing check copies the names into a set.
const char* const kResponses[] = {
    "AcquireRequestRes",
    "ChangeFieldRes",
    "ChannelJoinRes",
    "ChannelLeaveRes",
    "CharChangeColorRes",
    "Cheat_OpenZoneRes",
    "Cheat_UpdateAllUserDataRes",
    "CheckInviteFriendPromotionRes",
    "CheckTolloFeedPromotionRes",
    "CompleteTutorialRes",
    "ConfirmKickOutGuildMemberRes",
    "ContributeToGuildRes",
    "DeleteMarkImageRes",
    "DiscardCommentRes",
    "GetArticleCountByHashTagRes",
    "GetBestCommentRes",
    "GetBriefUserProfilesRes",
    "GetChannelInfoRes",
    "GetDataVersionRes",
    "GetFollowInfosRes",
    "GetFriendRequestsRes",
    "GetGfPointCheckTimeRes",
    "GetGuildLoveReadersRes",
    "GetMessagesRes",
    "GetS3ConfigRes",
    "GetSaleRes",
    "GetSocialInfoRes",
    "GetUserPetInfoRes",
    "GsmTestRes",
    "LeaveMustDoRes",
    "LoginRes",
    "LoveGuildBoardCommentRes",
    "ModifyArticleRes",
    "ModifyCommentRes",
    "ModifyGuildBoardCommentRes",
    "ModifyGuildBoardRes",
    "OpenSessionRes",
    "PutAwayPlateRes",
    "RecommendFollowRes",
    "RegisterPlayerNoticeRes",
    "SendActionRes",
    "SendMessageRes",
    "SetPlayerLevelRes",
    "SetPlayerNicknameRes",
    "SubscribeArticleRes",
    "SyncLocationRes",
};

// Pushes of older protocol revisions and the base each extends directly.
struct Push {
  const char* name;
  // The direct base only. CheckInCsm names CommonCsm here, although it also descends from
  // Gsm_Orvik through it.
  const char* base;
};
// CommonCsm is listed as a push of its own and is also the base of the seven rows after it.
const Push kPushes[] = {
    {"GsmTestResultModelGsm", "Gsm_Orvik"},
    {"CommonCsm", "Gsm_Orvik"},
    {"CheckInCsm", "CommonCsm"},
    {"CheckOutCsm", "CommonCsm"},
    {"EmotionCsm", "CommonCsm"},
    {"JoinCsm", "CommonCsm"},
    {"LeaveCsm", "CommonCsm"},
    {"MessageCsm", "CommonCsm"},
    {"MoveCsm", "CommonCsm"},
};

// The records of the list (ArticleSubscription and ReadingHistory are declared with the social
// records, where live messages use their enums).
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

// Type descriptions are compared by address in these tests, so this returns a reference to the
// registered one and never a copy.
const rt::TypeInfo& ReqBase() { return rt::TypeOf<Req_Orvik>(); }

// Made by its name, of the type registered under that name.
::testing::AssertionResult MadeByName(const char* name) {
  // Lookup and creation are checked apart, so the failure text tells a class that is not
  // registered from one that can't be made.
  const rt::TypeInfo* type = rt::FindType(name);
  if (!type) return ::testing::AssertionFailure() << name << " is not registered";
  rt::Boxed made = rt::CreateInstance(name);
  // Comparing the type pointers proves that the instance has the very description found by the
  // lookup, not just one with an equal name.
  if (!made || made.type != type) return ::testing::AssertionFailure() << name << " not made";
  if (type->Name() != name)
    return ::testing::AssertionFailure() << name << " named " << type->Name();
  return ::testing::AssertionSuccess();
}

// Every request class of the registry (Req_Orvik itself excluded) with its endpoint.
std::map<std::string, std::string> AllRequestUrls() {
  // Keyed by class name, so later walks run in alphabetical order whatever order the registry
  // gives its names in.
  std::map<std::string, std::string> urls;
  for (const std::string& name : rt::RegisteredTypeNames()) {
    const rt::TypeInfo* type = rt::FindType(name);
    // The null test has to come first, as the last condition dereferences type. Classes such as
    // records, responses and pushes drop out because they don't descend from the request base.
    if (!type || type == &ReqBase() || !type->DerivesFrom(ReqBase())) continue;
    std::optional<std::string> url = catalogue_b::UrlOf(name);
    // An empty endpoint is still a value and is stored; only a missing one is skipped. The tests
    // below rely on this to find the requests without an endpoint.
    if (url) urls[name] = *url;
  }
  return urls;
}

TEST(CatalogueCUnused, RequestsCarryTheirEndpointAndNoFields) {
  for (const Request& r : kRequests) {
    SCOPED_TRACE(r.name);
    // Fatal, because the next lines dereference the type found by this name. A failure ends the
    // whole test, so later rows go unchecked until it is solved.
    ASSERT_TRUE(MadeByName(r.name));
    const rt::TypeInfo* type = rt::FindType(r.name);
    EXPECT_EQ(type->Base(), &ReqBase());
    // For the rows with "" the expected value is an optional holding an empty string, which
    // differs from no value at all. A class that is no request fails here even on those rows.
    EXPECT_EQ(catalogue_b::UrlOf(r.name), std::optional<std::string>(r.url));
    // requestTime comes from Req_Orvik, so a list with nothing else shows that the class declares
    // no members of its own.
    EXPECT_EQ(catalogue_b::MemberNamesOf(r.name), std::vector<std::string>{"requestTime"});
    ExpectRoundTrip(r.name);
  }
}

TEST(CatalogueCUnused, ResponsesAreEmptyExceptThePlateOne) {
  for (const char* name : kResponses) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(MadeByName(name));
    EXPECT_EQ(rt::FindType(name)->Base(), &rt::TypeOf<Res_Orvik>());
    // The string_view makes this compare text; two plain char pointers would be compared by
    // address.
    if (std::string_view(name) == "PutAwayPlateRes") {
      EXPECT_EQ(catalogue_b::MemberNamesOf(name),
                (std::vector<std::string>{"money", "stackItemInventory"}));
    } else {
      EXPECT_TRUE(catalogue_b::MemberNamesOf(name).empty());
    }
    EXPECT_TRUE(catalogue_b::RoundTripsByName(name));
    ExpectRoundTrip(name);
  }
  // Every request of the list has its response of the same name, and one more answers the live
  // comment discard.
  std::set<std::string> responses(std::begin(kResponses), std::end(kResponses));
  // Each request strikes its response off the set, so what remains at the end has no request in
  // the table.
  for (const Request& r : kRequests) {
    std::string res(r.name);
    // Swaps the last three characters, so LoginReq becomes LoginRes. Every name in kRequests has
    // to end in "Req" for this.
    res.replace(res.size() - 3, 3, "Res");
    // erase returns how many names it removed: 0 means the response is absent, or was already
    // struck off by a repeated request row.
    EXPECT_EQ(responses.erase(res), 1u) << res;
  }
  EXPECT_EQ(responses, std::set<std::string>{"DiscardCommentRes"});
}

TEST(CatalogueCUnused, PushesExtendTheirBase) {
  const rt::TypeInfo& push = rt::TypeOf<Quenmar::Network::Gsm_Orvik>();
  for (const Push& p : kPushes) {
    SCOPED_TRACE(p.name);
    ASSERT_TRUE(MadeByName(p.name));
    const rt::TypeInfo* type = rt::FindType(p.name);
    // Holds through several levels: MoveCsm reaches Gsm_Orvik by way of CommonCsm. The check of
    // Base() below then fixes the direct parent.
    EXPECT_TRUE(type->DerivesFrom(push));
    // Fatal, since the next line reads the name of the base.
    ASSERT_TRUE(type->Base());
    EXPECT_EQ(type->Base()->Name(), p.base);
    EXPECT_TRUE(type->Members().empty());
    EXPECT_TRUE(catalogue_b::RoundTripsByName(p.name));
  }
  // The first chat service's events are no events of the second one.
  const rt::TypeInfo* common2 = rt::FindType("Common2Csm");
  ASSERT_TRUE(common2);
  // The types can be dereferenced without a new check, because the first loop ends the test at any
  // push that is not registered.
  for (const Push& p : kPushes) EXPECT_FALSE(rt::FindType(p.name)->DerivesFrom(*common2)) << p.name;
}

TEST(CatalogueCUnused, RecordsAreRootsWithoutFields) {
  const rt::TypeInfo& push = rt::TypeOf<Quenmar::Network::Gsm_Orvik>();
  for (const char* name : kRecords) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(MadeByName(name));
    const rt::TypeInfo* type = rt::FindType(name);
    // A null base means the record is a root. The two DerivesFrom checks state outright that it is
    // neither a request nor a push.
    EXPECT_EQ(type->Base(), nullptr);
    EXPECT_FALSE(type->DerivesFrom(ReqBase()));
    EXPECT_FALSE(type->DerivesFrom(push));
    EXPECT_TRUE(type->Members().empty());
    EXPECT_TRUE(catalogue_b::RoundTripsByName(name));
    ExpectRoundTrip(name);
  }
  // The nested class is registered under its own short name.
  EXPECT_EQ(rt::FindType("OrvikSocialCounts"), &rt::TypeOf<OrvikSocialCount::OrvikSocialCounts>());
}

// Walking the registry: no two request classes share an endpoint, and only three requests have none
// (the live tutorial reward and two of the unused ones).
TEST(CatalogueCUnused, EveryEndpointOfTheRegistryIsDistinct) {
  const std::map<std::string, std::string> urls = AllRequestUrls();
  // Maps each endpoint to the first class seen with it, the reverse of urls.
  std::map<std::string, std::string> owner;
  std::set<std::string> withoutUrl;
  for (const auto& [name, url] : urls) {
    // Requests without an endpoint are set aside before the uniqueness check; otherwise they would
    // clash with one another under the empty text.
    if (url.empty()) {
      withoutUrl.insert(name);
      continue;
    }
    // emplace leaves an existing entry alone, so on a clash it->second still names the earlier
    // class and the message can show both.
    auto [it, fresh] = owner.emplace(url, name);
    EXPECT_TRUE(fresh) << url << " is the endpoint of " << it->second << " and " << name;
  }
  EXPECT_EQ(withoutUrl,
            (std::set<std::string>{"ChangeFieldReq", "CompleteTutorialReq", "RewardTutorialReq"}));
  // Guards the walk itself: a listed request that AllRequestUrls skipped would otherwise go
  // unnoticed. Those with an empty endpoint count too, as they are stored.
  for (const Request& r : kRequests) EXPECT_EQ(urls.count(r.name), 1u) << r.name;
}

// The census of the live catalogue, by prefix.
struct CensusRow {
  // Ends in a slash so that it matches whole path segments: "v1/guild/" must not take in
  // "v1/guildboard/".
  const char* prefix;
  int requests;
};
// The rows add up to 264, the total checked below. Adding or removing a live request means
// changing its row and both places where 264 is written. Matching is case-sensitive, so guildboard
// and guildBoard are separate rows.
const CensusRow kCensus[] = {
    {"dovrel_game://v1/session/", 3},     {"dovrel_game://v1/game/", 1},
    {"dovrel_game://v1/loading/", 1},     {"dovrel_game://v1/notice/", 1},
    {"dovrel_game://v1/user/", 29},       {"dovrel_game://v1/profile/", 1},
    {"dovrel_game://v1/shop/", 15},       {"dovrel_game://v1/luckyBox/", 6},
    {"dovrel_game://v1/messageBox/", 2},  {"dovrel_game://v1/promotion/", 6},
    {"dovrel_game://v1/market/", 9},      {"dovrel_game://v1/request/", 14},
    {"dovrel_game://v1/quest/", 6},       {"dovrel_game://v1/achievement/", 2},
    {"dovrel_game://v1/mission/", 3},     {"dovrel_game://v1/hab/", 5},
    {"dovrel_game://v1/voy/", 5},         {"dovrel_game://v1/field/", 30},
    {"dovrel_game://v1/item/", 7},        {"dovrel_game://v1/pet/", 15},
    {"dovrel_game://v1/character/", 7},   {"dovrel_game://v1/social/", 14},
    {"dovrel_game://v1/square/", 1},      {"dovrel_game://v1/timeline/", 3},
    {"dovrel_social://v1/timeline/", 24}, {"dovrel_social://v1/guestbook/", 14},
    {"dovrel_game://v1/guild/", 24},      {"dovrel_game://v1/guildboard/", 6},
    {"dovrel_game://v1/guildBoard/", 1},  {"dovrel_chat2://v1/chat/", 9},
};

// The census prefix an endpoint falls under; "" when none (no census prefix begins another).
std::string CensusPrefixOf(std::string_view url) {
  for (const CensusRow& row : kCensus) {
    // substr stops at the end of the text, so an endpoint shorter than the prefix just compares
    // unequal. As no prefix begins another, the first match is the only one and the row order
    // doesn't matter.
    if (url.substr(0, std::string_view(row.prefix).size()) == row.prefix) return row.prefix;
  }
  return {};
}

// Endpoint counts of a set of requests by census prefix; those under no census prefix are counted
// by their scheme and first two path segments.
std::map<std::string, int> CountByPrefix(const std::vector<std::string>& urls) {
  std::map<std::string, int> counts;
  for (const std::string& url : urls) {
    std::string prefix = CensusPrefixOf(url);
    if (prefix.empty()) {
      std::size_t at = url.find("://");
      at = at == std::string::npos ? std::string::npos : url.find('/', at + 3);
      at = at == std::string::npos ? std::string::npos : url.find('/', at + 1);
      // npos is passed through as it is, because npos + 1 wraps to 0 and would cut the text to
      // nothing. The label keeps these keys apart from the census prefixes.
      prefix = "(outside the census) " + url.substr(0, at == std::string::npos ? at : at + 1);
    }
    ++counts[prefix];
  }
  return counts;
}

TEST(CatalogueCUnused, EndpointCountsMatchTheCensus) {
  std::set<std::string> unused;
  for (const Request& r : kRequests) unused.insert(r.name);

  std::vector<std::string> live, all, unusedUrls;
  // Counts only requests outside kRequests. Of the three without an endpoint, ChangeFieldReq and
  // CompleteTutorialReq add 0 and RewardTutorialReq adds 1.
  int liveWithoutUrl = 0;
  for (const auto& [name, url] : AllRequestUrls()) {
    bool isUnused = unused.count(name) > 0;
    if (url.empty()) {
      // Requests without an endpoint join none of the three lists, so those sizes count endpoints,
      // not classes.
      liveWithoutUrl += isUnused ? 0 : 1;
      continue;
    }
    all.push_back(url);
    (isUnused ? unusedUrls : live).push_back(url);
  }

  std::map<std::string, int> census;
  for (const CensusRow& row : kCensus) census[row.prefix] = row.requests;

  // The live catalogue is exactly the census: 264 endpoints and the one request without.
  EXPECT_EQ(CountByPrefix(live), census);
  // The map comparison above finds a count that moved between prefixes; this one fixes the total,
  // so a row and a class changed together still show up here.
  EXPECT_EQ(live.size(), 264u);
  EXPECT_EQ(liveWithoutUrl, 1);

  // The unused requests add these, among them the only endpoints of the first chat service.
  const std::map<std::string, int> unusedByPrefix = {
      {"dovrel_game://v1/request/", 2},
      {"dovrel_game://v1/character/", 1},
      {"dovrel_game://v1/promotion/", 2},
      {"dovrel_game://v1/guild/", 3},
      {"dovrel_social://v1/timeline/", 8},
      {"dovrel_game://v1/user/", 2},
      {"dovrel_game://v1/game/", 2},
      {"dovrel_game://v1/social/", 2},
      {"dovrel_game://v1/pet/", 2},
      {"dovrel_game://v1/guildboard/", 3},
      {"dovrel_game://v1/market/", 1},
      {"dovrel_game://v1/session/", 1},
      {"dovrel_game://v1/field/", 1},
      {"dovrel_social://v1/guestbook/", 1},
      {"(outside the census) dovrel_chat://v1/chat/", 7},
      {"(outside the census) dovrel_game://v1/cheat/", 2},
      {"(outside the census) dovrel_game://v1/test/", 1},
      {"(outside the census) dovrel_game://v1/guilboard/", 1},
      {"(outside the census) dovrel_game://v2/session/", 1},
  };
  // The comparison is exact both ways: 31 of these endpoints fall under census prefixes and 12
  // outside them, and an unexpected prefix fails as surely as a wrong count.
  EXPECT_EQ(CountByPrefix(unusedUrls), unusedByPrefix);

  // So the whole registry counts the census plus the unused ones, prefix by prefix.
  std::map<std::string, int> expected = census;
  // operator[] starts a new prefix at 0. v1/game/ becomes 1 + 2 = 3, while the dovrel_chat entry,
  // not in the census, becomes 7.
  for (const auto& [prefix, n] : unusedByPrefix) expected[prefix] += n;
  EXPECT_EQ(CountByPrefix(all), expected);
  // 264 live and 43 unused endpoints make 307; the three requests without an endpoint are not part
  // of it.
  EXPECT_EQ(all.size(), 264u + 43u);
}

}  // namespace
