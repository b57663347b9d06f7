/*
 * Serves four naming jobs with one window: a room, a pet, an avatar and a new avatar. Each ShowSet
 * method fills the texts in CDRoomNameEdit and then calls Open, which stores the key, the starting
 * name and the two button actions. The buttons only run those stored actions, so the window's job
 * is whatever the last Open set. The Change methods check the name, and for paid jobs the balance,
 * before they send a request.
 */
#include "ui/windows/home_edit/qm_ui_window_room_name_edit.h"

#include "foundation/ui_services/qm_player_text.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/controls/ui_input.h"
#include "runtime/ui/widgets/ui_label.h"
#include "context/client_data.h"
#include "context/character/cd_dress_room.h"
#include "context/edit/cd_edit_mode.h"
#include "context/edit/cd_room_swap.h"
#include "context/pet/cd_pet_care.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "context/shop/qm_util_shop_pay.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/util/qm_util_strings.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/tables/price_reward_type.h"
#include "gamedata/tables/ref_game_string.h"
#include "gamedata/tables/ref_ui_string.h"
#include "network/qm_server_constants.h"
#include "requests/qm_request.h"
#include "requests/qm_request_avatar.h"
#include "requests/qm_request_pet_care.h"
#include "requests/qm_request_room.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui/windows/home_edit/qm_home_edit_common.h"

RT_RECORD(QmUIWindowRoomNameEdit, QmUIWindow, RT_FIELD(m_Input), RT_FIELD(m_ChangeButton))
QM_UI_WINDOW_REGISTER(WindowRoomNameEdit, SubRoom_Popup_Room_Name_Edit, QmUIWindowRoomNameEdit)

#define QM_UI_WINDOW_ROOM_NAME_EDIT_MESSAGES(X) X(OnClick_Close) X(OnClick_Change) X(OnChange_Input)
RT_MESSAGE_NAMES(QmUIWindowRoomNameEditMessages, QM_UI_WINDOW_ROOM_NAME_EDIT_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_UI_WINDOW_ROOM_NAME_EDIT_MESSAGES)

using Quenmar::GameData::DBC_PriceType;
using Quenmar::GameData::QmString;
using Quenmar::GameData::Ref_GameString;
using Quenmar::GameData::Ref_PriceType;
using Quenmar::GameData::Ref_UIString;
using namespace home_edit;


namespace {

// The new preset's price as the dress room's preset scene set it on the edited look.
bool NewPresetPrice(Ref_PriceType& kind, int64_t& value) {
  const auto& look = CDEditMode::Get()->EditCharactrEquip;
  // On false both outputs keep the caller's values, so they count only after a true result.
  if (!look) return false;
  kind = static_cast<Ref_PriceType>(look->ChangeBuyPriceType());
  value = look->ChangeBuyPriceValue();
  return true;
}

rt::Ref<QmUIWindowRoomNameEdit>& CurrentWindow() {
  static rt::Ref<QmUIWindowRoomNameEdit> window;
  return window;
}

// An id without a string gives empty text, so callers need no check of their own.
std::string Game(Ref_GameString id) { return QmString::Get(id).value_or(""); }
std::string Ui(Ref_UIString id) { return QmString::Get(id).value_or(""); }
std::string SmallIcon(Ref_PriceType kind) {
  const DBC_PriceType* row = DBC_PriceType::GetData(kind, false);
  return row ? row->SmallIcon() : std::string();
}

}  // namespace

QmUIWindowRoomNameEdit::QmUIWindowRoomNameEdit() {
  CurrentWindow() = this;
  RT_MESSAGE_METHODS(QmUIWindowRoomNameEditMessages, QM_UI_WINDOW_ROOM_NAME_EDIT_MESSAGES);
}
QmUIWindowRoomNameEdit::~QmUIWindowRoomNameEdit() {
  if (CurrentWindow().Get() == this) CurrentWindow() = nullptr;
}

