/*
 * Checks what the player sees while changing a home: whether a room may be swapped in and how the
 * deco values move, the name dialog with its price, and the bar that buys and places goods. A
 * shared fixture loads a home with two chairs in two zones, one of which the swap room links to. A
 * fake world stands in for the scene, maps objects to their contexts and lists the edits asked of
 * it. The swap tests vary room or object values and check again; the shop tests place units on the
 * edit mode's working field and compare purchase list, counts and world calls.
 */
#include <memory>
#include <string>
#include <vector>

#include "context/home/qm_home_neighbours.h"
#include "context/edit/cd_edit_mode.h"
#include "context/edit/cd_room_swap.h"
#include "context/edit/cd_shop_edit_bottom.h"
#include "context/field/qm_field_world.h"
#include "context/home/cd_home.h"
#include "context/level/cd_level_info.h"
#include "context/profile/cd_profile.h"
#include "engine_harness.h"
#include "gamedata/pets_shops/shop_goods.h"
#include "gamedata/tables/ref_message_box.h"
#include "gamedata/world/farm_data.h"
#include "../../home_world_fake.h"
#include "network/messages/home_records.h"
#include "network/messages/shop_messages.h"
#include "../../player_fixture.h"
#include "runtime/engine/game_object.h"

namespace player_test {
namespace {

// The home's requests, recording the room left and the room swapped.
struct RecordedHomeRequests : QmNoHomeRequests {
  // Zero means that no leave was requested, so a test resets it before checking that an answer has
  // no effect.
  int64_t leftFor = 0;
  std::shared_ptr<CDRoomInfo> swapped;
  void RequestRoomLeave(int64_t key) override { leftFor = key; }
  void RequestRoomSwap(std::shared_ptr<CDRoomInfo> room) override { swapped = std::move(room); }
};

// 5 a chair (deco 3, two tiles, limited to 10, costs 40 less a 25 % sale), 7 a cake, 14 an
// upgradeable crafting table that is also eatable, 15 a lamp (deco 4), 16 a consumable farm plot
// growing item 7. Field 2 is a room whose level-1 deco cap is 4, field 3 another room. Zones 34
// (group 15) and 40 (group 20) have 10 tiles each. Goods 900 sell two lamps, 901 a chair.
constexpr const char* kTables =
    "INSERT INTO ItemData (ItemId, ItemType, PlaceType, FarmType, ItemGroupId, Upgradeable, Eatable, DecoPoint,"
    " DecoPanaltyTileCnt, IsLimit, LimitCntLevel, LimitCnt, BuyPriceValue, SaleRate, MaxStack, UseSlot) VALUES"
    " (5, 2, 0, 0, 0, 0, 0, 3, 2, 1, '1', '10', 40, 25, 99, 1), (7, 2, 0, 0, 0, 0, 1, 1, 1, 0, NULL, NULL, 1, 0, 99, 1),"
    " (14, 2, 0, 0, 3, 1, 1, 1, 1, 0, NULL, NULL, 1, 0, 99, 1), (15, 2, 0, 0, 0, 0, 0, 4, 0, 0, NULL, NULL, 9, 0, 99, 1),"
    " (16, 2, 2, 3, 0, 0, 0, 0, 1, 0, NULL, NULL, 1, 0, 99, 1), (8008, 2, 0, 0, 0, 0, 0, 0, 0, 0, NULL, NULL, 0, 0, 99, 1);"
    "INSERT INTO FieldList (FieldId, FieldType, BuyPriceType, FieldIcon, FieldAtlasType, MaxDecoPointEachLevelList)"
    " VALUES (1, 0, 99, '', 0, NULL), (2, 2, 99, 'room_icon', 1, '4|8'), (3, 2, 99, '', 0, NULL);"
    "INSERT INTO ZoneList (ZoneId, FieldId, ZoneGroupId, PlaceableTileCount) VALUES (34, 1, 15, 10), (40, 1, 20, 10);"
    "INSERT INTO FarmData (FarmId, FarmType, ItemId) VALUES (1, 3, 7);"
    "INSERT INTO ShopGoods (ShopID, ItemId, ItemValue) VALUES (900, 15, 2), (901, 5, 1);";

// The zone is named by its sequence number in the home, 16 or 17 here, and not by its ZoneList id.
std::shared_ptr<UserFieldObject> Obj(int64_t id, int32_t itemId, int32_t zoneSeq, int32_t x) {
  auto o = std::make_shared<UserFieldObject>();
  o->id = id;
  o->itemId = itemId;
  o->zoneSeq = zoneSeq;
  o->posX = x;
  return o;
}

// Builds the home used by the tests of both bars: chair 1 in zone 16, group 15, and chair 2 in
// zone 17, group 20. The swap room opens group 20, so chair 2 is the object that can stand in its
// way.
class HomeBarsTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    // These two tables are created here with their own statements, so their rows are also cleared
    // here, before and after each test. Otherwise rows of an earlier test would mix with these.
    DBC_FarmData::Clear();
    DBC_ShopGoods::Clear();
    OpenTables(std::string(DBC_CreateTableSql(DBC_FarmData::TableInfo())) +
               DBC_CreateTableSql(DBC_ShopGoods::TableInfo()) + kTables);
    user_ = &NewLogin();
    UserFieldData d = home_test::OneZoneHome({Obj(1, 5, 16, 1), Obj(2, 5, 17, 2)});
    // Id 34 ties the loaded zone to its ZoneList row, which supplies group 15 and the 10 placeable
    // tiles.
    d.zones->front()->zoneId = 34;
    auto linked = std::make_shared<UserZone>();
    linked->zoneSeq = 17;
    linked->fieldSeq = 1;
    linked->zoneId = 40;
    linked->zoneGroupId = 20;
    // Has to happen before SetByDB, because object 2 already stands in zone 17 and its zone must
    // be part of the loaded data.
    d.zones->push_back(linked);
    user_->Home->SetByDB(&d, nullptr, false);
    main_ = user_->Home->CurrentField();
    // Objects stand in the group of their zone.
    for (const auto& o : main_->FieldObjectList())
      o->startZone_GroupID = o->endZone_GroupID = o->Zone_UniqueKey == 17 ? 20 : 15;
    FieldWorldSeam().Install(world_);
  }
  void TearDown() override {
    // The fake world goes first, so that nothing done while the player is torn down reaches it.
    FieldWorldSeam().Reset();
    PlayerTest::TearDown();
    DBC_FarmData::Clear();
    DBC_ShopGoods::Clear();
  }
  std::shared_ptr<CDRoomInfo> Room(int32_t fieldId, int32_t seq, int32_t limitedDeco) {
    auto room = std::make_shared<CDRoomInfo>();
    room->Field_ID = fieldId;
    room->Field_UniqueKey = seq;
    // At level 1 the first entry of the field's cap list applies, which is 4 for field 2.
    room->m_Level = 1;
    room->m_LimitedDeco = limitedDeco;
    room->SetRoomName(std::string("attic"));
    return room;
  }
  std::shared_ptr<CDFieldObject> Main(int64_t id) const { return main_->GetFieldObjectByFieldObjectUniqueKey(id); }

