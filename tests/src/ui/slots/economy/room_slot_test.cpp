// The room rows: an offer's owned count, the next copy's price and the buy or lock button, the
// purchase conditions of a room whose zones are not open, a price list shorter than the limit
// refused without reading past it, no stale price once the limit is reached, the purchase
// questions, and the owned room's level, deco limit, maximum and buttons.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "context/client_data.h"
#include "context/home/cd_field.h"
#include "context/home/cd_home.h"
#include "context/home/cd_room_info.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "gamedata/pets_shops/shop_goods.h"
#include "gamedata/world/field_list.h"
#include "ui/slots/economy/qm_ui_layout_room_buy.h"
#include "ui/slots/economy/qm_ui_layout_room_hav.h"
#include "src/ui/slots/slot_fixture.h"

namespace slots_test {
namespace {

using namespace Quenmar::GameData;

// Room fields: 50 (limit 2, gold 1 000 then 25 000, needs zone group 7), 51 (limit 3 but only
// one price), 52 (needs zone group 8, which stays closed).
const char* kRooms = R"(
INSERT INTO FieldList (FieldId, Name_Kor, Name_Eng, Name_Jpn, Desc_Kor, Desc_Eng, Desc_Jpn, FieldIcon, FieldAtlasType,
  LimitCnt, BuyPriceTypeList, BuyPriceValueList, OpenType, MaxLv, MaxDecoPointEachLevelList) VALUES
  (50, 'Attic', 'Attic', 'Attic', 'Up', 'Up', 'Up', 'gem', 1, 2, '0|0', '1000|25000', NULL, 3, '1500|3000|4500'),
  (51, 'Cellar', 'Cellar', 'Cellar', 'Down', 'Down', 'Down', 'coin', 1, 3, '0', '500', NULL, 3, '900'),
  (52, 'Tower', 'Tower', 'Tower', 'High', 'High', 'High', 'apple', 1, 1, '1', '300', '2|3', 2, '700');
INSERT INTO ZoneList (ZoneId, FieldId, ZoneGroupId, Name_Kor, Name_Eng, Name_Jpn) VALUES
  (101, 1, 7, 'Yard', 'Yard', 'Yard'), (102, 1, 8, 'Pond', 'Pond', 'Pond'),
  (501, 50, 7, 'A', 'A', 'A'), (521, 52, 8, 'T', 'T', 'T');
INSERT INTO OpenData (OpenDataId, OpenType, Desc_Kor, Desc_Eng, Desc_Jpn) VALUES
  (2, 1, 'Level 10', 'Level 10', 'Level 10'), (3, 2, 'A pond', 'A pond', 'A pond');
INSERT INTO PriceType (Value, Name_Kor, Name_Eng, Name_Jpn, SmallIcon) VALUES (0, 'Gold', 'Gold', 'Gold', 'coin');
INSERT INTO ShopGoods (ShopID, ItemId, ItemValue) VALUES (5001, 50, 1), (5002, 51, 1), (5003, 52, 1);
)";

// Stands in for the game's message presenter. It keeps each box in the order it was shown and
// answers none of them, so a test sees which question a tap raised and nothing follows from it.
struct RecordingPresenter : IQmUiPresenter {
  std::vector<std::shared_ptr<QmMsgBox>> boxes;
  void ShowMsgBox(const std::shared_ptr<QmMsgBox>& box) override { boxes.push_back(box); }
  void SetPacketWaitShown(bool) override {}
  void SetInputLocked(bool) override {}
  // The ids build up over a whole test and are not cleared between taps, so an expectation after a
  // second tap has to list the first one's id too.
  std::vector<int32_t> Ids() const {
    std::vector<int32_t> ids;
    for (const auto& b : boxes) ids.push_back(b->Spec().textId);
    return ids;
  }
};

// The room list as it gives its view to the rows' records.
class RoomWindows {
 public:
  bool location = false;
  std::vector<std::string> opened;
  // The callbacks capture this object by plain pointer, so it must outlive any use of the records
  // that carry them. isLocationView reads the flag when called, not when the view is made, so a
  // test can flip location after the rows are shown.
  QmRoomListView View() {
    QmRoomListView view;
    view.isLocationView = [this] { return location; };
    // Key 9 alone counts as new, so of the two owned rooms in the last test just the first gets
    // the tag.
    view.isNew = [](int32_t key) { return key == 9; };
    view.rename = [this](int32_t key, const std::string& name) { opened.push_back("name " + std::to_string(key) + " " + name); };
    view.swap = [this](const std::shared_ptr<CDRoomInfo>& r) { opened.push_back("swap " + std::to_string(r->Field_UniqueKey)); };
    view.upgrade = [this](const std::shared_ptr<CDRoomInfo>& r) {
      opened.push_back("upgrade " + std::to_string(r->Field_UniqueKey));
    };
    return view;
  }
  // The view is set after the record's constructor has run, so a constructor cannot use the
  // callbacks. It is in place before the record reaches Show, and the first draw finds it.
  template <class Record, class... Args>
  std::shared_ptr<Record> Rec(Args&&... args) {
    auto record = std::make_shared<Record>(std::forward<Args>(args)...);
    record->view = View();
    return record;
  }
};

class RoomSlotTest : public SlotListTest {
 protected:
  RoomSlotTest() : SlotListTest(400, 400) {
    // The FieldList table has to exist before kRooms inserts into it, so its create statement goes
    // in front.
    OpenFixture(DBC_CreateTableSql(DBC_FieldList::TableInfo()) + kRooms);
    // The presenter is a member with its own initializer, so it already exists when the
    // constructor body runs.
    UiPresenterSeam().Install(presenter);
    CDHome& home = *User().Home;
    auto field = std::make_shared<CDField>();
    field->Field_ID = CDHome::DovrelFieldID;
    // ZoneList puts zone 101 in group 7 and zone 102 in group 8. Opening just 101 leaves the
    // attic's group open, through zone 501, and the tower's closed, through zone 521.
    for (int32_t zoneId : {101, 102}) {
      auto zone = std::make_shared<CDZone>();
      zone->Zone_ID = zoneId;
      zone->ZoneState = zoneId == 101 ? eQmZoneState::Opened : eQmZoneState::Closed;
      field->ZoneDic.Set(zoneId, zone);
    }
    home.FieldDic.Set(CDHome::DovrelFieldID, field);
  }
  void ShowOffers() {
    auto* tpl = LoadRow<QmUILayoutRoomBuy>("RoomBuySlot");
    Records recs;
    // The order here fixes what Offer(i) returns: goods 5001 sell field 50, so Offer(0) is the
    // attic, Offer(1) the cellar and Offer(2) the tower.
    for (int32_t id : {5001, 5002, 5003}) recs.push_back(windows->Rec<QmUILayoutRoomBuy::ItemSlotData>(DBC_ShopGoods::GetData(id, false)));
    Show(tpl, recs);
  }
  QmUILayoutRoomBuy* Offer(int i) { return RowAt<QmUILayoutRoomBuy>(i); }
  // Writes the count into the home and then refreshes the rows that exist at that moment, so it
  // belongs after ShowOffers. Rows are refreshed in place, and a pointer taken from Offer stays
  // good over later calls.
  void Own(int32_t fieldId, int32_t count) {
    User().Home->FieldHavCount.Set(fieldId, count);
    for (auto* r : Rows<QmUILayoutRoomBuy>()) r->RefreshBuyInfo();
  }

