/*
 * Enters the own guest book mode and, if that begins and the main window is there, initialises it.
 */
#include "ui/windows/timeline/qm_guest_book_visitor_open.h"

#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui/windows/timeline/qm_ui_window_guest_book_main.h"

void QmOpenGuestBookByVisitor() {
  if (!QmUIMode::Begin(eQmUIMode::Guestbook, QmUIMode::useWindowTask)) return;
  if (QmUIWindowGuestBookMain* main = QmUIMode::WindowGuestBookMain()) main->InitByMainButton();
}
