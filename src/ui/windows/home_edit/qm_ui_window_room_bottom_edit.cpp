/*
 * Carries a home edit from its start to its end on the bar: it takes an inventory item or placed
 * object as the focus, has CDEditMode make or roll back the working copies, switches sub-states
 * and ends the session on hide. SetEditModeValue stores the focus and, outside the two edit modes,
 * only asks for RoomEdit; OnShowActionFinish then picks up the stored fields once the bar has
 * appeared. SetSubState keeps skin editing, the camera zoom and the deco penalty window in step
 * with the state. The focus keys, OnItemDrag, isShowUI and the zone edit flags link these calls,
 * so their order matters.
 */
#include "ui/windows/home_edit/qm_ui_window_room_bottom_edit.h"

#include "runtime/base/global_reset.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "context/client_data.h"
#include "context/edit/cd_edit_mode.h"
#include "context/edit/cd_zone_edit_asks.h"
#include "context/home/cd_field_object.h"
#include "context/inventory/cd_inventory_item.h"
#include "context/postbox/cd_post_box.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "field/camera/camera_ctrl.h"
#include "field/camera/qm_input_manager.h"
#include "field/grid/constants.h"
#include "field_overlay/qm_home_balloons.h"
#include "field/placement/object_manager.h"
#include "field/placement/qm_field_skin_manager.h"
#include "field/placement/qm_placement_object.h"
#include "assets/qm_reset_stage.h"
#include "gamedata/items/item_data.h"
#include "gamedata/tables/ref_message_box.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui_base/kit/qm_ui_swipe_toggle.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/controls/ui_input.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/kit/qm_ui_child_widget_align.h"
#include "ui_base/shared/qm_ui_sub_state.h"
#include "ui_base/shared/qm_ui_tutorial.h"
#include "ui_base/shared/qm_ui_tween_anim.h"
#include "ui/slots/ports/qm_slot_edit_windows_port.h"
#include "ui/windows/home_edit/qm_edit_object_gates.h"
#include "ui/windows/home_edit/qm_home_edit_common.h"
#include "ui/windows/home_edit/qm_ui_window_room_edit_deco_penalty.h"

RT_RECORD(QmUIWindowRoomBottomEdit, QmUIWindow, RT_FIELD(ItemLayoutScrollView), RT_FIELD(SkinEditScrollView),
          RT_FIELD(Button_Toggle), RT_FIELD(BottomInven), RT_FIELD(BottomInven_Skin), RT_FIELD(NoticeBar_Edit),
          RT_FIELD(NoticeBar_SkinEdit), RT_FIELD(NoticeBar_BG), RT_FIELD(Filter_Furniture), RT_FIELD(Filter_FarmCraft),
          RT_FIELD(Filter_SortList), RT_FIELD(SubState), RT_FIELD(Sprite_Empty), RT_FIELD(Sprite_Empty_Skin),
          RT_FIELD(Label_Empty), RT_FIELD(Label_Edit_SortList), RT_FIELD(Widget_Sort_List), RT_FIELD(Btn_Toggle_Total),
          RT_FIELD(Btn_Toggle_Food), RT_FIELD(Btn_Toggle_Furniture), RT_FIELD(Btn_Toggle_FarmCraft),
          RT_FIELD(Btn_Sort_Deco), RT_FIELD(Btn_Sort_Size), RT_FIELD(Btn_Sort_Amount), RT_FIELD(Arrow_SortList_Main),
          RT_FIELD(Arrow_SortList_Amount_On), RT_FIELD(Arrow_SortList_Amount_Off), RT_FIELD(Arrow_SortList_Size_On),
          RT_FIELD(Arrow_SortList_Size_Off), RT_FIELD(Arrow_SortList_Deco_On), RT_FIELD(Arrow_SortList_Deco_Off),
          RT_FIELD(Toggle_Furniture_INDOOR), RT_FIELD(Toggle_Furniture_OUTDOOR), RT_FIELD(Toggle_Furniture_FLOOR),
          RT_FIELD(Toggle_Furniture_WALL), RT_FIELD(Toggle_FarmCraft_INDOOR), RT_FIELD(Toggle_FarmCraft_OUTDOOR),
          RT_FIELD(Toggle_Search), RT_FIELD(Input_Keyword), RT_FIELD(m_FreeWidgetToggle),
          RT_FIELD(m_FreeSkinWidgetToggle))
