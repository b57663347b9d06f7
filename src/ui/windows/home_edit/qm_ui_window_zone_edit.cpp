/*
 * Turns the working field of a home edit into furniture lists per zone and shows one zone at a
 * time. InitZoneObjectList fills ZoneItemDic, ZoneIdList and BallonList, and
 * UpdateInventoryOnlyZoneItem then draws the zone stored in CurrentZoneId; paging, expanding,
 * releasing an object and collecting all come back to that method. isExpandInven decides which
 * panel's widgets the getters hand out, so it has to be set before a redraw. The lists are
 * snapshots: after objects leave the field, InitItemList must run before the next redraw.
 */
#include "ui/windows/home_edit/qm_ui_window_zone_edit.h"

#include <algorithm>

#include "runtime/base/global_reset.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "assets/qm_reset_stage.h"
#include "context/edit/cd_zone_edit_asks.h"
#include "context/client_data.h"
#include "context/edit/cd_edit_mode.h"
#include "context/home/cd_field.h"
#include "context/home/cd_field_object.h"
#include "context/home/cd_home.h"
#include "context/user/cd_user.h"
#include "field_overlay/qm_home_balloons.h"
#include "field_overlay/qm_ui_field_balloon.h"
#include "field_overlay/qm_ui_panel_field_balloon.h"
#include "field/placement/object_manager.h"
#include "field/placement/qm_placement_object.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/item_data.h"
#include "gamedata/tables/ref_game_string.h"
#include "gamedata/world/zone_icon_type.h"
#include "gamedata/world/zone_list.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui_base/shared/qm_ui_sub_state.h"
#include "ui_base/shared/qm_ui_tween_anim.h"
#include "ui/slots/economy/qm_ui_layout_inventory_slot.h"
#include "ui/windows/home_edit/qm_home_edit_common.h"
#include "ui/windows/home_edit/qm_home_edit_put_away.h"
#include "ui/windows/home_edit/qm_ui_window_room_bottom_edit.h"
#include "ui/windows/home_edit/qm_ui_window_zone_open.h"

RT_RECORD(QmUIWindowZoneEdit, QmUIWindow, RT_FIELD(Substate), RT_FIELD(Panel_Normal), RT_FIELD(Panel_Expand),
          RT_FIELD(ItemScrollView), RT_FIELD(ItemScrollView_Expand), RT_FIELD(Button_GetAll),
          RT_FIELD(Button_GetAll_Expand), RT_FIELD(Label_ZoneName), RT_FIELD(Label_ZoneName_Expand),
          RT_FIELD(Sprite_ZoneIcon), RT_FIELD(Sprite_ZoneIcon_Expand), RT_FIELD(Sprite_Empty),
          RT_FIELD(Sprite_Empty_Expand), RT_FIELD(Label_Empty), RT_FIELD(Label_Empty_Expand),
          RT_FIELD(EditZone_AnimPlayer), RT_FIELD(SelectObjectColor))
QM_UI_WINDOW_REGISTER(WindowZoneEdit, ZoneEdit_Bottom_List, QmUIWindowZoneEdit)

#define QM_ZONE_EDIT_MESSAGES(X)                                                                         \
  X(OnClick_ExpandInven) X(OnClick_ExpandInven_Close) X(OnClick_Prev) X(OnClick_Next) X(OnClick_Exit) \
  X(OnClick_GetAll)
RT_MESSAGE_NAMES(QmZoneEditMessages, QM_ZONE_EDIT_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_ZONE_EDIT_MESSAGES)

using Quenmar::GameData::DBC_ItemData;
using Quenmar::GameData::DBC_ZoneIconType;
using Quenmar::GameData::DBC_ZoneList;
using Quenmar::GameData::QmString;
using Quenmar::GameData::Ref_GameString;
using Quenmar::GameData::Ref_ItemType;
using Quenmar::GameData::Type_ItemPlaceType;
using Quenmar::GameData::Type_MakeType;
using SlotData = QmUILayoutInventorySlot::ItemSlotData;
using ObjectPtr = std::shared_ptr<CDFieldObject>;

