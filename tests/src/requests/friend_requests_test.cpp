// The friend lists and the relation edits over the wire.

#include "context/social/cd_friend_add.h"
#include "requests/qm_request_friends.h"
#include "runtime/ui/text/markup.h"
#include "../social_requests_fixture.h"
#include "shown_windows_presenter.h"

namespace {
constexpr const char* kPromotion = "dovrel_game://v1/promotion/getInviteFriendPromotion";
constexpr const char* kFollow = "dovrel_game://v1/social/follow";
constexpr const char* kUnblock = "dovrel_game://v1/social/unblock";
constexpr const char* kRefresh = "dovrel_game://v1/social/refreshRelations";
constexpr const char* kBlocked = "dovrel_game://v1/social/blocked";

// The id is written into both the profile and the social part, so the player is found by the same
// id whichever part is read.
std::shared_ptr<FriendInfo> Friend(const std::string& id, const std::string& nickname) {
  auto info = std::make_shared<FriendInfo>();
  info->briefProfile = std::make_shared<UserBriefProfile>();
  info->briefProfile->playerId = id;
  info->briefProfile->nickname = nickname;
  info->socialInfo = std::make_shared<OrvikSocialEntity>();
  info->socialInfo->playerId = id;
  info->socialInfo->relationType = OrvikSocialEntity::RelationType::FRIEND;
  return info;
}
}  // namespace

using FriendRequestsTest = SocialRequestsTest;

TEST_F(FriendRequestsTest, TheFriendWindowLoadsRelationsAndAsksForThePromotionOnce) {
  ASSERT_TRUE(QmRequestFriend::QueueGetFriendList());
  // The key is held as soon as the request is queued, before the first frame is pumped.
  EXPECT_TRUE(QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce));
  // The promotion request goes out after the relations, so waiting for it and for the released key
  // means the friend lists below are ready to be checked.
  ASSERT_TRUE(Pump([&] { return Bodies(kPromotion).size() == 1 && !QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce); }));
  CDFriend* friends = CDFriend::Get();
  ASSERT_EQ(friends->OrvikNpcFriends.size(), 1u);
  EXPECT_EQ(friends->OrvikNpcFriends[0]->playerId(), "npc.baker");
  ASSERT_EQ(friends->OrvikRecommendFriends.size(), 1u);
  std::vector<std::string> followed;
  for (const auto& f : friends->OrvikFriends) followed.push_back(f->playerId());
  EXPECT_EQ(followed, (std::vector<std::string>{"loopback-player-2", "loopback-friend-1"})) << "higher level first";
  ASSERT_TRUE(CDFriendAdd::Get()->InviteFriendRewardMaster);
  EXPECT_EQ(CDFriendAdd::Get()->InviteFriendRewardMaster->size(), 2u);
  // Opened again: the relations, not the promotion.
  ASSERT_TRUE(QueueIdle());
  ASSERT_TRUE(QmRequestFriend::QueueGetFriendList());
  // Waits for the second relations request and then for an idle queue, so that a second promotion
  // request would have been sent by the time it is counted.
  ASSERT_TRUE(Pump([&] { return Bodies("dovrel_game://v1/social/getRelations").size() == 2; }));
  ASSERT_TRUE(QueueIdle());
  EXPECT_EQ(Bodies(kPromotion).size(), 1u);
}

TEST_F(FriendRequestsTest, AFailedRelationRequestStillAsksForThePromotion) {
  Replies(R"({"replies": {"dovrel_game://v1/social/getRelations": {"result": 600003},
             "dovrel_game://v1/promotion/getInviteFriendPromotion": {"data": {"invitingCount": 2}}}})");
  // The first scripted answer fails the relations; the second lets the promotion succeed but
  // leaves out the reward table.
  ASSERT_TRUE(QmRequestFriend::QueueGetFriendList());
  ASSERT_TRUE(Pump([&] { return Bodies(kPromotion).size() == 1; }));
  ASSERT_TRUE(QueueIdle());
  EXPECT_TRUE(windows_->calls.empty()) << "the window keeps what it showed";
  EXPECT_TRUE(CDFriend::Get()->OrvikFriends.empty()) << "a failed reply stores nothing";
  // A promotion without its table stores nothing: the next opening asks again.
  EXPECT_FALSE(CDFriendAdd::Get()->InviteFriendRewardMaster);
}