QmUIWindowRoomNameEdit* QmUIWindowRoomNameEdit::Current() {
  if (QmUIWindowRoomNameEdit* window = CurrentWindow().Get()) return window;
  // Falls back to the mode's getter when no window is in the slot, and gives null while there is
  // no window manager.
  return QmUIGlobalWindowMgr::IsQmUIGlobalWindowMgrExist() ? QmUIMode::WindowRoomNameEdit() : nullptr;
}

std::string QmUIWindowRoomNameEdit::Value() const { return m_Input ? m_Input->value() : std::string(); }

// The callbacks capture the window itself, which is fine since they are stored in its own members.
// The fields must be set before the window shows, because OnShowAfter reads m_Name and the live
// check flag.
void QmUIWindowRoomNameEdit::Open(int64_t key, const std::string& name, _OnMsg close, _OnMsg change, bool liveCheck) {
  // An owner-less shared_ptr to the CDRoomNameEdit singleton: the binding can read it but never
  // deletes it.
  SetContext(std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), CDRoomNameEdit::Get()));
  m_UniqueKey = key;
  m_Name = name;
  OnClose = std::move(close);
  OnChange = std::move(change);
  IsEnableButtonByChangeInput = liveCheck;
  // A window already on screen is refilled by calling OnShowAfter directly, so the input takes the
  // new name without a second show.
  if (IsShowWindow())
    OnShowAfter();
  else
    QmUIWindow::ShowWindow(this);
}

void QmUIWindowRoomNameEdit::ShowSetRoomName(int64_t uniqueKey, const std::string& name) {
  CDRoomNameEdit::Get()->Init(Game(Ref_GameString::BuyRoom_NameChange_Title), Game(Ref_GameString::BuyRoom_NameChange_Desc),
                              Ui(Ref_UIString::Btn_Name_Change));
  Open(uniqueKey, name, [this] { CloseAsking(); }, [this] { ChangeRoomName(); }, false);
}

void QmUIWindowRoomNameEdit::ShowSetPetName(int64_t uniqueKey, bool isFree, const std::string& name) {
  const std::string price =
      isFree ? Game(Ref_GameString::Pay_0Cash) : QmUtil::GetComma(QmServerConstants::Get()->PET_CHANGE_NAME_CASH_PRICE());
  CDRoomNameEdit::Get()->InitViewPrice(Game(Ref_GameString::Pet_NameChange_Title), Game(Ref_GameString::Pet_NameChange_Desc),
                                       Ui(Ref_UIString::Btn_Name_Change), SmallIcon(Ref_PriceType::CASH), price);
  // Kept for ChangePetName, which needs it at the click to choose between the free and the paid
  // question.
  m_IsFree = isFree;
  Open(uniqueKey, name, [this] { CloseAsking(); }, [this] { ChangePetName(); }, false);
  // A name the server took ends the job; a refused one leaves the window open to try again.
  ListenWhileShown(CDPetCare::Get()->OnPetNameTaken().Connect([this] { QmUIWindow::CloseWindow(this); }));
}

// The live check is on here, so the change button is disabled while the input is blank. The room
// and pet jobs pass false and find a blank name only at the click.
void QmUIWindowRoomNameEdit::ShowSetAvatarName(int64_t uniqueKey, const std::string& name) {
  CDRoomNameEdit::Get()->Init(Game(Ref_GameString::ChangeAvatar_PopUp_Name), Game(Ref_GameString::AddAvatar_PopUp_Desc),
                              Ui(Ref_UIString::Btn_Name_Change));
  Open(uniqueKey, name, [this] { CloseAsking(); }, [this] { ChangeAvatarName(); }, true);
}

