// The local farms: growth with its buffs, finishing early at the table's price, ampoules,
// harvests with their replanting, the client's times and the collect spots.

#include <gtest/gtest.h>

#include <string>

#include "network/qm_time_system.h"
#include "offline/qm_db_farm.h"
#include "offline/qm_db_home.h"
#include "offline/qm_db_inventory.h"
#include "offline/qm_db_level.h"
#include "offline/qm_db_perfume.h"
#include "offline/qm_db_profile.h"
#include "offline/qm_db_user.h"
#include "offline/qm_local_home_messages.h"
#include "offline/qm_local_packet_records.h"
#include "src/offline/local_fixture.h"

namespace offline_test {
namespace {

using namespace Quenmar::GameData;
using Result = QmDBFarm::eFarmResult;

// Objects: 200 a self-replanting crop (farm 1: 600 s, 10 exp, two of item 300, finish for up to
// 60 cash, ampoule 400), 201 a crop the player picks and pays for (farm 2: free; farm 3: 50
// gold), 202 a crop with one life (farm 4), 203 furniture. Ampoule 400 moves completion 600 s
// earlier, then adds 10 % experience. Perfume 500 takes 1000 s off every growth. Collect spots:
// farm 5 (a beach find, item 301) on field 1, up to 1 spot from level 1 and 2 from level 5.
constexpr const char* kRows =
    "INSERT INTO UserPreset (UserLevel, UserExp, Gold, CashFree) VALUES (1, 0, 100, 100);"
    "INSERT INTO LevelTable (UserLevel, UserExp) VALUES (1, 0), (2, 1000);"
    "INSERT INTO ItemData (ItemId, ItemType, PlaceType, FarmType, FarmId, BuffID, BuffValue, BuffTime,"
    " BuffItemGroupId) VALUES"
    " (200, 2, 2, 1, 1, NULL, NULL, 0, 0), (201, 2, 2, 2, 0, NULL, NULL, 0, 0), (202, 2, 2, 3, 4, NULL, NULL, 0, 0),"
    " (203, 2, 0, 0, 0, NULL, NULL, 0, 0), (300, 0, 0, 0, 0, NULL, NULL, 0, 0), (301, 0, 0, 0, 0, NULL, NULL, 0, 0),"
    " (400, 1, 0, 0, 0, '30|31', '600|10', 0, 0), (500, 1, 0, 0, 0, '5', '1000', -1, 7);"
    "INSERT INTO BuffDesc (Value, BuffType) VALUES (30, 5), (31, 1), (5, 5);"
    "INSERT INTO FarmData (FarmId, FarmType, GatherFarmType, ItemId, GrowthTime, UserExp, GetItemId, GetItemValue,"
    " PassPriceType, PassPriceValue, AmpouleItemId, BuyPriceType, BuyPriceValue, LifeCnt, IsShow) VALUES"
    " (1, 1, 0, 200, 600, 10, '300', '2', 1, 60, '400', 0, 0, 0, 1),"
    " (2, 2, 0, 201, 100, 0, '300', '1', 1, 0, NULL, 0, 0, 0, 1),"
    " (3, 2, 0, 201, 100, 0, '300', '1', 1, 0, NULL, 0, 50, 0, 1),"
    " (4, 3, 0, 202, 100, 0, '300', '1', 1, 0, NULL, 0, 0, 1, 1),"
    " (5, 4, 1, 301, 100, 0, '301', '1', 1, 0, NULL, 0, 0, 0, 1);"
    "INSERT INTO FieldCollectData (FieldId, GatherFarmType, LimitCntLevel, LimitCnt) VALUES (1, 1, '1|5', '1|2');";

// Gives each test one user with a single field under key 1. Objects and held items are written
// straight into the dictionaries, so a test exercises only the farm calls and not placing or
// buying.
class LocalFarmTest : public LocalTest {
 protected:
  // The table rows go in before the user is built, because the tests count on the preset's 100
  // gold and on table lookups from the first object placed.
  void SetUp() override {
    LocalTest::SetUp();
    Tables(kRows);
    user_ = std::make_shared<QmDBUser>(true, "me", 3000);
    field_ = std::make_shared<QmDBField>();
    field_->Field_UniqueKey = 1;
    field_->Field_ID = 1;
    // The calls under test record their changes here, and several tests read it to see which
    // object keys were reported as updated or removed.
    field_->SetModifiedInfo(std::make_shared<QmPacketFieldModifiedInfo>());
    // The home shares this same field object, so what a test puts in through field_ is also found
    // by lookups that start from the user's home.
    user_->Home->FieldDic = {{1, field_}};
  }
  // Growth starts from InitFarming at the current game clock, so any buff that a test wants
  // counted must be set before this call. Reusing a key replaces the object held under it.
  std::shared_ptr<QmDBFieldObject> Place(int64_t key, int32_t itemId) {
    auto object = std::make_shared<QmDBFieldObject>();
    object->FieldObject_UniqueKey = key;
    object->Item_ID = itemId;
    object->RemainCount = 1;
    object->InitFarming(*user_);
    field_->FieldObjectDic[key] = object;
    return object;
  }
  // Sets the stack rather than adding to it: Hold(400, 0) after Hold(400, 2) leaves an entry with
  // a count of zero.
  void Hold(int32_t itemId, int32_t count) {
    auto item = std::make_shared<QmDBItem>();
    item->Item_ID = itemId;
    item->ItemStackCount = count;
    user_->Inventory->m_InventoryItemDict[itemId] = item;
  }
  int32_t Held(int32_t itemId) const { return user_->Inventory->GetItemCount(itemId, *user_); }
  // Moves the game clock instead of sleeping, so crops of several hundred seconds ripen at once.
  void Wait(double seconds) { clock_->Advance(rt::TimeSpan::FromSeconds(seconds)); }
  // The zero after the key is the collect spot's key, so this helper harvests field objects only.
  // x is the tile coordinate sent along with the harvest, which the object takes over on success.
  int32_t Harvest(int64_t key, int32_t x = 0) {
    return field_->DoHarvest("me", key, 0, false, x, 0, *user_, &levelUp_);
  }
  // The select time is counted back from the game clock at the moment of the call, so build the
  // entity after any Wait.
  QmRequestFarmingSelectEntity Pick(int64_t key, int32_t farmId, double secondsAgo) {
    QmRequestFarmingSelectEntity entity;
    entity.FieldObject_UniqueKey = key;
    entity.Select_FarmID = farmId;
    entity.ClientSelectTime = QmTimeSystem::UtcNow().AddSeconds(-secondsAgo);
    return entity;
  }

