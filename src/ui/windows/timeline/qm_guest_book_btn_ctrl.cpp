/*
 * Handles the guest book buttons by entering a guest book mode or reaching a write window, then
 * initialising the window that the mode getter returns. The two open buttons write a summary log
 * first and stop if the mode does not begin. The two write buttons first ask
 * QmGuestBookWriteButtonsBlocked, which reads the main window's last sub-state. Every window
 * pointer is tested before use, so a missing window just ends the click.
 */
#include "ui/windows/timeline/qm_guest_book_btn_ctrl.h"

#include "runtime/base/members.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "context/client_data.h"
#include "context/profile/cd_profile.h"
#include "context/social/cd_guest_book.h"
#include "context/visit/cd_friend_home.h"
#include "integration/qm_platform_mgr.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/qm_ui_framework_neighbours.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui/windows/timeline/qm_ui_window_guest_book_main.h"
#include "ui/windows/timeline/qm_ui_window_guest_book_write.h"

RT_ROOT_RECORD(QmGuestBookBtnCtrl)
RT_COMPONENT(QmGuestBookBtnCtrl)

#define QM_GUEST_BOOK_BUTTON_METHODS(X) \
  X(OnClickMyGuestBook) X(OnClickVisitFriend) X(OnClick_Write_Mine) X(OnClick_Write_Friend)
RT_MESSAGE_NAMES(QmGuestBookButtonMessages, QM_GUEST_BOOK_BUTTON_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_GUEST_BOOK_BUTTON_METHODS)

namespace {
constexpr int32_t kUseWindowTask = 2;
// Summary-log kinds.
constexpr int32_t kSummary_clickGuestBook = 2;
constexpr int32_t kSummary_openGuestBook = 11;

void SummaryLog(int32_t kind) {
  if (QmPlatformMgr* platform = QmPlatformMgr::Get()) platform->Write_SummaryLog(kind, "");
}
}  // namespace

// The same method list feeds the message names, their registration and this binding, so a new
// button handler has to be added to that list to be reachable by name.
QmGuestBookBtnCtrl::QmGuestBookBtnCtrl() { RT_MESSAGE_METHODS(QmGuestBookButtonMessages, QM_GUEST_BOOK_BUTTON_METHODS); }

void QmGuestBookBtnCtrl::Awake() {
  rt::binding::DataContext::Awake();
  // The empty owner makes this a non-owning pointer: the context refers to CDGuestBook but never
  // deletes it.
  SetContext(std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), CDGuestBook::Get()));
}

bool QmGuestBookWriteButtonsBlocked() {
  const QmUIWindowGuestBookMain* main = QmUIMode::WindowGuestBookMain();
  // Without a main window nothing is blocked. The comparison is by exact name, so renaming that
  // sub-state means changing this string too.
  return main && main->LastSubState() == "Guestbook_Reply_Show";
}

void QmGuestBookBtnCtrl::OnClickMyGuestBook() {
  SummaryLog(kSummary_clickGuestBook);
  // The click is logged before this, so it counts even when the mode does not begin.
  if (!QmUIMode::Begin(eQmUIMode::Guestbook, kUseWindowTask)) return;
  if (QmUIWindowGuestBookMain* main = QmUIMode::WindowGuestBookMain()) main->InitByMainButton();
}

void QmGuestBookBtnCtrl::OnClickVisitFriend() {
  SummaryLog(kSummary_openGuestBook);
  if (!QmUIMode::Begin(eQmUIMode::Friend_Guestbook, kUseWindowTask)) return;
  const CDFriendHome* home = ClientData::Current() ? ClientData::Current()->FriendData.get() : nullptr;
  // A missing client, home, profile or user id all end in an empty host id, which is still handed
  // to the main window.
  const std::string host = home && home->Profile ? home->Profile->UserID().value_or("") : std::string();
  if (QmUIWindowGuestBookMain* main = QmUIMode::WindowGuestBookMain()) main->InitWithHostId(host);
}

void QmGuestBookBtnCtrl::OnClick_Write_Mine() {
  if (QmGuestBookWriteButtonsBlocked()) return;
  // The own write window is shown before it is fetched and initialised; the friend variant below
  // only fetches its window and leaves the rest to InitByFriendId.
  UIWindowManagerSeam().Get().ShowWindow(eQmWindowType::Guestbook_user_write, false, "");
  if (QmUIWindowGuestBookWrite* write = QmUIMode::WindowGuestBookWrite()) write->InitMine();
}

// Empty: the book of the home being visited.
void QmGuestBookBtnCtrl::OnClick_Write_Friend() {
  if (QmGuestBookWriteButtonsBlocked()) return;
  if (QmUIWindowGuestBookFriendWrite* write = QmUIMode::WindowGuestBookFriendWrite()) write->InitByFriendId("", "");
}
