// The small rows other windows list: earned titles worn and taken off, buff lines, date picker
// texts that follow the birthday's publicity, console log lines, and empty grid cells.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context/achievement/cd_achievement.h"
#include "context/profile/cd_profile.h"
#include "ui/slots/activity/qm_ui_layout_buff_slot.h"
#include "ui/slots/activity/qm_ui_layout_empty_slot.h"
#include "ui/slots/activity/qm_ui_layout_log_slot.h"
#include "ui/slots/activity/qm_ui_layout_text_slot.h"
#include "ui/slots/activity/qm_ui_layout_title_name_slot.h"
#include "src/ui/slots/activity/activity_rows_fixture.h"

namespace slots_test {
namespace {

using namespace Quenmar::GameData;

using Title = QmUILayoutTitleNameSlot;

// Only ids 11 and 12 have a table row, so a record with another id, such as the 99 used below,
// finds no title. The language columns repeat one text, so the expected labels hold whichever of
// the three languages is read.
const char* kRows = R"(
INSERT INTO AchieveInfoTable (AchieveId, IconId, TitleName_Kor, TitleName_Eng, TitleName_Jpn, AchieveDescription_Kor,
  AchieveDescription_Eng, AchieveDescription_Jpn) VALUES
  (11, 'coin', 'Farmer', 'Farmer', 'Farmer', 'Grew 100 crops', 'Grew 100 crops', 'Grew 100 crops'),
  (12, 'gem', 'Jeweller', 'Jeweller', 'Jeweller', 'Found 10 gems', 'Found 10 gems', 'Found 10 gems');
)";

// The worn titles as the shown achievement window hears them.
struct RecordingTitles {
  std::vector<int32_t> worn;
  // The handler captures this, so the object must stay at one address while it is connected; the
  // fixture therefore keeps it behind a shared_ptr. worn is declared first so that it exists
  // before the handler can push to it.
  rt::ScopedConnection titles = QmUILayoutTitleNameSlot::OnUseTitle().Connect([this](int32_t id) { worn.push_back(id); });
};

class SmallRowsTest : public ActivityRowsTest {
 protected:
  SmallRowsTest() {
    OpenRows(kRows);
  }
  static std::shared_ptr<Title::ItemSlotData> TitleRecord(int32_t id) {
    auto info = std::make_shared<CDAchievementInfo>();
    info->m_AchievementId = id;
    // Each title record made here is marked as having its reward complete, so these tests say
    // nothing about rows of unfinished achievements.
    info->RewardComplete = true;
    return std::make_shared<Title::ItemSlotData>(info);
  }
  // Changes the profile alone and tells no row, so the tests call it before List.
  void Wear(int32_t id) { User().Profile->m_TitleID = id; }

  std::shared_ptr<RecordingTitles> titles = std::make_shared<RecordingTitles>();
};

TEST_F(SmallRowsTest, TitleRowsShowTheWornTitleAndSwitchAtOnceOnUseAndTakeOff) {
  Title* tpl = LoadRow<Title>("TitleNameSlot");
  ASSERT_TRUE(tpl);
  // With 0 no title is worn and both rows must offer Use. The pass with 12 comes last on purpose:
  // it leaves Jeweller worn, which is the state the taps below start from.
  for (int32_t worn : {0, 12}) {
    SCOPED_TRACE(worn);
    Wear(worn);
    List(tpl, {TitleRecord(11), TitleRecord(12)});
    for (int i = 0; i < 2; ++i) {
      Title* row = Nth<Title>(i);
      ASSERT_TRUE(row);
      // Row i holds id 11 + i: with 12 worn, row 0 gives 11 and is free, while row 1 gives 12 and
      // is in use.
      const bool inUse = worn == 11 + i;
      EXPECT_EQ(Shown(row->Btn_UseTitle.Get()), !inUse);
      EXPECT_EQ(Shown(row->Btn_UnUseTitle.Get()), inUse);
      EXPECT_EQ(Shown(row->Sprite_Mark.Get()), inUse);
    }
  }
  Title* farmer = Nth<Title>(0);
  EXPECT_EQ(farmer->Label_Title->text(), "Farmer");
  EXPECT_EQ(farmer->Sprite_Medal->spriteName(), "coin");
  // Use on the farmer: the window is asked, the row switches at once; the other waits for the reply.
  TapOn(farmer->Btn_UseTitle->GetComponent<rt::ui::UISprite>());
  // Nothing in this test answers the request, so the Jeweller row must go on showing its mark
  // although the farmer row has already switched.
  EXPECT_EQ(titles->worn, std::vector<int32_t>{11});
  EXPECT_TRUE(Shown(farmer->Btn_UnUseTitle.Get()));
  EXPECT_TRUE(Shown(Nth<Title>(1)->Sprite_Mark.Get()));
  TapOn(farmer->Btn_UnUseTitle->GetComponent<rt::ui::UISprite>());
  // Taking a title off is sent as id 0, the same value that stands for no worn title in the loop
  // above.
  EXPECT_EQ(titles->worn, (std::vector<int32_t>{11, 0}));
  EXPECT_TRUE(Shown(farmer->Btn_UseTitle.Get()));
}

TEST_F(SmallRowsTest, APooledTitleRowWhoseAchievementHasNoTableRowKeepsNoOtherTitle) {
  Title* tpl = LoadRow<Title>("TitleNameSlot");
  Wear(0);
  List(tpl, {TitleRecord(12)});
  Title* row = Nth<Title>(0);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->Label_Title->text(), "Jeweller");
  List(tpl, {TitleRecord(99)});
  // The same pointer proves that the row came back from the pool. Without this check the empty
  // texts below could belong to a fresh row that was never filled.
  ASSERT_EQ(Nth<Title>(0), row);
  EXPECT_EQ(row->Label_Title->text(), "");
  EXPECT_EQ(row->Label_Info->text(), "");
  EXPECT_EQ(row->Sprite_Medal->spriteName(), "");
  EXPECT_TRUE(Shown(row->Btn_UseTitle.Get()));  // the buttons still follow the worn title
}