namespace {

// The one window of the running client: the window manager makes one, tests make their own.
rt::Ref<QmUIWindowZoneEdit>& CurrentWindow() {
  static rt::Ref<QmUIWindowZoneEdit> window;
  return window;
}

void Show(rt::GameObject* go, bool show) {
  if (go) go->SetActive(show);
}

// The field belongs to CDEditMode and may be null, so callers fetch it for each use and check it
// instead of storing the pointer.
CDField* EditField() { return CDEditMode::Get()->EditField.get(); }

}  // namespace

// Empties the static slot on a stage reset, so that Current and Shown do not hand out a window
// from before it.
RT_GLOBAL_RESET(kQmResetStageFeatures, "QmUIWindowZoneEdit::Current", [] { CurrentWindow() = nullptr; })

QmUIWindowZoneEdit::QmUIWindowZoneEdit() {
  CurrentWindow() = this;
  // The room edit bar opens the zone list it reaches.
  openAsked_ = CDZoneEditAsks::Get().OnOpenZoneEdit().Connect([this](bool& heard) {
    // The flag is shared by all listeners of one ask: the first window to answer sets it and later
    // ones stay out. An ask always opens on the normal panel.
    if (heard || Current() != this) return;
    heard = true;
    isExpandInven = false;
    InitZoneObjectList();
  });
  // Binds the OnClick methods named in QM_ZONE_EDIT_MESSAGES; a new handler has to be added to
  // that list to be bound here.
  RT_MESSAGE_METHODS(QmZoneEditMessages, QM_ZONE_EDIT_MESSAGES);
}

QmUIWindowZoneEdit::~QmUIWindowZoneEdit() {
  if (CurrentWindow().Get() == this) CurrentWindow() = nullptr;
}

QmUIWindowZoneEdit* QmUIWindowZoneEdit::Current() {
  if (QmUIWindowZoneEdit* window = CurrentWindow().Get()) return window;
  // Asked of the window manager only once it stands (it is never made for this).
  return QmUIGlobalWindowMgr::IsQmUIGlobalWindowMgrExist() ? QmUIMode::WindowZoneEdit() : nullptr;
}

QmUIWindowZoneEdit* QmUIWindowZoneEdit::Shown() {
  QmUIWindowZoneEdit* window = CurrentWindow().Get();
  // Reads the slot alone and does not turn to the window manager as Current does, so a mere check
  // whether the window shows has no further effect.
  return window && window->IsShowWindow() ? window : nullptr;
}

// ---- Show and hide

void QmUIWindowZoneEdit::OnAwakeUI() {
  QmUIWindow::OnAwakeUI();
  for (QmUILayoutScrollView* list : {ItemScrollView.Get(), ItemScrollView_Expand.Get()}) {
    // The row template sits inactive below its list.
    if (!list || !list->m_LayoutBasePrefab.empty()) continue;
    auto rows = list->GetGameObject()->GetComponentsInChildren<QmUILayoutDrawItem>(true);
    if (rows.empty()) continue;
    // The first row found becomes the template. A list that already has one is skipped above, so a
    // second awake adds no duplicate.
    list->m_LayoutBasePrefab.push_back({rt::Ref<QmUILayoutDrawItem>(rows.front()), 0, 0, 0});
    list->InitBasePrefab(true);
  }
  if (!Substate) Substate = GetGameObject()->GetComponent<QmUISubState>();
  // The shared pointer is built on an empty owner: it points at the edit mode but does not count
  // or delete it. The edit mode must therefore outlive this context.
  SetContext(std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), CDEditMode::Get()));
}

void QmUIWindowZoneEdit::OnShowBefore() {
  QmUIWindow::OnShowBefore();
  CDEditMode* edit = CDEditMode::Get();
  // The field's drags slide the panels out and back; a placed object released into editing
  // turns the window to its zone.
  ListenWhileShown(edit->OnEditControls().Connect([this](bool shown) {
    if (shown)
      showEditUI();
    else
      hideEditUI();
  }));
  ListenWhileShown(edit->OnObjectReleasedForEdit().Connect([this](int32_t zoneUniqueKey) {
    CDUser* user = ClientData::MyUser();
    std::shared_ptr<CDZone> zone = user && user->Home ? user->Home->GetZoneByUniqueKey(zoneUniqueKey) : nullptr;
    // Without a user, a home or a matching zone the id is -1. No list is filed under it, so the
    // window falls to its empty state.
    OnReleaseObject(zone ? zone->Zone_ID : -1);
  }));
}

