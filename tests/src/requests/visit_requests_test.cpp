// Home visits over the wire, and every social request answered by the embedded default's replies.

#include "build_paths.h"
#include "gamedata/framework/qm_image_bytes.h"
#include "gamedata/world/field_list.h"
#include "context/field/qm_field_world.h"
#include "context/home/cd_farm.h"
#include "context/home/cd_field_object.h"
#include "context/social/cd_guest_book.h"
#include "context/visit/cd_friend_home.h"
#include "runtime/engine/game_object.h"
#include "requests/qm_request_friends.h"
#include "requests/qm_request_guest_book.h"
#include "requests/qm_request_guild.h"
#include "requests/qm_request_guild_board.h"
#include "requests/qm_request_guild_management.h"
#include "requests/qm_request_profile_images.h"
#include "network/messages/guild_board_messages.h"
#include "requests/qm_request_farming_select.h"
#include "requests/qm_request_food.h"
#include "requests/qm_request_food_password.h"
#include "requests/qm_request_harvest.h"
#include "requests/qm_request_heart.h"
#include "requests/qm_request_perfume.h"
#include "requests/qm_request_pet.h"
#include "requests/qm_request_pet_feeding.h"
#include "requests/qm_request_profile.h"
#include "requests/qm_request_reserved_farming.h"
#include "requests/qm_request_timeline.h"
#include "requests/qm_timeline_mgr.h"
#include "network/messages/social_messages.h"
#include "runtime/base/file_io.h"

#include <set>
#include "../social_requests_fixture.h"

namespace {
// Serves both as the key of a scripted reply and as the filter for the bodies sent, so the two
// can't drift apart.
constexpr const char* kVisit = "dovrel_game://v1/social/visit";
}  // namespace

// Adds the sample game data's field list to the social fixture. A visit reply names a fieldId, and
// the loading expectations here depend on that id being known.
class VisitRequestsTest : public SocialRequestsTest {
 protected:
  // The base fixture is set up first and torn down last, so the field list lives entirely inside
  // its lifetime.
  void SetUp() override {
    SocialRequestsTest::SetUp();
    // The sample game data's field list: field 1 is the home's first field.
    auto image = rt::ReadAllBytes(std::string(QM_GAMEDATA_DIR) + "/GameData.bytes");
    // A fatal assertion, because the next line dereferences the image. When the file can't be
    // read, SetUp stops here and the test body is not run.
    ASSERT_TRUE(image);
    Quenmar::GameData::DBC_FieldList::LoadByEditor(Quenmar::GameData::MakeImageBytes(*image));
  }
  void TearDown() override {
    // The list is static and would outlive the fixture, so it is emptied by hand before the base
    // class takes down the rest.
    Quenmar::GameData::DBC_FieldList::Clear();
    SocialRequestsTest::TearDown();
  }
};

// Follows one visit from the queue to the loaded home. Lock and key are checked twice: held as
// soon as the visit is queued, with no frame run in between, and free again once the queue is
// idle.
TEST_F(VisitRequestsTest, AVisitToAFriendLoadsTheFriendsHomeAndFreesTheLockAndKey) {
  ASSERT_TRUE(QmRequestVisit::QueueUserVisit("loopback-friend-1", true));
  EXPECT_TRUE(QmUiServices::IsPacketWaitHeld(eQmLock::_User_Visit));
  EXPECT_TRUE(QmRequest::User_Visit_Lock);
  // The recorded load option is the sign that the reply has been handled. The queue may still be
  // finishing its routine at that moment, so the test waits for it to go idle before it looks at
  // the lock and key.
  ASSERT_TRUE(Pump([&] { return !loading_->options.empty(); }));
  ASSERT_TRUE(QueueIdle());
  EXPECT_EQ(loading_->options, std::vector<int32_t>{QmRequestVisit::kPlayerHomeOption});
  // Field 1 comes from the scripted home and is the entry that SetUp's field list has to know.
  EXPECT_EQ(loading_->fieldIds, std::vector<int32_t>{1});
  // Carries the true given to QueueUserVisit through to the loading call, so the caller's wish
  // survives the round trip to the server.
  EXPECT_EQ(loading_->guestBook, std::vector<bool>{true});
  // The friend's data must have been switched to the visited player by the time the visit is over.
  EXPECT_EQ(ClientData::Current()->FriendData->Friend_UserId(), "loopback-friend-1");
  EXPECT_EQ(Text(Bodies(kVisit).back(), "targetUserId"), "loopback-friend-1");
  EXPECT_FALSE(QmRequest::User_Visit_Lock);
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::_User_Visit));
  // The trip home is the fallback for a failed visit out of a shared space, so a visit that
  // succeeds must leave this counter at zero.
  EXPECT_EQ(loading_->homes, 0);
}