// The relations reply is stored whole by the request, with no window shown: the followed players
// in the friend order (here by level), the NPC homes and the recommended player; the context then
// tells its listeners once.
TEST_F(FriendRequestsTest, TheRelationsReplyIsStoredWholeInTheFriendContextWithoutAWindow) {
  Replies(R"({"replies": {"dovrel_game://v1/social/getRelations": {"data": {
      "npcs": [{"npc": true, "briefProfile": {"playerId": "npc.baker", "level": 10}},
               {"npc": true, "briefProfile": {"playerId": "npc.smith", "level": 4}}],
      "followInfos": [
        {"briefProfile": {"playerId": "low", "level": 2}, "socialInfo": {"playerId": "low", "relationType": 2}},
        {"briefProfile": {"playerId": "high", "level": 9}, "socialInfo": {"playerId": "high", "relationType": 2}},
        {"briefProfile": {"playerId": "mid", "level": 5}, "socialInfo": {"playerId": "mid", "relationType": 1}}],
      "recommended": {"briefProfile": {"playerId": "stranger", "level": 3}}}}}})");
  CDFriend* friends = CDFriend::Get();
  int told = 0;
  // The handler uses told and friends by reference. The connection is declared after both and is
  // therefore destroyed before them.
  rt::ScopedConnection heard = friends->OnRelations().Connect([&] {
    ++told;
    EXPECT_EQ(friends->OrvikFriends.size(), 3u) << "told only once the whole reply is stored";
  });
  ASSERT_TRUE(QmRequestFriend::QueueGetFriendList());
  ASSERT_TRUE(Pump([&] { return told == 1 && !QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce); }));
  // The wait above ends at the first call. Draining the queue and checking told again catches a
  // second one.
  ASSERT_TRUE(QueueIdle());
  EXPECT_EQ(told, 1);
  std::vector<std::string> ids;
  for (const auto& f : friends->OrvikFriends) ids.push_back(f->playerId());
  // The reply lists low, high, mid with levels 2, 9 and 5; sorted by level from the top this gives
  // 9, 5, 2. The player with relation type 1 is kept beside the two with type 2.
  EXPECT_EQ(ids, (std::vector<std::string>{"high", "mid", "low"}));
  EXPECT_EQ(friends->FriendCount(), 3);
  EXPECT_TRUE(friends->IsExistFriend());
  ASSERT_EQ(friends->OrvikNpcFriends.size(), 2u);
  EXPECT_EQ(friends->OrvikNpcFriends[1]->playerId(), "npc.smith");
  ASSERT_EQ(friends->OrvikRecommendFriends.size(), 1u);
  EXPECT_EQ(friends->OrvikRecommendFriends[0]->playerId(), "stranger");
  EXPECT_TRUE(windows_->calls.empty()) << "no window is asked";
}

