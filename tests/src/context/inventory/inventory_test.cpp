#include <cmath>

#include "context/field/qm_field_world.h"
#include "context/inventory/cd_inventory.h"
#include "gamedata/items/item_enums.h"
#include "network/messages/login_messages.h"
#include "network/messages/orvik_envelope.h"
#include "network/messages/shared_records.h"
#include "../../player_fixture.h"

namespace player_test {
namespace {

// Items: 1 a material of stack 10 that takes a slot, 2 one without a slot, 3 a material with no
// maximum (99), 30 a dyeable cloth (default colours 4 and 5), 31 a plain cloth, 40 an item whose
// kind has no row. Inventory steps 0 (10 slots), 1 (20) and 2 (6); dress-room steps 0 (2), 1 (3).
constexpr const char* kRows =
    "INSERT INTO ItemData (ItemId, ItemType, InvenTapType, UseSlot, IsUnique, MaxStack, SortIndex,"
    " IsSkinColorA, SkinColorAId, IsSkinColorB, SkinColorBId, ItemGroupId) VALUES"
    " (1, 0, 3, 1, 0, 10, 5, 0, 0, 0, 0, 0), (2, 0, 3, 0, 0, 10, 1, 0, 0, 0, 0, 0),"
    " (3, 1, 4, 1, 0, 0, 2, 0, 0, 0, 0, 0), (30, 3, 0, 1, 1, 0, 7, 1, 4, 1, 5, 9),"
    " (31, 3, 0, 1, 1, 1, 6, 0, 0, 0, 0, 9), (40, 77, 3, 1, 0, 10, 0, 0, 0, 0, 0, 0);"
    "INSERT INTO ItemType (Value, SortIndex) VALUES (0, 2), (1, 1), (3, 3);"
    "INSERT INTO InventoryExpandData (InvenId, MaxCnt) VALUES (0, 10), (1, 20), (2, 6);"
    "INSERT INTO DressroomExpandData (DressroomId, MaxCnt) VALUES (0, 2), (1, 3);";

std::vector<int32_t> Counts(const std::vector<CDInventoryStackItemPtr>& stacks) {
  std::vector<int32_t> out;
  for (const auto& s : stacks) out.push_back(s->Item_Count());
  return out;
}

std::vector<bool> Marks(const std::vector<CDInventoryStackItemPtr>& stacks) {
  std::vector<bool> out;
  for (const auto& s : stacks) out.push_back(s->isShowNewMark());
  return out;
}

proto::Obj<UserStackItem> StackRecord(int32_t itemId, int32_t count) {
  auto r = std::make_shared<UserStackItem>();
  r->itemId = itemId;
  r->count = count;
  return r;
}

proto::Obj<UserDressroomItem> DressRecord(int64_t key, int32_t itemId, int32_t avatarId = 0) {
  auto r = std::make_shared<UserDressroomItem>();
  r->id = key;
  r->itemId = itemId;
  r->avatarId = avatarId;
  return r;
}

class InventoryTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    OpenTables(kRows);
    user_ = &NewLogin();
    inv_ = user_->Inventory.get();
    inv_->OnCollectionCheck = [this](int32_t id) { checked_.push_back(id); };
  }
  void TearDown() override {
    CDInventory::m_isAddInventoryEditMode = false;
    PlayerTest::TearDown();
  }
  // A login fill: the given stacks and pieces at inventory step 0 and dress-room step 0.
  void Login(std::vector<proto::Obj<UserStackItem>> stacks, std::vector<proto::Obj<UserDressroomItem>> dress,
             int32_t step = 0, int32_t dressStep = 0) {
    proto::Map<int32_t, proto::Obj<UserStackItem>> s;
    s.emplace();
    for (auto& r : stacks) (*s)[r->itemId] = r;
    proto::Map<int64_t, proto::Obj<UserDressroomItem>> d;
    d.emplace();
    for (auto& r : dress) (*d)[r->id] = r;
    UserGameData game;
    game.inventoryId = step;
    game.dressroomId = dressStep;
    inv_->SetByDB(s, d, &game);
  }
  CDUser* user_ = nullptr;
  CDInventory* inv_ = nullptr;
  std::vector<int32_t> checked_;
};

