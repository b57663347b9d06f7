/*
 * Turns a tap on a home-edit button into one step of the edit, chosen by the button's type.
 * OnClick filters the tap through IsClickPossible, takes the target key from the edit bar and then
 * works on the singletons the edit shares: the object registry with its held object, the skin
 * manager and the bar. Confirm and OnCancelByType are the two ways a step ends; they treat skin
 * edit and object edit differently, then hand the screen back to the zone window if it is shown,
 * or else to the bar. EditModeCancel builds on the cancel path to leave the whole mode.
 */
#include "ui/windows/home_edit/qm_ui_room_edit_handler.h"

#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/input/input.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/controls/ui_button.h"
#include "context/edit/cd_edit_mode.h"
#include "context/home/cd_field_object.h"
#include "ui/windows/home_edit/qm_edit_object_gates.h"
#include "context/home/cd_food_password.h"
#include "context/trade/cd_request.h"
#include "field/grid/constants.h"
#include "field/placement/object_manager.h"
#include "field/placement/qm_field_skin_manager.h"
#include "field/placement/qm_view_mode_window.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/shared/qm_ui_tutorial.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_food_password.h"
#include "ui/windows/home_edit/qm_home_edit_common.h"
#include "ui/windows/home_edit/qm_ui_window_room_bottom_edit.h"
#include "ui/windows/home_edit/qm_ui_window_zone_edit.h"

RT_ENUM_NAMES(RoomEditButtonType, QM_ROOM_EDIT_BUTTON_TYPE_MEMBERS)
RT_ROOT_RECORD(QmUIRoomEditHandler, RT_FIELD(type))
RT_COMPONENT(QmUIRoomEditHandler)

#define QM_UI_ROOM_EDIT_HANDLER_MESSAGES(X) X(OnClick)
RT_MESSAGE_NAMES(QmUIRoomEditHandlerMessages, QM_UI_ROOM_EDIT_HANDLER_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_UI_ROOM_EDIT_HANDLER_MESSAGES)

using namespace home_edit;

namespace {

QmUIWindowRoomBottomEdit* Bar() { return QmUIWindowRoomBottomEdit::Current(); }

// The room's view mode again, not the next one (the view-mode window applies it to every object).
void ReapplyViewMode() { ReapplyRegistryViewMode(); }

// Without a registry the answer is no, so a missing registry blocks the put just as a held object
// on forbidden ground does.
bool EditAreaAllowsPut() {
  ObjectManager* registry = ObjectManager::instance();
  return registry && !registry->isItemOnImpossible;
}

}  // namespace

QmUIRoomEditHandler::QmUIRoomEditHandler() {
  RT_MESSAGE_METHODS(QmUIRoomEditHandlerMessages, QM_UI_ROOM_EDIT_HANDLER_MESSAGES);
}

void QmUIRoomEditHandler::OnEnable() {
  // While the tutorial runs the button starts disabled, each time the component is enabled;
  // nothing in this class enables it again.
  if (!UITutorialSeam().Get().IsStartTutorial()) return;
  if (auto* button = GetGameObject()->GetComponent<rt::ui::UIButton>()) button->SetIsEnabled(false);
}

// A tap needs a registry in room edit mode. Outside a tutorial that is enough; inside one, a
// moving camera refuses the tap, and a stopped tutorial lets through just the button whose object
// name is the target.
bool QmUIRoomEditHandler::IsClickPossible() {
  ObjectManager* registry = ObjectManager::instance();
  if (!registry || !registry->UseRoomEditMode()) return false;
  IQmUITutorial& tutorial = UITutorialSeam().Get();
  if (!tutorial.IsStartTutorial() || !tutorial.HasManager()) return true;
  if (tutorial.OnCameraMoving()) return false;
  const std::string& name = GetGameObject()->Name();
  // The name is reported before IsStopClick is asked, so the tutorial hears of the tap even when
  // it is then refused.
  tutorial.CheckTutorial_ButtonClick(name);
  if (tutorial.IsStopClick()) return name == tutorial.TargetButtonName();
  return true;
}

