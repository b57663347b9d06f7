/*
 * Passes each edit button on to the message edit popup. The heart and food buttons go through
 * EditGreeting as a type and a zero-based index, while the today button asks for its own editor.
 * The window holds no texts, and a press does nothing when the popup can't be had.
 */
#include "ui/windows/social/qm_ui_window_profile_greeting.h"

#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui/windows/social/qm_ui_window_popup_edit_message.h"

RT_RECORD(QmUIWindowProfileGreeting, QmUIWindow)
QM_UI_WINDOW_REGISTER(WindowProfileGreeting, Profile_Greeting, QmUIWindowProfileGreeting)

#define QM_UI_PROFILE_GREETING_METHODS(X)                                                              \
  X(OnButton_Today) X(OnButton_Heart01) X(OnButton_Heart02) X(OnButton_Heart03) X(OnButton_Food01) \
  X(OnButton_Food02) X(OnButton_Food03) X(OnClick_Close)
RT_MESSAGE_NAMES(QmUIProfileGreetingMessages, QM_UI_PROFILE_GREETING_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_PROFILE_GREETING_METHODS)

QmUIWindowProfileGreeting::QmUIWindowProfileGreeting() {
  // A new button handler has to join the list macro, which feeds the name table, its registration
  // and this binding alike.
  RT_MESSAGE_METHODS(QmUIProfileGreetingMessages, QM_UI_PROFILE_GREETING_METHODS);
}

QmUIWindowProfileGreeting* QmUIWindowProfileGreeting::Get() { return QmUIMode::WindowProfileGreeting(); }

void QmUIWindowProfileGreeting::OnButton_Today() {
  if (QmUIWindowPopupEditMessage* popup = QmUIWindowPopupEditMessage::Get()) popup->ShowPopupEditTodayMessage();
}

// The third heart button arrives as type 1, index 2, the first food button as type 2, index 0.
void QmUIWindowProfileGreeting::EditGreeting(int32_t type, int32_t index) {
  if (QmUIWindowPopupEditMessage* popup = QmUIWindowPopupEditMessage::Get())
    popup->ShowPopupEditGreetingMessage(type, index);
}
