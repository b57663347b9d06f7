// The capacity extension popup and its result: no popup past the last step, the wallet checked,
// cash asked for first, the result closing itself once per opening, and the replies that show it.

#include "../item_info_fixture.h"

#include <functional>
#include <optional>
#include <string>

#include "context/extend/cd_popup_extend.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/pets_shops/pet_house_expend.h"
#include "gamedata/world/field_list.h"
#include "network/messages/pet_messages.h"
#include "network/messages/shop_messages.h"
#include "requests/qm_request_avatar.h"
#include "requests/qm_request_pet_care.h"
#include "requests/qm_request_room.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "ui/windows/item/qm_ui_window_popup_extend.h"

namespace items_test {
namespace {

// Inventory steps 0..2: 20, 30 (+10 for 500 gold), 45 (+15 for 30 cash).
constexpr const char* kSteps =
    "INSERT INTO InventoryExpandData (InvenId, MaxCnt, AddCnt, BuyPriceType, BuyPriceValue) VALUES"
    " (0, 20, 0, 0, 0), (1, 30, 10, 0, 500), (2, 45, 15, 1, 30);";
// A room to buy, and a pet house of 3 slots that grows to 5.
constexpr const char* kResults =
    "INSERT INTO FieldList (FieldId, Name_Jpn, FieldIcon) VALUES (3, 'Attic', 'icon_attic');"
    "INSERT INTO PetHouseExpend (PetHouseId, PetHouseSlotNum) VALUES (1, 3), (2, 5);";

class ExtendPopupTest : public ItemInfoWindowTest {
 protected:
  ExtendPopupTest() {
    std::vector<std::string> sql;
    for (const DBC_TableInfo* info : DBC_AllTables()) sql.push_back(DBC_CreateTableSql(*info));
    sql.push_back(kItemRows);
    sql.push_back(kSteps);
    sql.push_back(kResults);
    for (const DBC_TableInfo* info : DBC_AllTables()) info->clear();
    gamedata_test::UseTextImage(sql);
    QmNetGameData::Get()->InventoryExpandData_MaxCount = 3;
  }
  QmUIWindowPopupExtend* Popup() {
    QmUIWindowPopupExtend* p = QmUIMode::WindowPopupExtend();
    EXPECT_NE(p, nullptr);
    return p;
  }
  bool PopupShown() { return Mgr()->IsShowWindow(eQmWindowType::invenroty_popup_expand); }
};

TEST_F(ExtendPopupTest, EachStepIsPaidForOrRefusedAndTheLastStepOpensNothing) {
  QmUIWindowPopupExtend* p = Popup();
  ASSERT_NE(p, nullptr);
  struct Case {
    const char* what;
    int32_t step;
    int64_t gold;
    int32_t cash;
    bool opens;
    int32_t added;
    const char* currencyIcon;  // beside the price on the button
    std::vector<std::string> boxes;
    bool queued;
  };
  const Case cases[] = {
      {"gold covered: sent at once", 0, 500, 0, true, 10, "gold_s", {}, true},
      {"gold short", 0, 499, 0, true, 10, "gold_s", {"Not enough."}, false},
      {"cash asks first", 1, 0, 30, true, 15, "cash_s", {"Pay 30 cash?"}, false},
      {"the last step", 2, 9999, 99, false, 0, "", {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    *release_ = true;
    Settle();
    *release_ = false;
    HoldRequestQueue();
    User().Inventory->SetInventorySlotExpandID(c.step);
    SetWallet(c.gold, c.cash);
    EXPECT_EQ(p->ShowInventoryExtendWindow(), c.opens);
    Settle();
    EXPECT_EQ(PopupShown(), c.opens);
    if (!c.opens) continue;
    EXPECT_EQ(CDPopupExtend::Get()->ExtendCount(), c.added);
    rt::GameObject* icon = p->GetGameObject()->FindChild("Single/Btn_Extend/Icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->GetComponent<rt::ui::UISprite>()->spriteName(), c.currencyIcon);
    EXPECT_TRUE(icon->ActiveInHierarchy());
    p->OnButton_Extend();
    h.Step(2);
    EXPECT_EQ(Boxes(), c.boxes);
    EXPECT_EQ(Requested("QmUIWindowPopupExtend.Extend"), c.queued);
    // Cancelling the cash question sends nothing.
    while (!Common()->GetMsgBox().empty()) Answer(false);
    EXPECT_EQ(Requested("QmUIWindowPopupExtend.Extend"), c.queued);
    EXPECT_FALSE(p->HasCashQuestion());
    QmUIWindow::CloseWindow(p);
    Settle();
  }
}

// A harvest that does not fit offers the bag's next step through the extend context: the popup
// shows and its button buys that step, also when a window opened it first; with no next step the
// shown popup closes, and a hidden popup hears nothing of it.
TEST_F(ExtendPopupTest, TheContextsOfferShowsThePopupAndItsButtonBuysThatStep) {
  QmUIWindowPopupExtend* p = Popup();
  ASSERT_NE(p, nullptr);
  CDPopupExtend* extend = CDPopupExtend::Get();
  User().Inventory->SetInventorySlotExpandID(0);
  SetWallet(500, 0);
  EXPECT_TRUE(extend->Offer(CDPopupExtend::eOffer::Inventory, 1119));
  Settle();
  ASSERT_TRUE(PopupShown());
  EXPECT_EQ(extend->ExtendCount(), 10);
  HoldRequestQueue();
  p->OnButton_Extend();
  h.Step(2);
  EXPECT_TRUE(Requested("QmUIWindowPopupExtend.Extend")) << "the offered step is bought";

  // Opened by a window with its own button, then offered by the context: the offer's button.
  ASSERT_TRUE(p->ShowInventoryExtendWindow());
  Settle();
  ASSERT_TRUE(PopupShown());
  ASSERT_TRUE(p->onButtonExtendPacketProcess);
  EXPECT_TRUE(extend->Offer(CDPopupExtend::eOffer::Inventory, 1119));
  EXPECT_FALSE(p->onButtonExtendPacketProcess);
  EXPECT_EQ(extend->LastOffer, CDPopupExtend::eOffer::Inventory);

  // No next step: the shown popup closes.
  User().Inventory->SetInventorySlotExpandID(2);
  EXPECT_FALSE(extend->Offer(CDPopupExtend::eOffer::Inventory, 1119));
  Settle();
  EXPECT_FALSE(PopupShown());
  // Hidden, a window-side opening keeps its own button through the next offer's raise.
  p->onButtonExtendPacketProcess = []() -> rt::Routine { co_return; };
  EXPECT_FALSE(extend->Offer(CDPopupExtend::eOffer::Inventory, 1119));
  EXPECT_TRUE(p->onButtonExtendPacketProcess) << "a hidden popup hears nothing";
}

TEST_F(ExtendPopupTest, TheResultClosesOnceAfterItsDelayFromTheLastOpening) {
  QmUIWindowInvenExpandResult* r = QmUIMode::WindowInventoryExpandResult();
  ASSERT_NE(r, nullptr);
  auto shown = [&] { return Mgr()->IsShowWindow(eQmWindowType::Inventory_Expand_Result); };
  CDInvenExpandResult::Get()->ShowExpansion(true, 2);
  Settle();
  EXPECT_TRUE(shown());
  EXPECT_EQ(CDInvenExpandResult::Get()->ExpandValue(), 15);
  EXPECT_TRUE(CDInvenExpandResult::Get()->IsDefault());
  EXPECT_TRUE(CDInvenExpandResult::Get()->IsInventory());
  h.Step(60, 1.0 / 30);  // 2 s of the 2.8
  EXPECT_TRUE(shown());
  // A second opening within the delay: the first opening's close no longer applies.
  r->OpenAvatarStorage();
  EXPECT_FALSE(CDInvenExpandResult::Get()->IsDefault());
  EXPECT_TRUE(CDInvenExpandResult::Get()->IsAvatarStorage());
  h.Step(45, 1.0 / 30);  // 3.5 s after the first, 1.5 s after the second
  EXPECT_TRUE(shown()) << "the second opening keeps its full time";
  h.Step(60, 1.0 / 30);
  RunBatches();
  EXPECT_FALSE(shown());
}

// A bag expansion while the result shows: its figures, and the wait starts again.
TEST_F(ExtendPopupTest, AnExpansionWhileTheResultShowsSetsItsFiguresAndWaitsAgain) {
  CDInvenExpandResult* result = CDInvenExpandResult::Get();
  auto shown = [&] { return Mgr()->IsShowWindow(eQmWindowType::Inventory_Expand_Result); };
  result->ShowExpansion(true, 2);
  Settle();
  ASSERT_TRUE(shown());
  h.Step(60, 1.0 / 30);  // 2 s of the 2.8
  result->ShowExpansion(true, 1);
  EXPECT_EQ(result->ExpandValue(), 10);
  h.Step(45, 1.0 / 30);  // 3.5 s after the first, 1.5 s after the second
  EXPECT_TRUE(shown()) << "the second expansion keeps its full time";
  h.Step(60, 1.0 / 30);
  RunBatches();
  EXPECT_FALSE(shown());
}

// The replies of a bought room, a bigger pet house and one more avatar slot each show the result
// with its own figures.
TEST_F(ExtendPopupTest, ABoughtRoomABiggerPetHouseAndAnAvatarSlotShowTheirResults) {
  using Code = Quenmar::GameData::Ref_CmdResult;
  struct Case {
    const char* what;
    std::function<void()> reply;
    std::function<bool(const CDInvenExpandResult&)> figures;
    bool closesThePopup = false;  // bought from the capacity popup
  };
  const Case cases[] = {
      {"room",
       [] {
         BuyFieldRes res;
         res.fieldId = 3;
         QmRequestRoom::OnRes_RoomBuy_Orvik(Code::SUCCESS, res);
       },
       [](const CDInvenExpandResult& r) {
         return r.IsRoom() && !r.IsDefault() && r.RoomName() == std::optional<std::string>("Attic") &&
                r.RoomIconName() == std::optional<std::string>("icon_attic");
       }},
      {"pet house",
       [] {
         ExpendPetHouseRes res;
         res.beforePetHouseId = 1;
         res.afterPetHouseId = 2;
         QmRequestPetCare::OnResExpendPetHouse_Orvik(Code::SUCCESS, res);
       },
       [](const CDInvenExpandResult& r) { return r.IsPetHouse() && !r.IsRoom() && r.ExpandValue() == 2; }, true},
      {"avatar slot",
       [] {
         AvatarSlotExpandRes res;
         QmRequestAvatar::OnResAvatarSlotExpand_Orvik(Code::SUCCESS, res);
       },
       [](const CDInvenExpandResult& r) { return r.IsAvatarStorage() && !r.IsPetHouse(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (Mgr()->IsShowWindow(eQmWindowType::Inventory_Expand_Result))
      QmUIWindow::CloseWindow(QmUIMode::WindowInventoryExpandResult());
    Settle();
    ASSERT_FALSE(Mgr()->IsShowWindow(eQmWindowType::Inventory_Expand_Result));
    if (c.closesThePopup) {
      ASSERT_TRUE(CDPopupExtend::Get()->Offer(CDPopupExtend::eOffer::Inventory, std::nullopt));
      Settle();
      ASSERT_TRUE(PopupShown());
    }
    c.reply();
    Settle();
    EXPECT_TRUE(Mgr()->IsShowWindow(eQmWindowType::Inventory_Expand_Result));
    EXPECT_TRUE(c.figures(*CDInvenExpandResult::Get()));
    if (c.closesThePopup) {
      EXPECT_FALSE(PopupShown()) << "the popup it was bought from goes";
    }
  }
}

}  // namespace
}  // namespace items_test