void QmUIRoomEditHandler::OnClick() {
  // A second finger on the screen drops the tap. Passing IsClickPossible also proves that the
  // registry exists, which is why it is used below without a null check.
  if (rt::Input::TouchCount() > 1 || !IsClickPossible()) return;
  ObjectManager* registry = ObjectManager::instance();
  QmUIWindowRoomBottomEdit* bar = Bar();
  // The bar's focus wins over the key left from an earlier click, but just while an object is
  // held.
  if (registry->attachObject() && bar) FieldObject_ClientKey = bar->FocusedFieldObjectClientKey();
  QmFieldSkinManager* skins = QmFieldSkinManager::instance();
  const bool skinEdit = skins && skins->isShowSkinEdit;

  auto showInfoOrSell = [&](bool sell) {
    int64_t key = FieldObject_ClientKey;
    // Key 0 means no object. If the stored key is 0, the held object's own key is used; if that is
    // 0 too, or there is no bar, nothing opens.
    if (key == 0 && registry->attachObject()) key = registry->attachObject()->FieldObject_ClientKey();
    if (key == 0 || !bar) return;
    if (sell)
      bar->Call_Room_Popup_Sell(key);
    else
      bar->ShowItemInfo(key);
  };

  switch (type) {
    case RoomEditButtonType::Confirm:
      // A skin has no held object to test against the ground, so skin edit confirms without the
      // put check.
      if (skinEdit) {
        Confirm();
        registry->tempObjectClientKey = 0;
      } else if (EditAreaAllowsPut()) {
        Confirm();
      }
      break;
    case RoomEditButtonType::Cancel:
      // The flag marks repeated placing of the same item. It is cleared before the cancel so that
      // the circle menu's confirm does not treat a later object as part of that run.
      if (bar) bar->IsSettingSameFieldObject = false;
      OnCancelByType();
      break;
    case RoomEditButtonType::ItemInfo: showInfoOrSell(false); break;
    case RoomEditButtonType::Sell: showInfoOrSell(true); break;
    case RoomEditButtonType::Keep:
      // A held object that may not be kept stops here with the repeat flag untouched; with nothing
      // held, ItemKeep still runs.
      if (QmPlacementObject* held = registry->attachObject(); held && !QmEditMayKeep(*held)) break;
      if (bar) bar->IsSettingSameFieldObject = false;
      registry->ItemKeep();
      break;
    case RoomEditButtonType::RollBack:
      if (bar) {
        bar->IsSettingSameFieldObject = false;
        bar->CallPopup_RollBack();
      }
      break;
    case RoomEditButtonType::EditComplete: {
      if (!bar) break;
      const CDEditMode* edit = CDEditMode::Get();
      // The comparison is strict: an InventorySlotCount of 50 against a current count of 50
      // passes, while 50 against 52 is over. It blocks the commit just when the bar's
      // UseCollectAll is set as well.
      const bool over = edit->EditInventory &&
                        edit->EditInventory->InventorySlotCount() < edit->EditInventory->CurrentInventorySlotCount();
      if (over && bar->UseCollectAll) {
        // The box answers later, when this button may be gone, so the callback holds a Ref and
        // tests it instead of capturing this alone.
        rt::Ref<QmUIRoomEditHandler> self(this);
        ShowMessage(kInventoryOverAfterCollect, [self](QmMsgBox& box, QmMsgBoxAnswer answer) {
          if (self) self->OnMsgBox_SelecetAll_Fail(box, answer);
        });
        bar->showEditUI(true);
        break;
      }
      bar->IsSettingSameFieldObject = false;
      // The commit runs as a routine on this component; its handle is kept for CommitStep().
      commit_ = StartRoutine(QmUIWindowRoomBottomEdit::OnEdit_Complete(bar));
      break;
    }
    case RoomEditButtonType::Flip:
      registry->FlipAttatchObject();
      if (CDRequest* request = CDRequest::Get(); request && registry->attachObject())
        request->CheckChangeAnimObject(registry->attachObject());
      break;
    case RoomEditButtonType::EDITSKIN:
      // Skin edit is not entered while an object is held; that object has to be confirmed,
      // cancelled or kept first.
      if (!registry->attachObject()) SetEditSkinMode();
      break;
    case RoomEditButtonType::FLOORSKIN:
    case RoomEditButtonType::WALLSKIN:
    case RoomEditButtonType::BACKGROUNDSKIN: break;
    case RoomEditButtonType::Confirm_CircleUI: {
      if (!EditAreaAllowsPut()) break;
      QmPlacementObject* held = registry->attachObject();
      CDFoodPassword* password = CDFoodPassword::Get();
      // In a run of the same item, an unlocked food takes over the last password used. A food that
      // already has one keeps its own.
      if (bar && bar->IsSettingSameFieldObject && held && held->contextData() && !held->contextData()->IsHavePassword &&
          password && password->isHaveLastPassword()) {
        const std::shared_ptr<CDFieldObject>& food = held->contextData();
        food->IsHavePassword = true;
        food->FoodPasswordColor = password->lastPasswordColor();
        // The digits are copied into a new vector, so the food does not share the list that holds
        // the last password.
        food->FoodPassword = std::make_shared<const std::vector<int32_t>>(*password->lastPasswordNumbs());
      }
      Confirm();
      // Read after Confirm(): while the repeat flag is set, the bar's state is left alone for the
      // next object.
      if (bar && !bar->IsSettingSameFieldObject) bar->SetSubState(eQmUISubState::Window_Show);
      break;
    }
    case RoomEditButtonType::FoodPassword: {
      QmPlacementObject* held = registry->attachObject();
      if (held) OnFoodPasswordButton(held->contextData());
      break;
    }
  }

  // The breaks above all lead here, so even an action that did nothing clears the tutorial target;
  // a tap refused at the top returns before this and keeps it.
  IQmUITutorial& tutorial = UITutorialSeam().Get();
  if (tutorial.IsStartTutorial()) {
    Constants::TUTO_Target_ButtonName.clear();
    tutorial.ClearTargetNames();
  }
}

