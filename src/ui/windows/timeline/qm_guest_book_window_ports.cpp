/*
 * Routes each guest book answer to the window that should show it, looking the window up anew on
 * every call. Notices, pages and remove-all answers go to the main window or nowhere. Reply
 * answers prefer the own write window and otherwise go through ShowReplyAnswer with whatever main
 * window is found. The remaining answers go to their write, activity or menu window, and to the
 * port below when that window is missing.
 */
#include "ui/windows/timeline/qm_guest_book_window_ports.h"

#include "context/client_data.h"
#include "context/level/cd_level_info.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/tables/ref_message_box.h"
#include "network/messages/guestbook_messages.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui/windows/timeline/qm_ui_window_guest_book_activity.h"
#include "ui/windows/timeline/qm_ui_window_guest_book_main.h"
#include "ui/windows/timeline/qm_ui_window_guest_book_write.h"

using namespace Quenmar::GameData;

// A null below is replaced by QmNoGuestBookWindows, so below_ is never null and Below can
// dereference it without a test.
QmGuestBookWindowsPort::QmGuestBookWindowsPort(std::shared_ptr<IQmGuestBookWindows> below, Finder find,
                                               QmGuestBookWriteFinder writers, QmGuestBookActivityFinder activity)
    : below_(below ? std::move(below) : std::make_shared<QmNoGuestBookWindows>()),
      find_(std::move(find)),
      writers_(std::move(writers)),
      activity_(std::move(activity)) {}

namespace {
// The getter runs only when the manager exists and already has a window of that type. T is deduced
// from the getter, so one helper serves all four window classes.
template <class T>
T* ScreenWindow(eQmWindowType type, T* (*getter)()) {
  QmUIGlobalWindowMgr* manager = QmUIGlobalWindowMgr::IsInstancing() ? QmUIGlobalWindowMgr::Get() : nullptr;
  return manager && manager->IsHaveWindow(type) ? getter() : nullptr;
}
}  // namespace

// The lambdas capture nothing and search at call time, so a window made after the port is found
// and no window pointer is kept between calls.
QmGuestBookWriteFinder QmGuestBookWriteFinder::Screen() {
  return {[] { return ScreenWindow(eQmWindowType::Guestbook_user_write, &QmUIMode::WindowGuestBookWrite); },
          [] { return ScreenWindow(eQmWindowType::Guestbook_friend_write, &QmUIMode::WindowGuestBookFriendWrite); }};
}

QmGuestBookActivityFinder QmGuestBookActivityFinder::Screen() {
  return {[] { return ScreenWindow(eQmWindowType::Guestbook_Activity, &QmUIMode::WindowGuestBookActivity); },
          [] { return ScreenWindow(eQmWindowType::Guestbook_Setting, &QmUIMode::WindowGuestBookSetting); }};
}

// The main window's finder is called without a test for being set, unlike the write and activity
// finders, so a Finder passed to the constructor must be callable.
QmGuestBookWindowsPort::Finder QmGuestBookWindowsPort::Screen() {
  return []() -> QmUIWindowGuestBookMain* {
    QmUIGlobalWindowMgr* manager = QmUIGlobalWindowMgr::IsInstancing() ? QmUIGlobalWindowMgr::Get() : nullptr;
    return manager && manager->IsHaveWindow(eQmWindowType::Guestbook_main) ? QmUIMode::WindowGuestBookMain() : nullptr;
  };
}

IQmGuestBookWindows& QmGuestBookWindowsPort::Below() const { return *below_; }

// Without a main window the notice is dropped; this call, the page call and the remove-all call do
// not go on to Below.
void QmGuestBookWindowsPort::SetGuestBookNotice(const std::shared_ptr<GuestBook>& notice) {
  if (QmUIWindowGuestBookMain* main = find_()) main->SetGuestBookNotice(notice);
}

void QmGuestBookWindowsPort::SetGuestBookDatas(const std::vector<std::shared_ptr<GuestBook>>& page, bool append) {
  if (QmUIWindowGuestBookMain* main = find_()) main->SetGuestBookDatas(page, append);
}

void QmGuestBookWindowsPort::OnResRemoveAll() {
  if (QmUIWindowGuestBookMain* main = find_()) main->OnResRemoveAll();
}

