// Replies whose data does not map: each request ends through its failure path with the
// malformed-reply code and a log line that names the request and the member, never the value.

#include "engine_log_capture.h"
#include "network/qm_command_function.h"
#include "requests/qm_request_by_name.h"
#include "runtime/base/members.h"
#include "../social_requests_fixture.h"

namespace {

// Each table row scripts one reply whose data has a value of the wrong kind, queues the matching
// request routine by name and waits until it has reported a line and the queue is idle. The test
// then reads two traces of the failure: the result kept by the receive function of the response
// type, and the error lines captured while the request ran. A row ties together a routine, an
// address, a JSON body and a response type, so these must belong to the same request. The rows run
// one after another in a single fixture, so each request has to finish before the next reply is
// scripted.
struct MalformedCase {
  const char* name;      // the request routine, by name
  const char* uri;       // the reply that is spoiled
  // Spliced into the scripted reply as it stands, without quoting or escaping, so it has to be a
  // complete JSON value by itself.
  const char* data;      // its data, with one value of the wrong kind
  // Must be a name that rt::FindType knows and must end in "Res": the test cuts those three
  // letters off to work out the request's name.
  const char* response;  // the response type
  // Matched as a substring of the log line, with "[]" standing for an element of a list. Some rows
  // stop at the path; others go on to the declared type and the kind received, as in "level (int):
  // received a boolean", and so pin that wording too.
  const char* member;    // the member the line names
};

// Values of a wrong kind in each request family: texts for numbers, booleans and enums, a number
// for a list, a list for a record. Every spoiled text begins "zz-", which no line may quote.
const MalformedCase kCases[] = {
    {"_GetMyRoomVisitHistory", "dovrel_game://v1/social/visit/historys/get",
     R"({"offset": 0, "limit": 50, "historys": [{"playerId": "p-7", "visitTime": "zz-soon"}]})", "GetVisitHistoryRes",
     "GetVisitHistoryRes.historys[].visitTime (long): received a text"},
    {"_Request_GuildMember", "dovrel_game://v1/guild/member/join/get",
     R"({"requestJoinGuildMemberList": [{"state": "zz-away"}]})", "GetJoinGuildUsersRes",
     "GetJoinGuildUsersRes.requestJoinGuildMemberList[].state"},
    {"_GetSearchGuilds", "dovrel_game://v1/guild/search", R"({"guildBriefInfos": [{"id": "g", "level": "zz-high"}]})",
     "SearchGuildRes", "SearchGuildRes.guildBriefInfos[].level"},
    {"_RecommendGuild", "dovrel_game://v1/guild/recommend", R"({"guildBriefInfo": 5})", "RecommendGuildRes",
     "RecommendGuildRes.guildBriefInfo"},
    {"_Timeline_GetArticleIds", "dovrel_social://v1/timeline/article/getArticleIds", R"({"articleIds": 7})",
     "GetArticleIdsRes", "GetArticleIdsRes.articleIds"},
    {"_Timeline_GetPlayerNotices", "dovrel_social://v1/timeline/playernotice/getPlayerNotices",
     R"({"playerNotices": [{"noticeSeq": "zz-first"}]})", "GetPlayerNoticesRes", "GetPlayerNoticesRes.playerNotices[].noticeSeq"},
    {"_Timeline_GetPlayerNoticeCount", "dovrel_social://v1/timeline/playernotice/getPlayerNoticeCount",
     R"({"playerNoticeCount": "zz-two"})", "GetPlayerNoticeCountRes",
     "GetPlayerNoticeCountRes.playerNoticeCount (int): received a text"},
    {"_ExpendPetHouse", "dovrel_game://v1/pet/expendPetHouse", R"({"beforePetHouseId": 1, "afterPetHouseId": "zz-two"})",
     "ExpendPetHouseRes", "ExpendPetHouseRes.afterPetHouseId"},
    {"_LockPet", "dovrel_game://v1/pet/lock", R"({"changedUserPetInfo": {"petUid": 9001, "isLocked": "zz-yes"}})",
     "LockPetRes", "LockPetRes.changedUserPetInfo.isLocked"},
    {"_UnLockPet", "dovrel_game://v1/pet/unlock", R"({"changedUserPetInfo": [9001]})", "UnLockPetRes",
     "UnLockPetRes.changedUserPetInfo"},
    {"_PassPetFoodCoolTime", "dovrel_game://v1/pet/passFoodCoolTime",
     R"({"changedUserPetInfo": {"petUid": 9001}, "userMoney": {"gold": "zz-lots"}})", "PassPetFoodCoolTimeRes",
     "PassPetFoodCoolTimeRes.userMoney.gold"},
    {"_ImmediateReserveFarming", "dovrel_game://v1/field/farmingWithReservation/complete",
     R"({"userFieldObjectId": "zz-5002"})", "CompleteReservedFarmingObjectRes",
     "CompleteReservedFarmingObjectRes.userFieldObjectId"},
    {"_ExpandFarmSlotSize", "dovrel_game://v1/field/farmingWithReservation/slot/size/expand",
     R"({"money": {"heart": 1.5}})", "ExpandFarmSlotSizeRes", "ExpandFarmSlotSizeRes.money.heart"},
    {"_Get_Friend_List", "dovrel_game://v1/social/getRelations",
     R"({"followInfos": [{"briefProfile": {"playerId": "p-7", "level": "zz-seven"}}]})", "GetRelationsRes",
     "GetRelationsRes.followInfos[].briefProfile.level"},
    {"_Friend_Search", "dovrel_game://v1/social/searchFriend", R"({"userProfiles": [{"level": true}]})",
     "SearchFriendRes", "SearchFriendRes.userProfiles[].level (int): received a boolean"},
    {"_Get_BlockFriend_List", "dovrel_game://v1/social/getBlockInfos", R"({"briefProfiles": {"a": 1}})",
     "GetBlockInfosRes", "GetBlockInfosRes.briefProfiles"},
    {"GetGuestBook", "dovrel_social://v1/guestbook/getGuestBooks", R"({"guestBooks": [{"regTime": "zz-today"}]})",
     "GetGuestBooksRes", "GetGuestBooksRes.guestBooks[].regTime"},
    {"GetGuestBookNotice", "dovrel_social://v1/guestbook/getGuestNotice",
     R"({"guestBook": {"guestBookId": "gb-9", "type": "zz-NO_SUCH_TYPE"}})", "GetGuestNoticeRes",
     "GetGuestNoticeRes.guestBook.type"},
    {"GetGuestBook_UnreadCount", "dovrel_social://v1/guestbook/getUnreadCount", R"({"count": "zz-one"})",
     "GetUnreadCountRes", "GetUnreadCountRes.count"},
    {"GetGuestBookActivity", "dovrel_social://v1/guestbook/getGuestBookPlayerNotices",
     R"({"playerNotices": [{"noticeSeq": [1]}]})", "GetGuestBookPlayerNoticesRes",
     "GetGuestBookPlayerNoticesRes.playerNotices[].noticeSeq"},
    {"_GetFoodInfos", "dovrel_game://v1/field/foodinfos/get", R"({"foodInfos": [{"regTime": "zz-noon"}]})",
     "GetFoodInfosRes", "GetFoodInfosRes.foodInfos[].regTime"},
    {"_GetAvatarList", "dovrel_game://v1/character/avatar/get/list", R"({"userAvatarList": [{"avatarId": "zz-one"}]})",
     "GetAvatarListRes", "GetAvatarListRes.userAvatarList[].avatarId"},
};

}  // namespace

