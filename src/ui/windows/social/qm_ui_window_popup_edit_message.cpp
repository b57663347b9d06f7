/*
 * Edits one text of the own profile, either the today message or a single greeting chosen by kind
 * and index. The two opening methods record which text is meant and then show the window; the show
 * hooks, the counter and the save button all branch on that record, so it has to be set first.
 * Saving checks for forbidden words and queues the matching request, and SetGreetingMessage later
 * copies a greeting into the context. Closing compares the input with the text it started from and
 * asks before dropping a change.
 */
#include "ui/windows/social/qm_ui_window_popup_edit_message.h"

#include <algorithm>

#include "context/client_data.h"
#include "context/profile/cd_profile.h"
#include "context/social/cd_profile_greeting.h"
#include "context/user/cd_user.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/util/qm_util_widgets.h"
#include "gamedata/tables/ref_game_string.h"
#include "gamedata/tables/ref_message_box.h"
#include "gamedata/tables/ref_ui_string.h"
#include "network/qm_server_constants.h"
#include "requests/qm_request_greeting.h"
#include "requests/qm_request_profile.h"
#include "runtime/base/utf16.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/widgets/ui_label.h"
#include "gamedata/access/qm_string.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui/windows/timeline/qm_ui_window_timeline_write.h"

using namespace Quenmar::GameData;

RT_RECORD(QmUIWindowPopupEditMessage, QmUIWindow, RT_FIELD(m_Input), RT_FIELD(m_MessageLengthLabel), RT_FIELD(m_Title),
          RT_FIELD(m_ReturnKeyToday), RT_FIELD(m_ReturnKeyGreeting), RT_FIELD(m_MaxLineToday),
          RT_FIELD(m_MaxLineGreeting))
QM_UI_WINDOW_REGISTER(WindowProfileEditMessage, Profile_Message, QmUIWindowPopupEditMessage)

#define QM_UI_POPUP_EDIT_MESSAGE_METHODS(X) X(OnChange_EditMessage) X(OnButton_EditMessage) X(OnButton_Close)
RT_MESSAGE_NAMES(QmUIPopupEditMessageMessages, QM_UI_POPUP_EDIT_MESSAGE_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_POPUP_EDIT_MESSAGE_METHODS)

namespace {

CDUser* Me() { return ClientData::MyUser(); }

// Takes the routine by value and moves it into the task, so the caller keeps no share in it. The
// name goes along as the routine's label.
template <class R>
void Queue(const char* name, R routine) {
  QmTask::Get()->Request(QmNamedRoutine{name, std::move(routine)}, false, {}, 100, 0);
}

}  // namespace

QmUIWindowPopupEditMessage::QmUIWindowPopupEditMessage() {
  RT_MESSAGE_METHODS(QmUIPopupEditMessageMessages, QM_UI_POPUP_EDIT_MESSAGE_METHODS);
}

QmUIWindowPopupEditMessage* QmUIWindowPopupEditMessage::Get() { return QmUIMode::WindowProfileEditMessage(); }

void QmUIWindowPopupEditMessage::ShowPopupEditTodayMessage() {
  // Set before ShowWindow because OnShowBefore and OnShowAfter read it. The kind and index keep
  // their values from the last greeting, so code that uses them has to test m_isToday first.
  m_isToday = true;
  ShowWindow(this);
}

void QmUIWindowPopupEditMessage::ShowPopupEditGreetingMessage(int32_t type, int32_t param) {
  m_isToday = false;
  m_type = type;
  m_param = param;
  ShowWindow(this);
}

int32_t QmUIWindowPopupEditMessage::TextLimit() const {
  // The today message takes its limit from the server constants, the greetings a fixed 30.
  return m_isToday ? QmServerConstants::Get()->USER_GREETING_TEXT_MAX() : kGreetingLimit;
}