QM_UI_WINDOW_REGISTER(WindowRoomBottomEdit, Room_Hud_BottomEdit, QmUIWindowRoomBottomEdit)

using Quenmar::GameData::Ref_ItemType;
using Quenmar::GameData::Type_ItemPlaceType;
using namespace home_edit;

namespace {

// The one bar of the running client: the window manager makes one, tests make their own.
rt::Ref<QmUIWindowRoomBottomEdit>& CurrentBar() {
  // Made on the first call, so it exists for whichever constructor, lookup or reset comes first.
  static rt::Ref<QmUIWindowRoomBottomEdit> bar;
  return bar;
}

// Template widgets may be missing, so an unset player is passed over.
void PlayShow(const rt::Ref<QmUITweenAnimPlayer>& player) {
  if (player) player->Play_Window_Show(false);
}

// The three places that would enter FocusEdit by themselves ask this first, because a zone edit
// does not take that sub-state.
bool InZoneEdit() { return QmUIMode::Current() == eQmUIMode::ZoneEdit; }

}  // namespace

RT_GLOBAL_RESET(kQmResetStageFeatures, "QmUIWindowRoomBottomEdit::ResetStatics", &QmUIWindowRoomBottomEdit::ResetStatics)

QmUIWindowRoomBottomEdit::QmUIWindowRoomBottomEdit() {
  // The newest bar takes the slot, even from one that still lives.
  CurrentBar() = this;
  RegisterListMessages();
  ListenToEditSession();
}

QmUIWindowRoomBottomEdit::~QmUIWindowRoomBottomEdit() {
  // Clears the slot only while it names this bar: if a second bar was made after this one, the
  // second stays current.
  if (CurrentBar().Get() == this) CurrentBar() = nullptr;
}

QmUIWindowRoomBottomEdit* QmUIWindowRoomBottomEdit::Current() {
  if (QmUIWindowRoomBottomEdit* bar = CurrentBar().Get()) return bar;
  // Asked of the window manager only once it stands (it is never made for this).
  return QmUIGlobalWindowMgr::IsQmUIGlobalWindowMgrExist() ? QmUIMode::WindowRoomBottomEdit() : nullptr;
}

// These three outlive a single window, so they are reset together: a commit cut off by the reset
// must leave neither the busy flag set nor the touches held.
void QmUIWindowRoomBottomEdit::ResetStatics() {
  IsDoing_OnEditComplete = false;
  RoomEditCommitHold().Release();
  CurrentBar() = nullptr;
}

// ---- Beginning an edit

