/*
 * Shows a keypad for setting or typing a food's code and a second window for removing one. The
 * typed symbols, the colour and the requests belong to the shared CDFoodPassword; the windows hold
 * only the food, the use and the widgets. The three public show methods meet in ShowKeypad, which
 * hands the food to that context and records the use in m_use, and OnButton_Confirm later picks
 * the request by it. Both windows spawn a copy of the food when shown and despawn it before
 * hiding.
 */
#include "ui/windows/farming_pets_expeditions/qm_ui_window_food_password.h"

#include "context/home/cd_field_object.h"
#include "context/home/cd_food_password.h"
#include "runtime/base/members.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "runtime/ui/events/event_delegate.h"
#include "characters/handler/qm_object_handler.h"
#include "field/placement/qm_placement_object.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/shared/qm_ui_sub_state.h"

RT_RECORD(QmUIWindowFoodPasswordKeypad, QmUIWindow, RT_FIELD(m_subState), RT_FIELD(m_invenObjHandler),
          RT_FIELD(m_editObjHandler), RT_FIELD(m_friendObjHandler), RT_FIELD(m_keypadButton), RT_FIELD(m_confirmButton),
          RT_FIELD(m_invenColorToggles), RT_FIELD(m_editColorToggles))
QM_UI_WINDOW_REGISTER(WindowFoodPasswordKeypad, Food_Password_Keypad, QmUIWindowFoodPasswordKeypad)
RT_RECORD(QmUIWindowFoodPasswordUnlock, QmUIWindow, RT_FIELD(m_objHandler), RT_FIELD(m_confirmButton))
QM_UI_WINDOW_REGISTER(WindowFoodPasswordUnlock, Food_Password_Unlock, QmUIWindowFoodPasswordUnlock)

#define QM_UI_FOOD_KEYPAD_METHODS(X) \
  X(OnButton_DeleteKey) X(OnButton_YellowBadge) X(OnButton_GreenBadge) X(OnButton_RedBadge) X(OnButton_BlueBadge) \
  X(OnButton_Confirm)
RT_MESSAGE_NAMES(QmUIFoodKeypadMessages, QM_UI_FOOD_KEYPAD_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_FOOD_KEYPAD_METHODS)

namespace {

using Use = eQmUISubState;
// OnButton_Confirm sends nothing unless exactly this many symbols are entered.
constexpr int32_t kCodeLength = 4;

// The password context, bound without owning it (it lives for the run).
std::shared_ptr<rt::binding::Context> PasswordContext() {
  return std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), CDFoodPassword::Get());
}

// The type and the item id are set first because SpawnObject takes no arguments of its own. A null
// handler is accepted, as HandlerFor returns one for a use without a display.
void ShowFoodCopy(QmObjectHandler* handler, const CDFieldObject* food) {
  if (!handler || !food) return;
  handler->SetDisplayType(QmObjectHandler::eDisplay::FieldObject);
  handler->DisplayFieldObjectID = food->Item_ID;
  handler->SpawnObject();
}

// A toggle's index is its colour, so the lists must be in the order of the colour values: colour 2
// turns toggles[2] on and the others off. A colour outside the list turns all of them off.
void MatchToggles(const std::vector<rt::Ref<rt::ui::UIToggle>>& toggles, int32_t color) {
  for (size_t i = 0; i < toggles.size(); ++i)
    if (rt::ui::UIToggle* t = toggles[i].Get()) t->SetValue(static_cast<int32_t>(i) == color);
}

void SetConfirmState(rt::ui::UIButton* button, bool enabled) {
  if (button) button->SetState(enabled ? rt::ui::UIButton::State::Normal : rt::ui::UIButton::State::Disabled, true);
}

}  // namespace

QmUIWindowFoodPasswordKeypad::QmUIWindowFoodPasswordKeypad() {
  RT_MESSAGE_METHODS(QmUIFoodKeypadMessages, QM_UI_FOOD_KEYPAD_METHODS);
}
QmUIWindowFoodPasswordKeypad::~QmUIWindowFoodPasswordKeypad() = default;