// The last argument of ShowReplyAnswer tells a new reply (false) from an edited one (true). The
// main window passed to it may be null.
void QmGuestBookWindowsPort::OnRegistGuestbookCommentComplete(const WriteGuestBookCommentRes& res) {
  if (QmUIWindowGuestBookWrite* own = writers_.own ? writers_.own() : nullptr)
    own->OnRegistGuestbookCommentComplete(res);
  else
    QmUIWindowGuestBookWrite::ShowReplyAnswer(find_(), res.guestBook, res.errCode, false);
}

void QmGuestBookWindowsPort::OnModifyGuestbookCommentComplete(const ModifyGuestBookCommentRes& res) {
  if (QmUIWindowGuestBookWrite* own = writers_.own ? writers_.own() : nullptr)
    own->OnModifyGuestbookCommentComplete(res);
  else
    QmUIWindowGuestBookWrite::ShowReplyAnswer(find_(), res.guestBook, res.errCode, true);
}

// The requests hand over a write's answer on success only.
void QmGuestBookWindowsPort::OnRegistGuestbookComplete(QmGuestBookWriter writer, const std::shared_ptr<GuestBook>& entry) {
  // The window's method takes a result code but only the entry arrives here, so the success code
  // is supplied.
  constexpr int32_t kSuccess = 200;
  // The writer alone picks the window. A Friend answer whose window is missing does not try the
  // own one: it leaves the outer branch and reaches Below.
  if (writer == QmGuestBookWriter::Friend) {
    if (QmUIWindowGuestBookFriendWrite* w = writers_.other ? writers_.other() : nullptr)
      return w->OnRegistGuestbookComplete(kSuccess, entry);
  } else if (QmUIWindowGuestBookWrite* w = writers_.own ? writers_.own() : nullptr) {
    return w->OnRegistGuestbookComplete(kSuccess, entry);
  }
  Below().OnRegistGuestbookComplete(writer, entry);
}

// Same choice of window as for a new entry, but the whole response is passed on, so no code is
// supplied here.
void QmGuestBookWindowsPort::OnModifyGuestbookComplete(QmGuestBookWriter writer, const ModifyGuestBookRes& res) {
  if (writer == QmGuestBookWriter::Friend) {
    if (QmUIWindowGuestBookFriendWrite* w = writers_.other ? writers_.other() : nullptr)
      return w->OnModifyGuestbookComplete(res);
  } else if (QmUIWindowGuestBookWrite* w = writers_.own ? writers_.own() : nullptr) {
    return w->OnModifyGuestbookComplete(res);
  }
  Below().OnModifyGuestbookComplete(writer, res);
}

void QmGuestBookWindowsPort::SetPlayerNotices(const std::vector<std::shared_ptr<PlayerNotice>>& notices) {
  // The return ends the call once the window took the answer, so Below never gets it a second
  // time. The methods that follow work the same way.
  if (QmUIWindowGuestBookActivity* w = Activity()) return w->SetPlayerNotices(notices);
  Below().SetPlayerNotices(notices);
}
void QmGuestBookWindowsPort::ShowOneGuestBookDetail(const std::shared_ptr<GuestBook>& entry) {
  if (QmUIWindowGuestBookActivity* w = Activity()) return w->ShowOneGuestBookDetail(entry);
  Below().ShowOneGuestBookDetail(entry);
}
// This and the next three answers belong to the entry menu, found through Menu rather than
// Activity.
void QmGuestBookWindowsPort::OnResDelete() {
  if (QmUIWindowGuestBookSetting* w = Menu()) return w->OnResDelete();
  Below().OnResDelete();
}
void QmGuestBookWindowsPort::OnResDeleteComment() {
  if (QmUIWindowGuestBookSetting* w = Menu()) return w->OnResDeleteComment();
  Below().OnResDeleteComment();
}
void QmGuestBookWindowsPort::OnResReport() {
  if (QmUIWindowGuestBookSetting* w = Menu()) return w->OnResReport();
  Below().OnResReport();
}
void QmGuestBookWindowsPort::OnResDiscard() {
  if (QmUIWindowGuestBookSetting* w = Menu()) return w->OnResDiscard();
  Below().OnResDiscard();
}

// Null has two causes that callers treat alike: the finder was not set, or it found no window.
QmUIWindowGuestBookActivity* QmGuestBookWindowsPort::Activity() const {
  return activity_.activity ? activity_.activity() : nullptr;
}
QmUIWindowGuestBookSetting* QmGuestBookWindowsPort::Menu() const { return activity_.menu ? activity_.menu() : nullptr; }