  testing_support::EngineHarness h_;
  CDUser* user_ = nullptr;
  std::shared_ptr<CDField> main_;
  std::shared_ptr<home_test::FakeWorld> world_ = std::make_shared<home_test::FakeWorld>();
};

// ---- Room swap

class RoomSwapTest : public HomeBarsTest {
 protected:
  void SetUp() override {
    HomeBarsTest::SetUp();
    room_ = Room(2, 50, 2);
    // Links zone 17 to group 20. Objects with both ends in that group move with the swap, and
    // those with one end in it count as crossing.
    room_->OpenZoneGroupIds.Set(17, 20);
    room_->m_TotalDeco = 6;
    room_->m_UseTileCount = 3;
    user_->Home->AddRoomInfo(room_);
    // A second owned room that is not swapped; its 5 deco points count towards the total all the
    // same.
    user_->Home->AddRoomInfo(Room(3, 51, 5));
    auto server = std::make_shared<DecoInfo>();
    server->fieldComplexity = 40;
    server->maxDecoPoint = 20;
    user_->Profile->ServerDecoInfo = server;
    user_->Profile->SetWrongPositionPenaltyPoint(1);
  }
  std::shared_ptr<CDRoomInfo> room_;
};

TEST_F(RoomSwapTest, AnAllowedSwapShowsTheDecoValuesAfterIt) {
  CDRoomSwap& swap = *CDRoomSwap::Get();
  ASSERT_TRUE(swap.CheckRoomSwap(room_));
  EXPECT_TRUE(swap.IsSuccess());
  // Staying: chair 1 (3) and the default object; the room brings 6, the other room 5, the
  // moving chair 3 (under the room's cap of 4).
  EXPECT_EQ(swap.PrevDecoPoint(), 19);
  // 3 for the staying chair, 6 for the room, 5 for the other room and 3 for the moving chair make
  // 17, two below the value before.
  EXPECT_EQ(swap.NextDecoPoint(), 17);
  EXPECT_EQ(swap.ChangeDecoPoint(), -2);
  EXPECT_EQ(swap.ChangeDecoPointText(), std::optional<std::string>("▼ -2"));
  EXPECT_TRUE(swap.IsChangedDecoPoint());
  // Tiles: 2 staying + 3 of the room over 20 is 25 %, 31 of the limit; before 40 of 80 is 50.
  EXPECT_EQ(swap.PrevDecoPenalty(), 50);
  // The 25 percent of used tiles is measured against the limit of 80: 25 / 80 is 31.25 percent,
  // shown without the fraction.
  EXPECT_EQ(swap.NextDecoPenalty(), 31);
  EXPECT_EQ(swap.ChangeDecoPenaltyText(), std::optional<std::string>("▼ -19"));
  EXPECT_EQ(swap.RoomIconName(), std::optional<std::string>("room_icon"));
  EXPECT_EQ(swap.RoomIconAtlas(), Type_AtlasType::ICONATLAS);
  EXPECT_EQ(swap.RoomName(), std::optional<std::string>("attic"));

  auto requests = std::make_shared<RecordedHomeRequests>();
  HomeRequestsSeam().Install(requests);
  std::shared_ptr<CDRoomInfo>& asked = requests->swapped;
  swap.RoomSwap();
  // The request carries the very room that was checked, so RoomSwap relies on a CheckRoomSwap
  // before it.
  EXPECT_EQ(asked, room_);

  EXPECT_FALSE(swap.CheckRoomSwap(nullptr));
  // A null room also wipes the earlier success, so an old result cannot be mistaken for the new
  // one.
  EXPECT_EQ(swap.m_Result, CDRoomSwap::ResultType::Unknown);
}