void QmUIWindowFoodPasswordKeypad::OnStartUI() {
  // The keys are bound once, since a second handler on a key could enter its number twice for one
  // press.
  if (m_keysBound) return;
  m_keysBound = true;
  rt::Ref<QmUIWindowFoodPasswordKeypad> self(this);
  for (size_t i = 0; i < m_keypadButton.size(); ++i) {
    rt::ui::UIButton* key = m_keypadButton[i].Get();
    if (!key) continue;
    // The position in m_keypadButton is the number entered: the button at index 0 enters 0. An
    // empty entry is skipped without shifting those after it, so the order of the list matters.
    const int32_t number = static_cast<int32_t>(i);
    rt::ui::EventDelegate::Add(key->onClick, rt::ui::EventDelegate([self, number] {
                                 if (QmUIWindowFoodPasswordKeypad* w = self.Get()) w->OnButton_NumberKeypad(number);
                               }));
  }
}

QmObjectHandler* QmUIWindowFoodPasswordKeypad::HandlerFor(Use use) const {
  switch (use) {
    case Use::Password_Keypad_Inven_Info: return m_invenObjHandler.Get();
    case Use::Password_Keypad_Editmode: return m_editObjHandler.Get();
    case Use::Password_Keypad_Friend_Home: return m_friendObjHandler.Get();
    default: return nullptr;
  }
}

void QmUIWindowFoodPasswordKeypad::ShowPasswordKeyPadInvenInfo(std::shared_ptr<CDFieldObject> cdFieldObject) {
  ShowKeypad(std::move(cdFieldObject), Use::Password_Keypad_Inven_Info);
}

void QmUIWindowFoodPasswordKeypad::ShowPasswordKeypadEditMode(std::shared_ptr<CDFieldObject> cdFieldObject) {
  ShowKeypad(std::move(cdFieldObject), Use::Password_Keypad_Editmode);
}

void QmUIWindowFoodPasswordKeypad::ShowPasswordkeypadFriendHome(QmPlacementObject* placeObject, int32_t iconType) {
  // A null object leaves an open keypad as it is. Otherwise the object and the icon type are
  // stored before ShowKeypad runs, because its friend case passes both on to the context.
  if (!placeObject) return;
  m_friendPlacementObject = placeObject;
  m_friendBalloonIconType = iconType;
  ShowKeypad(placeObject->contextData(), Use::Password_Keypad_Friend_Home);
}

// Common path of the three uses. The context is bound and the window shown first, then the food is
// loaded into the context, and only then are the toggles, the food copy and the confirm button
// brought in line with it.
void QmUIWindowFoodPasswordKeypad::ShowKeypad(std::shared_ptr<CDFieldObject> cdFieldObject, Use subState) {
  CDFoodPassword* password = CDFoodPassword::Get();
  SetContext(PasswordContext());
  m_cdFieldObject = std::move(cdFieldObject);
  ShowWindow();
  // Another use starts without the code set last.
  if (m_use != subState) password->ClearLastPassword();
  // Written after the comparison above, which needs the previous use. Hiding does not reset it, so
  // opening the same use twice in a row keeps the last code.
  m_use = subState;
  if (QmUISubState* state = m_subState.Get()) state->SetState(subState, true);
  switch (subState) {
    case Use::Password_Keypad_Friend_Home:
      // Only whether the friend's food is locked and its colour reach the context.
      password->SetFriendFieldObject(rt::Ref<rt::Object>(m_friendPlacementObject.Get()), m_cdFieldObject,
                                     m_friendBalloonIconType);
      break;
    case Use::Password_Keypad_Editmode:
      password->SetFieldObjectFromEditMode(m_cdFieldObject);
      // The colour is read back only after the food has been handed over, so the toggles match
      // what the context holds for this food.
      MatchToggles(m_editColorToggles, password->foodPasswordColor());
      break;
    default:
      password->SetFieldObject(m_cdFieldObject, true);
      MatchToggles(m_invenColorToggles, password->foodPasswordColor());
      break;
  }
  ShowFoodCopy(HandlerFor(subState), m_cdFieldObject.get());
  // A fresh keypad starts with confirm disabled; each number or delete key then judges it anew.
  SetConfirmState(m_confirmButton.Get(), false);
  password->SetIsAllApply(false);
}