void QmUIWindowZoneEdit::OnShowAfter() { QmUIWindow::OnShowAfter(); }

void QmUIWindowZoneEdit::OnHideAfter() {
  QmUIWindow::OnHideAfter();
  if (QmUIPanelFieldBalloon* balloons = QmUIPanelFieldBalloon::Get()) balloons->RemoveBalloon(QmBalloonKind::EDITMODE_ZONE);
  // Must run before BallonList is cleared, since the balloons are reached through that list.
  ResetBallonMode();
  BallonList.clear();
  // The bar shows again on the same edit and redraws its list from the working copies.
  if (QmUIWindowRoomBottomEdit* bar = QmUIWindowRoomBottomEdit::Current()) {
    bar->OnFinishZoneEdit = true;
    bar->ChangeZoneEdit = false;
  }
}

// ---- Filling

void QmUIWindowZoneEdit::InitZoneObjectList() {
  // The order matters: the redraw below needs ZoneItemDic for its rows and BallonList for the
  // selection, and the first zone comes from the sorted ZoneIdList. With no open zone, zone 1 is
  // drawn.
  SetEmpty();
  InitItemList();
  InitZoneIdList();
  ShowZoneIcons();
  UpdateInventoryOnlyZoneItem(ZoneIdList.empty() ? 1 : ZoneIdList.front(), false, false);
  for (const auto& balloon : BallonList) {
    if (balloon && balloon->ZoneId == 1) {
      balloon->SetStateSelect(false);
      break;
    }
  }
}

void QmUIWindowZoneEdit::Refresh() {
  // Only the objects are gathered again; the zone ids and balloons of the last full fill stay in
  // use.
  InitItemList();
  UpdateInventoryOnlyZoneItem(CurrentZoneId, true, false);
}

void QmUIWindowZoneEdit::InitItemList() {
  ZoneItemDic.clear();
  CDField* field = EditField();
  if (!field) return;
  for (const ObjectPtr& object : field->FieldObjectList()) {
    if (!object) continue;
    // A parent key below 1 means the object stands on its own and its own groups decide the zone.
    // Otherwise the parent's groups decide.
    if (object->Parent_ClientKey < 1)
      AddZoneItem(object);
    else
      AddZoneItemByParent(object);
  }
}

void QmUIWindowZoneEdit::AddZoneItem(const ObjectPtr& object) { AddByGroups(*object, object); }

void QmUIWindowZoneEdit::AddZoneItemByParent(const ObjectPtr& object) {
  CDField* field = EditField();
  ObjectPtr parent = field ? field->GetFieldObjectByClientKey(object->Parent_ClientKey) : nullptr;
  // With the parent gone from the field, the child is filed by its own groups rather than lost
  // from the lists.
  if (!parent) {
    AddZoneItem(object);
    return;
  }
  AddByGroups(*parent, object);
}

// The decider supplies the zone groups, while object is what gets listed; the two differ only for
// a child. A decider with groups 2 and 2 files the object under the zone of the object's own
// unique key. With groups 2 and 3 the object goes under the zones of both groups.
void QmUIWindowZoneEdit::AddByGroups(const CDFieldObject& decider, const ObjectPtr& object) {
  CDField* field = EditField();
  if (!field) return;
  if (decider.startZone_GroupID == decider.endZone_GroupID) {
    if (auto zone = field->GetZoneByUniqueKey(object->Zone_UniqueKey)) AddZoneItemList(zone->Zone_ID, object);
    return;
  }
  // Across a zone border: listed in both zones.
  for (int32_t group : {decider.startZone_GroupID, decider.endZone_GroupID})
    if (auto zone = field->GetZoneByGroupID(group)) AddZoneItemList(zone->Zone_ID, object);
}