  std::shared_ptr<QmDBUser> user_;
  std::shared_ptr<QmDBField> field_;
  ResLevelUpInfo levelUp_;
};

TEST_F(LocalFarmTest, GrowthTakesTheTableTimeLessFlatAndPercentBuffsNeverBelowNothing) {
  auto crop = Place(1, 200);
  ASSERT_TRUE(crop->FarmInfo && crop->FarmInfo->IsState(QmDBFarm::eState::Producing));
  EXPECT_DOUBLE_EQ(crop->FarmInfo->GrowthSeconds(), 600);
  // Item 201 has farm 0 in its item row, so there is no growth to start until DoFarmingSelect
  // names one.
  EXPECT_EQ(Place(2, 201)->FarmInfo->FarmState, 0);  // waits for the player's pick
  EXPECT_EQ(Place(3, 203)->FarmInfo, nullptr);

  // A quarter off 600 s leaves 450 s.
  QmLocalPlayerView::Get().farmTimePercent = [] { return 25; };
  EXPECT_DOUBLE_EQ(Place(4, 200)->FarmInfo->GrowthSeconds(), 450);
  // 120 % of 600 s is 720 s, which would give -120 s; the result stops at zero.
  QmLocalPlayerView::Get().farmTimePercent = [] { return 120; };
  EXPECT_DOUBLE_EQ(Place(5, 200)->FarmInfo->GrowthSeconds(), 0);
  // Cleared so that the perfume is measured alone. With 120 % still in force the next crop would
  // reach zero without it.
  QmLocalPlayerView::Get().farmTimePercent = nullptr;
  ASSERT_EQ(user_->Perfume->UsePerfume(500, 0), QmDBPerfume::Success);  // 1000 s off a 600 s crop
  auto fast = Place(6, 200);
  EXPECT_DOUBLE_EQ(fast->FarmInfo->GrowthSeconds(), 0);
  EXPECT_EQ(Harvest(6), RES_FARMING_HARVEST::Success);  // complete at the next look
}

TEST_F(LocalFarmTest, APickStartsWhenThePlayerActedWithinTheAllowedSkew) {
  Place(1, 201);
  const rt::DateTime now = QmTimeSystem::UtcNow();
  // The three times are in order: window opened 100 s ago, pick 90 s ago, window closed now.
  // Growth counts from the player's pick and not from the request's arrival, so 90 of the crop's
  // 100 s have already passed.
  ASSERT_EQ(field_->DoFarmingSelect("me", Pick(1, 2, 90), now.AddSeconds(-100), now, *user_),
            RES_FARMING_SELECT::Success);
  const auto& farm = *field_->FieldObjectDic.at(1)->FarmInfo;
  EXPECT_EQ(farm.StartTime, now.AddSeconds(-90));
  EXPECT_TRUE(field_->ModifiedInfo->UpdateFieldObjectDic.contains(1));

  // Seconds before the game clock; a negative value lies ahead of it. In turn: a pick before its
  // window opened, a window that closes before it opens, times in order but 400 s and more old,
  // and an end 400 s in the future.
  struct Case {
    double selectAgo, startAgo, endAgo;
  };
  // Out of order, or further from the game clock than the skew allows.
  for (Case c : {Case{10, 5, 0}, Case{0, 10, 20}, Case{400, 500, 0}, Case{0, 10, -400}}) {
    // The object is already growing from the accepted pick. That alone does not refuse a new one,
    // as the next test shows, so the times are what is being judged here.
    auto entity = Pick(1, 2, c.selectAgo);
    EXPECT_EQ(field_->DoFarmingSelect("me", entity, now.AddSeconds(-c.startAgo), now.AddSeconds(-c.endAgo), *user_),
              RES_FARMING_SELECT::WrongSelectTime)
        << c.selectAgo << " " << c.startAgo << " " << c.endAgo;
  }
}

TEST_F(LocalFarmTest, APickIsPaidFromTheTableAndAFreeCropIsAccepted) {
  Place(1, 201);
  const rt::DateTime now = QmTimeSystem::UtcNow();
  EXPECT_EQ(field_->DoFarmingSelect("me", Pick(1, 2, 0), now, now, *user_), RES_FARMING_SELECT::Success);
  EXPECT_EQ(user_->Profile->Gold, 100);
  // Picking again over a growing crop is accepted and replaces the choice. Farm 3 costs 50 gold,
  // so 100 becomes 50.
  EXPECT_EQ(field_->DoFarmingSelect("me", Pick(1, 3, 0), now, now, *user_), RES_FARMING_SELECT::Success);
  EXPECT_EQ(user_->Profile->Gold, 50);
  // No farm row has id 9.
  EXPECT_EQ(field_->DoFarmingSelect("me", Pick(1, 9, 0), now, now, *user_), RES_FARMING_SELECT::MissmathFarmingObject);
  Place(2, 200);
  // Item 200 plants itself, so it takes no pick even when the farm named is its own. Key 7 below
  // was never placed.
  EXPECT_EQ(field_->DoFarmingSelect("me", Pick(2, 1, 0), now, now, *user_), RES_FARMING_SELECT::NotFarmingSelect);
  EXPECT_EQ(field_->DoFarmingSelect("me", Pick(7, 2, 0), now, now, *user_), RES_FARMING_SELECT::Unknown_FieldObject);
}

TEST_F(LocalFarmTest, FinishingEarlyChargesTheTablesPriceOnceAndNeverAgain) {
  Place(1, 200);
  Wait(300);  // half grown: 30 cash
  const int64_t cash = user_->Profile->Cash_Free;
  // The amount is right but the currency is not; the next line has the right currency and is one
  // short of the 30 due.
  EXPECT_EQ(field_->DoFarmingComplete("me", 1, Ref_PriceType::GOLD, 30, *user_), RES_FARMING_COMPLETE::MissmathPassPrice);
  EXPECT_EQ(field_->DoFarmingComplete("me", 1, Ref_PriceType::CASH, 29, *user_), RES_FARMING_COMPLETE::MissmathPassPrice);
  // The client's amount is only an upper limit: 60 cash for the full 600 s, with 300 s left, is 60
  // * 300 / 600 = 30, and that is what is charged.
  ASSERT_EQ(field_->DoFarmingComplete("me", 1, Ref_PriceType::CASH, 90, *user_), RES_FARMING_COMPLETE::Success);
  EXPECT_EQ(user_->Profile->Cash_Free, cash - 30);  // the offer above the price is not taken
  EXPECT_TRUE(field_->FieldObjectDic.at(1)->FarmInfo->IsState(QmDBFarm::eState::Complete));
  EXPECT_EQ(field_->DoFarmingComplete("me", 1, Ref_PriceType::CASH, 90, *user_), RES_FARMING_COMPLETE::AlreadyFarmingComplete);
  EXPECT_EQ(user_->Profile->Cash_Free, cash - 30);

  // A crop without a pass price finishes for nothing.
  Place(2, 201);
  const rt::DateTime now = QmTimeSystem::UtcNow();
  // The crop needs a pick first, since without one there is no growth to finish.
  ASSERT_EQ(field_->DoFarmingSelect("me", Pick(2, 2, 0), now, now, *user_), RES_FARMING_SELECT::Success);
  EXPECT_EQ(field_->DoFarmingComplete("me", 2, Ref_PriceType::CASH, 0, *user_), RES_FARMING_COMPLETE::Success);
  EXPECT_EQ(user_->Profile->Cash_Free, cash - 30);
}

TEST_F(LocalFarmTest, AnAmpouleIsTakenAndAppliesItsBuffsInOrderOnlyToAGrowingFarm) {
  auto crop = Place(1, 200);
  Hold(400, 2);
  QmRequestUseAmpouleEntity entity;
  entity.FieldObject_UniqueKey = 1;
  entity.ClientSelectTime = QmTimeSystem::UtcNow();
  // The completion time is copied before the ampoule moves it, to have something to compare with.
  const rt::DateTime now = QmTimeSystem::UtcNow(), end = crop->FarmInfo->CompleteTime;
  ASSERT_EQ(field_->DoUseAmpoule("me", entity, now, now, 400, *user_), RES_USE_AMPOULE::Success);
  // The first buff takes off 600 s, the crop's whole growth, so the crop is complete from here on
  // and the later calls on it are refused.
  EXPECT_EQ(crop->FarmInfo->CompleteTime, end.AddSeconds(-600));
  // The percentage is 610, the first buff's 600 plus the second's 10. In whole numbers that adds
  // 6100 / 100 = 61 to the base 10, giving 71.
  EXPECT_EQ(crop->FarmInfo->RewardUserExp, 10 + 10 * 610 / 100);
  EXPECT_EQ(crop->FarmInfo->AmpouleItem_ID, 400);
  EXPECT_EQ(Held(400), 1);

  // Now complete: a second ampoule is refused and kept, and the refusal clears the farm's
  // ampoule before anything is checked.
  EXPECT_EQ(field_->DoUseAmpoule("me", entity, now, now, 400, *user_), RES_USE_AMPOULE::NotFarmingAmpoule);
  EXPECT_EQ(Held(400), 1);
  EXPECT_EQ(crop->FarmInfo->AmpouleItem_ID, 0);
  // Put back by hand because the refusal above cleared it; otherwise the zero checked below would
  // show nothing.
  crop->FarmInfo->AmpouleItem_ID = 400;
  EXPECT_EQ(field_->DoUseAmpoule("me", entity, now, now, 300, *user_), RES_USE_AMPOULE::NotFarmingAmpoule);
  EXPECT_EQ(crop->FarmInfo->AmpouleItem_ID, 0) << "an ampoule the farm does not take";
  // A fresh, growing crop is needed to reach the item count check, as the completed one is refused
  // with NotFarmingAmpoule.
  auto other = Place(2, 200);
  Hold(400, 0);
  entity.FieldObject_UniqueKey = 2;
  EXPECT_EQ(field_->DoUseAmpoule("me", entity, now, now, 400, *user_), RES_USE_AMPOULE::NotEnoughItemCount);
  EXPECT_EQ(other->FarmInfo->AmpouleItem_ID, 0);
}

TEST_F(LocalFarmTest, AHarvestPaysReplantsAndTakesThePlacementOnlyWhenItWentThrough) {
  auto crop = Place(1, 200);
  crop->baseTileCoord_X = 4;
  // The 9 sent with a refused harvest must leave no trace: the tile stays at 4 and the object is
  // not reported as updated.
  EXPECT_EQ(Harvest(1, 9), RES_FARMING_HARVEST::NotFarmingComplete);
  EXPECT_EQ(crop->baseTileCoord_X, 4);
  EXPECT_FALSE(field_->ModifiedInfo->UpdateFieldObjectDic.contains(1));

  // Exactly the growth time is enough; no extra second is needed.
  Wait(600);
  ASSERT_EQ(Harvest(1, 9), RES_FARMING_HARVEST::Success);
  EXPECT_EQ(crop->baseTileCoord_X, 9);
  EXPECT_EQ(Held(300), 2);
  EXPECT_EQ(user_->LevelInfo->UserExp, 10);
  ASSERT_TRUE(crop->FarmInfo);  // replanted at once
  EXPECT_TRUE(crop->FarmInfo->IsState(QmDBFarm::eState::Producing));
  EXPECT_EQ(crop->FarmInfo->AmpouleItem_ID, 0);
  // The replanted crop starts its 600 s anew, so a repeated request cannot pay twice.
  EXPECT_EQ(Harvest(1), RES_FARMING_HARVEST::NotFarmingComplete);

  // One life: the object goes with its harvest.
  Place(2, 202);
  Wait(100);
  ASSERT_EQ(Harvest(2), RES_FARMING_HARVEST::Success);
  EXPECT_FALSE(field_->FieldObjectDic.contains(2));
  // The list holds key 2 alone: the harvest of the self-replanting crop 1 reported no removal.
  EXPECT_EQ(field_->ModifiedInfo->RemoveFieldObjectList, (std::vector<int64_t>{2}));
  EXPECT_EQ(Harvest(2), RES_FARMING_HARVEST::Unknown_FieldObject);
  EXPECT_EQ(Harvest(0), RES_FARMING_HARVEST::Success);  // no key at all: nothing to do
}

TEST_F(LocalFarmTest, CollectSpotsFollowTheLevelAndAHarvestedSpotIsReplaced) {
  // Level 1 falls in the first step of '1|5', whose limit in '1|2' is 1, so one spot appears and
  // the call reports a change.
  ASSERT_TRUE(field_->UpdateCollectFarms("me", *user_));
  ASSERT_EQ(field_->CollectFarmDic.size(), 1u);
  EXPECT_FALSE(field_->UpdateCollectFarms("me", *user_));  // full at level 1
  const int64_t first = field_->CollectFarmDic.begin()->first;
  EXPECT_EQ(field_->CollectFarmDic.begin()->second->Item_ID, 301);

  // Collect spots go by the third argument, with the object key left at zero. They grow like
  // crops, here for 100 s.
  EXPECT_EQ(field_->DoHarvest("me", 0, first, false, 0, 0, *user_, &levelUp_), RES_FARMING_HARVEST::NotFarmingComplete);
  Wait(100);
  ASSERT_EQ(field_->DoHarvest("me", 0, first, false, 0, 0, *user_, &levelUp_), RES_FARMING_HARVEST::Success);
  EXPECT_EQ(Held(301), 1);
  ASSERT_EQ(field_->CollectFarmDic.size(), 1u);
  // The harvest itself put the new spot in, without another UpdateCollectFarms call. It has a key
  // of its own, so the old key is unknown from then on.
  EXPECT_NE(field_->CollectFarmDic.begin()->first, first);
  EXPECT_EQ(field_->DoHarvest("me", 0, first, false, 0, 0, *user_, &levelUp_), RES_FARMING_HARVEST::Unknown_CollectFarm);

  user_->LevelInfo->UserLevel = 5;
  // Level 5 reaches the second step, whose limit is 2; one spot is there already, so one is added.
  EXPECT_TRUE(field_->UpdateCollectFarms("me", *user_));
  EXPECT_EQ(field_->CollectFarmDic.size(), 2u);
  // A field whose table allows none at this level keeps what it has.
  field_->Field_ID = 2;
  EXPECT_FALSE(field_->UpdateCollectFarms("me", *user_));
  EXPECT_EQ(field_->CollectFarmDic.size(), 2u);
}

TEST_F(LocalFarmTest, AMoveTakesOnlyThePlaceFromTheClientAndMapsTheParentsKey) {
  auto table = Place(7, 203);
  auto crop = Place(8, 200);
  const rt::DateTime placed = crop->PlacementTime;
  // Without this step the clock would stand still and the new placement time could not be later
  // than the old one.
  Wait(5);
  auto move = std::make_shared<QmPacketFieldObjectMove>();
  move->FieldObject_UniqueKey = 8;
  move->Item_ID = 999;  // not the object's item: ignored
  move->baseTileCoord_X = 3;
  move->Zone_UniqueKey = 2;
  // The client names the parent by its own key; the pair {70, 7} passed to MoveFieldObject turns
  // it into the stored key 7.
  move->Parent_ClientKey = 70;
  auto unknown = std::make_shared<QmPacketFieldObjectMove>();
  unknown->FieldObject_UniqueKey = 99;
  // The unknown key 99 is skipped: it creates no object and does not hold up the valid move in the
  // same list.
  field_->MoveFieldObject({{70, 7}}, {move, unknown});
  EXPECT_EQ(crop->Item_ID, 200);
  EXPECT_EQ(crop->baseTileCoord_X, 3);
  EXPECT_EQ(crop->Zone_UniqueKey, 2);
  EXPECT_EQ(crop->Parent_UniqueKey, 7);
  EXPECT_GT(crop->PlacementTime, placed);
  EXPECT_TRUE(field_->ModifiedInfo->UpdateFieldObjectDic.contains(8));
  EXPECT_FALSE(field_->FieldObjectDic.contains(99));
  move->Parent_ClientKey = 71;  // not among the pairs
  // A parent key without a pair resets the parent to 0 instead of keeping the earlier 7.
  field_->MoveFieldObject({{70, 7}}, {move});
  EXPECT_EQ(crop->Parent_UniqueKey, 0);

  std::shared_ptr<QmDBField> found;
  std::shared_ptr<QmDBFieldObject> object;
  ASSERT_TRUE(user_->Home->GetFieldByFieldObjectUniqueKey(7, found, object));
  EXPECT_EQ(object, table);
  // found still points to the field from the successful lookup, so the null checked next shows
  // that a failed lookup clears it.
  EXPECT_FALSE(user_->Home->GetFieldByFieldObjectUniqueKey(99, found, object));
  EXPECT_EQ(found, nullptr);
  // Only crop 8 counts. Had the move's item 999 been taken over, there would be none.
  EXPECT_EQ(field_->GetFieldObjectsByItemId(200).size(), 1u);
}

}  // namespace
}  // namespace offline_test