bool QmUIWindowRoomBottomEdit::SetEditModeValue(const std::shared_ptr<CDInventoryItem>& item,
                                                const std::shared_ptr<CDFieldObject>& object,
                                                bool withFocusEditState) {
  // Kept for OnShowActionFinish, which runs after the mode change and has no other way to learn
  // it.
  startWithFocusEdit = withFocusEditState;
  const Quenmar::GameData::DBC_ItemData* row = nullptr;
  CDUser* user = ClientData::MyUser();
  if (item) {
    ObjectManager* registry = ObjectManager::instance();
    // Refuses with a message only where the registry applies the deco penalty. Without a registry
    // or a user this question is passed over and the checks below decide.
    if (registry && registry->UseDecoPenalty() && user && user->IsCheckDecoPenalty(item->Item_ID(), nullptr, nullptr, nullptr)) {
      ShowMessage(kItem_Put_Deco_Penalty_Failed);
      return false;
    }
    // A used-up stack is refused without a message.
    if (item->IsEmpty || item->Item_Count() < 1) return false;
    row = item->ItemData();
    // Only an item with negative deco points is put to the calculation. A row of -30 is refused
    // when the calculated value is -5 and accepted when it is 0; a row of 10 is never asked about.
    if (item->Item_ID() > 0 && row && row->DecoPoint() < 0 && user &&
        user->GetCalculateDecoPoint(item->Item_ID(), nullptr, nullptr, nullptr) < 0) {
      ShowMessage(kItem_Put_Deco_Failed);
      return false;
    }
    // One focus excludes the other: setting the item key zeroes the object key and the reverse.
    // InitRoomEditMode reads a nonzero item key as the order to take that item out.
    focusedItemClientKey_ = item->Item_ClientKey;
    SetFocusedFieldObjectClientKey(0);
  } else if (object) {
    focusedItemClientKey_ = 0;
    SetFocusedFieldObjectClientKey(object->FieldObject_ClientKey);
    row = object->ItemData();
  } else {
    return false;
  }
  // The place type separates skins from objects twice: further down for an edit already running,
  // and in OnShowActionFinish for one that starts with the bar.
  if (row) currentObjectType = row->PlaceType;

  const eQmUIMode mode = QmUIMode::Current();
  if (mode != eQmUIMode::RoomEdit && mode != eQmUIMode::ZoneEdit) {
    // The rest of the start happens once the bar has shown.
    QmUIMode::Begin(eQmUIMode::RoomEdit, QmUIMode::useWindowTask);
    return true;
  }
  if (currentObjectType == Type_ItemPlaceType::SKINTYPE) {
    SetCurrentSkinsInvenSlot();
  } else {
    QmInputManager* input = QmInputManager::instance();
    // While a finger is still down, the switch to FocusEdit is left to CheckTouchCount, which
    // waits for the release.
    if (input && input->OnTouch) {
      StartRoutine(CheckTouchCount(this));
    } else if (!InZoneEdit()) {
      SetSubState(eQmUISubState::FocusEdit);
    }
  }
  return true;
}

// Looks once a frame until the touch ends or the input manager is gone, then enters FocusEdit. The
// bar may go away during a wait, so the reference is tested after each one before it is used.
rt::Routine QmUIWindowRoomBottomEdit::CheckTouchCount(rt::Ref<QmUIWindowRoomBottomEdit> self) {
  for (;;) {
    QmInputManager* input = QmInputManager::instance();
    if (!input || !input->OnTouch) break;
    rt::WaitForEndOfFrame endOfFrame;
    co_await endOfFrame;
    if (!self) co_return;
  }
  // The mode is asked again here, since it may have changed to ZoneEdit during the wait.
  if (self && !InZoneEdit()) self->SetSubState(eQmUISubState::FocusEdit);
  rt::NextFrame next;
  co_await next;
}

void QmUIWindowRoomBottomEdit::SetCurrentSkinsInvenSlot() {
  CDUser* user = ClientData::MyUser();
  // The key must still name an item in the user's inventory; otherwise neither the skin slot nor
  // the registry's skin flag is touched.
  if (!user || !user->Inventory || !user->Inventory->GetItem(focusedItemClientKey_)) return;
  SlotSkinEditSeam().Get().OnEdit_InvenToSkinSlot(focusedItemClientKey_);
  if (ObjectManager* registry = ObjectManager::instance()) registry->isSkinEditMode = true;
}

// ---- Show and hide

void QmUIWindowRoomBottomEdit::OnAwakeUI() {
  QmUIWindow::OnAwakeUI();
  // The list handlers hold this reference and test it on each call, so an event that comes after
  // the bar is gone does nothing.
  rt::Ref<QmUIWindowRoomBottomEdit> self(this);
  for (QmUILayoutScrollView* list : {ItemLayoutScrollView.Get(), SkinEditScrollView.Get()}) {
    if (!list) continue;
    // The row template sits inactive below its list.
    if (list->m_LayoutBasePrefab.empty()) {
      auto rows = list->GetGameObject()->GetComponentsInChildren<QmUILayoutDrawItem>(true);
      if (!rows.empty()) {
        // Only the first row found becomes the template. A list that already has a base prefab
        // keeps it.
        list->m_LayoutBasePrefab.push_back({rt::Ref<QmUILayoutDrawItem>(rows.front()), 0, 0, 0});
        list->InitBasePrefab(true);
      }
    }
    list->SetOnLayoutEvent([self](eQmLayoutEvent e, QmUILayoutItem* item, QmUILayoutDrawItem* drawItem) {
      if (self) self->OnLayoutEvent(e, item, drawItem);
    });
  }
  if (!SubState) SubState = GetGameObject()->GetComponent<QmUISubState>();
  // The pointer is built on an empty owner, so it refers to the shared edit context without ever
  // deleting it.
  SetContext(std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), CDEditMode::Get()));
  OnItemDrag = false;
  CDEditMode::Get()->SetIsCanEditComplete(true);
}

