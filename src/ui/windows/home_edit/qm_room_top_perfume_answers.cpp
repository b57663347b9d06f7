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
    remove->SetInfo(slotIndex);
    if (!remove->IsShowWindow()) QmUIWindow::ShowWindow(remove);
  }
  void ClosePerfumeRemove() override {
    QmUIWindowPerfumeRemove* remove = QmUIMode::WindowPerfumeRemove();
    if (remove && remove->IsShowWindow()) QmUIWindow::CloseWindow(remove);
  }
};

// The perfume context's notices go to the home's top bar.
class PerfumeNotices final : public IQmPerfumeNotices {
 public:
  bool IsUpdatePerfumeNotice() const override {
    QmUIWindowRoomTop* top = QmUIWindowRoomTop::Current();
    return top && top->IsUpdatePerfumeNotice();
  }
  void AddPerfumeNotice(int32_t itemId, int32_t slotIndex) override {
    if (QmUIWindowRoomTop* top = QmUIWindowRoomTop::Current()) top->AddPerfumeNotice(itemId, slotIndex);
  }
};

}  // namespace

std::shared_ptr<IQmRoomTopPerfumeWindows> MakeQmRoomTopPerfumeWindows() {
  return std::make_shared<RoomTopPerfumeWindows>();
}

std::shared_ptr<IQmPerfumeNotices> MakeQmPerfumeNotices() { return std::make_shared<PerfumeNotices>(); }
