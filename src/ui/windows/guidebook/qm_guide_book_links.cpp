/*
 * Starts the guide book's mode with its button mark already set, and hands out a callback that
 * refreshes the book window if there is one.
 */
#include "ui/windows/guidebook/qm_guide_book_links.h"

#include "context/quest/cd_tutorial.h"
#include "gamedata/tables/ref_kinds.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui/windows/guidebook/qm_ui_window_guide_book_main.h"

namespace {

// Null when there is no window manager or it has no Book_Main window, so the refresh callback then
// does nothing.
QmUIWindowGuideBookMain* MadeGuideBook() {
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get();
  return mgr && mgr->IsHaveWindow(eQmWindowType::Book_Main) ? QmUIMode::WindowGuideBookMain() : nullptr;
}

}  // namespace

void QmOpenGuideBookByButton() {
  CDGuidebookMain::Get()->OpenByButton = true;
  QmUIMode::Begin(eQmUIMode::Book, QmUIMode::useWindowTask);
}

std::function<void()> MakeQmGuideBookRefresh() {
  return [] {
    if (QmUIWindowGuideBookMain* book = MadeGuideBook()) book->Refresh();
  };
}