int64_t QmUIWindowRoomBottomEdit::FocusedFieldObjectClientKey() const {
  return CDEditMode::Get()->FocusedFieldObjectClientKey;
}
void QmUIWindowRoomBottomEdit::SetFocusedFieldObjectClientKey(int64_t key) {
  CDEditMode::Get()->FocusedFieldObjectClientKey = key;
}

void QmUIWindowRoomBottomEdit::OnShowBefore() {
  QmUIWindow::OnShowBefore();
  CDEditMode* edit = CDEditMode::Get();
  SetContext(std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), edit));
  // The field's skin editor and drags, while the bar shows.
  ListenWhileShown(edit->OnSkinEditEntered().Connect([this] { SetSubState(eQmUISubState::SkinEdit); }));
  // The skin list keeps its scroll position when it changes, while the object list below starts
  // again from the top.
  ListenWhileShown(edit->OnSkinListChanged().Connect(
      [this] { UpdateInventoryUIOnlySkinItem(true, home_edit::kSkinKindMax, true); }));
  ListenWhileShown(edit->OnInventoryListChanged().Connect([this] { UpdateInventoryUI(false); }));
  // Showing passes false, so a list that is already visible does not play its opening again.
  ListenWhileShown(edit->OnEditControls().Connect([this](bool shown) {
    if (shown)
      showEditUI(false);
    else
      hideEditUI();
  }));
  if (CDUser* user = ClientData::MyUser(); user && user->PostBox) {
    user->PostBox->NewPostState(false);
    user->PostBox->PostBoxObjectState(true);
  }
}

void QmUIWindowRoomBottomEdit::OnShowActionFinish() {
  QmUIWindow::OnShowActionFinish();
  // Connected once and dropped in OnHideAfter, so a repeated show adds no second listener. An
  // input event folds the filter and sort panels.
  if (!inputListener_.Connected())
    inputListener_ = QmInputManager::OnInputEvent().Connect([this](eQmInputEvent, std::any) { InitEditPanels(); });
  // Coming back from the zone edit, the working copies are still those of the running edit, so
  // only the list is redrawn, at its old scroll position. Calling InitRoomEditMode here would
  // replace them with fresh copies.
  if (OnFinishZoneEdit) {
    OnFinishZoneEdit = false;
    UpdateInventoryUI(true);
  } else if (startWithFocusEdit) {
    // A skin start does its own shorter setup: it takes no object out and saves no tab or filter
    // state. Init must come before SettingRoom, which is handed the EditField that Init prepares.
    if (currentObjectType == Type_ItemPlaceType::SKINTYPE) {
      PlayShow(NoticeBar_SkinEdit);
      PlayShow(NoticeBar_BG);
      if (ObjectManager* registry = ObjectManager::instance()) registry->EditModeStart();
      if (CDUser* user = ClientData::MyUser()) CDEditMode::Get()->Init(*user, eEditKind::FieldEdit, {kPlaceItem});
      UpdateInventoryUIOnlySkinItem(false, kSkinKindMax, true);
      if (ObjectManager* registry = ObjectManager::instance())
        registry->SettingRoom(CDEditMode::Get()->EditField, true, false, false);
    } else {
      // The setup comes before the sub-state because entering FocusEdit asks the registry for the
      // held object to decide on the flip button.
      InitRoomEditMode(false);
      if (currentSubstate != eQmUISubState::FocusEdit && !InZoneEdit()) SetSubState(eQmUISubState::FocusEdit);
    }
    startWithFocusEdit = false;
  } else {
    InitRoomEditMode(false);
  }
  if (Button_Toggle) Button_Toggle->SetEnabled(!Constants::IsStartTutorial);
  // Comes last because the talk reads the penalty rate from the working profile in CDEditMode.
  if (QmUIWindowRoomEditDecoPenalty* penalty = QmUIWindowRoomEditDecoPenalty::Current()) penalty->ShowTalk(false);
}