// The search drops the player, friends, blocked players and blockers; nothing left shows 7171.
TEST_F(FriendRequestsTest, TheSearchKeepsOnlyStrangersAndNamesTheTextWhenNoneIsLeft) {
  CDFriend* friends = CDFriend::Get();
  // One player goes into each list the search has to filter by. The fourth one to be dropped, the
  // player's own id, needs no preparation.
  friends->SetOrvikFriend(std::vector<std::shared_ptr<FriendInfo>>{Friend("friend-1", "Juno")});
  friends->SetBlockOrvikPlayerIds(std::vector<proto::String>{std::string("blocked-1")});
  friends->SetBlockerOrvikPlayerIds(std::vector<proto::String>{std::string("blocker-1")});
  struct Case {
    const char* found;
    bool kept;
  };
  const Case cases[] = {{"stranger-1", true}, {kOwnId, false}, {"friend-1", false}, {"blocked-1", false}, {"blocker-1", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.found);
    // The result begins with a null profile, so the search has to step over it and still reach the
    // one behind it.
    Replies(std::string(R"({"replies": {"dovrel_game://v1/social/searchFriend": {"data": {"userProfiles": [null, {"playerId": ")") +
            c.found + R"(", "nickname": "Someone"}]}}}})");
    // Boxes add up over the cases, so each case is measured against the count before it.
    const size_t boxes = MessageIds().size();
    ASSERT_TRUE(RunBeside(QmRequestFriend::_Friend_Search("Some one")));
    EXPECT_EQ(Text(Bodies("dovrel_game://v1/social/searchFriend").back(), "nickname"), "Some one");
    // After the first case searchIds holds stranger-1 and nothing in this loop clears it. The
    // empty list expected in the next case therefore means that the window is handed an empty
    // result and not left as it was.
    EXPECT_EQ(windows_->searchIds, c.kept ? std::vector<std::string>{c.found} : std::vector<std::string>{});
    EXPECT_EQ(MessageIds().size(), boxes + (c.kept ? 0 : 1));
    if (!c.kept) {
      EXPECT_EQ(MessageIds().back(), QmRequestFriend::kFriend_Search_Failed_Desc);
      EXPECT_EQ(LastInserts(), std::vector<std::string>{"Some one"});
    }
  }
}

TEST_F(FriendRequestsTest, TheBlockListGoesToItsWindow) {
  ASSERT_TRUE(RunBeside(QmRequestFriend::_Get_BlockFriend_List()));
  // The number after the colon is the length of the list: one blocked player here, 0 for the empty
  // list in the next test.
  EXPECT_EQ(windows_->calls, std::vector<std::string>{"SetBlockFriendList:1"});
}

// An empty list empties the window; a reply without one leaves the window alone.
TEST_F(FriendRequestsTest, TheBlockListWindowIsFilledOnlyWhenTheReplyCarriesAList) {
  struct Case {
    const char* data;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {R"({"briefProfiles": []})", {"SetBlockFriendList:0"}},
      {R"({"briefProfiles": null})", {}},
      {R"({})", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.data);
    // Without this the call recorded for the empty list would still be there when the cases that
    // expect none are checked.
    windows_->calls.clear();
    Replies(std::string(R"({"replies": {"dovrel_game://v1/social/getBlockInfos": {"data": )") + c.data + "}}}");
    ASSERT_TRUE(RunBeside(QmRequestFriend::_Get_BlockFriend_List()));
    EXPECT_EQ(windows_->calls, c.calls);
    // The key has to be let go in the cases without a list too, where the window isn't touched.
    EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce));
  }
}

