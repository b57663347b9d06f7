// The guest book's write windows' installs.

#include "flow/wiring/qm_client_wiring.h"
#include "tutorial/qm_tutorial_seams.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui/windows/timeline/qm_ui_window_guest_book_write.h"

void QmWireWindowsGuestBook() {
  // The window tutorials of the own-book write window start only for a new entry.
  TutorialGuestBookWriteModeSeam().Install(QmTutorialGuestBookWriteMode([] {
    QmUIGlobalWindowMgr* manager = QmUIGlobalWindowMgr::IsInstancing() ? QmUIGlobalWindowMgr::Get() : nullptr;
    if (!manager || !manager->IsHaveWindow(eQmWindowType::Guestbook_user_write)) return false;
    const QmUIWindowGuestBookWrite* write = QmUIMode::WindowGuestBookWrite();
    return write && write->EditType == GuestBookEditType::WRITE;
  }));
}