TEST_F(InventoryTest, LoginSplitsTotalsIntoStacksWithoutMarksAndCountsSlots) {
  Login({StackRecord(1, 25), StackRecord(2, 4), StackRecord(3, 150), StackRecord(40, 5), StackRecord(999, 1)},
        {DressRecord(70, 30), DressRecord(71, 31, 2)});
  EXPECT_EQ(Counts(inv_->GetStackItems(1)), (std::vector<int32_t>{5, 10, 10}));
  EXPECT_EQ(Counts(inv_->GetStackItems(3)), (std::vector<int32_t>{51, 99}));  // no maximum: 99
  EXPECT_TRUE(inv_->GetStackItems(40).empty());   // its kind has no row
  EXPECT_TRUE(inv_->GetStackItems(999).empty());  // no row at all
  for (const auto& s : inv_->StackItemList) EXPECT_FALSE(s->isShowNewMark());
  // Three stacks of 1 and two of 3 take slots; item 2 takes none.
  EXPECT_EQ(inv_->CurrentInventorySlotCount(), 5);
  EXPECT_EQ(inv_->InventorySlotCount(), 10);
  EXPECT_EQ(inv_->RemainInventorySlotCount, 5);
  EXPECT_FLOAT_EQ(inv_->InventoryProgressValue(), 0.5f);
  EXPECT_TRUE(inv_->IsInventorySlotExpand());
  // Client keys are unique per entry.
  EXPECT_NE(inv_->StackItemList[0]->Item_ClientKey, inv_->StackItemList[1]->Item_ClientKey);
  // The piece worn by a preset takes no place; the login checks the collection book per piece.
  EXPECT_EQ(inv_->CurrentUniqueSlotCount(), 1);
  EXPECT_EQ(inv_->MaxUniqueSlotCount(), 2);
  EXPECT_EQ(inv_->RemainUniqueSlotCount, 1);
  EXPECT_FALSE(inv_->IsDressRoomInvenFull());
  EXPECT_TRUE(inv_->IsDressRoomInvenExpand());
  EXPECT_EQ(checked_, (std::vector<int32_t>{30, 31}));
  // The dyeable cloth without colours takes the row's own.
  auto cloth = inv_->GetUniqItemByUniqueKey(70);
  ASSERT_TRUE(cloth);
  EXPECT_EQ(cloth->SkinColorIdA(), 4);
  EXPECT_EQ(cloth->SkinColorIdB(), 5);
  EXPECT_FALSE(cloth->isShowNewItemMark());
}

