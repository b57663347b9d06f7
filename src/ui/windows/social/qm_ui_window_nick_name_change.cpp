/*
 * Takes a new nickname from the input field through local checks, two confirmation boxes and a
 * price check to a server request, then applies the answer. The press of the change button stores
 * the typed text in NickName, which the later steps read, up to the write into the player's
 * profile on success. Nothing in the profile changes before the server answers with code 0; any
 * other code only shows a message and leaves the window open for another try.
 */
#include "ui/windows/social/qm_ui_window_nick_name_change.h"

#include "characters/handler/qm_object_handler.h"
#include "characters/titles/qm_character_titles.h"
#include "context/client_data.h"
#include "context/edit/cd_edit_mode.h"
#include "context/profile/cd_profile.h"
#include "context/social/cd_nick_name_change.h"
#include "context/user/cd_user.h"
#include "context/shop/qm_util_shop_pay.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/text/qm_unicode.h"
#include "foundation/ui_services/qm_player_text.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "gamedata/items/char_tables.h"
#include "network/messages/account_messages.h"
#include "requests/qm_request.h"
#include "runtime/base/utf16.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/controls/ui_input.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"

using namespace Quenmar::GameData;

RT_RECORD(QmUIWindowNickNameChange, QmUIWindow, RT_FIELD(NickNameInput), RT_FIELD(btnChange),
          RT_FIELD(m_unicodeValidOption))
QM_UI_WINDOW_REGISTER(WindowNickNameChange, Profile_name_edit, QmUIWindowNickNameChange)

#define QM_UI_NICK_NAME_CHANGE_METHODS(X) X(OnChange_Input) X(OnButton_NickNameChange) X(OnClick_Close)
RT_MESSAGE_NAMES(QmUINickNameChangeMessages, QM_UI_NICK_NAME_CHANGE_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_NICK_NAME_CHANGE_METHODS)

namespace {

constexpr int32_t kNotEnoughCash = 302004;
// Matched against errorCode in the server's answer; a code without its own case ends in the
// general refusal message.
constexpr int32_t kErrorBadLetter = 1001, kErrorOccupied = 100009, kErrorIncluded = 100011, kErrorEqual = 100012;

void Box(int32_t id, std::vector<std::string> inserts = {}, QmMsgBoxCallback then = {}) {
  QmUiServices::MsgBox(QmMsgBoxSource::MessageBox, id, std::move(then), std::move(inserts));
}

// May be null when the table has no such row; both callers test for it.
const DBC_CharChangeData* NicknameRow() {
  return DBC_CharChangeData::GetData(Ref_CharChangeData::CHANGENICKNAME, false);
}

}  // namespace

QmUIWindowNickNameChange::QmUIWindowNickNameChange() {
  RT_MESSAGE_METHODS(QmUINickNameChangeMessages, QM_UI_NICK_NAME_CHANGE_METHODS);
}

QmUIWindowNickNameChange* QmUIWindowNickNameChange::Get() { return QmUIMode::WindowNickNameChange(); }

void QmUIWindowNickNameChange::OnAwakeUI() {
  QmUIWindow::OnAwakeUI();
  // A pointer without ownership: the empty owner keeps the window from deleting the shared
  // context.
  SetContext(std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), CDNickNameChange::Get()));
}

// Each show starts with an empty field, so the button is switched off here and does not depend on
// the input reporting a change.
void QmUIWindowNickNameChange::OnShowAfter() {
  QmUIWindow::OnShowAfter();
  if (rt::ui::UIButton* button = btnChange.Get()) button->SetIsEnabled(false);
  if (rt::ui::UIInput* input = NickNameInput.Get()) input->SetValue("");
  CDNickNameChange::Get()->Fill();
}

void QmUIWindowNickNameChange::OnShowActionFinish() {
  QmUIWindow::OnShowActionFinish();
  EventExecuteUpdateInfo();
}

// Length is counted in UTF-16 units and both limits are included. A letter of the basic plane
// counts 1, a character above it counts 2, so the limits are not a count of visible characters.
void QmUIWindowNickNameChange::OnChange_Input() {
  const int length = NickNameInput ? rt::Utf16Length(NickNameInput->value()) : 0;
  if (rt::ui::UIButton* button = btnChange.Get()) button->SetIsEnabled(length >= kMinLength && length <= kMaxLength);
}

