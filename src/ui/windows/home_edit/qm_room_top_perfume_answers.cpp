/*
 * Opens and closes the perfume removal window on behalf of the top bar, which reaches it through
 * an interface pointer made by the factory at the end; both calls do nothing when the window does
 * not exist.
 */
#include "ui/windows/home_edit/qm_room_top_perfume_answers.h"

#include "context/inventory/cd_perfume.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui/windows/dress_room/qm_ui_window_perfume.h"
#include "ui/windows/home_edit/qm_ui_window_room_top.h"

namespace {

// The top bar's perfume slots open the perfume removal window for their slot.
class RoomTopPerfumeWindows final : public IQmRoomTopPerfumeWindows {
 public:
  void ShowPerfumeRemove(int32_t slotIndex) override {
    QmUIWindowPerfumeRemove* remove = QmUIMode::WindowPerfumeRemove();
    if (!remove) return;
    // Set even when the window is already open, so it switches to the new slot.
    remove->SetInfo(slotIndex);
    if (!remove->IsShowWindow()) QmUIWindow::ShowWindow(remove);
  }
  void ClosePerfumeRemove() override {
    QmUIWindowPerfumeRemove* remove = QmUIMode::WindowPerfumeRemove();
    if (remove && remove->IsShowWindow()) QmUIWindow::CloseWindow(remove);
  }
};

}  // namespace

std::shared_ptr<IQmRoomTopPerfumeWindows> MakeQmRoomTopPerfumeWindows() {
  return std::make_shared<RoomTopPerfumeWindows>();
}

