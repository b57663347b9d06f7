#include "src/ui/windows/timeline/qm_guest_book_window_ports.h"

#include "src/context/client_data.h"
#include "src/context/level/cd_level_info.h"
#include "src/context/profile/cd_profile.h"
#include "src/context/user/cd_user.h"
#include "src/gamedata/access/qm_string.h"
#include "src/gamedata/tables/ref_message_box.h"
#include "src/network/messages/guestbook_messages.h"
#include "src/ui/framework/modes/qm_ui_mode_window_getter.h"
#include "src/ui/framework/window_manager/qm_ui_global_window_mgr.h"
#include "src/ui/windows/timeline/qm_ui_window_guest_book_main.h"

using namespace Quenmar::GameData;

QmGuestBookWindowsPort::QmGuestBookWindowsPort(std::shared_ptr<IQmGuestBookWindows> below, Finder find)
    : below_(below ? std::move(below) : std::make_shared<QmNoGuestBookWindows>()), find_(std::move(find)) {}

QmGuestBookWindowsPort::Finder QmGuestBookWindowsPort::Screen() {
  return []() -> QmUIWindowGuestBookMain* {
    QmUIGlobalWindowMgr* manager = QmUIGlobalWindowMgr::IsInstancing() ? QmUIGlobalWindowMgr::Get() : nullptr;
    return manager && manager->IsHaveWindow(eQmWindowType::Guestbook_main) ? QmUIMode::WindowGuestBookMain() : nullptr;
  };
}

IQmGuestBookWindows& QmGuestBookWindowsPort::Below() const { return *below_; }

void QmGuestBookWindowsPort::SetGuestBookNotice(const std::shared_ptr<GuestBook>& notice) {
  if (QmUIWindowGuestBookMain* main = find_()) main->SetGuestBookNotice(notice);
}

void QmGuestBookWindowsPort::SetGuestBookDatas(const std::vector<std::shared_ptr<GuestBook>>& page, bool append) {
  if (QmUIWindowGuestBookMain* main = find_()) main->SetGuestBookDatas(page, append);
}

void QmGuestBookWindowsPort::OnResRemoveAll() {
  if (QmUIWindowGuestBookMain* main = find_()) main->OnResRemoveAll();
}

void QmGuestBookWindowsPort::OnRegistGuestbookCommentComplete(const WriteGuestBookCommentRes& res) {
  QmUIWindowGuestBookMain* main = find_();
  if (res.errCode != 0) {
    QmString::MsgBox(Ref_MessageBox::Guestbook_Write_Failed);
    if (main) main->OnRefresh();
    return;
  }
  QmString::MsgBox(Ref_MessageBox::Guestbook_Write_Success);
  if (!res.guestBook || !main) return;
  auto entry = std::make_shared<GuestBook>(*res.guestBook);
  if (const CDUser* me = ClientData::MyUser()) {
    if (entry->nickname.value_or("").empty() && me->Profile) entry->nickname = me->Profile->NickName();
    if (entry->level == 0 && me->LevelInfo) entry->level = me->LevelInfo->UserLevel();
  }
  main->OnRegistGuestbookCommentComplete(entry);
}

void QmGuestBookWindowsPort::SetPlayerNotices(const std::vector<std::shared_ptr<PlayerNotice>>& notices) {
  Below().SetPlayerNotices(notices);
}
void QmGuestBookWindowsPort::ShowOneGuestBookDetail(const std::shared_ptr<GuestBook>& entry) {
  Below().ShowOneGuestBookDetail(entry);
}
void QmGuestBookWindowsPort::OnRegistGuestbookComplete(QmGuestBookWriter writer, const std::shared_ptr<GuestBook>& entry) {
  Below().OnRegistGuestbookComplete(writer, entry);
}
void QmGuestBookWindowsPort::OnModifyGuestbookComplete(QmGuestBookWriter writer, const ModifyGuestBookRes& res) {
  Below().OnModifyGuestbookComplete(writer, res);
}
void QmGuestBookWindowsPort::OnModifyGuestbookCommentComplete(const ModifyGuestBookCommentRes& res) {
  Below().OnModifyGuestbookCommentComplete(res);
}
void QmGuestBookWindowsPort::OnResDelete() { Below().OnResDelete(); }
void QmGuestBookWindowsPort::OnResDeleteComment() { Below().OnResDeleteComment(); }
void QmGuestBookWindowsPort::OnResReport() { Below().OnResReport(); }
void QmGuestBookWindowsPort::OnResDiscard() { Below().OnResDiscard(); }
