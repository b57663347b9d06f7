#include "src/ui/windows/timeline/qm_timeline_window_ports.h"

#include "src/ui/framework/modes/qm_ui_mode.h"
#include "src/ui/framework/window_manager/qm_ui_global_window_mgr.h"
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