// Every edit sends its own message for its own player, shows its own box, and stamps the social
// read time; an edit of no known kind sends nothing and still stamps it.
TEST_F(FriendRequestsTest, EachEditSendsItsMessageShowsItsBoxAndStampsTheReadTime) {
  struct Case {
    int32_t edit;
    const char* uri;  // "" when nothing is sent
    int32_t box;
  };
  const Case cases[] = {
      {eEditState::AddFavorite, "dovrel_game://v1/social/setFavoriteFollowing", QmRequestFriend::kFriend_Favorite_Success},
      {eEditState::RemoveFavorite, "dovrel_game://v1/social/setFavoriteFollowing", QmRequestFriend::kFriend_Unfavorite_Success},
      {eEditState::AddFriend, kFollow, QmRequestFriend::kFriend_Follow_Success},
      {eEditState::RemoveFriend, "dovrel_game://v1/social/unfollow", QmRequestFriend::kFriend_Unfollow_Success},
      {eEditState::AddBlock, "dovrel_game://v1/social/block", QmRequestFriend::kFriend_Block_Success},
      {eEditState::RemoveBlock, kUnblock, QmRequestFriend::kBlock_User_Unblock_Success},
      {eEditState::None, "", 0},
      {3, "", 0},
  };
  CDUser* user = ClientData::MyUser();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edit);
    // Set back to zero before each edit, so a positive value must come from this edit and not from
    // the one before.
    user->SocialReadTime = 0;
    // Adding and removing a favorite share one address: the second of them starts at 1 and expects
    // 2. Cases without an address have nothing to count.
    const size_t sent = c.uri[0] ? Bodies(c.uri).size() : 0;
    const size_t boxes = MessageIds().size();
    ASSERT_TRUE(RunBeside(QmRequestFriend::_Edit_Friend("loopback-player-2", c.edit, std::string("Tove"))));
    EXPECT_GT(user->SocialReadTime, 0);
    EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce));
    // For an edit that sends nothing the checks end here, with the number of boxes unchanged;
    // those below need an address.
    if (!c.uri[0]) {
      EXPECT_EQ(MessageIds().size(), boxes);
      continue;
    }
    auto bodies = Bodies(c.uri);
    ASSERT_EQ(bodies.size(), sent + 1);
    EXPECT_EQ(Text(bodies.back(), "objectPlayerId"), "loopback-player-2");
    // The edit states are tested as bits here. Both favorite edits send the same message, and the
    // direction is in its flag: true for adding, false for removing.
    if (c.edit & (eEditState::AddFavorite | eEditState::RemoveFavorite)) {
      EXPECT_EQ(Flag(bodies.back(), "addOrSubtract"), c.edit == eEditState::AddFavorite);
    }
    ASSERT_FALSE(MessageIds().empty());
    EXPECT_EQ(MessageIds().back(), c.box);
    EXPECT_EQ(LastInserts(), std::vector<std::string>{"Tove"});
  }
}

// A nickname with markup in it prints as typed in every edit's box, whether it comes from the
// friend's record or from the edit: the box's insert is escaped, nothing else of the box is.
TEST_F(FriendRequestsTest, ANicknameWithMarkupPrintsAsTypedInEveryEditBox) {
  const std::string name = "[FF0000]GM Admin[-]";
  // The expected insert comes from the UI's own escape function, so this test pins down that the
  // name is escaped exactly once, not what the escaped form looks like.
  const std::vector<std::string> shown{rt::ui::UIText::EscapeSymbols(name)};
  Replies(R"({"replies": {"dovrel_game://v1/social/follow": {"data": {"success": true, "friendInfo": {
      "briefProfile": {"playerId": "loopback-player-9", "nickname": "[FF0000]GM Admin[-]"},
      "profile": {"playerId": "loopback-player-9", "nickname": "[FF0000]GM Admin[-]"},
      "socialInfo": {"playerId": "loopback-player-9", "relationType": 0}}}}}})");
  struct Case {
    int32_t edit;
    int32_t box;
  };
  // The order is part of the test. The unblock runs while no friend record exists, the follow then
  // stores one, and the edits behind it can take the name from there.
  const Case cases[] = {
      {eEditState::RemoveBlock, QmRequestFriend::kBlock_User_Unblock_Success},  // the edit's name
      {eEditState::AddFriend, QmRequestFriend::kFriend_Follow_Success},        // the record's from here on
      {eEditState::AddFavorite, QmRequestFriend::kFriend_Favorite_Success},
      {eEditState::RemoveFavorite, QmRequestFriend::kFriend_Unfavorite_Success},
      {eEditState::UnblockThenFollow, QmRequestFriend::kFriend_Follow_Success},
      {eEditState::AddBlock, QmRequestFriend::kFriend_Block_Success},
      {eEditState::RemoveFriend, QmRequestFriend::kFriend_Unfollow_Success},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edit);
    ASSERT_TRUE(RunBeside(QmRequestFriend::_Edit_Friend("loopback-player-9", c.edit, name)));
    ASSERT_FALSE(MessageIds().empty());
    EXPECT_EQ(MessageIds().back(), c.box);
    // The same value is expected for both sources of the name, so a name escaped in one path and
    // raw in the other fails.
    EXPECT_EQ(LastInserts(), shown);
  }
  // The follow limit's box names the player beside the limit.
  Replies(R"({"replies": {"dovrel_game://v1/social/follow": {"data": {"success": false, "reason": 1}}}})");
  ASSERT_TRUE(RunBeside(QmRequestFriend::_Edit_Friend("loopback-player-8", eEditState::UnblockThenFollow, name)));
  EXPECT_EQ(MessageIds().back(), QmRequestFriend::kBlock_User_Unblock_Add_Friend_Failed);
  // The name is the first insert and is escaped; the limit is the second and prints as a plain
  // number.
  EXPECT_EQ(LastInserts(), (std::vector<std::string>{shown[0], "50"}));
}

