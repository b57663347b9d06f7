/*
 * Runs edit sessions on a logged-in player's home and checks that the work stays in the session's
 * copies. Init takes copies of the field, profile, inventory and look; the tests sell, place,
 * store and filter on those, then compare them with the live player through the two ModifiedInfo
 * calls. Rollback takes the live state again with the session still open, while End closes it and
 * leaves the copies readable. Anything a test adds to the live player has to be there before Init,
 * or the copy lacks it. The field world seam and the network kind are shared by the whole process,
 * so the tests set them explicitly where they matter.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "context/character/cd_avatar.h"
#include "context/character/cd_dress_room.h"
#include "context/edit/cd_edit_mode.h"
#include "context/field/qm_field_world.h"
#include "context/home/cd_home.h"
#include "context/level/cd_level_info.h"
#include "context/profile/cd_profile.h"
#include "gamedata/items/item_enums.h"
#include "../../home_world_fake.h"
#include "network/messages/home_records.h"
#include "../../player_fixture.h"

namespace player_test {
namespace {

using Kind = CDEditMode::eKind;

// 5 an oak chair (deco 3, two tiles, limited to 10 from level 1 and 20 from level 5, sells for
// 100), 6 a wall lamp (deco -5, no tiles), 7 a cake, 8 an oak floor skin, 9 a farm plot, 10 a
// ticket that takes no slot, 11 a pine chair (sells for 55), 12 an oak table that cannot stand
// in a room, 13 a unique statue. Zone 34 holds 10 placeable tiles.
constexpr const char* kTables =
    "INSERT INTO ItemData (ItemId, ItemType, PlaceType, PlaceLocate, PlaceSkinType, DecoPoint, DecoPanaltyTileCnt,"
    " IsFloor, IsGround, Eatable, IsLimit, LimitCntLevel, LimitCnt, SellPriceType, SellPriceValue, UseSlot, MaxStack,"
    " IsUnique, Name_Jpn) VALUES"
    " (5, 2, 0, 0, 0, 3, 2, 1, 0, 0, 1, '1|5', '10|20', 0, 100, 1, 99, 0, 'oak chair'),"
    " (6, 2, 0, 1, 0, -5, 0, 0, 0, 0, 0, NULL, NULL, 0, 7, 1, 99, 0, 'lamp'),"
    " (7, 2, 0, 0, 0, 1, 1, 1, 1, 1, 0, NULL, NULL, 0, 1, 1, 99, 0, 'cake'),"
    " (8, 2, 1, 0, 1, 0, 0, 1, 0, 0, 0, NULL, NULL, 0, 1, 1, 99, 0, 'oak floor'),"
    " (9, 2, 2, 0, 0, 0, 1, 0, 1, 0, 0, NULL, NULL, 0, 1, 1, 99, 0, 'plot'),"
    " (10, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL, NULL, 0, 1, 0, 99, 0, 'ticket'),"
    " (11, 2, 0, 0, 0, 1, 1, 1, 0, 0, 0, NULL, NULL, 0, 55, 1, 99, 0, 'pine chair'),"
    " (12, 2, 0, 0, 0, 1, 1, 0, 1, 0, 0, NULL, NULL, 0, 1, 1, 99, 0, 'oak table'),"
    " (13, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL, NULL, 0, 1, 1, 1, 1, 'statue'),"
    " (8008, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL, NULL, 0, 0, 1, 99, 0, '');"
    "INSERT INTO ZoneList (ZoneId, FieldId, ZoneGroupId, PlaceableTileCount) VALUES (34, 1, 15, 10);"
    "INSERT INTO FieldList (FieldId, FieldType, BuyPriceType) VALUES (1, 0, 99);"
    "INSERT INTO UserPreset (UserLevel, DecoPoint) VALUES (1, 10);";

// Zone sequence 16 is also the key given by hand to the chair added in the deco test, so that one
// counts in the same zone as these two.
std::shared_ptr<UserFieldObject> Chair(int64_t id, int32_t x) {
  auto o = std::make_shared<UserFieldObject>();
  o->id = id;
  o->itemId = 5;
  o->zoneSeq = 16;
  o->posX = x;
  return o;
}

// Starts each test with two placed chairs, 1000 gold and stacks of one chair, four lamps and five
// pine chairs. No session is open yet: each test calls Init itself, after its own additions to the
// live player.
class EditModeTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    OpenTables(kTables);
    user_ = &NewLogin();
    UserFieldData d = home_test::OneZoneHome({Chair(1, 1), Chair(2, 4)});
    // The penalty is measured against this zone's 10 placeable tiles, so the id has to be in the
    // record before SetByDB reads it.
    d.zones->front()->zoneId = 34;
    user_->Home->SetByDB(&d, nullptr, false);
    user_->Profile->SetGold(1000);
    // 16 is the level 1 preset of 10 plus 3 for each of the two chairs, the same total the deco
    // test calculates.
    user_->Profile->SetDisplayDecoPoint(16);
    user_->Profile->SetMainProfileUrl(std::string("https://img.example/me.png"));
    user_->Inventory->AddStackItem(5, 1);
    user_->Inventory->AddStackItem(6, 4);
    user_->Inventory->AddStackItem(11, 5);
    edit_ = CDEditMode::Get();
  }
  void TearDown() override {
    // A test may have installed a fake world; without the reset it would go on receiving the calls
    // of later tests.
    FieldWorldSeam().Reset();
    PlayerTest::TearDown();
  }
  // Only the verdict is kept: true when the working field differs from the live one. The four
  // lists of differences are dropped.
  bool FieldChanged() {
    FieldObjectDicT added, removed, sold, modified;
    return edit_->EditField->GetEditMode_ModifiedInfo(added, removed, sold, modified);
  }
  // Compares the working inventory with the live one and hands out just the parts a test asks for;
  // a null pointer skips that part. Stack counts are differences, working minus live, so a sale of
  // three shows as -3. Each call also expects that no live unique item was removed or sold, so a
  // test that does either needs its own call.
  bool InventoryChanged(CDEditModeInventory::ItemCountMap* counts = nullptr,
                        CDEditModeInventory::ItemCountMap* soldOut = nullptr,
                        CDEditModeInventory::UniqClientKeyMap* added = nullptr) {
    CDEditModeInventory::ItemCountMap stacks, sold;
    CDEditModeInventory::UniqClientKeyMap fresh, removed, soldUniques;
    const bool changed = edit_->EditInventory->GetEditMode_ModifiedInfo(stacks, fresh, removed, sold, soldUniques);
    EXPECT_TRUE(removed.empty());
    EXPECT_TRUE(soldUniques.empty());
    if (counts) *counts = stacks;
    if (soldOut) *soldOut = sold;
    if (added) *added = fresh;
    return changed;
  }

  CDUser* user_ = nullptr;
  CDEditMode* edit_ = nullptr;
};

TEST_F(EditModeTest, ANewAvatarPresetTakesTheWorkingCharactersSevenParts) {
  // The look is set before Init because the dress room works on a copy of it.
  user_->Char->SetChar_ID(200);
  user_->Char->SetEyeColorDataID(3);
  user_->Char->SetHairSkinDataID(4);
  user_->Char->SetClothSkinDataID(8);
  user_->Char->SetFaceSkinDataID(9);
  edit_->Init(*user_, CDEditMode::eKind::DressRoom);
  edit_->EditCharactrEquip->SetHairSkinDataID(5);  // changed in the dress room only
  std::shared_ptr<CDAvatar> avatar = edit_->CreateEditAvatar("Weekend");
  ASSERT_TRUE(avatar);
  EXPECT_EQ(avatar->AvatarName(), "Weekend");
  EXPECT_EQ(avatar->CharacterId(), 200);
  EXPECT_EQ(avatar->EyeColorId(), 3);
  EXPECT_EQ(avatar->HairSkinId(), 5) << "the working copy, not the worn look";
  EXPECT_EQ(avatar->ClothSkinId(), 8);
  EXPECT_EQ(avatar->FaceSkinId(), 9);
  // The live character keeps hair skin 4: making a preset neither wears it nor writes the dress
  // room's change back.
  EXPECT_EQ(user_->Char->HairSkinDataID(), 4);
}

TEST_F(EditModeTest, ASessionWithoutChangesReportsNothingAndEndsIdle) {
  auto world = std::make_shared<home_test::FakeWorld>();
  world->npcManager = true;
  FieldWorldSeam().Install(world);
  // With this kind End makes the single call "summon on"; the local mode at the bottom adds an
  // action for the summoned NPC.
  QmNetwork::Kind = eQmNetworkKind::Orvik;
  edit_->Init(*user_, Kind::FieldEdit);
  EXPECT_EQ(world->calls, (std::vector<std::string>{"avatars gone", "summon off +balloon", "quest npcs gone"}));
  EXPECT_TRUE(edit_->IsEditMode());
  EXPECT_TRUE(edit_->IsShowTooltip());
  EXPECT_FALSE(edit_->IsCanRevert());
  EXPECT_EQ(edit_->CurrentEditKind(), Kind::FieldEdit);
  EXPECT_EQ(edit_->MainProfileUrl(), std::optional<std::string>("https://img.example/me.png"));
  EXPECT_EQ(edit_->ignoreFieldIDs, std::vector<int32_t>{1});
  EXPECT_EQ(edit_->EditProfile->Gold(), 1000);
  EXPECT_EQ(edit_->EditField->FieldObjectDic.Count(), 3);  // two chairs and the home's default object
  EXPECT_FALSE(FieldChanged());
  CDEditModeInventory::ItemCountMap counts;
  EXPECT_FALSE(InventoryChanged(&counts));
  // A stack without changes is still listed, with difference 0, so the return value tells whether
  // anything changed, not the size of the map.
  EXPECT_EQ(counts, (CDEditModeInventory::ItemCountMap{{5, 0}, {6, 0}, {11, 0}}));

  // Forgets the calls made by Init so that the next check sees those of End alone.
  world->calls.clear();
  edit_->End(Kind::FieldEdit);
  EXPECT_EQ(world->calls, std::vector<std::string>{"summon on"});
  EXPECT_FALSE(edit_->IsEditMode());
  EXPECT_FALSE(edit_->IsShowTooltip());
  EXPECT_EQ(edit_->CurrentEditKind(), Kind::None);
  // The copies stay until the next session.
  EXPECT_EQ(edit_->EditField->FieldObjectDic.Count(), 3);

  // The local mode sends a summoned NPC to the furniture, or to the farm after choosing a plot.
  QmNetwork::Kind = eQmNetworkKind::None;
  // Collects the extra calls over three sessions. Three kinds run but two actions are expected, so
  // leaving the dress room sends the NPC nowhere.
  std::vector<std::string> actions;
  for (Kind kind : {Kind::FieldEdit, Kind::AmpouleSelect, Kind::DressRoom}) {
    edit_->Init(*user_, kind);
    world->calls.clear();
    edit_->End(kind);
    // Skips the first call of each End, the "summon on" checked above; this relies on End
    // recording at least one call.
    actions.insert(actions.end(), world->calls.begin() + 1, world->calls.end());
  }
  EXPECT_EQ(actions, (std::vector<std::string>{"random action 6 after 0.5", "random action 5 after 0.5"}));
}

TEST_F(EditModeTest, WorkingCopiesChangeAloneAndARollbackTakesTheLiveStateAgain) {
  edit_->Init(*user_, Kind::FieldEdit);
  auto chair = edit_->EditField->GetFieldObjectByFieldObjectUniqueKey(1);
  // The oak chair with unique key 1 brings 100 gold and the two pine chairs on the next line bring
  // 2 x 55 = 110, which gives the 1210 checked below.
  ASSERT_TRUE(edit_->EditField->EditMode_SellFieldObject(chair, *edit_->EditProfile));
  ASSERT_TRUE(edit_->EditInventory->EditMode_SellItem(11, 2, *edit_->EditProfile, 0));
  edit_->SetIsCanRevert(true);
  // A value written straight into the copy, with no sale behind it, shows that the rollback
  // replaces the whole profile state and not just the gold.
  edit_->EditProfile->SetDisplayDecoPoint(99);
  EXPECT_EQ(edit_->EditProfile->Gold(), 1000 + 100 + 110);
  EXPECT_TRUE(FieldChanged());
  EXPECT_TRUE(InventoryChanged());
  // The live player is as the server left it.
  EXPECT_EQ(user_->Profile->Gold(), 1000);
  // Still the two chairs and the home's default object, although one chair was sold in the working
  // field.
  EXPECT_EQ(user_->Home->CurrentField()->FieldObjectDic.Count(), 3);
  EXPECT_EQ(user_->Inventory->GetStackItemCount(11), 5);

  // Unlike End, Rollback leaves the session open. The sale records have to go along with the
  // copies, or the undone sales would still be reported.
  edit_->Rollback(*user_, Kind::FieldEdit);
  EXPECT_TRUE(edit_->IsEditMode());
  EXPECT_FALSE(edit_->IsCanRevert());
  EXPECT_EQ(edit_->EditProfile->Gold(), 1000);
  EXPECT_EQ(edit_->EditProfile->DisplayDecoPoint(), 16);
  EXPECT_FALSE(FieldChanged());
  EXPECT_FALSE(InventoryChanged());
  EXPECT_EQ(edit_->EditInventory->SellStackItemDic.size(), 0u);
}

TEST_F(EditModeTest, DecoValuesComeFromTheWorkingFieldAndPreviewATestItem) {
  edit_->Init(*user_, Kind::FieldEdit);
  int32_t deco = 0, plus = 0, minus = 0, wrong = 0;
  // Item 0 stands for no test item: the preset's 10 and two chairs of 3 give 16, all of it on the
  // plus side.
  edit_->GetCalculateDecoPoint(0, deco, plus, minus, wrong);
  EXPECT_EQ((std::vector<int32_t>{deco, plus, minus}), (std::vector<int32_t>{16, 16, 0}));
  // A test item of deco -5 lowers minus and the total, not the plus side.
  edit_->GetCalculateDecoPoint(6, deco, plus, minus, wrong);
  EXPECT_EQ((std::vector<int32_t>{deco, plus, minus}), (std::vector<int32_t>{11, 16, -5}));

  // 4 of 10 tiles used: 40 against the limit of 80.
  float penalty = 0;
  EXPECT_FALSE(edit_->GetCalculateDecoPenalty(0, penalty));
  EXPECT_FLOAT_EQ(penalty, 40.0f);
  // The tested chair would add its two tiles to the four in use: 6 of 10 is 60, still under the
  // limit. Nothing is placed by asking.
  EXPECT_FALSE(edit_->GetCalculateDecoPenalty(5, penalty));
  EXPECT_FLOAT_EQ(penalty, 60.0f);

  // A placed chair in the working field counts there only.
  edit_->EditField->AddFieldObject(5, 0, false, 7, 0)->Zone_UniqueKey = 16;
  // The totals in the working profile are brought up to date by this call: 16 + 3 = 19, and six
  // used tiles give 60.
  edit_->EditMode_CalculateDecoPoint();
  EXPECT_EQ(edit_->EditProfile->DecoPoint(), 19);
  EXPECT_EQ(edit_->EditProfile->PlusDecoPoint(), 19);
  EXPECT_FLOAT_EQ(edit_->EditProfile->DecoPenalty(), 60.0f);
  // The live deco point is still 0 because the fixture filled only the displayed one; the
  // calculation wrote to the copy.
  EXPECT_EQ(user_->Profile->DecoPoint(), 0);
}

TEST_F(EditModeTest, PossibleCountStopsAtTheLimitAndAFieldWithoutTilesIsNotCrowded) {
  edit_->Init(*user_, Kind::FieldEdit);
  float penalty = 0;
  // Chairs of two tiles: 60 and 80 fit (a penalty at the limit counts and ends the count).
  EXPECT_EQ(edit_->GetCalculateDecoPenaltyPossibleCount(5, penalty, 10), 2);
  // The out value is the penalty with the counted chairs included: 4 + 2 x 2 = 8 of 10 tiles.
  EXPECT_FLOAT_EQ(penalty, 80.0f);
  // An item without tiles fits as often as asked.
  EXPECT_EQ(edit_->GetCalculateDecoPenaltyPossibleCount(6, penalty, 10), 10);
  // Already over the limit: none.
  for (int i = 0; i < 3; ++i) edit_->EditField->AddFieldObject(5, 0, false, 10 + i, 0);
  // Five chairs now take all 10 tiles, a penalty of 100, so the result is true even with no test
  // item.
  EXPECT_TRUE(edit_->GetCalculateDecoPenalty(0, penalty));
  EXPECT_EQ(edit_->GetCalculateDecoPenaltyPossibleCount(5, penalty, 10), 0);

  // No opened zone gives no tiles: no penalty rather than a division by zero.
  edit_->EditField->ZoneDic.Clear();
  EXPECT_FALSE(edit_->GetCalculateDecoPenalty(5, penalty));
  EXPECT_EQ(penalty, 0.0f);
  // With no tiles to measure against, nothing stops the count and the requested 4 comes back
  // whole.
  EXPECT_EQ(edit_->GetCalculateDecoPenaltyPossibleCount(5, penalty, 4), 4);
}

TEST_F(EditModeTest, ItemCountsReadTheWorkingInventoryAndField) {
  edit_->Init(*user_, Kind::FieldEdit);
  const DBC_ItemData* lamp = DBC_ItemData::GetData(6, false);
  const DBC_ItemData* chair = DBC_ItemData::GetData(5, false);
  // Four lamps held plus the extra one passed as the last argument give 5. The lamp has no limit,
  // so no slash and maximum follow.
  EXPECT_EQ(edit_->GetItemCountText(1, lamp, 1), "5");
  // One chair in the inventory and two placed; the limit follows the level.
  EXPECT_EQ(edit_->GetItemCountText(1, chair, 0), "3/10");
  // The first argument is the level: the pairs 1|5 and 10|20 give a limit of 10 from level 1 and
  // 20 from level 5.
  EXPECT_EQ(edit_->GetItemCountText(5, chair, 0), "3/20");
  // Takes the only chair out of the inventory and places two more: 0 held and 2 + 2 placed make
  // the 4 below.
  edit_->EditInventory->EditMode_RemoveItemById(5);
  edit_->EditField->AddFieldObject(5, 0, false, 7, 0);
  edit_->EditField->AddFieldObject(5, 0, false, 8, 0);
  EXPECT_EQ(edit_->GetItemCurrentCount(5), 4);
  // A missing item row gives an empty text, and an id that is neither held nor placed counts 0.
  EXPECT_EQ(edit_->GetItemCountText(1, nullptr, 0), "");
  EXPECT_EQ(edit_->GetItemCurrentCount(999), 0);
}

TEST_F(EditModeTest, SalesPayTheWorkingProfileAndShowAsCountChanges) {
  edit_->Init(*user_, Kind::FieldEdit);
  CDEditModeInventory& inv = *edit_->EditInventory;
  user_->Inventory->AddStackItem(200000011, 2);  // a pine chair upgraded twice
  // The upgraded chairs reached the live inventory after the session began, so the working copy
  // has to be taken again to contain them.
  inv.Init(user_->Inventory);
  ASSERT_TRUE(inv.EditMode_SellItem(5, 1, *edit_->EditProfile, 0));
  ASSERT_TRUE(inv.EditMode_SellItem(11, 3, *edit_->EditProfile, 0));
  EXPECT_EQ(edit_->EditProfile->Gold(), 1000 + 100 + 3 * 55);
  ASSERT_TRUE(inv.EditMode_SellItem(200000011, 1, *edit_->EditProfile, 0));
  // The upgraded chair sells for 66, which is 11 more than the plain one's 55, though the item
  // table has no row for its long id.
  EXPECT_EQ(edit_->EditProfile->Gold(), 1000 + 100 + 3 * 55 + 66);
  // More than is held, or an item not held, is refused.
  EXPECT_FALSE(inv.EditMode_SellItem(11, 3, *edit_->EditProfile, 0));
  // Two pine chairs are left after the first sale, so asking for three fails as a whole and does
  // not sell the two.
  EXPECT_FALSE(inv.EditMode_SellItem(7, 1, *edit_->EditProfile, 0));

  CDEditModeInventory::ItemCountMap counts, sold;
  // The same sales appear twice: as negative differences in the stack counts and as positive
  // amounts in the sold list.
  EXPECT_TRUE(InventoryChanged(&counts, &sold));
  EXPECT_EQ(counts[11], -3);
  EXPECT_EQ(counts[5], -1);
  EXPECT_EQ(counts[200000011], -1);
  EXPECT_EQ(sold, (CDEditModeInventory::ItemCountMap{{5, 1}, {11, 3}, {200000011, 1}}));
  EXPECT_EQ(user_->Inventory->GetStackItemCount(11), 5);
  // The end of the session forgets the sales, not the copy.
  edit_->End(Kind::FieldEdit);
  EXPECT_TRUE(inv.SellStackItemDic.empty());
  // Two of the five pine chairs remain in the copy, which stays readable after End.
  EXPECT_EQ(inv.GetStackItemCount(11), 2);
}

TEST_F(EditModeTest, TakingOutAndStoringBackCancelsOutAndNewUniquesAreReported) {
  edit_->Init(*user_, Kind::FieldEdit);
  CDEditModeInventory& inv = *edit_->EditInventory;
  const int64_t lampKey = inv.GetStackItem(6)->Item_ClientKey;
  // The client key names one particular stack; removing by it takes a single unit, so four lamps
  // become three.
  ASSERT_TRUE(inv.EditMode_RemoveItem(lampKey));
  EXPECT_EQ(inv.GetStackItemCount(6), 3);
  ASSERT_TRUE(inv.EditMode_AddItem(DBC_ItemData::GetData(6, false), 0, 6));
  CDEditModeInventory::ItemCountMap counts;
  EXPECT_FALSE(InventoryChanged(&counts));
  // Back at four lamps the difference is 0. The comparison looks at the result, not at the steps
  // that led there.
  EXPECT_EQ(counts[6], 0);
  EXPECT_FALSE(inv.EditMode_RemoveItem(int64_t{424242}));
  EXPECT_FALSE(inv.EditMode_RemoveItemById(7));

  // A statue stored from the field comes back as a unique item the live inventory lacks.
  ASSERT_TRUE(inv.EditMode_AddItem(DBC_ItemData::GetData(13, false), 777, 13));
  // The unique key 777 is already in the working inventory, so storing the same statue again is
  // refused and the list keeps one.
  EXPECT_FALSE(inv.EditMode_AddItem(DBC_ItemData::GetData(13, false), 777, 13));
  CDEditModeInventory::UniqClientKeyMap fresh;
  EXPECT_TRUE(InventoryChanged(nullptr, nullptr, &fresh));
  ASSERT_EQ(fresh.size(), 1u);
  EXPECT_EQ(fresh.begin()->second->Item_UniqueKey, 777);
  EXPECT_TRUE(user_->Inventory->UniqueItemList.empty());
  ASSERT_TRUE(inv.EditMode_RemoveItemById(13));
  // The statue was never in the live inventory, so taking it out again leaves no difference; it
  // must not be reported as removed either.
  EXPECT_FALSE(InventoryChanged());
}

// The stack of 80 has room for 19 more before the cap of 99, and the cases are built around that
// number.
TEST_F(EditModeTest, SlotCheckCountsRoomInPartlyFilledStacks) {
  user_->Inventory->AddStackItem(11, 75);  // one stack of 80
  edit_->Init(*user_, Kind::FieldEdit);
  CDEditModeInventory& inv = *edit_->EditInventory;
  const DBC_ItemData* pine = DBC_ItemData::GetData(11, false);
  struct Case {
    const DBC_ItemData* row;
    int32_t count;
    int32_t freeSlots;
    bool fits;
  } cases[] = {
      {pine, 30, 1, true},    // 19 top up the stack, 11 need one slot
      {pine, 30, 0, false},
      {pine, 19, 0, true},    // the stack takes them all
      {pine, 0, 5, false},
      {DBC_ItemData::GetData(10, false), 5, 0, true},  // takes no slot
      {DBC_ItemData::GetData(13, false), 1, 0, false},
      {DBC_ItemData::GetData(13, false), 1, 1, true},
  };
  // The free slots are set for each case, replacing what Init worked out. All cases share one
  // inventory, so the check must not fill any stack itself.
  for (const Case& c : cases) {
    inv.RemainInventorySlotCount = c.freeSlots;
    EXPECT_EQ(inv.IsCheck_InventorySlot(c.row, c.count, c.row->ItemId()), c.fits)
        << c.row->ItemId() << " x" << c.count << " with " << c.freeSlots;
  }
}

TEST_F(EditModeTest, PostItemsTriedForRoomFillAPartStackAndSplitTheRest) {
  user_->Inventory->AddStackItem(11, 85);  // one stack of 90
  edit_->Init(*user_, Kind::FieldEdit);
  CDEditModeInventory& inv = *edit_->EditInventory;
  // Nine of the 30 fill the stack of 90 up to 99 and the other 21 start a new one, which makes 120
  // in all.
  inv.AddItem(std::make_shared<CDInventoryStackItem>(11, 30));
  std::vector<int32_t> counts;
  for (const auto& stack : inv.GetStackItems(11)) counts.push_back(stack->Item_Count());
  // The order counts here too: the new part stack is listed before the full one.
  EXPECT_EQ(counts, (std::vector<int32_t>{21, 99}));
  inv.AddItem(std::make_shared<CDInventoryStackItem>(7, 2));
  EXPECT_EQ(inv.GetStackItemCount(7), 2);
  auto statue = std::make_shared<CDInventoryUniqItem>();
  statue->SetItem_ID(13);
  inv.AddItem(statue);
  // A unique item goes to its own list and does not join the stacks.
  EXPECT_EQ(inv.UniqueItemList.size(), 1u);
  // The live inventory is not touched.
  EXPECT_EQ(user_->Inventory->GetStackItemCount(11), 90);
  EXPECT_EQ(user_->Inventory->GetStackItemCount(7), 0);
}

TEST_F(EditModeTest, TheStripFiltersBySearchKindLocationAndKeyword) {
  // Adds the cake, the floor skin, the plot and the outdoor table to the oak chair, lamp and pine
  // chair of the fixture, so that each filter has something to leave out.
  for (int32_t id : {7, 8, 9, 12}) user_->Inventory->AddStackItem(id, 1);
  edit_->Init(*user_, Kind::FieldEdit);
  CDEditModeInventory& inv = *edit_->EditInventory;
  // Sorts the ids, so the cases check which items are listed and not their order.
  auto ids = [](const std::vector<CDInventoryStackItemPtr>& list) {
    std::vector<int32_t> out;
    for (const auto& s : list) out.push_back(s->Item_ID());
    std::sort(out.begin(), out.end());
    return out;
  };
  // A keyword is matched against the name with its outer blanks cut off. "oak" finds the chair in
  // a room and also the table on the field, but in neither the oak floor, which is a skin. The
  // lamp is missing from the room's furniture and the cake from its food, while the field lists
  // both. Search type NONE and the shop kind list nothing.
  struct Case {
    Kind kind;
    EditSearchType search;
    int32_t select;
    std::optional<std::string> keyword;
    std::vector<int32_t> listed;
  } cases[] = {
      {Kind::RoomEdit, EditSearchType::TOTAL, EditSelect_All, std::string("  oak "), {5}},
      {Kind::RoomEdit, EditSearchType::FURNITURE, EditSelect_All, std::nullopt, {5, 11}},
      {Kind::RoomEdit, EditSearchType::FOOD, EditSelect_All, std::nullopt, {}},
      {Kind::FieldEdit, EditSearchType::TOTAL, EditSelect_All, std::string("oak"), {5, 12}},
      {Kind::FieldEdit, EditSearchType::FURNITURE, EditSelect_All, std::nullopt, {5, 6, 11, 12}},
      {Kind::FieldEdit, EditSearchType::FOOD, EditSelect_All, std::nullopt, {7}},
      {Kind::FieldEdit, EditSearchType::FARMCRAFT, EditSelect_All, std::nullopt, {9}},
      {Kind::FieldEdit, EditSearchType::FURNITURE, EditSelect_WALL, std::nullopt, {6}},
      {Kind::FieldEdit, EditSearchType::FURNITURE, EditSelect_OUTDOOR, std::nullopt, {12}},
      {Kind::FieldEdit, EditSearchType::NONE, EditSelect_All, std::nullopt, {}},
      {Kind::ShopEdit, EditSearchType::TOTAL, EditSelect_All, std::nullopt, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ids(inv.GetInventoryItemsBySearchType(c.kind, c.search, c.select, c.keyword)), c.listed)
        << static_cast<int>(c.kind) << "/" << static_cast<int>(c.search) << "/" << c.select;
  EXPECT_EQ(ids(inv.GetDisplaySkinStackItems(1, false)), std::vector<int32_t>{8});
  // No skin of type 2 is held, so the list is empty; with the flag set on the next line the type 1
  // floor is listed all the same.
  EXPECT_EQ(ids(inv.GetDisplaySkinStackItems(2, false)), std::vector<int32_t>{});
  EXPECT_EQ(ids(inv.GetDisplaySkinStackItems(2, true)), std::vector<int32_t>{8});
}

// The working inventory keeps its sort order as positions into the stack list. After each step
// that order must match one sorted from scratch, also when a stack was changed without going
// through the inventory's own methods.
TEST_F(EditModeTest, TheKeptListOrderFollowsEveryChangeOfTheWorkingCopy) {
  user_->Inventory->StackItemList.clear();  // only the stacks below
  user_->Inventory->AddStackItem(11, 3);
  user_->Inventory->AddStackItem(6, 1);
  user_->Inventory->AddStackItem(5, 4);
  edit_->Init(*user_, Kind::FieldEdit);
  CDEditModeInventory* inv = edit_->EditInventory.get();
  using Rows = std::vector<std::pair<int32_t, int32_t>>;  // item id, count
  // `inv` is captured by reference because the last step points it at the newly taken inventory.
  auto kept = [&inv] {
    std::vector<const CDInventoryStackItem*> stacks;
    // A position left over from a longer list makes at() throw instead of reading past the end.
    for (uint32_t position : inv->IndexOrder()) stacks.push_back(inv->StackItemList.at(position).get());
    return stacks;
  };
  // The order sorted afresh, as the live inventory's lists are.
  auto fresh = [&inv] {
    std::vector<const CDInventoryStackItem*> stacks;
    for (const auto& stack : inv->SortByIndex(inv->StackItemList, false, Quenmar::GameData::Type_InvenTapType::Max, false))
      stacks.push_back(stack.get());
    return stacks;
  };
  auto rows = [](const std::vector<const CDInventoryStackItem*>& stacks) {
    Rows out;
    for (const auto* stack : stacks) out.push_back({stack->Item_ID(), stack->Item_Count()});
    return out;
  };
  // Declared outside the steps because later ones change and empty the stack that the second step
  // creates.
  std::shared_ptr<CDInventoryStackItem> extra;
  struct Step {
    const char* change;
    // The function returns void because the ASSERT macros inside some steps leave it with a plain
    // return.
    std::function<void()> apply;
    Rows expected;
  };
  // The expected rows go by item id, then by larger count first, with emptied entries last. So 5
  // x4 stands before 5 x1, a count raised to 8 moves that stack to the front, and emptying it
  // sends it behind item 11. The steps build on each other and cannot be reordered.
  const Step steps[] = {
      {"the copy as taken", [] {}, {{5, 4}, {6, 1}, {11, 3}}},
      {"a second stack pushed straight into the list",
       [&] {
         // A clone gives a second stack of the same item; pushing it straight into the list means
         // no inventory method gets a chance to refresh the order.
         extra = std::static_pointer_cast<CDInventoryStackItem>(inv->GetStackItem(5)->Clone());
         extra->SetItem_Count(1);
         inv->StackItemList.push_back(extra);
       },
       {{5, 4}, {5, 1}, {6, 1}, {11, 3}}},
      {"a count set on an entry in place", [&] { extra->SetItem_Count(8); }, {{5, 8}, {5, 4}, {6, 1}, {11, 3}}},
      {"a last unit taken out to place it", [&] { ASSERT_TRUE(inv->EditMode_RemoveItemById(6)); },
       {{5, 8}, {5, 4}, {11, 3}}},
      {"an item stored back", [&] { ASSERT_TRUE(inv->EditMode_AddItem(DBC_ItemData::GetData(7), 0, 7)); },
       {{5, 8}, {5, 4}, {7, 1}, {11, 3}}},
      {"an entry emptied", [&] { extra->IsEmpty = true; }, {{5, 4}, {7, 1}, {11, 3}, {5, 8}}},
      {"a new copy taken", [&] {
         // Init takes the live stacks again, so the pointer is fetched anew and the earlier steps'
         // changes are gone.
         edit_->Init(*user_, Kind::FieldEdit);
         inv = edit_->EditInventory.get();
       },
       {{5, 4}, {6, 1}, {11, 3}}},
  };
  // Without the read before each change, the order might be built only afterwards and an outdated
  // one would never show.
  for (const Step& step : steps) {
    SCOPED_TRACE(step.change);
    kept();  // the order is read before each change, as a shown list reads it
    step.apply();
    EXPECT_EQ(rows(kept()), step.expected);
    // Compares the stack objects themselves, so two stacks of the same item cannot stand in for
    // each other.
    EXPECT_EQ(kept(), fresh());
  }
  // The strip reads the same order through its filters.
  std::vector<int32_t> furniture;
  for (const auto& stack : inv->GetInventoryItemsBySearchType(Kind::FieldEdit, EditSearchType::FURNITURE, EditSelect_All,
                                                              std::nullopt))
    furniture.push_back(stack->Item_ID());
  // The ids are left unsorted here because their order is what is being checked.
  EXPECT_EQ(furniture, (std::vector<int32_t>{5, 6, 11}));
}

}  // namespace
}  // namespace player_test
