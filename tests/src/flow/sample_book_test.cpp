// The sample player's guide book: every villager not met yet answers a tap with what meets them.

#include <string>

#include "ui/slots/activity/qm_ui_layout_guide_book_lock_slot.h"
#include "ui/slots/activity/qm_ui_layout_guide_book_npc_slot.h"
#include "ui/windows/guidebook/qm_ui_window_guide_book_lock_info.h"
#include "ui/windows/guidebook/qm_ui_window_guide_book_main.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "../flow_windows_support.h"

namespace sample_book {
namespace {

using flow_windows::Shown;

// Opens the guide book from the home's menu, then for each row of an unmet villager runs one
// cycle: click, wait for the lock window, check its lines, close it and wait until it is gone.
class SampleBookTest : public flow_windows::SampleHomeFlowTest {};

TEST_F(SampleBookTest, EachVillagerNotMetYetSaysWhatMeetsThem) {
  ASSERT_NO_FATAL_FAILURE(BeginPlaying());
  ASSERT_TRUE(Press(eQmWindowType::Room_Hud_Menu, "Buttons/Btn_Collection"));
  QmUIWindowGuideBookMain* book = nullptr;
  ASSERT_TRUE(RunUntil([&] {
    // Set again at each poll, so it stays null until the window shows; waiting for the villager
    // data too keeps the loop below from running over no rows.
    book = Shown(eQmWindowType::Book_Main) ? QmUIMode::WindowGuideBookMain() : nullptr;
    return book && !book->ItemDatas_NPC.empty();
  }));
  RunFrames(10);
  int locked = 0;
  // The rows are gathered once, so these pointers must outlast every opening and closing of the
  // lock window.
  for (QmUILayoutGuideBookNPCSlot* row : book->GetComponentsInChildren<QmUILayoutGuideBookNPCSlot>()) {
    auto data = row->GetDrawData<QmUILayoutGuideBookNPCSlot::ItemSlotData>();
    if (!data || data->GuideBookData.hasNPC) continue;
    ++locked;
    const int32_t npc = data->GuideBookData.NpcId;
    row->OnClick();
    ASSERT_TRUE(RunUntil([] { return Shown(eQmWindowType::Book_NPC_Lock_Info); }, 200)) << "villager " << npc;
    QmUIWindowGuideBookLockInfo* info = QmUIWindowGuideBookLockInfo::Get();
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->ItemDatas.empty()) << "villager " << npc;
    for (const auto& record : info->ItemDatas) {
      // The cast gives null for a record of another type, which fails the check instead of being
      // dereferenced.
      auto line = std::dynamic_pointer_cast<QmUILayoutGuideBookLockSlot::ItemSlotData>(record);
      EXPECT_TRUE(line && !line->info.empty()) << "villager " << npc;
    }
    RunFrames(90);  // as long as a player reads it: the book takes taps again a second after it shows
    info->OnClickClose();
    // Without this wait the next villager's wait for the window could be met by this one's, still
    // open.
    ASSERT_TRUE(RunUntil([] { return !Shown(eQmWindowType::Book_NPC_Lock_Info); }, 200));
    RunFrames(5);
  }
  // The loop passes with nothing checked when no row is locked; two also proves the window opens
  // again after a close.
  EXPECT_GE(locked, 2) << "the sample player has villagers still to meet";
}

}  // namespace
}  // namespace sample_book