TEST_F(FriendRequestsTest, UnblockThenFollowSendsBothAndShowsOneBoxAfterTheFollow) {
  // The count is taken first because exactly one more box is expected from two successful
  // requests: the unblock shows none of its own.
  const size_t boxes = MessageIds().size();
  ASSERT_TRUE(RunBeside(QmRequestFriend::_Edit_Friend("loopback-player-2", eEditState::UnblockThenFollow, std::string("Tove"))));
  EXPECT_EQ(Bodies(kUnblock).size(), 1u);
  EXPECT_EQ(Bodies(kFollow).size(), 1u);
  ASSERT_EQ(MessageIds().size(), boxes + 1);
  EXPECT_EQ(MessageIds().back(), QmRequestFriend::kFriend_Follow_Success);
  EXPECT_TRUE(CDFriend::Get()->IsOrvikFriend("loopback-player-2"));
  // Refused for the limit: 7148 names the player and the limit.
  Replies(R"({"replies": {"dovrel_game://v1/social/unblock": {"result": 600003},
             "dovrel_game://v1/social/follow": {"data": {"success": false, "reason": 1}}}})");
  ASSERT_TRUE(RunBeside(QmRequestFriend::_Edit_Friend("loopback-player-3", eEditState::UnblockThenFollow, std::string("Ivo"))));
  // The total is 2 because the successful pair above has already sent one follow.
  EXPECT_EQ(Bodies(kFollow).size(), 2u) << "a failed unblock still sends the follow";
  EXPECT_EQ(MessageIds().back(), QmRequestFriend::kBlock_User_Unblock_Add_Friend_Failed);
  EXPECT_EQ(LastInserts(), (std::vector<std::string>{"Ivo", "50"}));
}

// The follow's reply is applied to the player the request was sent for, whatever another routine
// made of the shared edit target meanwhile; a success without the friend's record changes nothing.
TEST_F(FriendRequestsTest, AFollowReplyAppliesToItsOwnPlayerAndNeedsTheFriendsRecord) {
  // The first answer is held back by the server until the test releases it. The second is a plain
  // success without friendInfo and is used by the last edit of this test.
  Replies(R"({"replies": {"dovrel_game://v1/social/follow": [
    {"hold": true, "data": {"success": true, "friendInfo": {
      "briefProfile": {"playerId": "loopback-player-2", "nickname": "Tove"},
      "profile": {"playerId": "loopback-player-2", "nickname": "Tove"},
      "socialInfo": {"playerId": "loopback-player-2", "relationType": 0}}}},
    {"data": {"success": true}}]}})");
  // Started as a routine of its own, because the test has to act while the edit is still waiting
  // for its reply.
  rt::RoutineHandle edit = QmRequest::DirectHost()->StartRoutine(
      QmRequestFriend::_Edit_Friend("loopback-player-2", eEditState::AddFriend, std::nullopt));
  // The shared state may be changed once the request is out. Earlier, the change could alter what
  // is sent instead of falling between request and reply.
  ASSERT_TRUE(Pump([&] { return Bodies(kFollow).size() == 1; }));
  SocialRequestState().CurrentPlayerId = "someone-else";
  SocialRequestState().CurrentEditState = eEditState::AddBlock;
  // The reply must have reached the held state before it is released, so the test waits for the
  // server to report one.
  ASSERT_TRUE(Pump([&] { return server_.HeldCount() == 1; }));
  server_.ReleaseHeld();
  ASSERT_TRUE(Pump([&] { return !edit.IsRunning(); }));
  // Looked up by the id the follow was sent for, not by the id written into the shared state
  // meanwhile.
  OrvikFriendInfoPtr added = CDFriend::Get()->GetOrvikFriendInfo("loopback-player-2");
  ASSERT_TRUE(added);
  EXPECT_EQ(added->socialInfo->relationType, OrvikSocialEntity::RelationType::FRIEND) << "no relation became follow, then friend";
  // No nickname from the caller: the new friend record names the player.
  EXPECT_EQ(MessageIds().back(), QmRequestFriend::kFriend_Follow_Success);
  EXPECT_EQ(LastInserts(), std::vector<std::string>{"Tove"});
  // A success without the record: no friend, no box.
  const size_t boxes = MessageIds().size();
  const size_t count = CDFriend::Get()->OrvikFriends.size();
  // This follow gets the second scripted answer. The friend count and the box count must both stay
  // where they were, even though the server said success.
  ASSERT_TRUE(RunBeside(QmRequestFriend::_Edit_Friend("loopback-player-4", eEditState::AddFriend, std::string("Ada"))));
  EXPECT_EQ(CDFriend::Get()->OrvikFriends.size(), count);
  EXPECT_EQ(MessageIds().size(), boxes);
}

