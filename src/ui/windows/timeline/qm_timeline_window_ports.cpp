#include "src/ui/windows/timeline/qm_timeline_window_ports.h"

#include "src/ui/framework/modes/qm_ui_mode.h"
#include "src/ui/framework/window_manager/qm_ui_global_window_mgr.h"
#include "src/ui/kit/qm_ui_layout.h"
#include "src/ui/windows/timeline/qm_ui_window_timeline_popup_item.h"
#include "src/ui/windows/timeline/qm_ui_window_timeline_write.h"

void QmTimelineWindowsPort::CloseWriteWindow() {
  if (QmUIWindowTimelineWrite* write = QmUIMode::WindowTimelineWrite()) QmUIWindow::CloseWindow(write);
}

bool QmTimelineRowWindowsPort::IsShown(eQmWindowType window) const {
  if (window != eQmWindowType::TimeLine_Write || !QmUIGlobalWindowMgr::IsInstancing()) return false;
  return QmUIGlobalWindowMgr::Get()->IsShowWindow(window);
}

void QmTimelineRowWindowsPort::SetGameFeedWriteShare(const std::shared_ptr<Article>& target,
                                                     const std::shared_ptr<rt::Texture2D>& image) {
  if (QmUIWindowTimelineWrite* write = QmUIMode::WindowTimelineWrite()) write->SetGameFeedWrite_Share(target, image);
}

namespace {
template <class List>
void ShowPopup(const List& list) {
  QmUIWindowTimelinePopupItem* popup = QmUIMode::WindowTimelinePopupItem();
  if (!popup) return;
  popup->SetItemList(list);
  QmUIWindow::ShowWindow(popup);
}
}  // namespace

void QmTimelineRowWindowsPort::SetItemList(const std::vector<ContentInfo>& contents) { ShowPopup(contents); }

void QmTimelineRowWindowsPort::SetItemListFromLuckyBox(const std::vector<int32_t>& goodsIds) { ShowPopup(goodsIds); }

void QmTimelineRowWindowsPort::SetItemListFromRewards(const std::vector<std::shared_ptr<Reward>>& rewards) {
  ShowPopup(rewards);
}
