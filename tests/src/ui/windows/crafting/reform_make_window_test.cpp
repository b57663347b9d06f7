// The reform make window from its template: one reform a request, a confirmation for every
// price type (cash by its own question), an answer that brings nothing ending the loading bar,
// and the slot moving on to the grade after the one made, when that grade has a row.

#include "../item_info_fixture.h"

#include "foundation/ui_services/qm_ui_services.h"
#include "network/qm_network.h"
#include "runtime/ui/controls/ui_slider.h"
#include "context/crafting/cd_crafting_detail.h"
#include "context/crafting/cd_reform_make.h"
#include "context/itemslot/cd_common_item_info.h"
#include "gamedata/items/crafting_tables.h"
#include "gamedata/items/reform_exchange_tables.h"
#include "network/messages/guild_messages.h"
#include "network/messages/orvik_envelope.h"
#include "network/qm_command_function.h"
#include "ui/windows/crafting/qm_ui_window_reform_make.h"

namespace items_test {
namespace {

// Plank 30 reforms to grades 1 and 2 for two wood each (gold 50, cash 4), grade 3 comes with the
// shared item rows; craft 810 makes it.
constexpr const char* kReformRows =
    "INSERT INTO ReformItemData (ItemId, OriginalId, ReformGrade, CraftType, ReqItemId, ReqItemValue, PriceType,"
    " PriceValue) VALUES (100000030, 30, 1, 11, '1', '2', 0, 50), (200000030, 30, 2, 11, '1', '2', 1, 4);"
    "INSERT INTO CraftingData (CraftId, CraftType, GetItemId, GetItemValue, IsShow) VALUES (810, 11, '30', '1', 1);"
    "INSERT INTO MessageBox (String_ID, MessageBoxKind, IgnoreBackButton, IsTestData, Name_Kor, Name_Eng, Name_Jpn,"
    " TextOkYes_Jpn, TextNo_Jpn, TextCancel_Jpn) VALUES (7418, 3, 0, 0, 'k', 'e', 'Reform it?', '', '', '');";

// Fixture with the reform rows loaded and a player who can afford them. Open() builds a slot and
// hands it to the window; the fixture keeps the same slot, so a test can see which reform row the
// window has moved it to.
class ReformMakeTest : public ItemInfoWindowTest {
 protected:
  // The free inventory slots and the wallet are set well above what a reform takes (50 gold or 4
  // cash), so neither stands in the way of the confirmations under test.
  ReformMakeTest() {
    std::vector<std::string> sql;
    for (const DBC_TableInfo* info : DBC_AllTables()) sql.push_back(DBC_CreateTableSql(*info));
    sql.push_back(kItemRows);
    sql.push_back(kReformRows);
    for (const DBC_TableInfo* info : DBC_AllTables()) info->clear();
    gamedata_test::UseTextImage(sql);
    User().Inventory->RemainInventorySlotCount = 10;
    SetWallet(1000, 100);
  }
  // Kind is static and outlives the test, so it is put back here, or a test that sets Client would
  // change the ones run after it.
  ~ReformMakeTest() override { QmNetwork::Kind = eQmNetworkKind::None; }
  // Each call makes a new slot from the plank, the given reform row and craft 810, and replaces
  // slot_; an earlier slot is no longer the one the tests look at.
  QmUIWindowReformMake* Open(int32_t reformId) {
    QmUIWindowReformMake* w = QmUIMode::WindowReformMake();
    EXPECT_NE(w, nullptr) << rt::TemplateData::LastError();
    if (!w) return nullptr;
    slot_ = std::make_shared<CDReformDetailSlot>(Stack(30, 1), DBC_ReformItemData::GetData(reformId, false),
                                                 DBC_CraftingData::GetData(810, false));
    w->SetCraftingMakeWindow(slot_, nullptr, false, false, false, false, true);
    Settle();
    EXPECT_TRUE(Mgr()->IsShowWindow(eQmWindowType::Guild_Craft_Ready));
    return w;
  }
  std::shared_ptr<CDReformDetailSlot> slot_;
};

TEST_F(ReformMakeTest, OneReformARequestAndEveryPriceAsks) {
  // Eight wood would pay for four reforms at two each, so the single step and the fixed count
  // below don't come from a lack of material.
  Stack(1, 8);
  QmUIWindowReformMake* w = Open(100000030);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->m_CountSlider->numberOfSteps, 1);
  ASSERT_NE(w->TopInfo, nullptr);
  EXPECT_EQ(w->TopInfo->NewItemID, 100000030) << "the source shown as what it becomes";
  w->OnButton_AddMakeCount();
  EXPECT_EQ(w->GetCurrentMakeCount(), 1) << "the count is always one";
  EXPECT_EQ(CDReformMake::Get()->TotalPriceValue(), 50);