void QmUIWindowZoneEdit::AddZoneItemList(int32_t zoneId, const ObjectPtr& object) {
  // The checks come before the map is touched, because operator[] creates an entry: a zone whose
  // objects are all refused gets no list. What passes is storable furniture that is not
  // collect-farming.
  if (zoneId == kUnlistedZone) return;
  const DBC_ItemData* row = object->ItemData();
  if (!row || !row->IsStore() || object->FarmingKind() == eFarmingKind::CollectFarming) return;
  if (row->ItemType != Ref_ItemType::PLACEITEM || row->PlaceType != Type_ItemPlaceType::FUNITURETYPE) return;
  // Edible items are listed only if they can be upgraded.
  if (row->Eatable() && !row->Upgradeable()) return;
  std::vector<ObjectPtr>& list = ZoneItemDic[zoneId];
  // Both groups of a border object can lead to the same zone id; the search keeps it to one row
  // there.
  if (std::find(list.begin(), list.end(), object) == list.end()) list.push_back(object);
}

void QmUIWindowZoneEdit::InitZoneIdList() {
  ZoneIdList.clear();
  CDField* field = EditField();
  if (!field) return;
  for (const std::shared_ptr<CDZone>& zone : field->ZoneList()) {
    if (!zone || zone->ZoneState != eQmZoneState::Opened || zone->Zone_ID == kUnlistedZone) continue;
    if (std::find(ZoneIdList.begin(), ZoneIdList.end(), zone->Zone_ID) == ZoneIdList.end())
      ZoneIdList.push_back(zone->Zone_ID);
  }
  // StepZone walks this order and InitZoneObjectList takes the front as the lowest id: zones found
  // as 3, 1, 2 are stepped as 1, 2, 3.
  std::sort(ZoneIdList.begin(), ZoneIdList.end());
}

// Stricter than the listing rules in some points, so a listed object may stay behind: an edible,
// upgradeable one has a row but is refused here, as are livestock and objects for which IsKeep is
// false.
bool QmUIWindowZoneEdit::CheckCollectable(const CDFieldObject& object) {
  const DBC_ItemData* row = object.ItemData();
  if (!row || row->Eatable() || row->MakeType == Type_MakeType::LIVESTOCK || row->ItemType != Ref_ItemType::PLACEITEM)
    return false;
  if (row->PlaceType != Type_ItemPlaceType::FUNITURETYPE && row->PlaceType != Type_ItemPlaceType::PRODUCETYPE) return false;
  return object.IsKeep();
}

void QmUIWindowZoneEdit::ShowZoneIcons() {
  // Cleared before the panel check, so without a balloon panel the list is empty rather than left
  // with old balloons.
  BallonList.clear();
  QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get();
  ObjectManager* registry = ObjectManager::instance();
  if (!panel) return;
  for (QmUIZoneEditFieldBalloon* balloon :
       QmHomeBalloons(*panel).SettingZoneEditBalloon(EditField(), registry && registry->isEditMode))
    BallonList.emplace_back(balloon);
}