void QmUIWindowRoomNameEdit::ShowSetAddAvatar(const std::string& name) {
  Ref_PriceType kind{};
  int64_t value = 0;
  const bool priced = NewPresetPrice(kind, value);
  CDRoomNameEdit::Get()->InitViewPrice(Game(Ref_GameString::AddAvatar_PopUp_Name), Game(Ref_GameString::AddAvatar_PopUp_Desc),
                                       Game(Ref_GameString::AddAvatar_PopUp_AddBtn), priced ? SmallIcon(kind) : "",
                                       priced ? QmUtil::GetComma(value) : "");
  // The key is 0 because the avatar does not exist yet, and ChangeAddAvatar never reads it.
  // Without an edited look the price and icon are left blank.
  Open(0, name, [this] { CloseAsking(); }, [this] { ChangeAddAvatar(); }, true);
}

void QmUIWindowRoomNameEdit::OnShowAfter() {
  QmUIWindow::OnShowAfter();
  if (!m_Input) return;
  // The name is the player's text: its label prints it as written.
  if (m_Input->label) m_Input->label->SetSupportEncoding(false);
  m_Input->defaultText = m_Name;
  m_Input->SetValue(m_Name);
  // Called by hand so that the button fits the starting name before the player types anything.
  OnChange_Input();
}

void QmUIWindowRoomNameEdit::OnClick_Close() {
  if (OnClose) OnClose();
}
void QmUIWindowRoomNameEdit::OnClick_Change() {
  if (OnChange) OnChange();
}

void QmUIWindowRoomNameEdit::OnChange_Input() {
  if (!IsEnableButtonByChangeInput || !m_ChangeButton) return;
  const std::string value = Value();
  // kMax stands for no message: ConfirmName then only tests the name, which keeps a box from
  // popping up while the player types.
  m_ChangeButton->SetIsEnabled(!value.empty() && ConfirmName(value, kMax));
}

// Empty text counts as all spaces too, as find_first_not_of gives npos for both.
bool QmUIWindowRoomNameEdit::CheckAllSpace(const std::string&) const {
  const std::string value = Value();
  return value.find_first_not_of(' ') == std::string::npos;
}

// Accepts a name with at least one character other than a space: " a " passes and is not trimmed,
// while "" and "   " fail. On failure the message with stringID is shown, and its OkYes closes the
// window.
bool QmUIWindowRoomNameEdit::ConfirmName(const std::string& name, int32_t stringID) {
  if (!name.empty() && name.find_first_not_of(' ') != std::string::npos) return true;
  if (stringID != kMax) {
    rt::Ref<QmUIWindowRoomNameEdit> self(this);
    ShowMessage(stringID, [self](QmMsgBox& box, QmMsgBoxAnswer answer) {
      if (self) self->OnMsgBoxResult(box, answer);
    });
  }
  return false;
}

void QmUIWindowRoomNameEdit::OnMsgBoxResult(QmMsgBox&, QmMsgBoxAnswer answer) {
  if (answer == QmMsgBoxAnswer::OkYes) CloseNow();
}

void QmUIWindowRoomNameEdit::CloseNow() {
  // The test makes a second close harmless. A blank room name shows the message and closes the
  // window at once; the OkYes that follows comes here again and finds nothing to close.
  if (IsShowWindow()) QmUIWindow::CloseWindow(this);
}

// An unchanged name closes without a question; otherwise the player must confirm that the edit is
// dropped. The box answers later, hence the Ref and its test.
void QmUIWindowRoomNameEdit::CloseAsking() {
  if (Value() == m_Name) {
    CloseNow();
    return;
  }
  rt::Ref<QmUIWindowRoomNameEdit> self(this);
  ShowMessage(kBuyRoom_ChangeName_Modify_Ask, [self](QmMsgBox&, QmMsgBoxAnswer answer) {
    if (self && answer == QmMsgBoxAnswer::OkYes) self->CloseNow();
  });
}

void QmUIWindowRoomNameEdit::ChangeRoomName() {
  const std::string value = Value();
  // The comparison comes first, so an unchanged name is neither checked nor sent. The window
  // closes in every case, without waiting for the answer.
  if (value != m_Name && ConfirmName(value, kBuyRoom_ChangeName_Failed_Blank))
    QmRequest::Request("_Room_SetName", QmRequestRoom::_Room_SetName(static_cast<int32_t>(m_UniqueKey), value));
  CloseNow();
}

