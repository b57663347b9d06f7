// The room upgrade window made from its template: a level's materials, deco points and price,
// a material without a row left out, the top level shown as "-", and a cash price asked first.

#include <gtest/gtest.h>

#include "../windows_stage.h"
#include "context/home/cd_room_info.h"
#include "home_edit_fixture.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui/windows/home_edit/qm_ui_window_room_list.h"
#include "ui/windows/home_edit/qm_ui_window_room_upgrade.h"

namespace home_edit_test {
namespace {

// Each test gets a fresh home from the fixture and one upgrade window built on its own stage; a
// test picks a level through Room, opens the window on that record through Open, then reads labels
// and recorded messages.
class RoomUpgradeTest : public ::testing::Test, public HomeEditStage {
 protected:
  void SetUp() override {
    Build();
    stage_ = std::make_unique<windows_test::WindowStage>();
    upgrade_ = stage_->Make<QmUIWindowRoomUpgrade>("UI/SubRoom_Popup_Room_Upgrade");
    ASSERT_NE(upgrade_, nullptr);
  }
  // The stage goes first, so the window is gone before the home data and the global state it was
  // built over.
  void TearDown() override {
    stage_.reset();
    Destroy();
    rt::ResetGlobalState();
  }
  // Field_ID and the unique key stay fixed, so the level is the only thing that differs between
  // the rooms the tests open.
  std::shared_ptr<CDRoomInfo> Room(int32_t level) {
    auto room = std::make_shared<CDRoomInfo>();
    room->Field_ID = 50;
    room->Field_UniqueKey = 61;
    room->m_Level = level;
    user_->Home->AddRoomInfo(room);
    return room;
  }
  void Open(const std::shared_ptr<CDRoomInfo>& room) {
    // The owned-room row opens it through what the room list gives its record.
    QmUIWindowRoomList::RowView().upgrade(room);
    harness_.Step(3);
  }
  // A missing label reads as "?", which fails the comparison instead of dereferencing null and
  // can't be mistaken for the top level's "-".
  static std::string T(const rt::Ref<rt::ui::UILabel>& l) { return l ? l->text() : "?"; }

  testing_support::EngineHarness harness_;
  std::unique_ptr<windows_test::WindowStage> stage_;
  QmUIWindowRoomUpgrade* upgrade_ = nullptr;
};

TEST_F(RoomUpgradeTest, ALevelShowsItsMaterialsDecoAndPriceAndTheTopLevelShowsDashes) {
  Open(Room(1));
  ASSERT_TRUE(upgrade_->IsShowWindow());
  EXPECT_TRUE(upgrade_->MaterialA_Root->ActiveSelf());
  // Owned count first, then the count needed: two held, one asked at level 1.
  EXPECT_EQ(T(upgrade_->m_AmountLabelA), "2/1");
  EXPECT_FALSE(upgrade_->MaterialB_Root->ActiveSelf()) << "an item without a row is left out";
  EXPECT_EQ(T(upgrade_->m_PrevMaxDecoLabel), "1,500");
  EXPECT_EQ(T(upgrade_->m_NextMaxDecoLabel), "3,000");
  EXPECT_EQ(T(upgrade_->m_PriceLabel), "500");

  QmUIWindow::CloseWindow(upgrade_);
  harness_.Step(3);
  Open(Room(3));
  EXPECT_EQ(T(upgrade_->m_NextMaxDecoLabel), "-");
  EXPECT_EQ(T(upgrade_->m_AmountLabelA), "-");
  EXPECT_EQ(T(upgrade_->m_PriceLabel), "-");
  EXPECT_FALSE(upgrade_->UpgradeBtnRoot->ActiveSelf());
  EXPECT_TRUE(upgrade_->UpgradeDisableBtnRoot->ActiveSelf());
  // Calls the handler directly although the button's root is hidden, so the handler itself has to
  // do nothing at the top level.
  upgrade_->OnClick_Upgrade();
  EXPECT_TRUE(MessageIds().empty()) << "nothing at the top level";
}

TEST_F(RoomUpgradeTest, ACashPriceAsksFirstAndCancellingKeepsTheWindow) {
  UserMoney money;
  money.gold = 1000;
  // 50 covers the price of 20, so the click reaches the question and not a shortage.
  money.cashFree = 50;
  user_->Profile->SetByDB(&money);
  Open(Room(2));
  EXPECT_EQ(T(upgrade_->m_AmountLabelA), "2/2");
  EXPECT_EQ(T(upgrade_->m_AmountLabelB), "3/1");
  EXPECT_TRUE(upgrade_->UpgradeBtnRoot->ActiveSelf());
  upgrade_->OnClick_Upgrade();
  ASSERT_EQ(MessageIds(), std::vector<int32_t>{QmUIWindowRoomUpgrade::kCash_Pay_Ask});
  EXPECT_EQ(QmHeadlessUi()->Shown().back()->Spec().inserts.front(), "20");
  Answer(QmMsgBoxAnswer::Cancel);
  harness_.Step(2);
  EXPECT_TRUE(upgrade_->IsShowWindow());

  // Short of a material: 7306 and no question.
  user_->Inventory->RemoveStackItem(100, 1);
  // Clears the question recorded above, so the next list holds only the new message. Material A
  // now stands at 1 of 2 while the cash is still enough, and the window is neither reopened nor
  // stepped: the click must see the current stock.
  QmUiServices::Reset();
  upgrade_->OnClick_Upgrade();
  EXPECT_EQ(MessageIds(), std::vector<int32_t>{QmUIWindowRoomUpgrade::kRoomUpgrade_NotEnoughMaterial});
}

}  // namespace
}  // namespace home_edit_test