// Redraws the panel in use for one zone. saveScrollPos is passed on to the layout; byBallonClick
// tells that the caller has already dealt with the balloon selection. Nothing happens without the
// normal list, even while the expanded panel is in use.
void QmUIWindowZoneEdit::UpdateInventoryOnlyZoneItem(int32_t zoneId, bool saveScrollPos, bool byBallonClick) {
  if (!ItemScrollView) return;
  // Both lists are emptied, not just the one in use, so the hidden panel keeps no rows of an
  // earlier zone or of objects already put away.
  for (QmUILayoutScrollView* list : {ItemScrollView.Get(), ItemScrollView_Expand.Get()})
    if (list) QmUIWindowRoomBottomEdit::LayOut(*list, {}, saveScrollPos);
  m_ItemDatas.clear();
  InventorySlotDatas.clear();
  // Set before the widgets are filled and the balloon is selected, as the tinting and the later
  // redraws work on this id. ShowPanels follows so that the visible panel is the one the getters
  // return.
  CurrentZoneId = zoneId;
  ShowPanels();
  if (const DBC_ZoneList* zone = DBC_ZoneList::GetData(zoneId, false)) {
    CurrentZoneName = zone->Name();
    if (rt::ui::UILabel* label = ZoneNameLabel()) label->SetText(CurrentZoneName);
  }
  if (const DBC_ZoneIconType* icon = DBC_ZoneIconType::GetData(zoneId, false))
    if (rt::ui::UISprite* sprite = ZoneIcon()) sprite->SetSpriteName(icon->IconSpriteName());

  const auto found = ZoneItemDic.find(zoneId);
  if (found != ZoneItemDic.end() && !found->second.empty()) {
    bool collectable = false;
    rt::Ref<QmUIWindowZoneEdit> self(this);
    for (const ObjectPtr& object : found->second) {
      auto record = std::make_shared<SlotData>(object, InvenType::Edit_Inven_Zone, false, eQmIndicatorOption::None);
      // A row's tap leaves the expanded list for the focused edit.
      record->OnZoneTap = [self] {
        // The record can outlive the window, so the tap goes through the reference and checks it.
        // In the normal panel the tap does nothing here.
        QmUIWindowZoneEdit* w = self.Get();
        if (!w || !w->isExpandInven) return;
        w->SetNormalMode();
        w->OnClick_ExpandInven_Close();
        // Comes last so that the window ends in FocusEdit, after the normal state and the redraw
        // of the normal panel.
        w->SetFocusEditMode();
      };
      InventorySlotDatas.push_back(std::move(record));
      collectable = collectable || CheckCollectable(*object);
    }
    // One collectable object is enough to enable the button; OnEdit_EveryFieldObjectToInven skips
    // the others.
    if (rt::ui::UIButton* button = GetAll()) button->SetIsEnabled(collectable);
    Show(EmptySprite(), false);
    if (QmUILayoutScrollView* list = List()) m_ItemDatas = QmUIWindowRoomBottomEdit::LayOut(*list, InventorySlotDatas, saveScrollPos);
    if (QmUIPanelFieldBalloon* balloons = QmUIPanelFieldBalloon::Get()) QmHomeBalloons(*balloons).SettingInvenFreeBalloon(true);
  } else {
    SetEmpty();
  }
  // OnReleaseObject selects the balloon itself and passes true, which avoids selecting it a second
  // time.
  if (!byBallonClick) SetEditFieldBallonSelect(zoneId);
}

// Acts on the panel in use only, through the getters. It leaves ZoneItemDic and CurrentZoneId
// alone, so a later redraw can still fill the zone.
void QmUIWindowZoneEdit::SetEmpty() {
  if (rt::ui::UIButton* button = GetAll()) button->SetIsEnabled(false);
  Show(EmptySprite(), true);
  if (QmUILayoutScrollView* list = List()) QmUIWindowRoomBottomEdit::LayOut(*list, {}, false);
  m_ItemDatas.clear();
  if (rt::ui::UILabel* label = EmptyLabel()) label->SetText(QmString::Get(Ref_GameString::EditMode_NoneItem).value_or(""));
}

// ---- Balloons and tints

void QmUIWindowZoneEdit::ResetBallonMode() {
  for (const auto& balloon : BallonList)
    if (balloon) balloon->SetStateNormal(false);
}

void QmUIWindowZoneEdit::SetEditFieldBallonSelect(int32_t zoneId) {
  QmUIZoneEditFieldBalloon* selected = nullptr;
  for (const auto& balloon : BallonList) {
    if (!balloon) continue;
    // The first balloon of the zone is picked; any further one with the same id is set to normal
    // like the rest.
    if (!selected && balloon->ZoneId == zoneId)
      selected = balloon.Get();
    else
      balloon->SetStateNormal(false);
  }
  // Last, so the zone's tint is the selected one.
  if (selected) selected->SetStateSelect(false);
}

void QmUIWindowZoneEdit::SetSelectZoneItemsColor(bool isSelect) {
  ObjectManager* registry = ObjectManager::instance();
  // Works on CurrentZoneId, so a tint has to be taken off with false before that id moves to
  // another zone. Objects the registry has no placed counterpart for are passed over.
  const auto found = ZoneItemDic.find(CurrentZoneId);
  if (!registry || found == ZoneItemDic.end()) return;
  const rt::Color color = isSelect ? SelectObjectColor : rt::Color::White();
  for (const ObjectPtr& object : found->second) {
    if (!object) continue;
    if (QmPlacementObject* placed = registry->GetFurnitureByClientKey(object->FieldObject_ClientKey))
      placed->SetSpriteVisibleColor(QmFieldDepthChecker::eVisibleColor::Field, color);
  }
}