TEST_F(RoomSwapTest, TheFirstBlockingObjectNamesTheReasonAndOkLeadsToIt) {
  using R = CDRoomSwap::ResultType;
  struct Case {
    int32_t itemId;
    int32_t startGroup, endGroup;
    bool wrongPosition;
    R result;
    Ref_MessageBox box;
  } cases[] = {
      {14, 20, 20, false, R::Error_Craft, Ref_MessageBox::BuyRoom_ApplyErrorByCraftObj},  // craft wins over food
      {7, 20, 20, false, R::Error_Food, Ref_MessageBox::BuyRoom_ApplyErrorByFood},
      {5, 20, 15, false, R::Error_CrossFuniture, Ref_MessageBox::BuyRoom_ApplyErrorByCrossFuniture},
      {5, 15, 20, false, R::Error_CrossFuniture, Ref_MessageBox::BuyRoom_ApplyErrorByCrossFuniture},
      {5, 20, 20, true, R::Error_WorngPosition, Ref_MessageBox::BuyRoom_ApplyErrorByPosFail},
  };
  // One scene object serves all cases: the same field object is turned into a different blocker
  // each time and mapped to it again.
  rt::GameObject* placed = rt::GameObject::Create("blocker");
  for (const Case& c : cases) {
    auto blocker = Main(2);
    // The item id and the cached item data are changed together; with just one of them replaced
    // the object would be half chair and half the new item.
    blocker->Item_ID = c.itemId;
    blocker->PrimeItemData(DBC_ItemData::GetData(c.itemId, false));
    // Group 20 is linked and 15 is not, so a pair of 20 and 15 in either order means the object
    // reaches across the border of the linked zone.
    blocker->startZone_GroupID = c.startGroup;
    blocker->endZone_GroupID = c.endGroup;
    blocker->SetIsWrongPosition(c.wrongPosition);
    world_->placed[placed] = blocker;
    CDRoomSwap& swap = *CDRoomSwap::Get();
    EXPECT_FALSE(swap.CheckRoomSwap(room_)) << c.itemId;
    EXPECT_EQ(swap.m_Result, c.result) << c.itemId;
    EXPECT_EQ(swap.m_ErrorObjectClientKey, blocker->FieldObject_ClientKey);

    world_->calls.clear();
    // The answer is queued before the box opens, because ShowErrorMsgBox is expected to have acted
    // on it by the time it returns.
    QmHeadlessUi()->QueueAnswer(QmMsgBoxAnswer::OkYes);
    swap.ShowErrorMsgBox();
    EXPECT_EQ(QmHeadlessUi()->Shown().back()->Spec().textId, static_cast<int32_t>(c.box));
    // OK opens the edit of the blocking object, found through the client key that the failed check
    // stored.
    EXPECT_EQ(world_->calls, std::vector<std::string>{"edit blocker"});
  }
  // Inside a room the answer leaves the room first, naming the object.
  world_->inRoom = true;
  auto requests = std::make_shared<RecordedHomeRequests>();
  HomeRequestsSeam().Install(requests);
  int64_t& leftFor = requests->leftFor;
  QmHeadlessUi()->QueueAnswer(QmMsgBoxAnswer::OkYes);
  CDRoomSwap::Get()->ShowErrorMsgBox();
  // While in a room, the object cannot be edited at once; its client key goes along with the leave
  // request instead.
  EXPECT_EQ(leftFor, Main(2)->FieldObject_ClientKey);
  // Cancel does nothing.
  leftFor = 0;
  QmHeadlessUi()->QueueAnswer(QmMsgBoxAnswer::Cancel);
  CDRoomSwap::Get()->ShowErrorMsgBox();
  EXPECT_EQ(leftFor, 0);
}