TEST_F(VisitRequestsTest, AnNpcHomeLoadsWithTheNpcFieldOption) {
  // The reply marks the player as an npc in its info and gives one field, with id 1, which the
  // field list knows. The same field under a friend's reply loads with kPlayerHomeOption, so the
  // option is what tells the two kinds of home apart.
  Replies(R"({"replies": {"dovrel_game://v1/social/visit": {"data": {
    "info": {"npc": true, "briefProfile": {"playerId": "npc.baker", "nickname": "Baker"}},
    "userFieldData": {"playerId": "npc.baker", "fields": [{"fieldSeq": 1, "fieldId": 1}]}}}}})");
  ASSERT_TRUE(RunBeside(QmRequestVisit::_User_Visit("npc.baker", false)));
  EXPECT_EQ(loading_->options, std::vector<int32_t>{QmRequestVisit::kNpcHomeOption});
}

TEST_F(VisitRequestsTest, ABlockedOrBlockingPlayerIsRefusedBeforeAnyRequest) {
  // Both directions are filled: players this user has blocked, and players who have blocked this
  // user. Either one is enough to refuse the visit.
  CDFriend::Get()->SetBlockOrvikPlayerIds(std::vector<proto::String>{std::string("blocked-1")});
  CDFriend::Get()->SetBlockerOrvikPlayerIds(std::vector<proto::String>{std::string("blocker-1")});
  for (const char* id : {"blocked-1", "blocker-1"}) {
    SCOPED_TRACE(id);
    // Started straight on the host instead of through the queue. The refusal comes before the
    // routine's first wait, so it has already ended when StartRoutine returns, and no frame needs
    // to run before the checks.
    rt::RoutineHandle visit = QmRequest::DirectHost()->StartRoutine(QmRequestVisit::_User_Visit(id, false));
    EXPECT_FALSE(visit.IsRunning());
    EXPECT_EQ(MessageIds().back(), QmRequestVisit::kFriend_Cannot_Visit);
    // An early exit must leave nothing behind: a lock or a wait key kept here would hold up later
    // requests.
    EXPECT_FALSE(QmRequest::User_Visit_Lock);
    EXPECT_EQ(QmUiServices::HoldCount(), 0);
  }
  // Gives a request that was wrongly queued a few frames to go out; without them the empty list
  // would prove little.
  Frames(5);
  EXPECT_TRUE(Bodies(kVisit).empty());
}

TEST_F(VisitRequestsTest, AVisitWaitsForHeartAndFoodRequestsInFlight) {
  // Stands in for one heart or food request still in flight. The counter is set by hand, so the
  // test alone decides when that request is over.
  QmRequest::Heart_Or_Food_Req_Count = 1;
  ASSERT_TRUE(QmRequestVisit::QueueUserVisit("loopback-friend-1", false));
  // Twenty frames with the count at 1 must send nothing. The visit has already taken its lock by
  // then, so it waits while holding it, and the count can only fall while no new hearts or foods
  // are let in.
  Frames(20);
  EXPECT_TRUE(Bodies(kVisit).empty());
  EXPECT_TRUE(QmRequest::User_Visit_Lock) << "new hearts and foods are refused meanwhile";
  // Once the count is back at zero the waiting visit goes on by itself; nothing queues it again.
  QmRequest::Heart_Or_Food_Req_Count = 0;
  ASSERT_TRUE(Pump([&] { return !loading_->options.empty(); }));
}

