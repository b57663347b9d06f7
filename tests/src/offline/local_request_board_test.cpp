// The local request board: the daily rebuild keeps the player's own requests, NPC requests are
// drawn for the player's level, and a friend's request is settled on both sides or neither.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "context/trade/cd_request.h"
#include "gamedata/pets_shops/mail_box_enums.h"
#include "offline/qm_db_friend.h"
#include "offline/qm_db_inventory.h"
#include "offline/qm_db_postbox.h"
#include "offline/qm_db_profile.h"
#include "offline/qm_db_trade.h"
#include "offline/qm_db_user.h"
#include "offline/qm_local_item_messages.h"
#include "src/offline/local_fixture.h"

namespace offline_test {
namespace {

using Item = QmDBRequestItem;

// Drives the board through users built in memory, with store_ needed just where a second player is
// involved. Board must run before NewUser, because a new user's NPC requests are already drawn
// when the constructor returns.
class LocalRequestBoardTest : public LocalTest {
 protected:
  // NPC requests 1..npcRows for levels 1 to 10 (asking 2 of item 12, paying 50 gold); request
  // 90 is for level 20 and up.
  void Board(int npcRows) {
    // The second INSERT is left without its semicolon so that the loop can append further value
    // tuples; the Tables call closes it. With npcRows at 0 only request 90 remains, which a level
    // 5 player cannot get.
    std::string rows =
        "INSERT INTO ItemData (ItemId, ItemType) VALUES (12, 0);"
        "INSERT INTO RequestData (RequestId, RequestType, RequestMinLv, RequestMaxLv, NpcId, RequestItemId,"
        " RequestItemValue, RewType1, RewStatusValue1) VALUES (90, 3, 20, 0, 7, 12, 2, 2, 50)";
    for (int id = 1; id <= npcRows; ++id) rows += ", (" + std::to_string(id) + ", 3, 1, 10, 7, 12, 2, 2, 50)";
    // Tables replaces what an earlier call loaded: after Board(10), a Board(4) leaves four rows
    // that fit the level, and four are drawn instead of six.
    Tables(rows + ";");
    QmLocalPlayerView::Get().userLevel = [] { return 5; };
  }
  // The user is not in the store yet. A test that needs it found by id has to call
  // RegisterUserInfo itself.
  std::shared_ptr<QmDBUser> NewUser(const std::string& id) {
    auto user = std::make_shared<QmDBUser>(true, id, 3000);
    user->Profile->UserID = id;
    return user;
  }
  // Sets the held count of item 12 instead of adding to it: Give 2 followed by Give 5 leaves 5.
  void Give(QmDBUser& user, int32_t count) {
    auto item = std::make_shared<QmDBItem>();
    item->Item_ID = 12;
    item->ItemStackCount = count;
    user.Inventory->m_InventoryItemDict[12] = item;
  }
  // Collects the table ids behind the drawn entries. A set drops repeats, so its size falls below
  // the entry count if one row is drawn twice.
  std::set<int32_t> NpcRows(const QmDBRequest& board) {
    std::set<int32_t> ids;
    for (const auto& [key, entry] : board.RequestItems->at(Item::kNpc)) ids.insert(entry->RequestDataId);
    return ids;
  }
  // Text of the whole stored user, for before and after comparisons. The id must already be
  // registered, since the result of Find is dereferenced directly.
  std::string Json(const std::string& id) { return QmNetFunction::ToJson(*store_.Find(id)).value_or(""); }
};

TEST_F(LocalRequestBoardTest, NpcRequestsAreDrawnForTheLevelUpToTheLimit) {
  struct Case {
    int rows;
    size_t drawn;
  };
  // Ten fitting rows are cut to the limit of 6, while four fitting rows are all drawn.
  for (const Case c : {Case{10, 6}, Case{4, 4}}) {
    Board(c.rows);
    auto user = NewUser("me");
    ASSERT_TRUE(user->Request->RequestItems);
    const auto ids = NpcRows(*user->Request);
    EXPECT_EQ(ids.size(), c.drawn) << c.rows;
    EXPECT_EQ(ids.count(90), 0u) << "a request above the player's level";
    // The entry count equals the count of distinct row ids checked above, which proves that no row
    // was drawn twice.
    EXPECT_EQ(user->Request->RequestItems->at(Item::kNpc).size(), c.drawn);
  }
  EXPECT_EQ(NewUser("me")->Request->UpdateTime, rt::DateTime(2026, 3, 1, 20, 0, 0, rt::DateTimeKind::Utc));
}

TEST_F(LocalRequestBoardTest, OwnRequestsSurviveTheDailyRebuild) {
  Board(3);
  auto user = NewUser("me");
  // The player's own request: 3 of item 12 for a reward of 100.
  auto own = user->Request->AddRequest("me", Item::kMe, 12, 3, 100, 10);
  ASSERT_TRUE(own);
  for (const int npcRows : {3, 0}) {  // a rebuild that draws, and one that finds no NPC request
    Board(npcRows);
    // A full day passes in each round, so a rebuild is due both times.
    clock_->Advance(rt::TimeSpan::FromDays(1));
    EXPECT_TRUE(user->Request->CheckRequestItems("me", *user, true)) << npcRows;
    ASSERT_TRUE(user->Request->RequestItems) << npcRows;
    // This compares pointers: the very same entry must survive the rebuild, not an equal copy of
    // it.
    EXPECT_EQ(user->Request->FindMyRequestItem(), own) << npcRows;
  }
}

TEST_F(LocalRequestBoardTest, WaitingRequestsReopenAtTheirTime) {
  Board(2);
  auto user = NewUser("me");
  // The entry is shared with the board, so setting its state and end time here changes what
  // CheckRequestItems sees.
  auto entry = user->Request->RequestItems->at(Item::kNpc).begin()->second;
  entry->RequestState = Item::kWait;
  entry->WaitEndTime = rt::DateTime(2026, 3, 1, 13, 0, 0, rt::DateTimeKind::Utc);
  EXPECT_FALSE(user->Request->CheckRequestItems("me", *user, true));
  // The clock is set exactly to the end time, which already counts as over. It is still earlier
  // than the board's UpdateTime of 20:00, so the true below comes from the reopened entry and not
  // from a rebuild.
  clock_->Set(rt::DateTime(2026, 3, 1, 13, 0, 0, rt::DateTimeKind::Utc));
  EXPECT_TRUE(user->Request->CheckRequestItems("me", *user, true));
  EXPECT_EQ(entry->RequestState, Item::kNormal);
}

TEST_F(LocalRequestBoardTest, AFriendsRequestIsSettledOnBothSidesOrNeither) {
  Board(2);
  auto owner = NewUser("owner");
  const int64_t key = owner->Request->AddRequest("owner", Item::kMe, 12, 3, 100, 10)->UniqueKey;
  // The owner has to be stored before the friend's board is set, because the friend request is
  // looked up from the stored owner by id.
  ASSERT_TRUE(QmNetFunction::RegisterUserInfo("owner", *owner));
  auto me = NewUser("me");
  me->Friend->AddFriend("owner");
  // Run again after AddFriend: the board made by the constructor dates from a time when the friend
  // list did not hold the owner.
  me->Request->SetRequestItems("me", *me, false);
  ASSERT_TRUE(me->Request->FindRequest(Item::kFriend, key));
  ASSERT_TRUE(QmNetFunction::RegisterUserInfo("me", *me));
  const std::string ownerBefore = Json("owner");

  // The acceptor lacks the goods: nothing changes on either side.
  auto copy = QmNetFunction::GetUserInfo("me", true);
  // One short of the 3 requested.
  Give(*copy, 2);
  RES_REQUEST_ACCEPT refused;
  EXPECT_FALSE(copy->Request->RequestAccept(*copy, Item::kFriend, key, refused));
  // Lacking the goods is told apart from a request that somebody else has settled; only the latter
  // sets IsAlreadyDone, as the late acceptor below shows.
  EXPECT_FALSE(refused.IsAlreadyDone);
  EXPECT_EQ(Json("owner"), ownerBefore);
  EXPECT_EQ(copy->Inventory->m_InventoryItemDict.at(12)->ItemStackCount, 2);

  // With the goods: the owner gets them by post and loses the request, the acceptor is paid.
  Give(*copy, 5);
  const int64_t gold = copy->Profile->Gold;
  RES_REQUEST_ACCEPT accepted;
  EXPECT_TRUE(copy->Request->RequestAccept(*copy, Item::kFriend, key, accepted));
  // 5 held less the 3 requested leaves 2.
  EXPECT_EQ(copy->Inventory->m_InventoryItemDict.at(12)->ItemStackCount, 2);
  EXPECT_EQ(copy->Profile->Gold, gold + 100);
  EXPECT_EQ(copy->Request->EndFriendRequestKeys.count(key), 1u);
  // Read from the store again, since the settlement changes the stored owner and not the local
  // object registered above.
  auto settled = QmNetFunction::GetUserInfo("owner", false);
  EXPECT_FALSE(settled->Request->FindMyRequestItem());
  ASSERT_EQ(settled->PostBox->PostDict.size(), 1u);
  // The post's sub value carries the count, here the 3 pieces requested.
  EXPECT_EQ(settled->PostBox->PostDict.begin()->second->Post_SubValue, 3);

  // A second acceptor finds it done.
  auto late = NewUser("late");
  // The entry is put on the late player's board by hand, as a board drawn before the settlement
  // would still show it. The copy keeps the two players from sharing one entry. The refusal must
  // then come from the owner's side, where the request is gone.
  late->Request->RequestItems->at(Item::kFriend)[key] = std::make_shared<QmDBRequestItem>(*me->Request->FindRequest(Item::kFriend, key));
  Give(*late, 5);
  RES_REQUEST_ACCEPT tooLate;
  EXPECT_FALSE(late->Request->RequestAccept(*late, Item::kFriend, key, tooLate));
  EXPECT_TRUE(tooLate.IsAlreadyDone);
  EXPECT_EQ(late->Inventory->m_InventoryItemDict.at(12)->ItemStackCount, 5);
}

// A dress-room item exists once: a friend's request for three of it reaches the owner as three
// posts, each a new piece with a key of its own; a stack item comes as one post of the count.
TEST_F(LocalRequestBoardTest, AFriendsRequestForADressRoomItemArrivesAsOnePostPerPiece) {
  // Called for the level it sets; its rows are replaced by the next Tables call.
  Board(2);
  Tables("INSERT INTO ItemData (ItemId, ItemType, IsUnique, SkinColorAId, SkinColorBId) VALUES (12, 0, 0, 0, 0),"
         " (13, 3, 1, 4, 5);"
         "INSERT INTO RequestData (RequestId, RequestType, RequestMinLv, RequestMaxLv, NpcId, RequestItemId,"
         " RequestItemValue, RewType1, RewStatusValue1) VALUES (1, 3, 1, 10, 7, 12, 2, 2, 50);");
  struct Case {
    int32_t item;
    size_t posts;
  };
  for (const Case c : {Case{13, 3}, Case{12, 1}}) {
    SCOPED_TRACE(c.item);
    // Both rounds register the same owner id, so the store is emptied to keep the first round's
    // posts out of the second count.
    store_.Clear();
    auto owner = NewUser("owner");
    const int64_t key = owner->Request->AddRequest("owner", Item::kMe, c.item, 3, 100, 10)->UniqueKey;
    ASSERT_TRUE(QmNetFunction::RegisterUserInfo("owner", *owner));
    // Runs the owner's half of the settlement alone; no acceptor, stock or payment takes part.
    ASSERT_TRUE(QmNetFunction::FriendRequestAccept("owner", key));
    auto settled = QmNetFunction::GetUserInfo("owner", false);
    ASSERT_EQ(settled->PostBox->PostDict.size(), c.posts);
    std::set<int64_t> keys;
    for (const auto& [postKey, post] : settled->PostBox->PostDict) {
      EXPECT_EQ(post->MailBoxType, Quenmar::GameData::Ref_MailBox::Mailbox_Request);
      EXPECT_EQ(post->Post_Value, c.item);
      if (c.posts == 1) {
        ASSERT_TRUE(post->m_Stackitem);
        EXPECT_EQ(post->m_Stackitem->ItemStackCount, 3);
        EXPECT_EQ(post->Post_SubValue, 3);
        continue;
      }
      ASSERT_TRUE(post->m_UniqItem);
      EXPECT_FALSE(post->m_Stackitem);
      EXPECT_EQ(post->m_UniqItem->ItemStackCount, 1);
      // The colours come from the item row, SkinColorAId 4 and SkinColorBId 5.
      EXPECT_EQ(post->m_UniqItem->SkinColorIdA, 4);
      EXPECT_EQ(post->m_UniqItem->SkinColorIdB, 5);
      keys.insert(post->m_UniqItem->Item_UniqueKey);
    }
    if (c.posts > 1) {
      EXPECT_EQ(keys.size(), c.posts) << "each piece has its own key";
      EXPECT_EQ(keys.count(0), 0u);
    }
    EXPECT_FALSE(QmNetFunction::FriendRequestAccept("owner", key)) << "settled once";
  }
}

// The acceptor hands over the count the board shows: with the request-count event at 1.5, a
// request for 3 asks for 4, and 3 held are not enough.
TEST_F(LocalRequestBoardTest, AnNpcRequestTakesTheCountTheBoardShows) {
  // Both level bounds are 0, which means no bound, so the row can be drawn without setting a
  // player level first.
  Tables("INSERT INTO ItemData (ItemId, ItemType) VALUES (12, 0);"
         "INSERT INTO RequestData (RequestId, RequestType, RequestMinLv, RequestMaxLv, NpcId, RequestItemId,"
         " RequestItemValue, RewType1, RewStatusValue1) VALUES (1, 3, 0, 0, 7, 12, 3, 2, 50);");
  CDRequest* board = CDRequest::Get();
  ASSERT_TRUE(board);
  board->SetEnableEvent(true);
  board->RequestCountBuffRate = 1.5f;
  // 3 x 1.5 = 4.5, and the fraction is dropped.
  ASSERT_EQ(QmUtil::CheckRequestItemValue(3), 4);
  auto me = NewUser("me");
  const auto entry = me->Request->RequestItems->at(Item::kNpc).begin()->second;
  Give(*me, 3);
  RES_REQUEST_ACCEPT response;
  // The 3 held would cover the count in the row but not the 4 on the board, so nothing may be
  // taken.
  EXPECT_FALSE(me->Request->RequestAccept(*me, Item::kNpc, entry->UniqueKey, response));
  EXPECT_EQ(me->Inventory->m_InventoryItemDict.at(12)->ItemStackCount, 3);
  Give(*me, 5);
  ASSERT_TRUE(me->Request->RequestAccept(*me, Item::kNpc, entry->UniqueKey, response));
  // 5 held less 4 leaves 1; a handler that took the row's count would leave 2.
  EXPECT_EQ(me->Inventory->m_InventoryItemDict.at(12)->ItemStackCount, 1);
  // The event is switched off again because the object comes from a global accessor and does not
  // belong to this test.
  board->SetEnableEvent(false);
}

TEST_F(LocalRequestBoardTest, AnNpcRequestPaysAndIsNotDrawnAgainTheSameDay) {
  Board(1);
  auto me = NewUser("me");
  Give(*me, 2);
  // Holding the entry by shared pointer keeps its UniqueKey readable for the second attempt, even
  // if the board drops it on acceptance.
  const auto entry = me->Request->RequestItems->at(Item::kNpc).begin()->second;
  const int64_t gold = me->Profile->Gold;
  RES_REQUEST_ACCEPT response;
  ASSERT_TRUE(me->Request->RequestAccept(*me, Item::kNpc, entry->UniqueKey, response));
  EXPECT_EQ(me->Profile->Gold, gold + 50);
  EXPECT_EQ(response.NpcId, 7);
  EXPECT_FALSE(me->Inventory->IsEnoughItemCount(12, 1));
  // The table id, not the entry's unique key, is recorded as done, since a redraw would give the
  // same row a new entry.
  EXPECT_EQ(me->Request->EndNpcRequestIds.count(1), 1u);
  EXPECT_FALSE(me->Request->RequestAccept(*me, Item::kNpc, entry->UniqueKey, response));
}

TEST_F(LocalRequestBoardTest, TheBoardIsWrittenAndReadBackWithTheUser) {
  Board(3);
  auto user = NewUser("me");
  user->Request->AddRequest("me", Item::kMe, 12, 3, 100, 10);
  const auto json = QmNetFunction::ToJson(*user);
  ASSERT_TRUE(json);
  auto back = QmNetFunction::ToObject<QmDBUser>(*json);
  ASSERT_TRUE(back && back->Request && back->Request->RequestItems);
  EXPECT_EQ(back->Request->RequestItems->at(Item::kNpc).size(), 3u);
  ASSERT_TRUE(back->Request->FindMyRequestItem());
  EXPECT_EQ(back->Request->FindMyRequestItem()->RewardValue, 100);
  // Writing the read-back user again must give the identical text, which also catches written
  // fields that have no check of their own above.
  EXPECT_EQ(QmNetFunction::ToJson(*back), json);
}

}  // namespace
}  // namespace offline_test
