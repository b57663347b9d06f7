// Buy-and-place from the shop on the home field: the count limit (share groups, nothing left,
// deco points), copies on the tiles of harvested plots, the slider that adds and removes copies,
// the purchase priced at what the player confirmed, and whether buying can go on.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "context/edit/cd_shop_edit_bottom.h"
#include "context/profile/cd_profile.h"
#include "context/shop/qm_util_shop_pay.h"
#include "field/grid/constants.h"
#include "field/build/qm_field_world_adapter.h"
#include "home_edit_fixture.h"
#include "network/messages/shop_messages.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/controls/ui_slider.h"
#include "gamedata/pets_shops/shop_goods.h"
#include "requests/qm_request_shop.h"
#include "ui/windows/home_edit/qm_ui_window_shop_edit_bottom.h"
#include "ui/windows/home_edit/qm_ui_window_shop_edit_circle.h"
#include "ui_base/shared/qm_ui_tutorial.h"

namespace home_edit_test {
namespace {

using Quenmar::GameData::DBC_ShopGoods;

// Goods 1: a bench (limit 5, 30 gold); goods 2: a lantern of a share group counting 3 (limit 7);
// goods 3: a pot with nothing left to own; goods 4: two benches for one goods; goods 5: the
// tutorial's farm plot.
constexpr const char* kShopTables = R"(
INSERT INTO ItemData (ItemId, Name_Jpn, ItemType, PlaceType, PlaceLocate, IsFloor, IsMove, IsSell, IsStore, PlaceWidth,
  PlaceHeight, ResId, DecoPoint, BuyPriceType, BuyPriceValue, SellPriceType, SellPriceValue, MaxStack, IsLimit,
  LimitCntLevel, LimitCnt, LimitShareGroupId) VALUES
  (140, 'Bench', 2, 0, 0, 1, 1, 1, 1, 1, 1, 'bench', 2, 0, 30, 0, 10, 99, 1, '1', '5', 0),
  (141, 'Lantern', 2, 0, 0, 1, 1, 1, 1, 1, 1, 'bench', 1, 0, 30, 0, 10, 99, 1, '1', '7', 9),
  (142, 'Pot', 2, 0, 0, 1, 1, 1, 1, 1, 1, 'bench', 1, 0, 30, 0, 10, 99, 1, '1', '0', 0),
  (2100, 'Plot', 2, 0, 0, 1, 1, 1, 1, 1, 1, 'bench', 1, 0, 5, 0, 1, 99, 1, '1', '5', 0);
INSERT INTO LimitShareGroup (LsgIndex, LsgId, LsgItemId, LsgLimitCnt, IsShow) VALUES (1, 9, 141, 3, 1);
INSERT INTO ShopGoods (ShopID, ShopType, TabID, ItemId, ItemValue, BuyMethodType) VALUES
  (1, 0, 3, 140, 1, 0), (2, 0, 3, 141, 1, 0), (3, 0, 3, 142, 1, 0), (4, 0, 3, 140, 2, 0), (5, 0, 3, 2100, 1, 0);
)";

// Runs the ring and the bar on the real registry and tile map without drawing anything. Both
// windows work on the one CDShopEditBottom context, so the tests act through the windows and read
// the result from that context with Bar, Placed and Copy.
class BuyAndPlaceTest : public ::testing::Test, public HomeEditStage {
 protected:
  // The template and the world adapter are in place before the room is set, and the windows are
  // made last, on the field's own camera. The closing ASSERT keeps a test body from running with a
  // missing slider or button, while TearDown still runs.
  void SetUp() override {
    extraSql = kShopTables;
    Build();
    // Read once here and captured by value, so every bench made later gets its collider over the
    // centre of its tile.
    const rt::Vector3 centre = tiles_->TileCenterDir();
    // One template is enough, because each item in kShopTables names 'bench' as its ResId.
    QmPlacementTemplates::Register("bench", [centre] {
      auto* go = rt::GameObject::Create("bench");
      go->SetActive(false);
      auto* placed = go->AddComponent<QmPlacementObject>();
      placed->ObjectKind = eQmFieldObjectKind::Furniture_Floor;
      auto* box = go->AddComponent<rt::BoxCollider>();
      box->SetCenter(centre);
      box->SetSize({0.5f, 0.5f, 4.0f});
      return go;
    });
    // The placed copies report their tiles to the contexts as in the client.
    FieldWorldSeam().Install(std::make_shared<QmFieldWorldAdapter>());
    registry_->SetCurFieldType(FieldType::Dovrel);
    registry_->SettingRoom(user_->Home->CurrentField(), false, true, false);
    harness_.Step(15);
    circle_ = MakeWindowWithRows<QmUIWindowShopEditCircle>(camera_, "Menu_Focus_Edit_4B");
    bottom_ = MakeWindowWithRows<QmUIWindowShopEditBottom>(camera_, "Shop_Edit_Bottom");
    ASSERT_TRUE(circle_ && bottom_ && bottom_->m_CountSlider && circle_->ConfirmButton);
  }
  void TearDown() override {
    Destroy();
    rt::ResetGlobalState();
  }
  static const DBC_ShopGoods* Goods(int32_t id) { return DBC_ShopGoods::GetData(id, false); }
  static CDShopEditBottom& Bar() { return *CDShopEditBottom::Get(); }
  static int32_t Placed() { return static_cast<int32_t>(Bar().m_BuyGoodsList.size()); }
  // The index has to be below Placed(), which the tests check first. Null means that the entry no
  // longer holds a GameObject with a placement.
  static QmPlacementObject* Copy(int32_t i) {
    rt::Object* o = Bar().m_BuyGoodsList[static_cast<size_t>(i)].Get();
    auto* go = dynamic_cast<rt::GameObject*>(o);
    return go ? go->GetComponent<QmPlacementObject>() : nullptr;
  }
  // Records the tiles in the order given, with keys and times rising from 500: the first tile gets
  // 500, the second 501. Every call starts at 500 again, so a second recording for the same item
  // follows a ClearHarvestItem.
  static void RecordHarvest(int32_t itemId, std::vector<TileCoord> tiles) {
    int64_t key = 500;
    for (TileCoord t : tiles) {
      QmHarvestEntity e;
      e.uniqueKey = key;
      e.baseTileCoord_X = t.x;
      e.baseTileCoord_Y = t.y;
      // The key moves on only after both uniqueKey and clientTime have taken the same value.
      e.clientTime = key++;
      Bar().AddItem(itemId, e);
    }
  }

