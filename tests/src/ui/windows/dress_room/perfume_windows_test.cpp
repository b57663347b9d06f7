// The perfume windows and the buff tooltip: a change compares the buffs with the chosen slot's
// perfume replaced (matched buffs unmarked, vanished ones marked), marks the slot and sends the
// use; the removal window lists a slot's buffs, asks, and closes on a touch outside only while
// its question is not showing; the tooltip lists the current buffs in list order.

#include "dress_room_fixture.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "runtime/ui/events/ui_camera.h"
#include "context/inventory/cd_perfume.h"
#include "ui/slots/activity/qm_ui_layout_buff_slot.h"
#include "ui/windows/dress_room/qm_ui_window_perfume.h"
#include "ui/windows/dress_room/qm_ui_window_profile_buff_tooltip.h"

namespace framework_test {
namespace dress_room_test {
namespace {

// Drives the perfume change window, the perfume removal window and the buff tooltip against one
// worn coat and three perfume slots. The constructor sets up the user's state, and each test then
// feeds a window through SetInfo or ShowWindow and reads back the rows it built. Changes that go
// through a mode or a request need RunBatches before their result is visible, and h.Step lets the
// windows settle. The expected farm output follows from the coat's 10 plus what the perfumes in
// the slots add, so altering the worn items shifts the numbers in all three tests.
class PerfumeWindowsTest : public DressRoomWindowTest {
 protected:
  PerfumeWindowsTest() {
    Own(1, 10, 0, eEquip::Clothes);  // +10 farm output
    // Slot 0 holds perfume 60, slot 1 holds 62, and slot 2 exists with item 0, so it stands for an
    // empty slot and not for a missing one.
    CDPerfume& perfume = *User().Perfume;
    const int32_t worn[] = {60, 62, 0};
    for (int i = 0; i < 3; ++i) {
      perfume.PerfumeSlots[i] = std::make_shared<CDPerfumeSlot>(worn[i]);
      perfume.PerfumeSlots[i]->SlotIndex = i;
    }
    UseModes({Mode(eQmUIMode::Perfume_Change, {eQmWindowType::Perfume_Change}),
              Mode(eQmUIMode::Room_Dress, {eQmWindowType::Dressroom_main})});
  }
  // Joins a row's title and value with a bar, so one comparison checks both. A null row or one of
  // another type gives "?", which fails the comparison instead of crashing.
  static std::string Title(const std::shared_ptr<QmUILayoutItem::DrawData>& d) {
    auto* line = dynamic_cast<QmUILayoutBuffSlot::ItemSlotData*>(d.get());
    return line ? line->BuffTitle + "|" + line->BuffValue : "?";
  }
};

TEST_F(PerfumeWindowsTest, AChangeComparesWithTheChosenSlotReplacedAndMarksOnlyWhatVanishes) {
  QmUIWindowPerfumeChange* w = QmUIMode::WindowPerfumeChange();
  ASSERT_NE(w, nullptr) << rt::TemplateData::LastError();
  w->SetInfo(DBC_ItemData::GetData(61, false));
  RunBatches();
  h.Step(5);
  EXPECT_TRUE(Shown(eQmWindowType::Perfume_Change));
  EXPECT_EQ(w->SelectedIndex, 0) << "the first slot is preselected";
  EXPECT_EQ(CDPerfumeChange::Get()->SelectedName(), std::optional<std::string>("Rose water"));
  ASSERT_EQ(w->CompareBuffList.size(), 2u);
  EXPECT_EQ(w->CompareBuffList[0].DefaultValue, 35);  // coat 10 + pine's nothing + musk 25
  // The change is measured against the present total: 35 after the swap minus 20 now (coat 10 +
  // perfume 60's 10) gives 15.
  EXPECT_EQ(w->CompareBuffList[0].ChangeValue, 15);
  EXPECT_EQ(QmUtil::CurBuffValueStatus(w->CompareBuffList[0]), eBuffValueStatus::None) << "matched: no mark";
  ASSERT_FALSE(w->ItemBuffs.empty());
  EXPECT_EQ(w->ItemBuffs[0]->BuffValue->text(), "+35%");
  EXPECT_EQ(w->ItemBuffs[0]->ChangeValue->text(), "");

  // Replacing the pine instead: its item buff vanishes.
  w->SlotToggles[1]->Set(true, false);
  w->OnIconClick(w->SlotToggles[1].Get());
  EXPECT_EQ(w->SelectedIndex, 1);
  ASSERT_EQ(w->CompareBuffList.size(), 2u);
  // With slot 1 replaced, perfume 60 stays: coat 10 + 10 + 25 = 45. The second row is the buff
  // only perfume 62 gave, so it is listed as removed instead of being dropped from the list.
  EXPECT_EQ(w->CompareBuffList[0].DefaultValue, 45);
  EXPECT_EQ(QmUtil::CurBuffValueStatus(w->CompareBuffList[1]), eBuffValueStatus::Removed);
  EXPECT_EQ(w->ItemBuffs[1]->ChangeValue->text(), "Gone");

  // No slot chosen: the buffs as they are.
  w->OnIconClick(nullptr);
  EXPECT_EQ(w->SelectedIndex, -1);
  EXPECT_EQ(w->DefaultBuffList.size(), 2u);
  EXPECT_EQ(w->ItemBuffs[0]->BuffValue->text(), "+20%");

  // The slot has to be chosen again, because the null click above left SelectedIndex at -1.
  w->OnIconClick(w->SlotToggles[1].Get());
  w->OnChangeBtn();
  RunBatches();
  h.Step(5);
  EXPECT_EQ(User().Perfume->PerfumeSlots[1]->CurrentStatus, CDPerfumeSlot::eStatus::RemoveByClient);
  EXPECT_NE(User().Perfume->PerfumeSlots[0]->CurrentStatus, CDPerfumeSlot::eStatus::RemoveByClient);
  EXPECT_FALSE(Shown(eQmWindowType::Perfume_Change));
  EXPECT_NE(QmUIMode::Current(), eQmUIMode::Perfume_Change) << "hiding ends the mode";
}

TEST_F(PerfumeWindowsTest, TheRemovalListsTheSlotAndATouchOutsideClosesItUnlessItAsks) {
  QmUIWindowPerfumeRemove* w = QmUIMode::WindowPerfumeRemove();
  ASSERT_NE(w, nullptr) << rt::TemplateData::LastError();
  QmUIWindow::ShowWindow(w);
  h.Step(5);
  w->SetInfo(0);
  ASSERT_EQ(w->ItemSlotDatas.size(), 1u);
  // The slot's own 10 is listed, without the coat's 10 that the tooltip adds in.
  EXPECT_EQ(Title(w->ItemSlotDatas[0]), "Farm output|+10%");
  EXPECT_TRUE(w->SlotToggles[0]->value());
  w->SetInfo(1);
  ASSERT_EQ(w->ItemSlotDatas.size(), 1u);
  EXPECT_EQ(Title(w->ItemSlotDatas[0]), "Finds Seed|") << "the value inside the description";
  w->SetInfo(7);
  EXPECT_TRUE(w->ItemSlotDatas.empty()) << "no such slot";

  w->SetInfo(0);
  w->OnRemoveBtn();
  ASSERT_EQ(presenter->Ids(), std::vector<int32_t>{QmUIWindowPerfumeRemove::kMsgRemoveQuestion});
  EXPECT_EQ(presenter->boxes[0]->Spec().inserts, std::vector<std::string>{"Rose water"});
  // This object is created outside the window's hierarchy, so a click on it counts as a touch
  // outside.
  rt::GameObject* elsewhere = rt::GameObject::Create("Elsewhere");
  rt::ui::UICamera::onClick(elsewhere);
  h.Step(2);
  EXPECT_TRUE(w->IsShowWindow()) << "the question is showing";
  // Cancelling must clear IsShowMsg; otherwise the later touch outside would still be held back by
  // the question.
  presenter->boxes[0]->Close(QmMsgBoxAnswer::Cancel);
  EXPECT_FALSE(w->IsShowMsg);
  rt::ui::UICamera::onClick(w->SlotToggles[1]->GetGameObject());
  h.Step(2);
  EXPECT_TRUE(w->IsShowWindow()) << "a touch inside keeps it";
  rt::ui::UICamera::onClick(elsewhere);
  h.Step(5);
  EXPECT_FALSE(w->IsShowWindow());
  rt::GameObject::DestroyImmediate(elsewhere);
}

TEST_F(PerfumeWindowsTest, TheTooltipListsTheCurrentBuffsInListOrder) {
  QmUIWindowPopupProfileBuffTooltip* w = QmUIMode::WindowProfileBuffTooltip();
  ASSERT_NE(w, nullptr) << rt::TemplateData::LastError();
  QmUIWindow::ShowWindow(w);
  h.Step(5);
  ASSERT_EQ(w->ItemSlotDatas.size(), 2u);
  EXPECT_EQ(Title(w->ItemSlotDatas[0]), "Farm output|+20%");
  EXPECT_EQ(Title(w->ItemSlotDatas[1]), "Finds Seed|");
  EXPECT_EQ(w->LayoutItemList.size(), 2u);
  EXPECT_FALSE(Edit().IsBuffEmpty());
  // Every source of a buff is taken away while the slots themselves stay. The window is then
  // closed and shown again, since the rows are checked after a fresh showing.
  User().Char->ClearEquip();
  User().Perfume->PerfumeSlots[0]->ItemId = 0;
  User().Perfume->PerfumeSlots[1]->ItemId = 0;
  QmUIWindow::CloseWindow(w);
  h.Step(5);
  QmUIWindow::ShowWindow(w);
  h.Step(5);
  EXPECT_TRUE(w->ItemSlotDatas.empty());
  EXPECT_TRUE(Edit().IsBuffEmpty());
}

}  // namespace
}  // namespace dress_room_test
}  // namespace framework_test