TEST_F(RoomSwapTest, ObjectsOutsideTheLinkedZonesDoNotBlock) {
  // A cake wholly in the unlinked zone, and a chair whose both ends are unlinked groups.
  auto cake = Main(1);
  cake->Item_ID = 7;
  cake->PrimeItemData(DBC_ItemData::GetData(7, false));
  EXPECT_TRUE(CDRoomSwap::Get()->CheckRoomSwap(room_));
}

TEST_F(RoomSwapTest, APenaltyRateOfExactly100PassesAndMoreFailsWithTheExcessRoundedUp) {
  CDRoomSwap& swap = *CDRoomSwap::Get();
  // 2 staying tiles of 20: every room tile adds 6.25 to the rate.
  room_->m_UseTileCount = 14;
  EXPECT_TRUE(swap.CheckRoomSwap(room_));
  EXPECT_FLOAT_EQ(swap.m_NextDecoPenalty, 100.0f);
  room_->m_UseTileCount = 15;
  // One more tile makes 85 percent of 80, a rate of 106.25, and the check fails.
  EXPECT_FALSE(swap.CheckRoomSwap(room_));
  EXPECT_EQ(swap.m_Result, CDRoomSwap::ResultType::Error_DecoPenalty);
  swap.ShowErrorMsgBox();
  const auto& spec = QmHeadlessUi()->Shown().back()->Spec();
  EXPECT_EQ(spec.textId, static_cast<int32_t>(Ref_MessageBox::BuyRoom_ApplyErrorByDecoPenalty));
  // The message names the excess over 100 and rounds it up, so the player is never told a number
  // that is too small: 6.25 becomes 7.
  EXPECT_EQ(spec.inserts, std::vector<std::string>{"7"});  // ceiling of 6.25
}