  testing_support::EngineHarness harness_;
  QmUIWindowShopEditCircle* circle_ = nullptr;
  QmUIWindowShopEditBottom* bottom_ = nullptr;
};

TEST_F(BuyAndPlaceTest, TheCountLimitComesFromWhatThePlayerMayStillOwn) {
  struct Case {
    int32_t goods;
    int32_t max;
    const char* why;
  };
  // Goods 2 shows the share group at work: 7 may be owned and each lantern counts 3, so two fit
  // (6) and a third (9) does not. Goods 3 has a limit of 0 but still gets a maximum of 1.
  for (const Case& c : {Case{1, 5, "five may be owned"}, Case{2, 2, "7 left in a group counting 3"},
                        Case{3, 1, "nothing left still places one"}}) {
    SCOPED_TRACE(c.why);
    circle_->ShowCircleUI(Goods(c.goods), Goods_BuyPlaceType::NormalShop_Edit, true);
    EXPECT_TRUE(QmUIWindowShopEditCircle::IsShopEdit);
    EXPECT_EQ(Bar().SliderMaxCount(), c.max);
    EXPECT_EQ(Bar().IsShowSlider(), c.max > 1);
    EXPECT_EQ(Placed(), 1) << "one copy from the start";
    EXPECT_EQ(Edit().CurrentEditKind(), eEditKind::ShopEdit);
    // Cancelling also readies the next round, which expects to start from a single copy.
    circle_->OnButton_Cancel();
    EXPECT_FALSE(QmUIWindowShopEditCircle::IsShopEdit);
    EXPECT_EQ(Placed(), 0) << "cancel removes every copy";
  }
}

// Goods 3 has a maximum of one, so the slider has no other position to take: a value of 0 springs
// back to 1, and the add button places nothing.
TEST_F(BuyAndPlaceTest, WithAMaximumOfOneTheSliderStaysAtFullAndTheCountCannotChange) {
  circle_->ShowCircleUI(Goods(3), Goods_BuyPlaceType::NormalShop_Edit, true);
  bottom_->m_CountSlider->SetValue(0);
  EXPECT_FLOAT_EQ(bottom_->m_CountSlider->value(), 1.0f);
  bottom_->OnButton_AddCount();
  EXPECT_EQ(Placed(), 1);
}

TEST_F(BuyAndPlaceTest, TheSliderAddsCopiesBesideTheLastAndRemovesTheLatestButNeverTheFirst) {
  circle_->ShowCircleUI(Goods(1), Goods_BuyPlaceType::NormalShop_Edit, true);
  // The pointer is kept to show later that the slider left this very object standing and did not
  // place a new one.
  QmPlacementObject* first = Copy(0);
  bottom_->OnButton_AddCount();
  bottom_->OnButton_AddCount();
  ASSERT_EQ(Placed(), 3);
  EXPECT_EQ(Bar().CurrentBuyCount(), 3);
  EXPECT_NE(Copy(1)->MyCoord(), Copy(2)->MyCoord());
  // The working wallet follows the count both ways: 1000 - 90 = 910 with three copies, and 970
  // once the slider is back at one.
  EXPECT_EQ(Edit().EditProfile->Gold(), 1000 - 3 * 30) << "the working wallet shows what is left";
  // Zero asks for fewer copies than one, yet the first stays, as buy-and-place keeps a copy until
  // it is cancelled or ended.
  bottom_->m_CountSlider->SetValue(0);
  ASSERT_EQ(Placed(), 1);
  EXPECT_EQ(Copy(0), first);
  EXPECT_EQ(Bar().CurrentBuyCount(), 1);
  EXPECT_EQ(Edit().EditProfile->Gold(), 1000 - 30);
}

TEST_F(BuyAndPlaceTest, CopiesGoOnTheRecordedHarvestTilesUntilOneIsTaken) {
  // The five tiles match the bench's limit of five exactly, so neither the limit nor the tiles cut
  // the other short, and copy i must stand on tile i.
  RecordHarvest(140, {{2, 5}, {3, 5}, {5, 2}, {6, 2}, {8, 8}});
  circle_->ShowCircleUI(Goods(1), Goods_BuyPlaceType::NormalShop_Edit, true);
  ASSERT_EQ(Placed(), 5) << "five tiles, a maximum of five";
  for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(Copy(i)->MyCoord(), (std::vector<TileCoord>{{2, 5}, {3, 5}, {5, 2}, {6, 2}, {8, 8}})[i]);
  circle_->OnButton_Cancel();

  // The second recorded tile is off the field now: no copy can stand there.
  Bar().ClearHarvestItem(140);
  // The bad tile sits in the middle on purpose. The first copy takes (2, 5), the second cannot
  // stand on (15, 15) and moves elsewhere, and the run ends there, so three recorded tiles give
  // two copies.
  RecordHarvest(140, {{2, 5}, {15, 15}, {5, 2}});
  circle_->ShowCircleUI(Goods(1), Goods_BuyPlaceType::NormalShop_Edit, true);
  EXPECT_EQ(Placed(), 2);
  EXPECT_EQ(Copy(0)->MyCoord(), (TileCoord{2, 5}));
  EXPECT_NE(Copy(1)->MyCoord(), (TileCoord{15, 15})) << "it stands on the nearest free tile";
  EXPECT_EQ(Bar().GetPrevHarvestInfoByItemId(140)->size(), 0u) << "the tiles are forgotten";
}

// Goods 4 sells two benches at a time, so three copies mean six benches at 30 gold, 180 in all.
// There is one entry for each copy, and their prices must add up to the amount the player was
// shown.
TEST_F(BuyAndPlaceTest, ThePurchaseSendsThePriceThePlayerConfirmed) {
  circle_->ShowCircleUI(Goods(4), Goods_BuyPlaceType::NormalShop_Edit, true);
  bottom_->OnButton_AddCount();
  bottom_->OnButton_AddCount();
  ASSERT_EQ(Placed(), 3);
  // The entries are built from the copies now standing, so they have to be taken before anything
  // ends buy-and-place.
  auto entries = QmUIWindowShopEditCircle::PurchaseEntries(Goods(4));
  ASSERT_TRUE(entries && entries->size() == 3u);
  const int64_t confirmed = *QmUtil::GetShopItemPayPrice(Goods(4), 3, nullptr);
  int64_t sum = 0;
  for (const auto& e : *entries) {
    sum += e->totalItemPrice;
    EXPECT_EQ(e->itemValue, 2);
    EXPECT_EQ(e->itemId, 140);
  }
  EXPECT_EQ(confirmed, 3 * 2 * 30);
  EXPECT_EQ(sum, confirmed);
  EXPECT_EQ((*entries)[0]->posX, Copy(0)->MyCoord().x);
}

// The tutorial's farm step counts the plots bought: the purchase tells it once, with the number of
// copies and the tile of the held one; the bought plots then arriving on the field add nothing.
TEST_F(BuyAndPlaceTest, TheTutorialCountsBoughtFarmPlotsAtThePurchaseOnly) {
  // Overrides just the two calls the farm step needs and keeps the arguments of every report, so
  // the test can check both how often and with what it was told.
  struct CountingTutorial : QmUINoTutorial {
    bool IsStartTutorial() override { return true; }
    void CheckTutorialFarmBuy(int32_t itemId, int32_t count, int32_t tileX, int32_t tileY) override {
      calls.push_back({itemId, count, tileX, tileY});
    }
    std::vector<std::array<int32_t, 4>> calls;
  };
  auto tutorial = std::make_shared<CountingTutorial>();
  UITutorialSeam().Install(tutorial);
  // The flag is global, so a destructor turns it off again even when an ASSERT leaves the test
  // early.
  struct TutorialRuns {
    TutorialRuns() { Constants::IsStartTutorial = true; }
    ~TutorialRuns() { Constants::IsStartTutorial = false; }
  } runs;

  circle_->ShowCircleUI(Goods(5), Goods_BuyPlaceType::NormalShop_Edit, true);
  bottom_->OnButton_AddCount();
  ASSERT_EQ(Placed(), 2);
  // The held tile is read before the purchase, which may let the copy go. With no held object the
  // default tile is used, so the comparison below can fail without a null being followed.
  const TileCoord held = registry_->attachObject() ? registry_->attachObject()->MyCoord() : TileCoord{};
  circle_->OnPurchaseProcess();
  ASSERT_EQ(tutorial->calls.size(), 1u);
  // Item 2100 of goods 5 has to be Constants::Farm_Id, or the purchase would not report a farm
  // plot.
  EXPECT_EQ(tutorial->calls[0], (std::array<int32_t, 4>{Constants::Farm_Id, 2, held.x, held.y}));

  // The purchase's reply places the two plots bought.
  for (int64_t key : {901, 902}) {
    auto record = std::make_shared<CDFieldObject>();
    record->FieldObject_ClientKey = key;
    record->FieldObject_UniqueKey = key;
    record->Item_ID = Constants::Farm_Id;
    record->baseTileCoord_X = static_cast<int32_t>(key - 900);
    record->baseTileCoord_Y = 6;
    registry_->AddFurniture(record, false, true);
    // Shows that the plot really arrived; without it the unchanged call count below would prove
    // nothing.
    ASSERT_NE(registry_->GetFurnitureByClientKey(key), nullptr);
  }
  EXPECT_EQ(tutorial->calls.size(), 1u) << "placing what was bought counts nothing again";
}

// The purchase replies end buy-and-place and go on buying through the context's asks, heard by
// the ring and the bar from when they are made.
TEST_F(BuyAndPlaceTest, ThePurchaseRepliesEndBuyAndPlaceAndAskWhetherBuyingGoesOn) {
  // Both ways of ending must clear the copies, and the second round can start with one copy only
  // because the first left none behind.
  for (eShopEditEnd end : {eShopEditEnd::Placing, eShopEditEnd::Cancel}) {
    SCOPED_TRACE(static_cast<int>(end));
    circle_->ShowCircleUI(Goods(1), Goods_BuyPlaceType::NormalShop_Edit, true);
    bottom_->OnButton_AddCount();
    ASSERT_EQ(Placed(), 2);
    // The ask is raised directly, without a purchase or its reply, so only the windows' answer to
    // it is tested.
    CDShopEditBottom::EndAsk().Raise(end);
    EXPECT_FALSE(QmUIWindowShopEditCircle::IsShopEdit);
    EXPECT_EQ(Placed(), 0) << "every copy goes";
    EXPECT_NE(Edit().CurrentEditKind(), eEditKind::ShopEdit);
  }
  CDShopEditBottom::ContinueBuyAsk().Raise(3);
  // Stops here if no message came, since back() on an empty list is undefined.
  ASSERT_FALSE(MessageIds().empty());
  EXPECT_EQ(MessageIds().back(), QmUIWindowShopEditBottom::kShop_Buy_Limit_Over) << "nothing left to own of goods 3";
}

TEST_F(BuyAndPlaceTest, APenaltyRateAtItsMaximumDisablesThePurchaseFromTheStart) {
  // The rate is raised before the ring is shown, because the button has to be disabled as soon as
  // it appears.
  user_->Profile->SetDecoPenaltyRate(user_->Profile->DecoPenaltyRateMax());
  circle_->ShowCircleUI(Goods(1), Goods_BuyPlaceType::NormalShop_Edit, true);
  EXPECT_FALSE(circle_->ConfirmButton->isEnabled());
}

TEST_F(BuyAndPlaceTest, AfterABuyThatLeavesTheWalletShortOnlyTheShortageMessageShows) {
  UserMoney poor;
  // Ten gold cannot pay for a bench at 30, while the bench's limit of five is still open, so the
  // wallet is the one reason to stop.
  poor.gold = 10;
  user_->Profile->SetByDB(&poor);
  EXPECT_FALSE(bottom_->CheckContinueShopEditBuy(1, true));
  // Copied before the second check adds its own message, so the count of one belongs to the first
  // check alone.
  const std::vector<int32_t> shown = MessageIds();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0], QmUIWindowShopEditBottom::kShop_Buy_Limit_Deco);
  EXPECT_NE(shown[0], QmUIWindowShopEditBottom::kItem_Put_Deco_Penalty_Failed);
  EXPECT_FALSE(bottom_->CheckContinueShopEditBuy(3, true)) << "nothing left to own";
  EXPECT_EQ(MessageIds().back(), QmUIWindowShopEditBottom::kShop_Buy_Limit_Over);
}

}  // namespace
}  // namespace home_edit_test
