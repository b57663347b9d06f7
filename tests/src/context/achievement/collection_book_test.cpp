/*
 * Checks how the collection book turns owned items into per-book progress, and that progress into
 * completable achievements. A server list says what is collected, InitTotalCollectionItem derives
 * the missing items from it, and adding a missing item to the inventory raises the counts and may
 * raise an alarm. The static QmCollectionFlags steer this flow: they tell whether achievements
 * have arrived, whether a check has already run and whether a new item came in.
 */
#include "../context_hooks.h"
#include "context/achievement/cd_achievement.h"
#include "context/inventory/cd_inventory.h"
#include "gamedata/world/achieve_info_table.h"
#include "network/messages/shared_records.h"
#include "../../player_fixture.h"

namespace player_test {
namespace {

// Books 1 and 2; item 5 belongs to both, 6 to book 1, 7 to book 2.
class CollectionBookTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    // The table's rows are static and outlive the fixture, so they are cleared before loading and
    // again in TearDown to keep them out of other tests.
    DBC_AchieveInfoTable::Clear();
    // Achievements 100 and 200 collect books 1 and 2 (two items each).
    OpenTables(DBC_CreateTableSql(DBC_AchieveInfoTable::TableInfo()) +
               "INSERT INTO ItemData (ItemId, UseSlot) VALUES (5, 1), (6, 1), (7, 1);"
               "INSERT INTO BookCollection (BookCollectionId, BookId, ReqItemId) VALUES"
               " (1, 1, 5), (2, 1, 6), (3, 2, 5), (4, 2, 7);"
               "INSERT INTO AchieveInfoTable (AchieveId, StepType, Value1, Value2) VALUES"
               " (100, 65, 1, 2), (200, 65, 2, 2);");
    user_ = &NewLogin();
    InstallHooks<HookAchievementAlarm>(AchievementAlarmSeam())->obtain = [this](const std::vector<int32_t>& ids) {
      alarms_.push_back(ids);
      return true;
    };
    QmNetwork::Kind = eQmNetworkKind::Orvik;
    // Both achievements need a record before a book can complete them. Only the id is filled in,
    // so they start out not completable.
    proto::Map<int32_t, proto::Obj<UserAchievement>> progressing;
    progressing.emplace();
    for (int32_t id : {100, 200}) {
      auto a = std::make_shared<UserAchievement>();
      a->achieveId = id;
      (*progressing)[id] = a;
    }
    user_->Achievement->SetAchievementInfo(progressing, false);
  }
  void TearDown() override {
    PlayerTest::TearDown();
    DBC_AchieveInfoTable::Clear();
  }
  // The lookup result is used unchecked, so pass only ids that SetUp has given a record.
  bool Completable(int32_t id) { return user_->Achievement->GetAchievementInfo(id)->IsEnableComplete; }
  void ServerList(std::initializer_list<int32_t> ids) {
    proto::Map<int32_t, proto::Obj<UserCollectionBookItem>> data;
    data.emplace();
    for (int32_t id : ids) {
      auto item = std::make_shared<UserCollectionBookItem>();
      item->itemId = id;
      (*data)[id] = item;
    }
    user_->SetUserCollectionItemData(data);
  }
  CDUser* user_ = nullptr;
  std::vector<std::vector<int32_t>> alarms_;
};

TEST_F(CollectionBookTest, LoginListBuildsMissingItemsAndProgress) {
  ServerList({6});
  user_->InitTotalCollectionItem();
  // With 6 collected, book 1 still lacks 5 and book 2 lacks 5 and 7; the shared item 5 must not be
  // listed twice.
  EXPECT_EQ(user_->TotalCollectionBookItemList, (std::vector<int32_t>{5, 7}));  // 5 once
  EXPECT_EQ(user_->GetCollectionProgressValue(1), 1);
  EXPECT_EQ(user_->GetCollectionProgressValue(2), 0);
  EXPECT_FALSE(QmCollectionFlags::Success_Update_Collection_Achieve);  // no achievement push yet
  EXPECT_TRUE(user_->IsCollectedItem(6));
  EXPECT_TRUE(user_->IsNewCollectionItem(5));
}

TEST_F(CollectionBookTest, ObtainingAMissingItemCountsItInEveryBookAndRaisesOneAlarm) {
  QmCollectionFlags::hasAchieveGSM = true;
  ServerList({6});
  user_->InitTotalCollectionItem();
  EXPECT_TRUE(QmCollectionFlags::Success_Update_Collection_Achieve);
  EXPECT_TRUE(alarms_.empty());  // the login check raises no alarm

  // Item 5 takes book 1 from 1 to 2 of 2 and book 2 from 0 to 1 of 2, so achievement 100 completes
  // and 200 does not.
  user_->Inventory->AddStackItem(5, 1);
  EXPECT_TRUE(QmCollectionFlags::GetNewItem);
  EXPECT_FALSE(user_->IsNewCollectionItem(5));
  EXPECT_FALSE(user_->IsCollectedItem(5));  // until the server's next list
  EXPECT_EQ(user_->GetCollectionProgressValue(1), 2);
  EXPECT_EQ(user_->GetCollectionProgressValue(2), 1);
  // Book 1 completes; the alarm lists what became completable in any book.
  EXPECT_EQ(alarms_, (std::vector<std::vector<int32_t>>{{100}}));

  // Lowered by hand, since the flag is still up from item 5 and would hide whether item 6 raised
  // it.
  QmCollectionFlags::GetNewItem = false;
  user_->Inventory->AddStackItem(6, 1);  // already collected: nothing
  EXPECT_FALSE(QmCollectionFlags::GetNewItem);
  EXPECT_EQ(alarms_.size(), 1u);
  user_->Inventory->AddStackItem(7, 1);
  EXPECT_EQ(alarms_.back(), (std::vector<int32_t>{200}));
}

TEST_F(CollectionBookTest, ASecondCheckWaitsForTheResettingResponse) {
  ServerList({5, 6});
  user_->InitTotalCollectionItem();
  user_->CheckCollectionAchievement(false, false);
  EXPECT_TRUE(QmCollectionFlags::Success_Update_Collection_Achieve);
  EXPECT_TRUE(Completable(100));
  // Cleared by hand so that a second check which really ran would show by setting it again. Book 1
  // is still full, so only the raised Success flag holds the check back.
  user_->Achievement->GetAchievementInfo(100)->IsEnableComplete = false;
  user_->CheckCollectionAchievement(false, false);
  EXPECT_FALSE(Completable(100));  // nothing until reset
  QmCollectionFlags::Success_Update_Collection_Achieve = false;
  user_->CheckCollectionAchievement(false, false);
  EXPECT_TRUE(Completable(100));
}

}  // namespace
}  // namespace player_test