// Failures load nothing; a visit that began by leaving the plaza or the lounge then takes the
// player home instead of leaving them without a field.
TEST_F(VisitRequestsTest, AFailedVisitLoadsNothingAndNeverStrandsAPlayerWhoLeftASharedSpace) {
  // Pairs the body of a visit reply with whether the player is told about the failure in a message
  // box.
  struct Case {
    const char* reply;
    bool box;
  };
  // Three ways to fail: result 101 stays silent, result 100010 shows the box, and a reply that
  // succeeds but carries no field data also shows it. The last matters because there is nothing to
  // load even though the server reported no error.
  const Case cases[] = {
      {R"({"result": 101})", false},
      {R"({"result": 100010})", true},
      {R"({"data": {"info": {"briefProfile": {"playerId": "loopback-friend-1"}}}})", true},  // no field
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    Replies(std::string(R"({"replies": {"dovrel_game://v1/social/visit": )") + c.reply + "}}");
    // Each reply is played twice, first for a visit from an ordinary field and then for one that
    // began by leaving a shared space, which makes six failed visits in all.
    for (bool fromSharedSpace : {false, true}) {
      // The counter is reset for each run because the recorder adds up. The options are never
      // reset, so the check that they are empty covers all the runs so far.
      loading_->homes = 0;
      // Message boxes also pile up over the runs, so the count is taken before the visit and
      // compared with it afterwards. A case with box set must add exactly one, the others none.
      const size_t boxes = MessageIds().size();
      ASSERT_TRUE(RunBeside(QmRequestVisit::_User_Visit("loopback-friend-1", false, fromSharedSpace)));
      EXPECT_TRUE(loading_->options.empty());
      // Without a shared space behind it, the player is still standing in a field and stays there.
      // With one, that field is gone, so exactly one trip home is expected.
      EXPECT_EQ(loading_->homes, fromSharedSpace ? 1 : 0);
      EXPECT_EQ(MessageIds().size(), boxes + (c.box ? 1 : 0));
      if (c.box) {
        EXPECT_EQ(MessageIds().back(), QmRequestVisit::kFriend_Cannot_Visit);
      }
      // A lock kept after a failure would block the next visit, including the next run of this
      // loop.
      EXPECT_FALSE(QmRequest::User_Visit_Lock);
    }
  }
}

// UserVisit picks its way out by where the player is and whether a channel is connected. The first
// half has a connection and hands the visit over to the leave; the second has none, so it leaves
// locally and sends the visit itself.
TEST_F(VisitRequestsTest, FromThePlazaTheChannelIsLeftFirstOrThePlazaLocally) {
  field_->type = FieldType::Square;
  leave_->connecting = true;
  QmRequestVisit::UserVisit("loopback-friend-1", true);
  // The leave is given the friend's id, because whoever completes it needs to know which visit to
  // run next.
  EXPECT_EQ(leave_->channelLeaves, std::vector<std::string>{"loopback-friend-1"});
  Frames(10);
  EXPECT_TRUE(Bodies(kVisit).empty()) << "the manager runs the visit after its leave";
  // With the connection gone there is no channel to leave. The field type changes too, and the
  // recorded local leave has to carry the new one, Association, not the Square of the first half.
  leave_->connecting = false;
  field_->type = FieldType::Association;
  QmRequestVisit::UserVisit("loopback-friend-1", true);
  EXPECT_EQ(leave_->localLeaves, std::vector<int32_t>{static_cast<int32_t>(FieldType::Association)});
  // This time the visit runs to its load without help, in contrast to the first half, where ten
  // frames sent nothing.
  ASSERT_TRUE(Pump([&] { return !loading_->options.empty(); }));
}

// Every social request is answered by the replies the embedded default loads.
TEST_F(VisitRequestsTest, EveryRequestIsAnsweredByTheEmbeddedDefaultsReplies) {
  // Holds a uri and a factory rather than a finished routine. The routine is made when its row
  // comes up, so a row can put its request data or field world in place just before, without
  // disturbing the rows ahead of it.
  struct Case {
    const char* uri;
    std::function<rt::Routine()> routine;
  };
  const FieldType square = FieldType::Square;
  // The heart's placed object, known to the field world.
  struct OneObjectWorld : QmNoFieldWorld {
    // One object is handed out for whatever is asked, since PlacedFieldObject ignores its
    // argument. Rows that pass heartObject therefore find a placed object without a real field
    // being loaded.
    std::shared_ptr<CDFieldObject> object = std::make_shared<CDFieldObject>(1);
    std::shared_ptr<CDFieldObject> PlacedFieldObject(rt::Object*) const override { return object; }
  };
  FieldWorldSeam().Install(std::make_shared<OneObjectWorld>());
  // Held by a Ref for the whole test. The heart and food rows capture it by value in their lambdas
  // and use it long after the table has been built.
  rt::Ref<rt::Object> heartObject(rt::GameObject::Create("heart object"));
  const GuestBookJson gb;
  // The rows run from top to bottom within one session, so state left by one is seen by the next,
  // and their order is part of the test. Where a routine sends more than one request, it has a row
  // for each uri: _Get_Friend_List stands under both getRelations and getInviteFriendPromotion.
  const std::vector<Case> cases = {
      {"dovrel_game://v1/square/get/chatStatus", [=] { return QmRequestChat::_GetChatStatusReq(square); }},
      {"dovrel_chat2://v1/chat/player/syncLocation", [] { return QmRequestChat::_SyncLocationReq_new(7, 1, 1); }},
      {"dovrel_chat2://v1/chat/channel/join", [=] { return QmRequestChat::_ChannelJoinReq_New(0, 1, 1, square); }},
      {"dovrel_chat2://v1/chat/channel/rejoin", [=] { return QmRequestChat::_ChannelReJoinReq_New(7, 1, 1, square); }},
      {"dovrel_chat2://v1/chat/channel/leave", [=] { return QmRequestChat::_ChannelLeaveReq_New(7, false, square); }},
      {"dovrel_chat2://v1/chat/send/action",
       [=] { return QmRequestChat::_SendActionReq_New(7, {1, 1}, SendActionType::Move, "", "", "", square); }},
      {"dovrel_chat2://v1/chat/get/channelInfo", [] { return QmRequestChat::_GetChannelInfoReq_New(7); }},
      {"dovrel_chat2://v1/chat/send/message",
       [=] { return QmRequestChat::_SendMessageReq_New(7, SendMessageType::Message, "hi", square); }},
      {"dovrel_chat2://v1/chat/get/messages", [=] { return QmRequestChat::_GetMessageReq_New(7, 1, 2, square); }},
      {"dovrel_chat2://v1/chat/player/modifyPlayer", [=] { return QmRequestChat::_ModifyPlayer2Req(7, {1, 1}, "{}", square); }},
      {"dovrel_game://v1/social/getRelations", [] { return QmRequestFriend::_Get_Friend_List(); }},
      {"dovrel_game://v1/promotion/getInviteFriendPromotion", [] { return QmRequestFriend::_Get_Friend_List(); }},
      {"dovrel_game://v1/social/searchFriend", [] { return QmRequestFriend::_Friend_Search("Tove"); }},
      {"dovrel_game://v1/social/getBlockInfos", [] { return QmRequestFriend::_Get_BlockFriend_List(); }},
      {"dovrel_game://v1/social/setFavoriteFollowing",
       [] { return QmRequestFriend::_Edit_Friend("loopback-friend-1", eEditState::AddFavorite, std::nullopt); }},
      {"dovrel_game://v1/social/follow",
       [] { return QmRequestFriend::_Edit_Friend("loopback-player-2", eEditState::AddFriend, std::nullopt); }},
      {"dovrel_game://v1/social/unfollow",
       [] { return QmRequestFriend::_Edit_Friend("loopback-player-2", eEditState::RemoveFriend, std::nullopt); }},
      {"dovrel_game://v1/social/block",
       [] { return QmRequestFriend::_Edit_Friend("loopback-player-9", eEditState::AddBlock, std::nullopt); }},
      {"dovrel_game://v1/social/unblock",
       [] { return QmRequestFriend::_Edit_Friend("loopback-player-9", eEditState::RemoveBlock, std::nullopt); }},
      {"dovrel_game://v1/social/blocked", [] { return QmRequestFriend::_BlockedFriendByPush("loopback-player-9"); }},
      {"dovrel_game://v1/social/unblocked", [] { return QmRequestFriend::_UnBlockedFriendByPush("loopback-player-9"); }},
      {"dovrel_game://v1/social/refreshRelations", [] { return QmRequestFriend::_RefreshRelation(); }},
      {kVisit, [] { return QmRequestVisit::_User_Visit("loopback-friend-1", false); }},
      {"dovrel_game://v1/social/visit/historys/get", [] { return QmRequestVisit::_GetVisitHistoryReq(0); }},
      {"dovrel_game://v1/guild/create", [] { return QmRequestGuild::_CreateGuild("Mira's Garden"); }},
      {"dovrel_game://v1/guild/search", [] { return QmRequestGuild::_GetSearchGuilds("Meadow"); }},
      {"dovrel_game://v1/guild/recommend", [] { return QmRequestGuild::_RecommendGuild(); }},
      {"dovrel_game://v1/guild/join/try", [] { return QmRequestGuild::_RequestGuildJoin("guild-1"); }},
      {"dovrel_game://v1/guild/join/cancle", [] { return QmRequestGuild::_CancelGuildJoin("guild-1"); }},
      {"dovrel_game://v1/guild/join/reject/confirm", [] { return QmRequestGuild::_ConfirmRejectJoinGuild(); }},
      {"dovrel_game://v1/guild/lounge/enter", [] { return QmRequestGuild::_RequestEnterGuildLounge(false); }},
      {"dovrel_game://v1/guild/lounge/leave", [] { return QmRequestGuild::_GuildLoungeLeaveReq(false); }},
      {"dovrel_game://v1/guild/member/get", [] { return QmRequestGuild::_Get_Guild_List("guild-1"); }},
      {"dovrel_game://v1/guild/attend", [] { return QmRequestGuild::_Attend_GuildMember(); }},
      {"dovrel_game://v1/guild/info/get", [] { return QmRequestGuild::_RequestGuildProfile("guild-1"); }},
      {"dovrel_social://v1/timeline/article/getArticleIds", [] { return QmRequestTimeline::_Timeline_GetArticleIds(0); }},
      {"dovrel_social://v1/timeline/article/getArticleIdsOfAuthor",
       [] { return QmRequestTimeline::_Timeline_GetArticleIdsOfAuthor(0); }},
      {"dovrel_social://v1/timeline/article/getArticleIdsByHashtag",
       [] { return QmRequestTimeline::_Timeline_GetArticleIdsByHashTagReq("garden", 0); }},
      {"dovrel_social://v1/timeline/article/getArticles",
       [] { return QmRequestTimeline::_Timeline_GetArticles({"art-1"}, false); }},
      {"dovrel_social://v1/timeline/article/getArticle", [] { return QmRequestTimeline::_Timeline_GetArticle("art-1"); }},
      {"dovrel_game://v1/timeline/writeGameFeedArticle", [] {
         // The post is a local of the lambda and is passed on before the lambda returns, so the
         // row keeps nothing between the building of the table and its run.
         WriteGameFeedArticle post;
         post.type = 1;
         return QmRequestTimeline::_Timeline_WriteGameFeedArticle(post);
       }},
      {"dovrel_game://v1/timeline/writeUserArticle",
       [] { return QmRequestTimeline::_Timeline_WriteUserArticle(std::make_shared<WriteUserArticleReq>()); }},
      {"dovrel_social://v1/timeline/article/removeArticle", [] { return QmRequestTimeline::_Timeline_RemoveArticle("art-3"); }},
      {"dovrel_social://v1/timeline/article/preferArticle",
       [] { return QmRequestTimeline::_Timeline_PreferArticle("art-1", true); }},
      {"dovrel_social://v1/timeline/article/reportArticle",
       [] { return QmRequestTimeline::_Timeline_ReportArticle("art-1", "1"); }},
      {"dovrel_social://v1/timeline/article/discardArticle",
       [] { return QmRequestTimeline::_Timeline_DiscardArticle("art-1"); }},
      {"dovrel_social://v1/timeline/article/getLoveReaderIds",
       [] { return QmRequestTimeline::_Timeline_GetLoveReaderIds("art-1"); }},
      {"dovrel_social://v1/timeline/article/getLoveReaders",
       [] { return QmRequestTimeline::_Timeline_GetLoveReaders(0, "art-1"); }},
      {"dovrel_social://v1/timeline/article/getSharingReaders",
       [] { return QmRequestTimeline::_Timeline_GetSharingReaders(0, "art-1"); }},
      {"dovrel_social://v1/timeline/hashtag/getRecommendHashTags",
       [] { return QmRequestTimeline::_Timeline_GetRecommendHashTagsReq(); }},
      {"dovrel_game://v1/social/getFriendInfo", [] { return QmRequestProfile::_Profile_Update(); }},
      {"dovrel_game://v1/user/profile/set", [] { return QmRequestProfile::_Edit_TodayMessage("Sunny day"); }},
      {"dovrel_social://v1/timeline/playernotice/getPlayerNoticeCount",
       [] { return QmRequestTimeline::_Timeline_GetPlayerNoticeCount(); }},
      {"dovrel_social://v1/timeline/playernotice/getPlayerNotices",
       [] { return QmRequestTimeline::_Timeline_GetPlayerNotices(0); }},
      {"dovrel_social://v1/timeline/playernotice/readPlayerNotice",
       [] { return QmRequestTimeline::_Guestbook_ReadPlayerNotice(12); }},
      {"dovrel_social://v1/timeline/playernotice/deletePlayerNotice",
       [] { return QmRequestTimeline::_Timeline_DeletePlayerNotice(12); }},
      {"dovrel_game://v1/social/getFriendInfo", [] { return QmRequestGuild::_GetGuildProfile("loopback-friend-1", "Juno"); }},
      {"dovrel_game://v1/field/heart/harvest",
       [=] { return QmRequestHeart::_HeartAcquire_One(heartObject, nullptr, 5001, 0); }},
      {"dovrel_social://v1/guestbook/getGuestNotice", [] { return QmRequestGuestBook::GetGuestBookNotice(kOwnId); }},
      {"dovrel_social://v1/guestbook/getGuestBooks", [] { return QmRequestGuestBook::GetGuestBook(kOwnId, 0, 20); }},
      {"dovrel_social://v1/guestbook/getUnreadCount", [] { return QmRequestGuestBook::GetGuestBook_UnreadCount(); }},
      {"dovrel_social://v1/guestbook/getGuestBookPlayerNoticeCount",
       [] { return QmRequestGuestBook::GetGuestBook_ActivityCount(); }},
      {"dovrel_social://v1/guestbook/getGuestBookPlayerNotices", [] { return QmRequestGuestBook::GetGuestBookActivity(0); }},
      {"dovrel_social://v1/guestbook/getGuestBook", [] { return QmRequestGuestBook::GetGuestBookInfo("gb-1"); }},
      {"dovrel_game://v1/timeline/writeGuestBook",
       [=] { return QmRequestGuestBook::GetGuestBook_Write("loopback-friend-1", kOwnId, gb, "GENERAL", true); }},
      {"dovrel_social://v1/guestbook/modifyGuestBook", [=] { return QmRequestGuestBook::GuestBook_Modify("gb-2", gb, true); }},
      {"dovrel_social://v1/guestbook/removeGuestBook", [] { return QmRequestGuestBook::GetGuestBook_Remove("gb-1"); }},
      {"dovrel_social://v1/guestbook/writeGuestBookComment",
       [=] { return QmRequestGuestBook::GetGuestBook_Comment_Write("gb-1", gb); }},
      {"dovrel_social://v1/guestbook/modifyGuestBookComment",
       [=] { return QmRequestGuestBook::GetGuestBook_Comment_Modify("gb-1", gb); }},
      {"dovrel_social://v1/guestbook/removeGuestBookComment",
       [] { return QmRequestGuestBook::GetGuestBook_Comment_Remove("gb-1"); }},
      {"dovrel_social://v1/guestbook/reportGuestBook", [] { return QmRequestGuestBook::ReportGuestBook("gb-1"); }},
      {"dovrel_social://v1/guestbook/discardGuestBook", [] { return QmRequestGuestBook::DiscardGuestBook("gb-1"); }},
      {"dovrel_social://v1/guestbook/removeAllGuestBook", [] { return QmRequestGuestBook::SetGuestBook_RemoveAll("gb-1"); }},
      {"dovrel_game://v1/game/getImageUploadUrl",
       [] { return QmRequestProfileImages::_GetImageUploadUrl("photo_1.jpg", "photo_1_thumb.jpg"); }},
      {"dovrel_game://v1/user/profile/setProfileImage",
       [] { return QmRequestProfileImages::_SetProfileUrl(1, true, "photo_1.jpg", "photo_1_thumb.jpg", "", ""); }},
      {"dovrel_game://v1/user/profile/changeMainProfileImage", [] { return QmRequestProfileImages::_SetMainProfileUrl(1); }},
      {"dovrel_game://v1/user/profile/deleteProfileImage", [] { return QmRequestProfileImages::_DeleteProfileUrl(2); }},
      {"dovrel_game://v1/guild/member/join/get", [] { return QmRequestGuildManagement::_Request_GuildMember(); }},
      {"dovrel_game://v1/guild/join/allow",
       [] { return QmRequestGuildManagement::_RequestGuildMemberAccept("loopback-player-2"); }},
      {"dovrel_game://v1/guild/join/reject",
       [] { return QmRequestGuildManagement::_RequestGuildMemberReject("loopback-player-2"); }},
      {"dovrel_game://v1/guild/transferMaster",
       [] { return QmRequestGuildManagement::_RequestTransGuildMaster("loopback-player-2"); }},
      {"dovrel_game://v1/guild/member/kickOut",
       [] { return QmRequestGuildManagement::_RequestKickoutGuildMember("loopback-player-2"); }},
      {"dovrel_game://v1/guild/disband", [] { return QmRequestGuildManagement::_RequestDisbandGuildMember(); }},
      {"dovrel_game://v1/guild/leave", [] { return QmRequestGuildManagement::_RequestLeaveoutGuild(kOwnId); }},
      {"dovrel_game://v1/guild/recoverContribution",
       [] { return QmRequestGuildManagement::_RequestRecoverContribution(false); }},
      {"dovrel_game://v1/guild/info/change", [] { return QmRequestGuildManagement::_Edit_GuildMessage("Welcome"); }},
      {"dovrel_game://v1/guild/info/setMarkImage",
       [] { return QmRequestGuildManagement::_SetGuildProfileUrl(6, false, "mark.png", "mark_thumb.png", "", ""); }},
      {"dovrel_game://v1/guild/confirmChangedMaster", [] { return QmRequestGuildManagement::_RequestConfirmChangeMaster(); }},
      {"dovrel_game://v1/guildboard/getGuildBoards", [] { return QmRequestGuildBoard::_GuildTimeline_GetArticleIds(0); }},
      {"dovrel_game://v1/guildboard/writeGuildBoard",
       [] { return QmRequestGuildBoard::_Guild_Timeline_WriteUserArticle(std::make_shared<WriteGuildBoardReq>()); }},
      {"dovrel_game://v1/guildboard/preferGuildBoard",
       [] { return QmRequestGuildBoard::_Guild_Timeline_PreferArticle("gb-board-1", true); }},
      {"dovrel_game://v1/guildboard/removeGuildBoard",
       [] { return QmRequestGuildBoard::_Guild_Timeline_RemoveArticle("gb-board-2"); }},
      {"dovrel_game://v1/guildboard/comment/getComments",
       [] { return QmRequestGuildBoard::_Guild_Timeline_GetTimeLineComments("gb-board-1", 0); }},
      {"dovrel_game://v1/guildBoard/comment/writeComment",
       [] { return QmRequestGuildBoard::_Guild_Timeline_WriteComment(WriteComment{"", "gb-board-1", "Hi", "", 0, {}}); }},
      {"dovrel_game://v1/guildboard/comment/deleteComment",
       [] { return QmRequestGuildBoard::_Guild_Timeline_RemoveComment("gb-board-1", 1); }},
      {"dovrel_game://v1/field/farming/harvest", [] { return QmRequestHarvest::_Harvest_Reqeust(0); }},
      {"dovrel_game://v1/field/farming/select", [] {
         // The request's details go through a static pointer, not an argument, so a fresh object
         // has to be in place before the routine is made. Setting it inside the lambda ties it to
         // this row.
         QmRequestFarmingSelect::ReqFarmingSelectInfo = std::make_shared<QmRequestFarmingSelect::REQ_FARMING_SELECT>();
         return QmRequestFarmingSelect::_Farming_Select(0);
       }},
      {"dovrel_game://v1/field/farming/useAmpoule", [] {
         // Same pattern as the farming select above, with a static pointer of its own, so neither
         // row relies on what the other left behind.
         QmRequestFarmingSelect::ReqUseAmpouleInfo = std::make_shared<QmRequestFarmingSelect::REQ_USE_AMPOULE>();
         return QmRequestFarmingSelect::_Use_Ampoule(0);
       }},
      {"dovrel_game://v1/field/food/eat",
       [=] { return QmRequestFood::_Eat_Food(heartObject, true, std::nullopt); }},
      {"dovrel_game://v1/pet/equip", [] { return QmRequestPet::_EquipPet(9001, false); }},
      {"dovrel_game://v1/pet/doDefaultAction", [] { return QmRequestPetFeeding::_DoDefaultAction(9001, 1); }},
      {"dovrel_game://v1/pet/giveFood", [] { return QmRequestPetFeeding::_GiveFood(9001, 0, 1); }},
      {"dovrel_game://v1/pet/giveFoods", [] { return QmRequestPetFeeding::_GiveFoods({}, 0, 1); }},
      {"dovrel_game://v1/field/food/password/set", [] { return QmRequestFoodPassword::SetFoodPassword({}); }},
      {"dovrel_game://v1/field/food/password/release", [] { return QmRequestFoodPassword::ReleaseFoodPassword({9001}); }},
      {"dovrel_game://v1/item/use/buff", [] { return QmRequestPerfume::_UsePerfume(14, 0); }},
      {"dovrel_game://v1/item/remove/buff", [] { return QmRequestPerfume::_RemovePerfume(14); }},
      {"dovrel_game://v1/item/display/buffExpired", [] { return QmRequestPerfume::_ExpiredPerfume(); }},
      {"dovrel_game://v1/guild/reformItem", [] { return QmRequestPerfume::_Request_Reform(14); }},
      {"dovrel_social://v1/timeline/comment/getComments",
       [] { return QmRequestTimeline::_Timeline_GetTimeLineComments("art-1", 0); }},
      {"dovrel_social://v1/timeline/comment/writeComment", [] {
         // Names the article the comment belongs to, the same art-1 that the neighbouring rows
         // use; the remaining fields keep their defaults.
         WriteComment com;
         com.articleId = "art-1";
         return QmRequestTimeline::_Timeline_WriteComment(com);
       }},
      {"dovrel_social://v1/timeline/comment/loveComment",
       [] { return QmRequestTimeline::_Timeline_LoveComment(std::make_shared<Comment>(), true); }},
      {"dovrel_social://v1/timeline/comment/getLoveCommentReaders",
       [] { return QmRequestTimeline::_Timeline_GetLoveCommentReaders(0, "art-1", 1); }},
      {"dovrel_social://v1/timeline/comment/deleteComment",
       [] { return QmRequestTimeline::_Timeline_DeleteComment(std::make_shared<Comment>()); }},
      {"dovrel_social://v1/timeline/comment/reportComment",
       [] { return QmRequestTimeline::_Timeline_ReportComment(std::make_shared<Comment>()); }},
      {"dovrel_social://v1/timeline/comment/discardComment",
       [] { return QmRequestTimeline::_Timeline_DiscardComment(std::make_shared<Comment>()); }},
      // Last: the harvest installs a field world of its own.
      {"dovrel_game://v1/field/farmingWithReservation/select",
       [] { return QmRequestReservedFarming::_ReservedFarming_Select(0); }},
      {"dovrel_game://v1/field/farmingWithReservation/harvest", [] {
         // The harvest needs a placed object with a key of its own. The key is 5002, which the
         // later complete and expand rows pass as a plain number.
         auto mine = std::make_shared<CDFieldObject>(2);
         mine->FieldObject_UniqueKey = 5002;
         // A local struct can't use the lambda's variables, so the object is a field that is
         // filled in after the world has been made, not a capture of mine.
         struct MineWorld : QmNoFieldWorld {
           std::shared_ptr<CDFieldObject> object;
           std::shared_ptr<CDFieldObject> PlacedFieldObject(rt::Object*) const override { return object; }
         };
         auto world = std::make_shared<MineWorld>();
         world->object = mine;
         // Replaces OneObjectWorld for the rest of the test. The rows after this one run with the
         // new world, while the heart, food and reserved select rows have already run with the old
         // one; moving this row up would change what they find.
         FieldWorldSeam().Install(world);
         // The game object made here is only something to ask about: MineWorld returns its object
         // for any argument, so no link between the two has to be set up.
         return QmRequestReservedFarming::_HarvestReserveFarming(rt::GameObject::Create("mine"), std::make_shared<CDFarm>());
       }},
      {"dovrel_game://v1/field/farmingWithReservation/complete",
       [] { return QmRequestReservedFarming::_ImmediateReserveFarming(5002, 200); }},
      {"dovrel_game://v1/field/farmingWithReservation/useAmpoule",
       [] { return QmRequestReservedFarming::_UseAmpouleReserveFarm(); }},
      {"dovrel_game://v1/field/farmingWithReservation/slot/size/expand",
       [] { return QmRequestReservedFarming::_ExpandFarmSlotSize(5002, 3, 0); }},
  };
  // The same scripts as the embedded default, in its order; every uri has a reply of its own
  // there (the server would answer any other with an empty 200).
  std::set<std::string> scripted;
  // Each file is used twice: ReplyFile hands it to the server, and the text is read again to
  // collect its uris. Those end up in one set, so a uri that occurs in several files counts once.
  for (const char* name : {"login_chain.json", "flow_replies.json", "social_replies.json", "homelife_replies.json"}) {
    ReplyFile(name);
    auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/loopback/" + name);
    ASSERT_TRUE(text);
    OVDictionaryPtr script = OVJson::JsonToDictionary(*text);
    // The conditions run from left to right, so a script that did not parse or has no "replies"
    // stops the test here, before the loop below dereferences the dictionary.
    ASSERT_TRUE(script && script->Find("replies") && script->Find("replies")->AsDictionary());
    for (const auto& entry : *script->Find("replies")->AsDictionary()) scripted.insert(entry.first);
  }
  // The trace names the uri in every failure below, which is needed as all rows share the same few
  // assertions. These are mostly fatal: the first row that goes wrong ends the test, since later
  // rows build on its state.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.uri);
    // Checked before the routine runs, so a missing or misspelt uri fails at once and by name.
    ASSERT_TRUE(scripted.count(c.uri)) << "no reply in the embedded default's scripts";
    // Marks how many boxes the earlier rows have shown. The scan at the end of the loop starts
    // from here, so a box is charged to the row that caused it. Boxes from other sources are
    // allowed, since a request may have a message of its own to show; a FreeBundleString box fails
    // the row.
    const size_t boxes = Ui().Shown().size();
    ASSERT_TRUE(RunBeside(c.routine()));
    // Proves that the routine really sent this request. A routine that gave up early, for want of
    // some state, would otherwise finish without a box and pass.
    ASSERT_FALSE(Bodies(c.uri).empty()) << "sent";
    // A request the script does not answer ends in 110 after the watchdog; an error reply shows
    // box 2000. Neither may happen.
    for (size_t i = boxes; i < Ui().Shown().size(); ++i)
      EXPECT_NE(Ui().Shown()[i]->Spec().source, QmMsgBoxSource::FreeBundleString) << Ui().Shown()[i]->Spec().textId;
  }
  // These totals cover the whole table. A reply can arrive without an error and still not be used,
  // so the recorders show that the visit, the two channel joins and the chat message had their
  // effect on the client.
  EXPECT_EQ(loading_->options.size(), 1u) << "the visit loaded";
  EXPECT_EQ(spaces_->channels.size(), 2u) << "join and rejoin";
  EXPECT_EQ(spaces_->messages.size(), 1u);
}

// Three requests share one uri and one reply, so the only thing that tells them apart is where the
// answer goes: the player's own visitor window, the friend's, or the top bar.
TEST_F(VisitRequestsTest, VisitorPagesGoToTheWindowThatAskedAndTheTopBarAlwaysAsksForItsOwnCount) {
  // The sample server answers a later page with none: every page is given here.
  Replies(R"({"replies": {"dovrel_game://v1/social/visit/historys/get": {"data": {"historys": [
    {"playerId": "loopback-friend-1", "nickname": "Juno", "visitTime": 1700000000000},
    {"playerId": "loopback-player-2", "nickname": "Tove", "visitTime": 1699990000000}]}}}})");
  // Asks for a later page, with offset 50, of the player's own visitors. The caller gives no
  // player id, so the request has to fill in kOwnId, as the first sent body shows.
  ASSERT_TRUE(RunBeside(QmRequestVisit::_GetMyRoomVisitHistory(50, 50)));
  ASSERT_TRUE(RunBeside(QmRequestVisit::_GetFriendRoomVisitHistory("loopback-friend-1", 0, 50)));
  ASSERT_TRUE(RunBeside(QmRequestVisit::_GetVisitHistoryReq(0)));
  // The three routines ran one after another, so the bodies stand in that order: index 0 is the
  // own room, 1 the friend's and 2 the top bar.
  auto sent = Bodies("dovrel_game://v1/social/visit/historys/get");
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(Text(sent[0], "playerId"), kOwnId);
  EXPECT_EQ(Int64(sent[0], "offset"), 50);
  EXPECT_EQ(Text(sent[1], "playerId"), "loopback-friend-1");
  EXPECT_EQ(Text(sent[2], "playerId"), kOwnId);
  // The top bar's routine was given just the one argument, 0, so the limit of 50 is its own and
  // not the caller's.
  EXPECT_EQ(Int64(sent[2], "limit"), 50);
  // The number at the end is the count of visitors passed on: the scripted page has two entries,
  // so each call ends in 2.
  EXPECT_EQ(windows_->calls, (std::vector<std::string>{"Visitors:own:2", "Visitors:friend:2", "Visitors:bar:2"}));
  // A failure leaves the windows as they were.
  Replies(R"({"replies": {"dovrel_game://v1/social/visit/historys/get": {"result": 600003}}})");
  // Forgets the three calls above, so the empty list below speaks for the failed request alone.
  windows_->calls.clear();
  ASSERT_TRUE(RunBeside(QmRequestVisit::_GetVisitHistoryReq(0)));
  EXPECT_TRUE(windows_->calls.empty());
  // The wait key must be released on the failure path too, or the next request that uses it would
  // find it still held.
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce));
}