void QmUIWindowRoomNameEdit::ChangeAvatarName() {
  const std::string value = Value();
  if (value != m_Name && ConfirmName(value, kBuyRoom_ChangeName_Failed_Blank))
    QmRequest::Request("_AvatarNameChange", QmRequestAvatar::_AvatarNameChange(static_cast<int32_t>(m_UniqueKey), value));
  CloseNow();
}

// Unlike the room and avatar jobs, a valid new name leaves the window open after the question; the
// OnPetNameTaken listener from ShowSetPetName closes it.
void QmUIWindowRoomNameEdit::ChangePetName() {
  const std::string value = Value();
  if (value == m_Name || !ConfirmName(value, kBuyRoom_ChangeName_Failed_Blank)) {
    CloseNow();
    return;
  }
  // Key, flag and text are copied, since the question is answered later and the window's fields
  // may by then belong to another Open.
  const int64_t key = m_UniqueKey;
  const bool free = m_IsFree;
  auto send = [key, free, value](QmMsgBox&, QmMsgBoxAnswer answer) {
    if (answer == QmMsgBoxAnswer::OkYes)
      QmRequest::Request("_ChangePetName", QmRequestPetCare::_ChangePetName(key, free, value));
  };
  // The name goes into the question as the player wrote it.
  const QmPlayerText shown{value};
  if (free) {
    ShowMessage(kPet_FreeNameChangeConfirm, send, {shown});
    return;
  }
  const int32_t price = QmServerConstants::Get()->PET_CHANGE_NAME_CASH_PRICE();
  CDUser* user = ClientData::MyUser();
  // The balance is checked before the question is asked. A missing user or profile is treated like
  // too little money, and the window stays open.
  if (!user || !user->Profile || !user->Profile->PaymentPrice(Ref_PriceType::CASH, price, true)) {
    QmUtil::ShowNotEnoughValueMsgBox(Ref_PriceType::CASH);
    return;
  }
  ShowMessage(kPet_NameChangeConfirm, send, {shown, QmUtil::GetComma(price)});
}

void QmUIWindowRoomNameEdit::ChangeAddAvatar() {
  const std::string value = Value();
  // The name is not compared with m_Name here: for a new avatar, keeping the suggested name is a
  // valid choice.
  if (!ConfirmName(value, kBuyRoom_ChangeName_Failed_Blank)) {
    CloseNow();
    return;
  }
  Ref_PriceType kind{};
  int64_t price = 0;
  // Read again from the edited look at the click, so the check and the question use the current
  // price and not the one formatted when the window opened.
  if (!NewPresetPrice(kind, price)) return;
  CDUser* user = ClientData::MyUser();
  if (!user || !user->Profile || !user->Profile->PaymentPrice(kind, price, true)) {
    QmUtil::ShowNotEnoughValueMsgBox(kind);
    return;
  }
  // The avatar is built only when this runs, so after a question it takes the edited look as it is
  // at the moment of the yes, with the name typed at the click.
  auto send = [value] {
    QmRequest::Request("_AvatarSlotExpand", QmRequestAvatar::_AvatarSlotExpand(CDEditMode::Get()->CreateEditAvatar(value)));
  };
  // Only CASH asks for confirmation; with another price kind the request goes out at once after
  // the balance check.
  if (kind != Ref_PriceType::CASH) {
    send();
    return;
  }
  const DBC_PriceType* cash = DBC_PriceType::GetData(Ref_PriceType::CASH, false);
  // The question names the currency from this row, so without it nothing is asked or sent.
  if (!cash) return;
  ShowMessage(
      kCash_Pay_Ask,
      [send](QmMsgBox&, QmMsgBoxAnswer answer) {
        if (answer == QmMsgBoxAnswer::OkYes) send();
      },
      {QmUtil::GetComma(price), cash->Name()});
}