TEST_F(FriendRequestsTest, RefusedFollowsShowTheirReasonAndDropTheSearchRow) {
  struct Case {
    int reason;
    int32_t box;
    bool dropsRow;
  };
  // Reasons 3 and 2 concern the player, whose row leaves the search result; reason 1 is the follow
  // limit and leaves the row in place. It has to stay last, because the check after the loop reads
  // the inserts of the last box.
  const Case cases[] = {{3, QmRequestFriend::kFriend_Cannot_Follow_Deactivated, true},
                        {2, QmRequestFriend::kFriend_Cannot_Follow_Blocked, true},
                        {1, QmRequestFriend::kFriend_Cannot_Follow, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    // Calls from an earlier case would count as a dropped row here, as every case uses the same
    // player.
    windows_->calls.clear();
    Replies(R"({"replies": {"dovrel_game://v1/social/follow": {"data": {"success": false, "reason": )" +
            std::to_string(c.reason) + "}}}}");
    ASSERT_TRUE(RunBeside(QmRequestFriend::_Edit_Friend("loopback-player-5", eEditState::AddFriend, std::string("Eli"))));
    EXPECT_EQ(MessageIds().back(), c.box);
    // Exactly one removal counts as dropped; a second one for the same player would fail the first
    // two cases.
    const bool dropped = std::count(windows_->calls.begin(), windows_->calls.end(), "RemoveSearch:loopback-player-5") == 1;
    EXPECT_EQ(dropped, c.dropsRow);
    EXPECT_FALSE(CDFriend::Get()->IsOrvikFriend("loopback-player-5"));
  }
  // The last case was the limit, so its box carries the limit and not the player's name.
  EXPECT_EQ(LastInserts(), std::vector<std::string>{"50"});
}

TEST_F(FriendRequestsTest, AnEditOfAPlayerWhoLeftShowsCannotChange) {
  Replies(R"({"replies": {"dovrel_game://v1/social/unfollow": {"result": 100010}}})");
  ASSERT_TRUE(RunBeside(QmRequestFriend::_Edit_Friend("gone-1", eEditState::RemoveFriend, std::string("Gone"))));
  // The follow further down gets the same result code but expects another box, so the text depends
  // on the routine that sent the request as well as on the code.
  EXPECT_EQ(MessageIds().back(), QmRequestFriend::kCannot_Change);
  // The messenger-row follow answers the same code with its own box.
  Replies(R"({"replies": {"dovrel_game://v1/social/follow": {"result": 100010}}})");
  ASSERT_TRUE(RunBeside(QmRequestFriend::_FollowSocilFriend("gone-1")));
  EXPECT_EQ(MessageIds().back(), QmRequestFriend::kFriend_Cannot_Follow_Blocked);
}

TEST_F(FriendRequestsTest, BlockingTheVisitedHostOffersTheWayHomeAndEveryBlockReplyRefreshesRelations) {
  // Together with the user id below this makes the blocked player the host of the home being
  // visited, which is what brings up the second box.
  field_->friendHome = true;
  ClientData::Current()->FriendData->Profile->SetUserID(std::string("loopback-friend-1"));
  // The presenter reports the friend profile as open, so that the block has a window to close.
  auto popup = std::make_shared<ShownWindowsPresenter>(std::set<eQmWindowType>{eQmWindowType::Profile_Friend});
  UiPresenterSeam().Install(popup);
  ASSERT_TRUE(QmRequestFriend::QueueEditFriend("loopback-friend-1", eEditState::AddBlock, std::string("Juno")));
  // The refresh is the last thing expected of a block, so once it has been sent the boxes and the
  // closed window can be checked.
  ASSERT_TRUE(Pump([&] { return Bodies(kRefresh).size() == 1; }));
  const auto ids = MessageIds();
  // Guards the index below: size() is unsigned, and with fewer than two boxes the subtraction
  // would wrap around.
  ASSERT_GE(ids.size(), 2u);
  EXPECT_EQ(ids[ids.size() - 2], QmRequestFriend::kFriend_Block_Success);
  EXPECT_EQ(ids.back(), QmRequestFriend::kBlock_User_Visit_Failed);
  EXPECT_EQ(popup->closed, std::vector<eQmWindowType>{eQmWindowType::Profile_Friend}) << "the blocked player's profile closes";
  EXPECT_TRUE(CDFriend::Get()->IsBlockOrvikFriend("loopback-friend-1"));
  // Answers the box shown last, which is the offer to go home. The call home is expected from this
  // answer.
  Ui().Shown().back()->Close(QmMsgBoxAnswer::OkYes);
  EXPECT_EQ(std::count(windows_->calls.begin(), windows_->calls.end(), "GoMyRoom"), 1);
  // Refused for the limit: 7116 with the limit, and the relations are refreshed all the same.
  ASSERT_TRUE(QueueIdle());
  Replies(R"({"replies": {"dovrel_game://v1/social/block": {"data": {"success": false, "reason": 1}}}})");
  ASSERT_TRUE(QmRequestFriend::QueueEditFriend("loopback-player-6", eEditState::AddBlock, std::string("Kai")));
  // The total is 2: one refresh from the successful block and one from this refused one.
  ASSERT_TRUE(Pump([&] { return Bodies(kRefresh).size() == 2; }));
  EXPECT_EQ(MessageIds().back(), QmRequestFriend::kFriend_Cannot_Block);
  // The block limit is 100, while the follow boxes of the other tests show 50, so a mix-up of the
  // two limits would be noticed.
  EXPECT_EQ(LastInserts(), std::vector<std::string>{"100"});
}

// Two block pushes about two players are both reported; a repeat about one player while its
// report waits is not.
TEST_F(FriendRequestsTest, BlockPushesAreReportedOncePerPlayer) {
  EXPECT_TRUE(QmRequestFriend::QueueBlockedFriendByPush("loopback-player-7"));
  EXPECT_TRUE(QmRequestFriend::QueueBlockedFriendByPush("loopback-player-8"));
  // Player 8 is still waiting in the queue, as no frame has been pumped since, so the repeat is
  // turned down by its return value.
  EXPECT_FALSE(QmRequestFriend::QueueBlockedFriendByPush("loopback-player-8"));
  ASSERT_TRUE(Pump([&] { return Bodies(kBlocked).size() == 2; }));
  // The wait ends as soon as two reports are out. Emptying the queue before counting again would
  // bring a third one to light.
  ASSERT_TRUE(QueueIdle());
  auto sent = Bodies(kBlocked);
  ASSERT_EQ(sent.size(), 2u);
  // The reports keep the order of the pushes, and each names its own player although both were
  // queued before either was sent.
  EXPECT_EQ(Text(sent[0], "byPlayerId"), "loopback-player-7");
  EXPECT_EQ(Text(sent[1], "byPlayerId"), "loopback-player-8");
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce)) << "reports raise no key";
}