  // Holds the queue until release_ is set, so that a request made by the button stays there for
  // Requested() to find.
  HoldRequestQueue();
  w->OnButton_MakeItem();
  h.Step(2);
  EXPECT_EQ(Boxes(), std::vector<std::string>{"Reform it?"}) << "gold asks too";
  Answer(false);
  // Checked before the second press, so the request found later can only come from the yes.
  EXPECT_FALSE(Requested("ReformMake._MakeItem"));
  w->OnButton_MakeItem();
  h.Step(2);
  Answer(true);
  EXPECT_TRUE(Requested("ReformMake._MakeItem"));

  *release_ = true;
  Settle();
  // Grade 2 has price type 1 and value 4, which leads to the cash question instead of the
  // MessageBox row's text.
  Open(200000030);
  w->OnButton_MakeItem();
  h.Step(2);
  EXPECT_EQ(Boxes(), std::vector<std::string>{"Pay 4 cash?"});
  Answer(false);
}

TEST_F(ReformMakeTest, AReformWithoutAnAnswerEndsTheBar) {
  Stack(1, 8);
  // Set before the window makes its request, which then fails instead of being answered.
  QmNetwork::Kind = eQmNetworkKind::Client;  // local requests end with a failure code
  QmUIWindowReformMake* w = Open(100000030);
  ASSERT_NE(w, nullptr);
  w->OnButton_MakeItem();
  h.Step(2);
  Answer(true);
  // Several rounds, to let the failure come back and the loading end before anything is checked.
  for (int i = 0; i < 10; ++i) Settle();
  EXPECT_FALSE(Requested("ReformMake._MakeItem"));
  // The wait lock and the loading mode are checked apart, as ending one doesn't show that the
  // other has ended.
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::_Wait_LoadingUI));
  EXPECT_NE(QmUIMode::Current(), eQmUIMode::Craft_Loading);
  EXPECT_EQ(slot_->dbcReformData->ItemId(), 100000030) << "nothing moved on";
}

TEST_F(ReformMakeTest, TheSlotMovesOnToTheNextGradeWhenItHasARow) {
  Stack(1, 8);
  QmUIWindowReformMake* w = Open(100000030);
  ASSERT_NE(w, nullptr);
  struct Case {
    int32_t newItemId;
    int32_t slotAfter;
    // The cases run in order on one slot, each starting from the row the last one left: 100000030,
    // then 200000030, then 300000030, where the last stays because there is no grade 4 row.
    const char* why;
  } cases[] = {{100000030, 200000030, "grade 1 made: the slot offers grade 2"},
               {200000030, 300000030, "grade 2 made: grade 3 (a row of the shared item rows)"},
               {300000030, 300000030, "no row for grade 4: the slot keeps its row"}};
  for (const Case& c : cases) {
    ReformItemRes res;
    res.newItemId = c.newItemId;
    // The answer is handed straight to the static handler, so no request is needed. It must come
    // before Res_MakeItemProcess(), which acts on the result the handler kept.
    ASSERT_EQ(QmUIWindowReformMake::OnRes__Request_Reform(Ref_CmdResult::SUCCESS, res, nullptr),
              eCommonResponse::PassThrough);
    w->Res_MakeItemProcess();
    Settle();
    ASSERT_NE(slot_->dbcReformData, nullptr);
    EXPECT_EQ(slot_->dbcReformData->ItemId(), c.slotAfter) << c.why;
    EXPECT_EQ(slot_->ReformData->Item_ID(), 30) << "the source stack stays";
  }
  ReformItemRes refused;
  refused.newItemId = 100000030;
  // Any code but SUCCESS would do for a refusal here; the handler must also return NextExecute
  // rather than PassThrough.
  EXPECT_EQ(QmUIWindowReformMake::OnRes__Request_Reform(static_cast<Ref_CmdResult>(102), refused, nullptr),
            eCommonResponse::NextExecute);
  w->Res_MakeItemProcess();
  // Had the refused id 100000030 been kept, the slot would have gone to 200000030 as in the first
  // case.
  EXPECT_EQ(slot_->dbcReformData->ItemId(), 300000030) << "a refused answer keeps nothing";
}

}  // namespace
}  // namespace items_test