// The context takes the number first, and then its IsAbleConfirm, not a count kept here, decides
// the button.
void QmUIWindowFoodPasswordKeypad::OnButton_NumberKeypad(int32_t keyNumber) {
  CDFoodPassword* password = CDFoodPassword::Get();
  password->SetPasswordNumber(keyNumber, true);
  SetConfirmState(m_confirmButton.Get(), password->IsAbleConfirm());
}

void QmUIWindowFoodPasswordKeypad::OnButton_DeleteKey() {
  CDFoodPassword* password = CDFoodPassword::Get();
  password->RemovePasswordNumber();
  // Taking a symbol away can make the code too short, so the button is judged again.
  SetConfirmState(m_confirmButton.Get(), password->IsAbleConfirm());
}

// Only the context's colour changes here; the toggles are matched to it in ShowKeypad.
void QmUIWindowFoodPasswordKeypad::SetBadge(int32_t color) { CDFoodPassword::Get()->SetfoodPasswordColor(color); }
void QmUIWindowFoodPasswordKeypad::OnButton_YellowBadge() { SetBadge(CDFoodPassword::Yellow); }
void QmUIWindowFoodPasswordKeypad::OnButton_GreenBadge() { SetBadge(CDFoodPassword::Green); }
void QmUIWindowFoodPasswordKeypad::OnButton_RedBadge() { SetBadge(CDFoodPassword::Red); }
void QmUIWindowFoodPasswordKeypad::OnButton_BlueBadge() { SetBadge(CDFoodPassword::Blue); }

void QmUIWindowFoodPasswordKeypad::OnButton_Confirm() {
  CDFoodPassword* password = CDFoodPassword::Get();
  // The length is checked here too, whatever the button's state: with 3 symbols entered the press
  // does nothing and the window stays open.
  if (static_cast<int32_t>(password->EnteredSymbols().size()) != kCodeLength) return;
  if (m_use == Use::Password_Keypad_Friend_Home) {
    // The typed code goes to the server; its answer closes the keypad or clears the entries.
    password->RequestFriendEatFood();
    return;
  }
  // The friend use has returned above, so the flag tells the two setting uses apart: false for the
  // info window, true for the home edit.
  password->RequestSetFoodPassword(m_use != Use::Password_Keypad_Inven_Info);
  CloseWindow();
}

void QmUIWindowFoodPasswordKeypad::OnHideBefore() {
  // All three displays are emptied, whichever use was shown, so this needs no look at m_use.
  for (QmObjectHandler* handler : {m_invenObjHandler.Get(), m_editObjHandler.Get(), m_friendObjHandler.Get()})
    if (handler) handler->DespawnObject(false);
}

// ---- Unlock

#define QM_UI_FOOD_UNLOCK_METHODS(X) X(OnButton_Confirm)
RT_MESSAGE_NAMES(QmUIFoodUnlockMessages, QM_UI_FOOD_UNLOCK_METHODS)

QmUIWindowFoodPasswordUnlock::QmUIWindowFoodPasswordUnlock() {
  RT_MESSAGE_METHODS(QmUIFoodUnlockMessages, QM_UI_FOOD_UNLOCK_METHODS);
}
QmUIWindowFoodPasswordUnlock::~QmUIWindowFoodPasswordUnlock() = default;

void QmUIWindowFoodPasswordUnlock::ShowFoodPasswordUnlock(std::shared_ptr<CDFieldObject> cdFieldObject, bool isEditMode) {
  CDFoodPassword* password = CDFoodPassword::Get();
  SetContext(PasswordContext());
  m_cdFieldObject = std::move(cdFieldObject);
  // Kept until the confirm button is pressed, as the request is sent from that later call.
  m_isEditMode = isEditMode;
  ShowWindow();
  password->SetFieldObject(m_cdFieldObject, false);
  ShowFoodCopy(m_objHandler.Get(), m_cdFieldObject.get());
  password->SetIsAllApply(false);
}

void QmUIWindowFoodPasswordUnlock::OnButton_Confirm() {
  // The request carries only the edit flag. The food is the one ShowFoodPasswordUnlock handed to
  // the context, so that call has to come first.
  CDFoodPassword::Get()->RequestReleaseFoodPassword(m_isEditMode);
  CloseWindow();
}

void QmUIWindowFoodPasswordUnlock::OnHideBefore() {
  if (QmObjectHandler* handler = m_objHandler.Get()) handler->DespawnObject(false);
}