// Adds nothing to the social fixture; it only gives these tests a suite name of their own.
class MalformedRepliesTest : public SocialRequestsTest {};

TEST_F(MalformedRepliesTest, EachRequestEndsInItsFailurePathWithTheLogLine) {
  for (const MalformedCase& c : kCases) {
    SCOPED_TRACE(c.name);
    // The three closing braces end the address's entry, the "replies" object and the whole script.
    // For _RecommendGuild the entry becomes {"data": {"guildBriefInfo": 5}}. No result code is
    // scripted, so the failure checked below has to come from the data.
    Replies(std::string(R"({"replies": {")") + c.uri + R"(": {"data": )" + c.data + "}}}");
    // Looked up before anything is sent, because the type is dereferenced further down to find the
    // receive function; a misspelt name stops the test here instead.
    const rt::TypeInfo* response = rt::FindType(c.response);
    ASSERT_NE(response, nullptr);
    // Created anew for each row and before the request is queued, so that the mapping error is
    // written while the capture is listening.
    testing_support::EngineLogCapture log;
    std::vector<std::string> lines;
    std::string error;
    // The callback holds a reference to this row's lines, so the request must be over before the
    // loop body ends. When the name is not accepted, the error text is printed with the failed
    // assertion.
    ASSERT_TRUE(QmRequestByName::Queue(c.name, [&](const std::string& line) { lines.push_back(line); }, &error))
        << error;
    // A first line from the routine shows that it got as far as reporting; what the line says is
    // not checked.
    ASSERT_TRUE(Pump([&] { return !lines.empty(); }));
    // A reported line does not prove that the queue has drained. Waiting here keeps the next row's
    // script from being installed under a request still in progress.
    ASSERT_TRUE(QueueIdle());

    // The handler saw the failure, with a response of defaults, never a success.
    std::shared_ptr<IQmFunction> function = QmNetwork::Get()->GetRecvResponseFunc(*response);
    // Recorded as a failure and skipped, where an ASSERT would leave the test and hide the outcome
    // of the remaining rows.
    if (!function) {
      ADD_FAILURE() << "no " << c.response;
      continue;
    }
    EXPECT_EQ(function->GetResult(), QmCommandFunctionBase::kMalformedReply);
    // One line says which request, which member and what kind of value, and not the value.
    const std::vector<std::string> errors = log.Texts(rt::LogType::Error);
    // Both parts must stand in the same line, so another error logged during the request cannot
    // satisfy the check, nor can a mapping error about a different member.
    const auto named = std::find_if(errors.begin(), errors.end(), [&](const std::string& line) {
      return line.find("does not map") != std::string::npos && line.find(c.member) != std::string::npos;
    });
    // Printing every captured error shows how the wording differed. The continue is needed as
    // well, since the checks below dereference the iterator.
    if (named == errors.end()) {
      ADD_FAILURE() << testing::PrintToString(errors);
      continue;
    }
    // Swaps the last three letters of the response name: "LockPetRes" gives "LockPetReq", which
    // the line must show after "Packet = ".
    const std::string request = std::string(c.response).substr(0, std::string(c.response).size() - 3) + "Req";
    EXPECT_NE(named->find("Packet = " + request), std::string::npos) << *named;
    for (const char* value : {"zz-soon", "zz-away", "zz-high", "zz-first", "zz-two", "zz-yes", "zz-lots", "zz-seven", "zz-today", "zz-NO_SUCH_TYPE", "zz-one", "zz-noon"})
      EXPECT_EQ(named->find(std::string("'") + value), std::string::npos) << *named;
  }
}