void QmUIWindowZoneEdit::ResetBallonOnHideCircleUI(bool needRefresh) {
  SetNormalMode();
  // The old balloons are reset while BallonList still holds them; ShowZoneIcons then replaces the
  // list. The selection has to be made anew on the new balloons: the refresh branch does it inside
  // the redraw, the other one directly.
  ResetBallonMode();
  ShowZoneIcons();
  if (needRefresh) {
    InitItemList();
    UpdateInventoryOnlyZoneItem(CurrentZoneId, true, false);
  } else {
    SetEditFieldBallonSelect(CurrentZoneId);
  }
}

// ---- Sub-states and the edit controls

void QmUIWindowZoneEdit::SetNormalMode() {
  // Entering the normal state twice is skipped, whereas SetFocusEditMode enters its state on each
  // call.
  if (currentSubstate == eQmUISubState::Window_Show) return;
  currentSubstate = eQmUISubState::Window_Show;
  if (Substate) Substate->SetState(currentSubstate, false);
}

void QmUIWindowZoneEdit::SetFocusEditMode() {
  currentSubstate = eQmUISubState::FocusEdit;
  if (Substate) Substate->SetState(currentSubstate, false);
}

void QmUIWindowZoneEdit::OnReleaseObject(int32_t zoneId) {
  // Done while CurrentZoneId still names the old zone; the new zone is stored only afterwards,
  // then selected, focused and drawn.
  ResetBallonMode();
  SetFocusEditMode();
  CurrentZoneId = zoneId;
  SetEditFieldBallonSelect(zoneId);
  SetFocusZone(zoneId);
  UpdateInventoryOnlyZoneItem(zoneId, false, true);
}

void QmUIWindowZoneEdit::SetFocusZone(int32_t zoneId) { FocusCameraOnZone(zoneId); }

void QmUIWindowZoneEdit::hideEditUI() {
  // isShowUI lets repeated signals through only once, so the slide does not start again during one
  // drag. showEditUI is the counterpart.
  if (!isShowUI) return;
  isShowUI = false;
  if (EditZone_AnimPlayer) EditZone_AnimPlayer->SelfDisable();
}

void QmUIWindowZoneEdit::showEditUI() {
  if (isShowUI) return;
  isShowUI = true;
  if (EditZone_AnimPlayer) EditZone_AnimPlayer->SelfEnable();
}

// ---- Buttons

void QmUIWindowZoneEdit::OnClick_ExpandInven() {
  // The flag goes first because the redraw picks panel and widgets by it. The scroll position is
  // not kept, as the other panel has its own list.
  isExpandInven = true;
  UpdateInventoryOnlyZoneItem(CurrentZoneId, false, false);
}

void QmUIWindowZoneEdit::OnClick_ExpandInven_Close() {
  isExpandInven = false;
  UpdateInventoryOnlyZoneItem(CurrentZoneId, false, false);
}

void QmUIWindowZoneEdit::StepZone(int step) {
  ResetBallonMode();
  if (ZoneIdList.empty()) return;
  const auto at = std::find(ZoneIdList.begin(), ZoneIdList.end(), CurrentZoneId);
  const int count = static_cast<int>(ZoneIdList.size());
  int index;
  if (at == ZoneIdList.end()) {
    // A zone not in the list (an object released in an unlisted zone): next starts at the
    // first zone, previous at the last.
    index = step > 0 ? 0 : count - 1;
  } else {
    // Adding count keeps the sum from going negative, so the steps wrap at both ends. With zones
    // 1, 2, 5: previous from 1 gives (0 - 1 + 3) % 3 = 2, zone 5; next from 5 gives (2 + 1 + 3) %
    // 3 = 0, zone 1.
    index = (static_cast<int>(at - ZoneIdList.begin()) + step + count) % count;
  }
  const int32_t zone = ZoneIdList[static_cast<size_t>(index)];
  UpdateInventoryOnlyZoneItem(zone, false, false);
  SetFocusZone(zone);
}

void QmUIWindowZoneEdit::OnClick_Prev() { StepZone(-1); }
void QmUIWindowZoneEdit::OnClick_Next() { StepZone(1); }