// The text is checked again in full here, in order: empty or containing a space, then too short or
// with letters outside the allowed option. "A b" stops at the first message; "A" has length 1 and
// stops at the second, without reaching the option check.
void QmUIWindowNickNameChange::OnButton_NickNameChange() {
  NickName = NickNameInput ? NickNameInput->value() : std::string();
  if (NickName.empty() || NickName.find(' ') != std::string::npos) {
    Box(kMsgBlank);
    return;
  }
  // Each character is judged as its code point, so the classes above the basic plane work.
  const bool valid = rt::Utf16Length(NickName) > 1 &&
                     QmUnicode::Get()->IsValidTextWithOption(static_cast<eUnicodeValidOption>(m_unicodeValidOption), NickName);
  if (!valid) {
    Box(kMsgLetter);
    return;
  }
  // The answer comes later, so the callback holds a Ref and tests it before use; if the window is
  // gone by then, nothing happens.
  rt::Ref<QmUIWindowNickNameChange> self(this);
  Box(kMsgConfirm, {}, [self](QmMsgBox&, QmMsgBoxAnswer answer) {
    if (QmUIWindowNickNameChange* w = self.Get(); w && answer == QmMsgBoxAnswer::OkYes) w->ConfirmPrice();
  });
}

// Without the table row there is no currency to pay in, and the method ends with no message. The
// last argument of PaymentPrice is true here, where only its result is used, and false in
// ChangeNickName, where the edit copy really pays. A missing user or profile is answered like too
// little money.
void QmUIWindowNickNameChange::ConfirmPrice() {
  const DBC_CharChangeData* row = NicknameRow();
  if (!row) return;
  const int32_t price = CDNickNameChange::Get()->PriceValue();
  CDUser* me = ClientData::MyUser();
  // Paid in the row's own currency; the server charges it, this only spares a refused request.
  if (!me || !me->Profile || !me->Profile->PaymentPrice(row->BuyPriceType, price, true)) {
    QmUtil::ShowNotEnoughValueMsgBox(row->BuyPriceType);
    return;
  }
  // A copy for the callback, so the request carries exactly the name shown in the final box, even
  // if NickName changes or the window goes away meanwhile. The inserts are positional: name first,
  // then price.
  const std::string name = NickName;
  Box(kMsgFinalCheck, {QmPlayerText{name}, std::to_string(price)},
      [name](QmMsgBox&, QmMsgBoxAnswer answer) {
        if (answer != QmMsgBoxAnswer::OkYes) return;
        QmTask::Get()->Request(QmNamedRoutine{"QmRequest._ChangeNickName", QmRequest::_ChangeNickName(name, 0)}, false,
                               {}, 100, 0);
      });
}

void QmUIWindowNickNameChange::OnResChangeNickname_Orvik(const ChangeNicknameRes& res) {
  // Empty when the server names no word; only the two refusals that quote it use it.
  const QmPlayerText banned{res.bannedWord.value_or("")};
  switch (res.errorCode) {
    case 0: {
      rt::Ref<QmUIWindowNickNameChange> self(this);
      Box(kMsgDone, {}, [self](QmMsgBox&, QmMsgBoxAnswer) {
        if (QmUIWindowNickNameChange* w = self.Get()) w->CloseWindow();
      });
      if (CDUser* me = ClientData::MyUser(); me && me->Profile) {
        // The balance is taken over only if the answer carries one; the name is set either way,
        // from the text stored at the last button press.
        if (res.money) me->Profile->SetByDB(res.money.get());
        me->Profile->SetNickName(NickName);
      }
      // Comes after the profile update, so the character's title is shown again with the new name
      // already in the profile.
      ChangeNickName();
      break;
    }
    case kErrorBadLetter: Box(kMsgBadLetter); break;
    case kErrorOccupied: Box(kMsgOccupied); break;
    case kErrorIncluded: Box(kMsgIncluded, {banned}); break;
    case kErrorEqual: Box(kMsgEqual, {banned}); break;
    case kNotEnoughCash: QmUtil::ShowNotEnoughValueMsgBox(Ref_PriceType::CASH); break;
    // A refusal this window does not know still tells the player the name was not changed.
    default: Box(kMsgOtherError); break;
  }
}

void QmUIWindowNickNameChange::ChangeNickName() {
  // The edit copy the HUD shows in the home or dress-room editor pays at once too, in the
  // price's own currency.
  const DBC_CharChangeData* row = NicknameRow();
  // The edit profile is a separate object that the server's balance above does not reach, so the
  // price is taken from it here, and only while edit mode is on.
  if (CDEditMode* edit = CDEditMode::Get(); row && edit && edit->IsEditMode() && edit->EditProfile)
    edit->EditProfile->PaymentPrice(row->BuyPriceType, CDNickNameChange::Get()->PriceValue(), false);
  // The player's own character may not be in the room; the title is then left alone and the window
  // still closes.
  if (QmObjectHandler* me = QmObjectHandler::GetUniqueRoomChar(QmObjectHandler::eDisplay::MyChar))
    me->Titles().ShowTitle();
  CloseWindow();
}