TEST(RoomSwapText, ChangesAreMarkedUpOrDown) {
  EXPECT_EQ(CDRoomSwap::ChangeValueText(0), "");
  EXPECT_EQ(CDRoomSwap::ChangeValueText(5), "▲ 5");
  // A drop keeps its minus sign behind the arrow, while a rise has no plus sign and no change
  // gives an empty text.
  EXPECT_EQ(CDRoomSwap::ChangeValueText(-3), "▼ -3");
}

TEST(RoomNameEdit, ThePriceShowsOnlyWhenGiven) {
  CDRoomNameEdit edit;
  edit.InitViewPrice("Rename", "A new name", "OK", "icon_cash", "30");
  EXPECT_TRUE(edit.IsViewChangePrice());
  EXPECT_EQ(edit.ChangePriceString(), std::optional<std::string>("30"));
  // The same dialog object is used again without a price. The price text is emptied and hidden,
  // but the icon of the earlier call stays, so the visibility flag decides what is shown.
  edit.Init("Name", "Name it", "Done");
  EXPECT_EQ(edit.NameChangeTitle(), std::optional<std::string>("Name"));
  EXPECT_EQ(edit.NameChangeBtnText(), std::optional<std::string>("Done"));
  EXPECT_FALSE(edit.IsViewChangePrice());
  EXPECT_EQ(edit.ChangePriceString(), std::optional<std::string>(""));
  EXPECT_EQ(edit.ChangePriceIcon(), std::optional<std::string>("icon_cash"));
}

// ---- Buy-and-place

class ShopEditTest : public HomeBarsTest {
 protected:
  void SetUp() override {
    HomeBarsTest::SetUp();
    // Sets up the working field on which Place puts its units, so it has to run before the first
    // unit.
    CDEditMode::Get()->Init(*user_, CDEditMode::eKind::ShopEdit);
    // Drops whatever the start of edit mode asked of the world, so that the call lists compared
    // later hold just the steps of the test.
    world_->calls.clear();
    bar_ = CDShopEditBottom::Get();
  }
  // A unit placed on the working field at (x, y).
  rt::GameObject* Place(int32_t itemId, int32_t x, int32_t y, bool flip) {
    // Units are numbered in placing order, unit1, unit2 and so on, and the expected world calls
    // name them this way.
    rt::GameObject* object = rt::GameObject::Create("unit" + std::to_string(++placed_));
    auto context = CDEditMode::Get()->EditField->AddFieldObject(itemId, 0, false, 0, 0);
    context->Zone_UniqueKey = 16;
    // Context and tiles are registered before the bar gets the object, since the purchase list
    // takes item and position from the world.
    world_->placed[object] = context;
    world_->placedTiles[object] = {x, y, flip};
    bar_->AddBuyItem(object);
    return object;
  }
  // Counts on the working field and not in the bar's list, so a test can tell whether a removal
  // reached both.
  int32_t Units(int32_t itemId) const {
    return static_cast<int32_t>(CDEditMode::Get()->EditField->GetFieldObjectsByItemId(itemId).size());
  }
  CDShopEditBottom* bar_ = nullptr;
  int placed_ = 0;
};