void QmUIRoomEditHandler::OnFoodPasswordButton(const std::shared_ptr<CDFieldObject>& food) {
  if (!food) return;
  // The working copy decides which way the button goes: a locked food asks for release, an open
  // one gets the keypad if that window exists.
  if (food->IsHavePassword) {
    if (CDFoodPassword* password = CDFoodPassword::Get()) password->RequestReleaseFoodPasswordFromEditMode(food);
  } else if (QmUIWindowFoodPasswordKeypad* keypad = QmUIMode::WindowFoodPasswordKeypad()) {
    keypad->ShowPasswordKeypadEditMode(food);
  }
}

// Ends the current step by accepting it. In skin edit the bar and the view mode are restored and
// no object is saved; otherwise the held object is saved and let go. The clean-up after that is
// common to both.
void QmUIRoomEditHandler::Confirm() {
  ObjectManager* registry = ObjectManager::instance();
  QmUIWindowRoomBottomEdit* bar = Bar();
  QmFieldSkinManager* skins = QmFieldSkinManager::instance();
  int32_t itemId = 0;
  if (skins && skins->isShowSkinEdit) {
    if (bar) bar->SetSubState(eQmUISubState::Window_Show);
    ReapplyViewMode();
  } else if (registry && registry->attachObject() && registry->attachObject()->contextData()) {
    // Holds the record by its own shared pointer, because ClearAttatchObject lets the object go
    // while the record's data is still in use.
    const std::shared_ptr<CDFieldObject> record = registry->attachObject()->contextData();
    itemId = record->Item_ID;
    FieldObject_ClientKey = record->FieldObject_ClientKey;
    // The position is saved before the bar is told of the move, and the object is released last;
    // releasing it first would leave nothing held to save.
    registry->SaveEditPosition(false);
    if (bar) bar->OnEdit_FieldObjectMove(FieldObject_ClientKey, record);
    registry->ClearAttatchObject();
  }
  if (bar) bar->OnItemDrag = false;
  if (QmUIWindowZoneEdit* zoneEdit = QmUIWindowZoneEdit::Shown()) {
    zoneEdit->ResetBallonOnHideCircleUI(true);
  } else {
    if (skins) skins->HideAllSlots();
    if (bar) bar->UpdateInventoryUI(true);
  }
  // The bar may start another object of the same item, and then the temporary key stays. It is
  // reset when itemId is 0 (skin edit or nothing held), when there is no bar, or when the bar
  // answers false.
  if ((itemId == 0 || !bar || !bar->OnEdit_InvenToSameFieldObject(itemId)) && registry) registry->tempObjectClientKey = 0;
}

// Skin edit is cancelled first, then the registry's edit in either mode. The view mode is
// reapplied after both, so that it acts on the objects as the cancel left them.
void QmUIRoomEditHandler::OnCancelByType() {
  QmUIWindowRoomBottomEdit* bar = Bar();
  QmFieldSkinManager* skins = QmFieldSkinManager::instance();
  if (skins && skins->isShowSkinEdit) {
    if (bar) bar->SetFocusedItemClientKey(0);
    skins->CancelSkinEdit();
  }
  if (ObjectManager* registry = ObjectManager::instance()) registry->EditCancel();
  if (skins) skins->HideAllSlots();
  ReapplyViewMode();
  if (QmUIWindowZoneEdit* zoneEdit = QmUIWindowZoneEdit::Shown())
    zoneEdit->ResetBallonOnHideCircleUI(false);
  else if (bar)
    bar->SetSubState(eQmUISubState::Window_Show);
}

// The bar enters its skin state and lists skins before the manager is set up, since the slots are
// made ready with the bar's game object.
void QmUIRoomEditHandler::SetEditSkinMode() {
  QmUIWindowRoomBottomEdit* bar = Bar();
  if (!bar) return;
  bar->SetSubState(eQmUISubState::SkinEdit);
  bar->UpdateInventoryUIOnlySkinItem(false, home_edit::kSkinKindMax, true);
  if (QmFieldSkinManager* skins = QmFieldSkinManager::instance()) {
    skins->init(bar->GetGameObject());
    skins->CheckZoneCountAndShowSlots();
  }
}

// Both parameters are ignored: whatever the answer, the edit controls come back.
void QmUIRoomEditHandler::OnMsgBox_SelecetAll_Fail(QmMsgBox&, QmMsgBoxAnswer) {
  if (QmUIWindowRoomBottomEdit* bar = Bar()) bar->showEditUI(true);
}

// The order matters: the open step is cancelled while its singletons are still in edit, then the
// mode ends, then the saved field returns. The callback comes last and may be empty.
void QmUIRoomEditHandler::EditModeCancel(std::function<void()> onAfterCancelEditFunc) {
  OnCancelByType();
  QmUIMode::End(eQmUIMode::RoomEdit, QmUIMode::useWindowTask);
  home_edit::LeaveEditForSavedField();
  if (onAfterCancelEditFunc) onAfterCancelEditFunc();
}