  std::shared_ptr<RecordingPresenter> presenter = std::make_shared<RecordingPresenter>();
  std::shared_ptr<RoomWindows> windows = std::make_shared<RoomWindows>();
};

TEST_F(RoomSlotTest, TheNextCopysPriceAndTheBuyButtonFollowTheCountOwnedUpToTheLimit) {
  ShowOffers();
  Own(50, 1);
  QmUILayoutRoomBuy* attic = Offer(0);
  ASSERT_TRUE(attic);
  EXPECT_EQ(attic->m_HavCountLabel->text(), "1/2");
  // The count owned is the index into the price list: with one attic owned, entry 1 of
  // '1000|25000' gives 25000, drawn with a thousands comma.
  EXPECT_EQ(attic->m_PriceLabel->text(), "25,000");
  EXPECT_EQ(attic->m_PriceIcon->spriteName(), "coin");
  // The first entry of '1500|3000|4500', the deco maximum at level one.
  EXPECT_EQ(attic->m_MaxDecoLabel->text(), "1,500");
  EXPECT_TRUE(Shown(attic->goButtonBuy.Get()));
  EXPECT_FALSE(Shown(attic->goButtonLock.Get()));
  // Owned twice: the lock without conditions, and no price left over from the last draw.
  Own(50, 2);
  EXPECT_EQ(attic->m_HavCountLabel->text(), "2/2");
  EXPECT_TRUE(Shown(attic->goButtonLock.Get()));
  EXPECT_FALSE(Shown(attic->goButtonBuy.Get()));
  EXPECT_FALSE(Shown(attic->m_PriceLabel.Get()));
  EXPECT_FALSE(Shown(attic->BuyConditionRoot.Get()));
  EXPECT_TRUE(Shown(attic->DescRoot.Get()));
  // The handler is called directly although the buy button is hidden, so the refusal must come
  // from the handler itself and not from the button's state.
  attic->OnClick_Buy();
  EXPECT_EQ(presenter->Ids(), std::vector<int32_t>{7292});
}

TEST_F(RoomSlotTest, APriceListShorterThanTheLimitMakesTheCopyWithoutAPriceUnbuyable) {
  ShowOffers();
  Own(51, 1);  // limit 3, one price: the second copy has none
  QmUILayoutRoomBuy* cellar = Offer(1);
  ASSERT_TRUE(cellar);
  EXPECT_EQ(cellar->m_HavCountLabel->text(), "1/3");
  // Index 1 lies past the single entry '500'. The label is hidden, so 500 is not shown as the
  // price of the second copy.
  EXPECT_FALSE(Shown(cellar->m_PriceLabel.Get()));
  EXPECT_TRUE(Shown(cellar->goButtonLock.Get()));
  // A missing price is refused with the same message as a reached limit, although only one of
  // three copies is owned.
  cellar->OnClick_Buy();
  EXPECT_EQ(presenter->Ids(), std::vector<int32_t>{7292});
}

TEST_F(RoomSlotTest, ARoomWhoseZonesAreClosedShowsItsConditionsOnePerLine) {
  ShowOffers();
  QmUILayoutRoomBuy* tower = Offer(2);
  ASSERT_TRUE(tower);
  EXPECT_TRUE(Shown(tower->goButtonLock.Get()));
  // No tower is owned and its limit is 1, so the lock comes from the closed zone group and not
  // from the limit.
  EXPECT_TRUE(Shown(tower->BuyConditionRoot.Get()));
  EXPECT_FALSE(Shown(tower->DescRoot.Get()));
  // OpenType '2|3' names the OpenData rows 2 and 3, whose descriptions are joined by a line break
  // in that order.
  EXPECT_EQ(tower->m_BuyCondition->text(), "Level 10\nA pond");
  tower->OnClick_Buy();
  // Closed zones have their own message, apart from the 7292 of a copy that can't be bought.
  EXPECT_EQ(presenter->Ids(), std::vector<int32_t>{7291});
}

TEST_F(RoomSlotTest, BuyingAsksForTheMoneyFirstThenConfirmsWithThePriceAndItsKind) {
  ShowOffers();
  QmUILayoutRoomBuy* attic = Offer(0);
  // One short of the first price: no attic is owned, so entry 0, 1000, applies.
  User().Profile->SetGold(999);
  attic->OnClick_Buy();
  EXPECT_EQ(presenter->Ids(), std::vector<int32_t>{7008});
  // Exactly the price must be enough, so the check has to refuse on less and not on equal.
  User().Profile->SetGold(1000);
  attic->OnClick_Buy();
  // This has to stop the test on failure, because the next line reads the second box by index.
  ASSERT_EQ(presenter->Ids(), (std::vector<int32_t>{7008, 7290}));
  // The kind's text is the PriceType name for value 0, which is the same in all three languages
  // here, so the language in use does not matter.
  EXPECT_EQ(presenter->boxes[1]->Spec().inserts, (std::vector<std::string>{"1,000", "Gold"}));
  // Nothing is paid by the row: the wallet is the reply's to change.
  EXPECT_EQ(User().Profile->Gold(), 1000);
}

TEST_F(RoomSlotTest, AnOwnedRoomShowsItsLevelDecoAndMaximumAndItsButtonsOpenTheirWindows) {
  auto* tpl = LoadRow<QmUILayoutRoomHav>("RoomHavSlot");
  // The rooms are copies of field 50, whose MaxLv is 3: level 1 can still be upgraded and level 3
  // cannot. The deco limit is set on the record, apart from the table's 1500 to 4500.
  auto room = [](int32_t key, int32_t level) {
    auto r = std::make_shared<CDRoomInfo>();
    r->Field_UniqueKey = key;
    r->Field_ID = 50;
    r->m_Level = level;
    r->m_LimitedDeco = 12000;
    r->SetRoomName(std::string("Den ") + std::to_string(key));
    return r;
  };
  Show(tpl, {windows->Rec<QmUILayoutRoomHav::ItemSlotData>(room(9, 1)),
             windows->Rec<QmUILayoutRoomHav::ItemSlotData>(room(10, 3))});
  QmUILayoutRoomHav* young = RowAt<QmUILayoutRoomHav>(0);
  QmUILayoutRoomHav* top = RowAt<QmUILayoutRoomHav>(1);
  ASSERT_TRUE(young && top);
  EXPECT_EQ(young->m_DecoLabel->text(), "+12,000");
  EXPECT_EQ(young->m_LevelLabel->text(), "1");
  EXPECT_TRUE(Shown(young->NewTagRoot.Get()));
  EXPECT_FALSE(Shown(top->NewTagRoot.Get()));
  EXPECT_TRUE(Shown(young->UpgradeRoot.Get()));
  EXPECT_TRUE(Shown(top->UpgradeMaxRoot.Get()));
  EXPECT_FALSE(Shown(top->UpgradeRoot.Get()));
  young->OnClick_Upgrade();
  // At the maximum level the tap must be ignored: the list below has no "upgrade 10".
  top->OnClick_Upgrade();
  young->OnClick_Swap();
  young->OnClick_SetRoomName();
  EXPECT_EQ(windows->opened, (std::vector<std::string>{"upgrade 9", "swap 9", "name 9 Den 9"}));
  // The visit button queues the room visit chain itself.
  young->OnClick_Visit();
  // The null checks turn a missing task object or group into a failed expectation instead of a
  // crash.
  QmTaskGroup* group = QmTask::Get() ? QmTask::Get()->RequestTaskGroup() : nullptr;
  EXPECT_TRUE(group && group->IsHaveSameRequestName("QmRequest._Room_Visit"));
  // The location view switches the pictures.
  windows->location = true;
  // Flipping the flag redraws nothing by itself; the row asks the view again during this refresh.
  young->RefreshSlotInfo();
  h.Step(30);
  EXPECT_TRUE(Shown(young->RoomIconLocationRoot.Get()));
  EXPECT_FALSE(Shown(young->RoomIconRoot.Get()));
}

}  // namespace
}  // namespace slots_test