TEST_F(InventoryTest, AddingTopsUpOnlyTheSmallestStackAndMarksWhatChanged) {
  struct Case {
    int32_t add;
    std::vector<int32_t> after;  // smallest first
    bool editSave;
    std::vector<bool> marks;     // by the same order
  };
  const Case cases[] = {
      {7, {2, 10, 10}, false, {true, false, true}},
      {5, {10, 10}, false, {false, true}},
      {7, {2, 10, 10}, true, {false, false, false}},
      {0, {5, 10}, false, {false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.add);
    Login({StackRecord(1, 15)}, {});
    checked_.clear();
    CDInventory::m_isAddInventoryEditMode = c.editSave;
    const int32_t before = inv_->CurrentInventorySlotCount();
    inv_->AddStackItem(1, c.add);
    CDInventory::m_isAddInventoryEditMode = false;
    const auto stacks = inv_->GetStackItems(1);
    EXPECT_EQ(Counts(stacks), c.after);
    // The new stack of 2 and the topped-up stack carry the mark (which of the two 10s was
    // topped up is the one that held 5).
    int32_t marked = 0;
    for (bool m : Marks(stacks)) marked += m;
    int32_t expected = 0;
    for (bool m : c.marks) expected += m;
    EXPECT_EQ(marked, expected);
    EXPECT_EQ(inv_->CurrentInventorySlotCount(), before + static_cast<int32_t>(c.after.size()) - 2);
    EXPECT_EQ(checked_, (std::vector<int32_t>{1}));
  }
}

TEST_F(InventoryTest, RemovingEmptiesTheSmallestStacksFirst) {
  const std::pair<int32_t, std::vector<int32_t>> cases[] = {
      {12, {3}}, {15, {}}, {40, {}}, {4, {1, 10}}, {5, {10}}};
  for (const auto& [remove, after] : cases) {
    SCOPED_TRACE(remove);
    Login({StackRecord(1, 15)}, {});
    inv_->RemoveStackItem(1, remove);
    EXPECT_EQ(Counts(inv_->GetStackItems(1)), after);
  }
}

TEST_F(InventoryTest, StackChangeSetsAddUpdateToTotalsAndRemove) {
  Login({StackRecord(1, 15), StackRecord(3, 4)}, {});
  ModifiedInfo<int32_t, UserStackItem> change;
  change.updated.emplace();
  (*change.updated)[1] = StackRecord(1, 15);  // equal total: no change
  inv_->SetByModifiedInfo(&change);
  EXPECT_EQ(Counts(inv_->GetStackItems(1)), (std::vector<int32_t>{5, 10}));
  (*change.updated)[1] = StackRecord(1, 8);  // lower: the smallest stack goes first
  change.added.emplace();
  (*change.added)[2] = StackRecord(2, 3);
  change.removed.emplace().push_back(3);
  inv_->SetByModifiedInfo(&change);
  EXPECT_EQ(Counts(inv_->GetStackItems(1)), (std::vector<int32_t>{8}));
  EXPECT_EQ(inv_->GetItemCount(2), 3);
  EXPECT_EQ(inv_->GetItemCount(3), 0);
  EXPECT_EQ(inv_->CurrentInventorySlotCount(), 1);
  // A single record sets the new total too.
  auto one = StackRecord(1, 21);
  inv_->SetByModifiedInfo(one.get());
  EXPECT_EQ(Counts(inv_->GetStackItems(1)), (std::vector<int32_t>{1, 10, 10}));
}

TEST_F(InventoryTest, FreeSlotsDecideTheShortageAndARowlessStepHoldsOnlyWhatIsUsed) {
  // Step 2 holds 6 slots.
  const std::pair<int32_t, Type_EnoughInventory> cases[] = {
      {0, Type_EnoughInventory::EnoughInventory},
      {1, Type_EnoughInventory::LackInventory},  // 5 free
      {6, Type_EnoughInventory::LackInventory}};
  for (const auto& [stacks, kind] : cases) {
    SCOPED_TRACE(stacks);
    Login({StackRecord(1, stacks * 10)}, {}, 2);
    EXPECT_EQ(inv_->RemainInventorySlotCount, 6 - stacks);
    EXPECT_EQ(inv_->EnoughtInventoryType(), kind);
    EXPECT_FALSE(inv_->IsInventorySlotExpand());  // no step 3
  }
  Login({StackRecord(1, 30)}, {}, 9);
  EXPECT_EQ(inv_->InventorySlotCount(), 3);
  EXPECT_EQ(inv_->RemainInventorySlotCount, 0);
  EXPECT_FLOAT_EQ(inv_->InventoryProgressValue(), 1.0f);
  // No capacity at all (an empty inventory on a rowless step): a defined, empty gauge.
  Login({}, {}, 9);
  EXPECT_EQ(inv_->InventorySlotCount(), 0);
  EXPECT_TRUE(std::isfinite(inv_->InventoryProgressValue()));
  EXPECT_EQ(inv_->InventoryProgressValue(), 0.0f);
  EXPECT_EQ(Root().MyHudDisplay->InventoryGageInfo->CurrentInventorySlotPercent(), 0);
}

TEST_F(InventoryTest, TheHudGaugeFollowsTheUsedSlots) {
  Login({StackRecord(1, 30)}, {});
  auto& gauge = *Root().MyHudDisplay->InventoryGageInfo;
  EXPECT_EQ(gauge.DisplayValue(), 3);
  inv_->AddStackItem(1, 11);
  EXPECT_EQ(gauge.DisplayValue(), 5);
}

TEST_F(InventoryTest, PiecesMergeAsRefreshOrNewMarkedEntriesAndCountPlaces) {
  Login({}, {DressRecord(70, 31), DressRecord(71, 31)});
  EXPECT_TRUE(inv_->IsDressRoomInvenFull());
  checked_.clear();
  ModifiedInfo<int64_t, UserDressroomItem> change;
  change.added.emplace();
  (*change.added)[72] = DressRecord(72, 30);
  change.updated.emplace();
  auto dyed = DressRecord(70, 31);
  dyed->skinColorIdA = 8;
  (*change.updated)[70] = dyed;
  inv_->SetByModifiedInfo(&change);
  ASSERT_EQ(inv_->UniqueItemList.size(), 3u);
  EXPECT_TRUE(inv_->GetUniqItemByUniqueKey(72)->isShowNewItemMark());
  EXPECT_FALSE(inv_->GetUniqItemByUniqueKey(70)->isShowNewItemMark());
  EXPECT_EQ(inv_->GetUniqItemByUniqueKey(70)->SkinColorIdA(), 8);
  EXPECT_EQ(checked_, (std::vector<int32_t>{30}));
  // More pieces than places: the remainder goes below zero.
  EXPECT_EQ(inv_->RemainUniqueSlotCount, -1);
  EXPECT_EQ(inv_->GetHaveUniqItemCount(31), 2);
  EXPECT_EQ(inv_->GetItemCount(31), 2);
  EXPECT_EQ(inv_->GetUniqItemsbyItemGroupId(9).size(), 3u);
  change = {};
  change.removed.emplace().push_back(71);
  inv_->SetByModifiedInfo(&change);
  EXPECT_EQ(inv_->RemainUniqueSlotCount, 0);
  EXPECT_FALSE(inv_->AddUniqItem(70, 31));  // held already
  EXPECT_TRUE(inv_->AddUniqItem(73, 31));
  EXPECT_FALSE(inv_->RemoveUniqItemByUniqueKey(73, 30));  // another item under that key
  EXPECT_TRUE(inv_->RemoveUniqItemByUniqueKey(73, 31));
}

TEST_F(InventoryTest, PredictedNewStacks) {
  Login({StackRecord(1, 15)}, {});
  const std::pair<int32_t, int32_t> cases[] = {{5, 0}, {3, 0}, {6, 1}, {15, 1}, {16, 2}, {0, 0}};
  for (auto [add, stacks] : cases) EXPECT_EQ(inv_->GetCurrentCountAfterAddItem(1, add), stacks) << add;
  EXPECT_EQ(inv_->GetCurrentCountAfterAddItem(999, 50), 0);
  EXPECT_EQ(inv_->GetCurrentCountAfterAddItem(2, 25), 3);  // nothing held: ceil(25 / 10)
}

TEST_F(InventoryTest, UseAndRemoveMapsChangeBothListsAndRecount) {
  Login({StackRecord(1, 15), StackRecord(3, 2)}, {DressRecord(70, 31), DressRecord(71, 30)});
  const CDInventory::ItemCountMap stacks{{1, 6}};
  const CDInventory::UniqItemMap uniques{{70, 31}, {71, 31}};  // 71 is another item
  inv_->UpdateUseItems(&stacks, &uniques);
  EXPECT_EQ(inv_->GetItemCount(1), 9);
  EXPECT_TRUE(inv_->GetUniqItemByUniqueKey(70)->ItemState & eItemState_IsUseItem);
  inv_->UpdateRemoveItems(&stacks, &uniques);
  EXPECT_EQ(inv_->GetItemCount(1), 3);
  EXPECT_FALSE(inv_->GetUniqItemByUniqueKey(70));
  EXPECT_TRUE(inv_->GetUniqItemByUniqueKey(71));  // key and item must both match
  EXPECT_EQ(inv_->CurrentUniqueSlotCount(), 1);
  EXPECT_EQ(inv_->CurrentInventorySlotCount(), 2);
  inv_->UpateRemoveStackItems(nullptr);  // no map: nothing
  EXPECT_EQ(inv_->GetItemCount(1), 3);
}

TEST_F(InventoryTest, DisplayOrderPutsNewThenKindThenIndexAndReversesByField) {
  Login({StackRecord(1, 12), StackRecord(2, 3), StackRecord(3, 4)}, {DressRecord(70, 31)});
  // Materials tab (3): items 1 and 2; the all tab (5) adds item 3 but never clothes.
  const auto& materials = inv_->UpdateInventoryByITemType(Type_InvenTapType::MATERIALTAP);
  std::vector<std::pair<int32_t, int32_t>> got;
  for (const auto& s : materials) got.push_back({s->Item_ID(), s->Item_Count()});
  // Item 2 sorts before 1 by its index; item 1's stacks by count, largest first.
  EXPECT_EQ(got, (std::vector<std::pair<int32_t, int32_t>>{{2, 3}, {1, 10}, {1, 2}}));
  inv_->AddStackItem(1, 1);  // marks the 2-stack new
  const auto& all = inv_->SortByIndex(inv_->StackItemList, true, Type_InvenTapType::Max, false);
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[0]->Item_Count(), 3);  // the new-marked stack of item 1 first
  EXPECT_EQ(all[0]->Item_ID(), 1);
  EXPECT_EQ(all[1]->Item_ID(), 3);     // kind index 1 before kind 2
  const auto& reversed = inv_->SortByIndex(inv_->StackItemList, false, Type_InvenTapType::Max, true);
  std::vector<int32_t> ids;
  for (const auto& s : reversed) ids.push_back(s->Item_ID());
  EXPECT_EQ(ids, (std::vector<int32_t>{1, 1, 2, 3}));
  EXPECT_EQ(&reversed, &inv_->DisPlayInventoryCollection);
}