TEST_F(ShopEditTest, ThePurchaseListsEveryLiveUnitInPlacingOrderAtTheShownPrice) {
  const DBC_ShopGoods* chairs = DBC_ShopGoods::GetData(901, false);
  Place(5, 3, 4, false);
  // The middle unit is the one flipped and later destroyed, which shows that position, flip and
  // order belong to the single unit.
  rt::GameObject* second = Place(5, 6, 7, true);
  Place(5, 9, 1, false);
  auto goods = bar_->GetContinuousBuyGoods(chairs);
  ASSERT_TRUE(goods.has_value());
  ASSERT_EQ(goods->size(), 3u);
  // Each unit is folded into one string of item, amount, price, tile, flip, zone and parent, so a
  // mismatch prints readably.
  std::vector<std::string> shape;
  for (const auto& g : *goods)
    shape.push_back(std::to_string(g->itemId) + "x" + std::to_string(g->itemValue) + " " +
                    std::to_string(g->totalItemPrice) + " @" + std::to_string(g->posX) + "," + std::to_string(g->posY) +
                    (g->isFlip ? "f" : "") + " z" + std::to_string(g->zoneSeq) + " p" + std::to_string(g->parentId));
  // One unit's price after its 25 % sale.
  EXPECT_EQ(shape, (std::vector<std::string>{"5x1 30 @3,4 z16 p0", "5x1 30 @6,7f z16 p0", "5x1 30 @9,1 z16 p0"}));
  EXPECT_EQ(bar_->GetContinuousBuyGoodsCount(chairs), 3);

  // A unit gone from the field is left out; without goods there is nothing to send.
  rt::Object::DestroyImmediate(second);
  EXPECT_EQ(bar_->GetContinuousBuyGoodsCount(chairs), 2);
  EXPECT_EQ(bar_->GetContinuousBuyGoods(chairs)->size(), 2u);
  EXPECT_FALSE(bar_->GetContinuousBuyGoods(nullptr).has_value());
  EXPECT_EQ(bar_->GetContinuousBuyGoodsCount(nullptr), 0);
  // The goods the bar shows are bought at the price it showed (the shop's pay price, no table
  // sale); other goods keep the table price.
  bar_->m_ShopGoodsData = DBC_ShopGoods::GetData(900, false);
  // The shown goods are the lamps, so the chairs still cost 40 less 25 percent. Once the chairs
  // are the shown goods, their price is 40.
  EXPECT_EQ(bar_->GetContinuousBuyGoods(chairs)->front()->totalItemPrice, 30);
  bar_->m_ShopGoodsData = chairs;
  EXPECT_EQ(bar_->GetContinuousBuyGoods(chairs)->front()->totalItemPrice, 40);
}

TEST_F(ShopEditTest, StepsBackRemoveTheLastUnitAndClearingRemovesAll) {
  Place(15, 1, 1, false);
  // With a single unit left the step back does nothing, neither to the list nor to the world.
  bar_->SetPrevBuyItem();  // one unit stays
  EXPECT_EQ(bar_->m_BuyGoodsList.size(), 1u);
  EXPECT_TRUE(world_->calls.empty());
  Place(15, 2, 1, false);
  Place(15, 3, 1, false);
  EXPECT_EQ(Units(15), 3);
  bar_->SetPrevBuyItem();
  EXPECT_EQ(bar_->m_BuyGoodsList.size(), 2u);
  EXPECT_EQ(Units(15), 2);
  // The last unit is removed first, then the edit handle moves to the unit placed before it.
  EXPECT_EQ(world_->calls, (std::vector<std::string>{"remove unit3", "attach unit2"}));
  world_->calls.clear();
  bar_->ClearAllBuyItem();
  EXPECT_TRUE(bar_->m_BuyGoodsList.empty());
  EXPECT_EQ(Units(15), 0);
  EXPECT_EQ(world_->calls, (std::vector<std::string>{"remove unit1", "remove unit2"}));
}