TEST_F(SmallRowsTest, AFocusedTitleGetsAnIndicatorThatAnOptionOfZeroRemoves) {
  ASSERT_TRUE(indicators);
  Title* tpl = LoadRow<Title>("TitleNameSlot");
  // The test keeps its own pointer to the record, so it can change the option after the row is
  // listed; UpdateIndicator then makes the row read it again.
  auto focused = TitleRecord(11);
  focused->SetIndicatorOption(eQmIndicatorOption::DespawnByTouch);
  List(tpl, {focused, TitleRecord(12)});
  Title* row = Nth<Title>(0);
  EXPECT_TRUE(row->isShowIndicator);
  EXPECT_TRUE(HasIndicator(row->Slot_Body.Get()));
  EXPECT_FALSE(Nth<Title>(1)->isShowIndicator);
  focused->SetIndicatorOption(eQmIndicatorOption::None);
  row->UpdateIndicator();
  EXPECT_FALSE(row->isShowIndicator);
  EXPECT_FALSE(HasIndicator(row->Slot_Body.Get()));
}

TEST_F(SmallRowsTest, BuffTextLogAndEmptyRowsFillFromTheirRecordsOnly) {
  auto* buff = LoadRow<QmUILayoutBuffSlot>("BuffSlot");
  List(buff, {std::make_shared<QmUILayoutBuffSlot::ItemSlotData>("Farm exp +5%", ""),
              std::make_shared<QmUILayoutBuffSlot::ItemSlotData>("Gold", "+10")});
  EXPECT_EQ(Nth<QmUILayoutBuffSlot>(0)->m_BuffTitle->text(), "Farm exp +5%");
  EXPECT_EQ(Nth<QmUILayoutBuffSlot>(0)->m_BuffValue->text(), "");
  EXPECT_EQ(Nth<QmUILayoutBuffSlot>(1)->m_BuffValue->text(), "+10");

  auto* log = LoadRow<QmUILayoutLogSlot>("LogSlot");
  // It adds nothing but a type of its own, so a blank label can only come from the row's test of
  // the record's exact type.
  struct DerivedLog : QmUILayoutLogSlot::ItemSlotData {
    using ItemSlotData::ItemSlotData;
  };
  List(log, {std::make_shared<QmUILayoutLogSlot::ItemSlotData>("first line"), std::make_shared<DerivedLog>("other")});
  EXPECT_EQ(Nth<QmUILayoutLogSlot>(0)->laLog->text(), "first line");
  EXPECT_EQ(Nth<QmUILayoutLogSlot>(1)->laLog->text(), "");  // only its exact record fills it

  // The date picker's rows follow the birthday's publicity, at spawn and in the next frame.
  auto* text = LoadRow<QmUILayoutTextSlot>("TextSlot");
  User().Profile->SetShowBirthday(true);
  List(text, {std::make_shared<QmUILayoutTextSlot::TextData>("1999")});
  QmUILayoutTextSlot* date = Nth<QmUILayoutTextSlot>(0);
  EXPECT_TRUE(Shown(date->m_TextLabel.Get()));
  // The second label already has its text while the first one shows, so the later switch has only
  // to change which label is visible.
  EXPECT_EQ(date->m_TextLabel_Disable->text(), "1999");
  User().Profile->SetShowBirthday(false);
  // The list is not filled again after the profile changes, so the switch must come from the row's
  // own work in the frame.
  h.Step();
  EXPECT_FALSE(Shown(date->m_TextLabel.Get()));
  EXPECT_TRUE(Shown(date->m_TextLabel_Disable.Get()));

  auto* empty = LoadRow<QmUILayoutEmptySlot>("EmptySlot");
  // A record with no data at all: the number of rows is the only thing left to check.
  struct Nothing : QmUILayoutItem::DrawData {};
  List(empty, {std::make_shared<Nothing>(), std::make_shared<Nothing>()}, 2);
  EXPECT_EQ(Rows<QmUILayoutEmptySlot>().size(), 2u);
}

}  // namespace
}  // namespace slots_test