TEST_F(InventoryTest, EntriesCloneAndCopyOnlyWithinTheirClass) {
  Login({StackRecord(1, 4)}, {DressRecord(70, 30)});
  auto stack = inv_->StackItemList[0];
  stack->IsShowNewMarkInInventory(true);
  auto clone = std::dynamic_pointer_cast<CDInventoryStackItem>(stack->Clone());
  ASSERT_TRUE(clone);
  EXPECT_EQ(clone->Item_ClientKey, stack->Item_ClientKey);
  EXPECT_EQ(clone->Item_Count(), 4);
  EXPECT_EQ(clone->Item_SortIndex, 5);
  EXPECT_FALSE(clone->isShowNewMark());
  EXPECT_EQ(clone->ItemData(), stack->ItemData());
  auto piece = inv_->UniqueItemList[0];
  const int64_t key = piece->Item_UniqueKey;
  stack->CopyTo(*piece);  // a stack into a piece: nothing
  EXPECT_EQ(piece->Item_ID(), 30);
  piece->CopyTo(*stack);  // and the reverse
  EXPECT_EQ(stack->Item_ID(), 1);
  EXPECT_EQ(piece->Item_UniqueKey, key);
  auto copy = std::dynamic_pointer_cast<CDInventoryUniqItem>(piece->Clone());
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->SkinColorIdB(), 5);
  // A cached row follows an id change.
  copy->SetItem_ID(31);
  ASSERT_TRUE(copy->ItemData());
  EXPECT_EQ(copy->ItemData()->ItemId(), 31);
}

TEST_F(InventoryTest, NoCollectionCheckWhileTheFieldIsEdited) {
  struct EditedField : QmNoFieldWorld {
    bool IsEditMode() const override { return true; }
  };
  FieldWorldSeam().Install(std::make_shared<EditedField>());
  Login({}, {DressRecord(70, 30)});
  inv_->AddStackItem(1, 1);
  EXPECT_TRUE(checked_.empty());
}

}  // namespace
}  // namespace player_test