// Both kinds of start meet after the copies are ready: the field view is then set from EditField
// and the list from the working inventory. The result is true on each path, also when the take-out
// at the end fails.
bool QmUIWindowRoomBottomEdit::InitRoomEditMode(bool isRollback) {
  isSearchKeyword = false;
  UseCollectAll = false;
  PlayShow(NoticeBar_Edit);
  PlayShow(NoticeBar_BG);
  ObjectManager* registry = ObjectManager::instance();
  if (registry) registry->EditModeStart();
  if (Toggle_Search) Toggle_Search->Set(false, false);
  CDUser* user = ClientData::MyUser();
  CDEditMode* edit = CDEditMode::Get();
  if (isRollback) {
    if (user) edit->Rollback(*user, eEditKind::FieldEdit, {kPlaceItem});
    RestoreListState();
  } else {
    if (user) edit->Init(*user, eEditKind::FieldEdit, {kPlaceItem});
    // The tab and the four category states are saved here for a later rollback. Starting on FOOD
    // and moving to FURNITURE, for example, leaves FOOD in TempSearchType.
    TempSearchType = CurrentSearchType;
    Temp_EditStatus_Total.CopyData(EditStatus_Total);
    Temp_EditStatus_Food.CopyData(EditStatus_Food);
    Temp_EditStatus_Furniture.CopyData(EditStatus_Furniture);
    Temp_EditStatus_FarmCraft.CopyData(EditStatus_FarmCraft);
  }
  InitSortList();
  if (registry) registry->SettingRoom(edit->EditField, true, false, true);
  UpdateInventoryUI(false);
  // Read from left to right: key 0 means nothing to take out, and a successful take-out stops here
  // too. Only a failed one reaches EditModeComplete, which closes the edit mode that EditModeStart
  // opened above.
  if (focusedItemClientKey_ != 0 && !OnEdit_InvenToFieldObjectStart(focusedItemClientKey_) && registry)
    registry->EditModeComplete();
  return true;
}

void QmUIWindowRoomBottomEdit::OnHideAfter() {
  QmUIWindow::OnHideAfter();
  OnItemDrag = false;
  // Cleared so that the next show does not take the same item out again.
  focusedItemClientKey_ = 0;
  startWithFocusEdit = false;
  InventorySlotDatas.clear();
  // When the bar hides for the zone edit, the session must stay open, because that window works on
  // the same copies.
  if (!ChangeZoneEdit) CDEditMode::Get()->End(eEditKind::FieldEdit);
  if (QmUIPanelFieldBalloon* balloons = QmUIPanelFieldBalloon::Get()) QmHomeBalloons(*balloons).SettingInvenFreeBalloon(true);
  inputListener_ = rt::ScopedConnection{};
  InitEditPanels();
}

// ---- Sub-states and panels

void QmUIWindowRoomBottomEdit::EnableFocusFlip() {
  if (UITutorialSeam().Get().IsStartTutorial()) return;  // the tutorial keeps the bar's buttons off
  ObjectManager* registry = ObjectManager::instance();
  // With nothing held the button stays enabled; only a held object can make QmEditMayFlip refuse.
  const QmPlacementObject* held = registry ? registry->attachObject() : nullptr;
  const bool may = !held || QmEditMayFlip(*held);
  rt::GameObject* flip = GetGameObject()->FindChild("FocusButtons/Btn_Flip");
  if (auto* button = flip ? flip->GetComponent<rt::ui::UIButton>() : nullptr) button->SetIsEnabled(may);
}