void QmUIWindowPopupEditMessage::OnShowBefore() {
  QmUIWindow::OnShowBefore();
  if (rt::ui::UIInput* input = m_Input.Get()) {
    // Limit, return key and line count are set again on every showing, because the same input
    // serves both texts. They are in place before OnShowAfter puts the text in.
    input->characterLimit = TextLimit();
    input->onReturnKey = m_isToday ? m_ReturnKeyToday : m_ReturnKeyGreeting;
    if (rt::ui::UILabel* label = input->label.Get()) label->SetMaxLineCount(m_isToday ? m_MaxLineToday : m_MaxLineGreeting);
  }
  // The today message and a greeting of any other kind keep this general title.
  Ref_GameString title = Ref_GameString::Title_Greeting;
  if (!m_isToday && m_type == FSGETHEART) title = Ref_GameString::Title_Greeting_Heart;
  if (!m_isToday && m_type == FSEATFOOD) title = Ref_GameString::Title_Greeting_Eat;
  QmUtil::SetLabelText(m_Title.Get(), QmString::Get(title).value_or(""));
}

void QmUIWindowPopupEditMessage::OnShowAfter() {
  QmUIWindow::OnShowAfter();
  CDUser* me = Me();
  std::string text;
  if (m_isToday) {
    text = me && me->Profile ? me->Profile->TodayMessage().value_or("") : std::string();
    // An empty today message is replaced by a standard text. It goes into the input as ordinary
    // content, so saving without a change sends it.
    if (text.empty()) text = QmString::Get(Ref_UIString::Dsc_today_message).value_or("");
  } else if (me && me->Greeting) {
    text = me->Greeting->GetGreetingMessage(m_type, m_param);
  }
  if (rt::ui::UIInput* input = m_Input.Get()) {
    input->SetValue(text);
    input->SetSelected(true);
    // Read back from the input instead of taken from the text variable, so if the input adjusts
    // what it is given, that does not count as an edit by the player.
    m_prevEditMessage = input->value();
  }
  // Called directly so the counter is right from the start, whether or not setting the value
  // reports a change.
  OnChange_EditMessage();
}

void QmUIWindowPopupEditMessage::OnChange_EditMessage() {
  const int length = m_Input ? rt::Utf16Length(m_Input->value()) : 0;
  // Shows what is left, in UTF-16 units: 12 units of a 30 limit show 18. A character outside the
  // basic plane uses two. Text over the limit shows 0, never a negative number.
  QmUtil::SetLabelText(m_MessageLengthLabel.Get(), std::to_string(std::max(TextLimit() - length, 0)));
}

void QmUIWindowPopupEditMessage::OnButton_EditMessage() {
  const std::string text = m_Input ? m_Input->value() : std::string();
  // Tested before either request is queued; a refused text stays in the input to be corrected.
  if (UIForbiddenWordSeam().Get()(text)) {
    QmString::MsgBox(Ref_MessageBox::Cannot_Write_Ngword);
    return;
  }
  if (m_isToday)
    Queue("QmRequest._Edit_TodayMessage", QmRequestProfile::_Edit_TodayMessage(text));
  else
    Queue("QmRequest._Greeting_SetMessage", QmRequestGreeting::_Greeting_SetMessage(m_type, m_param + 1, text));
}

void QmUIWindowPopupEditMessage::SetGreetingMessage() {
  if (m_isToday) return;
  CDUser* me = Me();
  // Reads the kind, index and input as they are at the time of the call, so these must still be
  // the ones that were sent.
  if (me && me->Greeting && m_Input) me->Greeting->SetGreetingMessage(m_type, m_Input->value(), m_param);
}

void QmUIWindowPopupEditMessage::OnButton_Close() {
  // Compares the contents, not whether typing took place, so a text changed and then restored
  // closes without a question. A missing input has nothing to lose and closes too.
  if (!m_Input || m_Input->value() == m_prevEditMessage) {
    CloseWindow();
    return;
  }
  // The answer comes later, so the callback holds a reference and tests it before use instead of
  // capturing the bare pointer.
  rt::Ref<QmUIWindowPopupEditMessage> self(this);
  QmString::MsgBox(static_cast<Ref_MessageBox>(kMsgCloseAsk), [self](QmMsgBox&, QmMsgBoxAnswer answer) {
    if (QmUIWindowPopupEditMessage* w = self.Get(); w && answer == QmMsgBoxAnswer::OkYes) w->CloseWindow();
  });
}