TEST_F(ShopEditTest, TheBarShowsCountsDecoAndButtons) {
  // Lamps: deco 4 each, not limited.
  bar_->SetByShopGoods(DBC_ShopGoods::GetData(900, false), 5, 3);
  EXPECT_TRUE(bar_->IsShowSlider());
  EXPECT_EQ(bar_->SliderMaxCount(), 5);
  EXPECT_TRUE(bar_->IsShowDecoInfo());
  // Three lamps at 4 points each. The count passed in is what matters, not the two lamps that
  // goods 900 hold.
  EXPECT_EQ(bar_->DecoInfo(), 12);
  EXPECT_FALSE(bar_->IsShowCountInfo());
  EXPECT_TRUE(bar_->IsEnableAddCountButton());
  EXPECT_TRUE(bar_->IsEnableMinusCountButton());
  world_->itemOnImpossible = true;
  // The add button follows the world's state when CheckButton runs, so it has to be called after
  // the flag changes.
  bar_->CheckButton();
  EXPECT_FALSE(bar_->IsEnableAddCountButton());

  // A single limited chair: no slider, no buttons; two chairs placed and one being placed.
  world_->itemOnImpossible = false;
  Place(5, 1, 1, false);
  bar_->SetByShopGoods(DBC_ShopGoods::GetData(901, false), 1, 1);
  EXPECT_FALSE(bar_->IsShowSlider());
  EXPECT_FALSE(bar_->IsEnableAddCountButton());
  EXPECT_FALSE(bar_->IsEnableMinusCountButton());
  EXPECT_TRUE(bar_->IsShowCountInfo());
  // The 10 comes from the item's own limit list; the lamps have none and therefore show no count.
  EXPECT_EQ(bar_->CountInfoText(), std::optional<std::string>("3/10"));
  // A fresh check must not switch the buttons on for goods that allow a single unit, even where
  // the place is free.
  bar_->CheckButton();
  EXPECT_FALSE(bar_->IsEnableAddCountButton());
  EXPECT_FALSE(bar_->IsEnableMinusCountButton());
  // Goods without an item row change nothing.
  bar_->SetByShopGoods(nullptr, 9, 9);
  // Still the value of the previous goods, not the 9 passed along with the null goods.
  EXPECT_EQ(bar_->SliderMaxCount(), 1);
}

TEST_F(ShopEditTest, OnlyTheHarvestThatUsesAPlotUpIsRememberedOnce) {
  rt::GameObject* plot = rt::GameObject::Create("plot");
  auto context = main_->AddFieldObject(16, 0, true, 12, 13);
  // The recorded harvests are keyed by this number, which is why the entry is read with at(777)
  // below.
  context->FieldObject_UniqueKey = 777;
  world_->placed[plot] = context;
  CDFarm farm;
  // Farm row 1 yields item 7, and the record is filed under that item, not under the plot's own id
  // 16.
  farm.SetFarm_ID(1);
  context->RemainCount = 2;
  bar_->AddHarvestList(plot, &farm, 0);
  // Two uses remained, so the plot survives this harvest and no entry is made, not even an empty
  // one.
  EXPECT_EQ(bar_->GetPrevHarvestInfoByItemId(7), nullptr);
  context->RemainCount = 1;
  bar_->AddHarvestList(plot, &farm, 0);
  // Moves the plot between two identical calls: had the second one overwritten the entry, the
  // check below would find 99 instead of 12.
  context->baseTileCoord_X = 99;
  bar_->AddHarvestList(plot, &farm, 0);  // the first entry of an object stays
  const auto* recorded = bar_->GetPrevHarvestInfoByItemId(7);
  ASSERT_NE(recorded, nullptr);
  ASSERT_EQ(recorded->size(), 1u);
  const QmHarvestEntity& entity = recorded->at(777);
  EXPECT_EQ((std::vector<int32_t>{entity.baseTileCoord_X, entity.baseTileCoord_Y}), (std::vector<int32_t>{12, 13}));
  EXPECT_TRUE(entity.isFlip);
  bar_->ClearHarvestItem(7);
  // Clearing empties the item's entry but leaves it in place, so the lookup gives an empty map
  // here and null for an item that never had one.
  ASSERT_NE(bar_->GetPrevHarvestInfoByItemId(7), nullptr);
  EXPECT_TRUE(bar_->GetPrevHarvestInfoByItemId(7)->empty());
  // A gone object, or a farm without its row, records nothing.
  rt::Object::DestroyImmediate(plot);
  bar_->AddHarvestList(plot, &farm, 0);
  CDFarm unknown;
  bar_->AddHarvestList(nullptr, &unknown, 0);
  EXPECT_TRUE(bar_->GetPrevHarvestInfoByItemId(7)->empty());
}

}  // namespace
}  // namespace player_test