void QmUIWindowRoomBottomEdit::SetSubState(eQmUISubState state) {
  ObjectManager* registry = ObjectManager::instance();
  // Skin editing is left before the new state is stored, while currentSubstate still tells what to
  // undo: the notice bars, the registry's skin mode and the zoom.
  if (currentSubstate == eQmUISubState::SkinEdit && state != eQmUISubState::SkinEdit) {
    PlayShow(NoticeBar_Edit);
    PlayShow(NoticeBar_BG);
    if (registry) registry->EndEditSkinMode();
    if (CameraCtrl* camera = CameraCtrl::instance()) camera->RollBackZoom();
  }
  // Only a real change reaches the widget, but the steps below run on each call. Asking for
  // Window_Show while already in it still brings the list back and looks at the finish button
  // again.
  if (state != currentSubstate) {
    currentSubstate = state;
    if (SubState) SubState->SetState(state, false);
  }
  if (state == eQmUISubState::FocusEdit) EnableFocusFlip();
  if (state == eQmUISubState::Window_Show) {
    // Finishing is allowed again only with empty hands. While an object is held, the flag stays as
    // it was.
    if (!registry || !registry->attachObject()) CDEditMode::Get()->SetIsCanEditComplete(true);
    // A drag of the object in hand faded the list out; no release of that drag brings it back.
    showEditUI(false);
  } else if (state == eQmUISubState::SkinEdit) {
    if (registry) registry->SetEditSkinMode();
    if (CameraCtrl* camera = CameraCtrl::instance()) camera->SetCameraZoomMax(CameraCtrl::ZoomMaxType::EDIT_SKIN);
  }
  QmUIWindowRoomEditDecoPenalty* penalty = QmUIWindowRoomEditDecoPenalty::Current();
  if (!penalty) return;
  // The penalty window belongs to the Dovrel field outside skin editing. Without a registry this
  // is false, so an open window is closed.
  const bool ownHome = registry && registry->CurFieldType() == FieldType::Dovrel;
  if (state != eQmUISubState::SkinEdit && ownHome) {
    if (!penalty->IsShowWindow()) QmUIWindow::ShowWindow(penalty);
  } else if (penalty->IsShowWindow()) {
    QmUIWindow::CloseWindow(penalty);
  }
}

void QmUIWindowRoomBottomEdit::hideEditUI() {
  // A drag manages the list itself, so hiding waits for its end; isShowUI keeps a second call from
  // replaying the animation.
  if (OnItemDrag || !isShowUI) return;
  isShowUI = false;
  if (BottomInven) BottomInven->Play_Window_Hide(false);
}

// With abs the opening plays even if the list already counts as shown. A running drag blocks both
// forms.
void QmUIWindowRoomBottomEdit::showEditUI(bool abs) {
  if (OnItemDrag) return;
  if (!abs && isShowUI) return;
  isShowUI = true;
  PlayShow(BottomInven);
}

void QmUIWindowRoomBottomEdit::ShowBottomInven() { PlayShow(BottomInven_Skin); }

void QmUIWindowRoomBottomEdit::InitEditPanels() {
  for (const auto* panel : {&Filter_Furniture, &Filter_FarmCraft, &Filter_SortList})
    if (*panel) (*panel)->SetActiveWithTween(false, true, false);
}

void QmUIWindowRoomBottomEdit::OnClick_OpenZoneEdit() {
  // Set before the zone list is asked for, so that OnHideAfter finds it and keeps the session
  // open.
  ChangeZoneEdit = true;
  // The zone list, made by the window manager when none stands yet.
  if (CDZoneEditAsks::Get().OpenZoneEdit() || !QmUIGlobalWindowMgr::IsQmUIGlobalWindowMgrExist()) return;
  if (QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get()) mgr->GetWindow(eQmWindowType::ZoneEdit_Bottom_List);
  CDZoneEditAsks::Get().OpenZoneEdit();
}

QmPacketWaitHold& RoomEditCommitHold() {
  // One hold for the whole program, like IsDoing_OnEditComplete, so the request, the finish step
  // and ResetStatics all work on the same one.
  static QmPacketWaitHold hold;
  return hold;
}