void QmUIWindowZoneEdit::OnClick_Exit() {
  // Only the registry is told to clear the attached object; the window does not close itself here.
  if (ObjectManager* registry = ObjectManager::instance()) registry->ClearAttatchObject();
}

void QmUIWindowZoneEdit::OnClick_GetAll() {
  rt::Ref<QmUIWindowZoneEdit> self(this);
  home_edit::ShowMessage(
      kZoneEdit_GetAll_Ask,
      [self](QmMsgBox&, QmMsgBoxAnswer answer) {
        // The answer comes later, so the window may be gone by then. The zone collected is the one
        // current at the time of the answer.
        if (!self || answer != QmMsgBoxAnswer::OkYes) return;
        if (self->isExpandInven) {
          self->isExpandInven = false;
          self->SetNormalMode();
        }
        const auto found = self->ZoneItemDic.find(self->CurrentZoneId);
        // A copy: collecting rebuilds the lists.
        if (found != self->ZoneItemDic.end()) self->OnEdit_EveryFieldObjectToInven(std::vector<ObjectPtr>(found->second));
      },
      {CurrentZoneName});
}

int32_t QmUIWindowZoneEdit::OnEdit_EveryFieldObjectToInven(const std::vector<ObjectPtr>& list) {
  CDField* field = EditField();
  if (!field) return 0;
  int32_t collected = 0;
  for (const ObjectPtr& object : list) {
    if (!object || !CheckCollectable(*object)) continue;
    // Gone already (put away with another zone's list in the same edit).
    if (field->GetFieldObjectByClientKey(object->FieldObject_ClientKey) != object) continue;
    home_edit::PutAwayFieldObject(object);
    ++collected;
  }
  // With nothing collected there is no notice, no redraw and no mark on the edit bar.
  if (collected == 0) return 0;
  if (QmUIWindowRoomBottomEdit* bar = QmUIWindowRoomBottomEdit::Current()) bar->UseCollectAll = true;
  home_edit::ShowMessage(kZoneEdit_GetAll_Done, {}, {CurrentZoneName});
  // The collected objects are still in ZoneItemDic, so it is built again before the redraw. The
  // current zone and the scroll position stay.
  InitItemList();
  UpdateInventoryOnlyZoneItem(CurrentZoneId, true, false);
  return collected;
}

// ---- The panel in use

void QmUIWindowZoneEdit::ShowPanels() {
  // Only when both panels are there: a template with one panel keeps it shown.
  if (!Panel_Normal || !Panel_Expand) return;
  Panel_Normal->SetActive(!isExpandInven);
  Panel_Expand->SetActive(isExpandInven);
}

// This and the getters below fall back to the normal part when the expanded one is missing: an
// expanded panel without its own get-all button uses Button_GetAll. The normal part can be missing
// too, so callers check for null.
QmUILayoutScrollView* QmUIWindowZoneEdit::List() const {
  return isExpandInven && ItemScrollView_Expand ? ItemScrollView_Expand.Get() : ItemScrollView.Get();
}
rt::ui::UIButton* QmUIWindowZoneEdit::GetAll() const {
  return isExpandInven && Button_GetAll_Expand ? Button_GetAll_Expand.Get() : Button_GetAll.Get();
}
rt::ui::UILabel* QmUIWindowZoneEdit::ZoneNameLabel() const {
  return isExpandInven && Label_ZoneName_Expand ? Label_ZoneName_Expand.Get() : Label_ZoneName.Get();
}
rt::ui::UISprite* QmUIWindowZoneEdit::ZoneIcon() const {
  return isExpandInven && Sprite_ZoneIcon_Expand ? Sprite_ZoneIcon_Expand.Get() : Sprite_ZoneIcon.Get();
}
rt::GameObject* QmUIWindowZoneEdit::EmptySprite() const {
  return isExpandInven && Sprite_Empty_Expand ? Sprite_Empty_Expand.Get() : Sprite_Empty.Get();
}
rt::ui::UILabel* QmUIWindowZoneEdit::EmptyLabel() const {
  return isExpandInven && Label_Empty_Expand ? Label_Empty_Expand.Get() : Label_Empty.Get();
}
