// The local queries across stored users: friend lists that pass over users not stored,
// recommendations, visitors and name search with blocks, visits, and receiving posts.

#include <gtest/gtest.h>

#include "gamedata/derived/res_level_up_info.h"
#include "network/qm_time_system.h"
#include "offline/qm_db_friend.h"
#include "offline/qm_db_inventory.h"
#include "offline/qm_db_level.h"
#include "offline/qm_db_postbox.h"
#include "offline/qm_db_profile.h"
#include "offline/qm_db_quest.h"
#include "offline/qm_db_user.h"
#include "src/offline/local_fixture.h"

namespace offline_test {
namespace {

using namespace Quenmar::GameData;

// Four users, me, ann, bob and cat, go into the local store through RegisterUserInfo. Each test
// then changes the block or friend lists on me_ and passes it to a static QmNetFunction query,
// which looks the other users up in the store. Changes to another user have to be written back
// before a query can see them.
class LocalFriendQueriesTest : public LocalTest {
 protected:
  void SetUp() override {
    LocalTest::SetUp();
    // Level 2 starts at 100 experience, so the post of 150 in the last test crosses it. Gold
    // starts at 0, so a balance equals what was paid out.
    Tables("INSERT INTO UserPreset (UserLevel, UserExp, Gold) VALUES (1, 0, 0);"
           "INSERT INTO LevelTable (UserLevel, UserExp) VALUES (1, 0), (2, 100);"
           "INSERT INTO ItemData (ItemId, ItemType) VALUES (40, 0);");
    for (const char* id : {"me", "ann", "bob", "cat"}) {
      QmDBUser user(true, id, 3000);
      user.Profile->NickName = std::string("nick-") + id;
      user.Profile->LastPlayTime = QmTimeSystem::UtcNow();
      ASSERT_TRUE(QmNetFunction::RegisterUserInfo(id, user));
    }
    me_ = QmNetFunction::GetUserInfo("me", true);
  }
  // Keeps the order of the entries, so comparing with a vector checks the order of a result as
  // well as its members.
  static std::vector<std::string> Ids(const QmNetFunction::FriendInfos& entries) {
    std::vector<std::string> ids;
    for (const auto& entry : entries) ids.push_back(entry->UserId);
    return ids;
  }
  std::shared_ptr<QmDBUser> me_;
};

TEST_F(LocalFriendQueriesTest, FriendListsPassOverUsersThatAreNotStored) {
  // The id gone was never registered. It is skipped, and the users around it keep their list
  // order.
  me_->Friend->FriendIDList = {"ann", "gone", "bob"};
  me_->Friend->BlockFriendIDList = {"gone", "cat"};
  EXPECT_EQ(Ids(QmNetFunction::GetFriendProfiles(*me_, false)), (std::vector<std::string>{"ann", "bob"}));
  EXPECT_EQ(Ids(QmNetFunction::GetBlockFriendProfiles(*me_)), (std::vector<std::string>{"cat"}));
}

TEST_F(LocalFriendQueriesTest, SearchAndVisitorsLeaveOutMeAndEveryBlockEitherWay) {
  // One block goes in each direction: me_ blocks bob, and cat blocks me_. Of the four stored users
  // only ann is left.
  me_->Friend->BlockFriendIDList = {"bob"};
  me_->Friend->BlockMeFriendIDList = {"cat"};
  EXPECT_EQ(Ids(QmNetFunction::GetMyVisitor(*me_)), (std::vector<std::string>{"ann"}));
  EXPECT_EQ(Ids(QmNetFunction::GetSearchFriendProfiles(*me_, "nick-")), (std::vector<std::string>{"ann"}));
  EXPECT_TRUE(QmNetFunction::GetSearchFriendProfiles(*me_, "NICK").empty());  // case counts
  ASSERT_NE(QmNetFunction::GetFriendProfile(*me_, "nick-ann"), nullptr);
  EXPECT_EQ(QmNetFunction::GetFriendProfile(*me_, "nick-bob"), nullptr);
  EXPECT_EQ(QmNetFunction::GetFriendProfile(*me_, "nick-a"), nullptr);  // exact name only
}

TEST_F(LocalFriendQueriesTest, RecommendationsComeFromRecentPlayersAndWaitForTheirTime) {
  // Only cat played in the last 3 days.
  for (const char* id : {"ann", "bob"}) {
    auto other = QmNetFunction::GetUserInfo(id, false);
    // Four days back falls outside the 3-day window, while cat keeps the play time of now from
    // SetUp.
    other->Profile->LastPlayTime = QmTimeSystem::UtcNow().AddDays(-4);
    QmNetFunction::SetUserInfo(id, *other, false);
  }
  auto first = QmNetFunction::GetRecommandFriendInfo(*me_);
  EXPECT_EQ(Ids(first), (std::vector<std::string>{"cat"}));
  EXPECT_TRUE(first.front()->IsRecommand);
  // The query also files the chosen ids on the caller's own record, where the next call finds
  // them.
  EXPECT_EQ(me_->Friend->RecommandFriendIDList, (std::vector<std::string>{"cat"}));
  // Not due again: the same list, without a block.
  me_->Friend->BlockFriendIDList = {"cat"};
  // The clock has not moved, so the filed list of cat is reused. The block is applied on reading
  // it, which leaves nothing.
  EXPECT_TRUE(QmNetFunction::GetRecommandFriendInfo(*me_).empty());
}

TEST_F(LocalFriendQueriesTest, AVisitIsCountedOnTheVisitedUser) {
  // The visited user comes first and the visitor second.
  ASSERT_TRUE(QmNetFunction::AddVisitID("ann", "me"));
  auto ann = QmNetFunction::GetUserInfo("ann", false);
  EXPECT_EQ(ann->Profile->TodayVisited, 1);
  EXPECT_EQ(ann->Friend->GetVisitIDList(), (std::vector<std::string>{"me"}));
  EXPECT_FALSE(QmNetFunction::AddVisitID("gone", "me"));
}

TEST_F(LocalFriendQueriesTest, ReceivingAPostPaysItOutAndAnUnknownKindKeepsIt) {
  QmDBPostBox& box = *me_->PostBox;
  auto post = [&](int64_t key, Ref_RewardType kind, int32_t amount) {
    auto entry = std::make_shared<QmDBPost>();
    entry->Post_ValueKind = kind;
    entry->Post_SubValue = amount;
    ASSERT_TRUE(box.AddPost(key, entry));
  };
  post(1, Ref_RewardType::GOLD, 30);
  post(2, Ref_RewardType::EXP, 150);
  post(3, Ref_RewardType::ZONE, 1);
  post(4, Ref_RewardType::ITEM, 1);  // an item post without its item
  auto item = std::make_shared<QmDBItem>();
  item->Item_ID = 40;
  item->ItemStackCount = 6;
  // This overload chooses the key itself and returns it, so the key must be kept for receiving the
  // post later.
  const int64_t itemKey = box.AddPost(Ref_MailBox::Mailbox_Request, item, 6);
  ASSERT_NE(itemKey, 0);

  ResLevelUpInfo levelUp;
  QmDBQuest::ChangeMap quests;
  EXPECT_TRUE(QmNetFunction::ReceivePost(*me_, 1, &levelUp, quests));
  EXPECT_EQ(me_->Profile->Gold, 30);
  EXPECT_TRUE(QmNetFunction::ReceivePost(*me_, 2, &levelUp, quests));
  EXPECT_EQ(me_->LevelInfo->UserLevel, 2);
  EXPECT_TRUE(QmNetFunction::ReceivePost(*me_, itemKey, &levelUp, quests));
  EXPECT_EQ(me_->Inventory->GetItemCount(40, *me_), 6);
  EXPECT_FALSE(QmNetFunction::ReceivePost(*me_, 3, &levelUp, quests));
  EXPECT_FALSE(QmNetFunction::ReceivePost(*me_, 4, &levelUp, quests));
  EXPECT_FALSE(QmNetFunction::ReceivePost(*me_, 99, &levelUp, quests));
  // Five posts went in and three were paid out. A refused post stays in the box, here keys 3 and
  // 4.
  EXPECT_EQ(box.PostDict.size(), 2u);  // the two that could not be received
}

}  // namespace
}  // namespace offline_test
