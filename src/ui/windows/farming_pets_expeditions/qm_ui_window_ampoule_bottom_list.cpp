/*
 * Fills a list with the ampoules that fit a tapped crop and applies them as a row is dragged over
 * the field. ShowAmpouleSelect builds the rows and either starts the ampoule mode or refills the
 * open list; OnShowAfter lays the rows out on a fresh show. During a drag OnAmpouleSlotDragging
 * collects the crops under the row and OnUseAmpoule offers them to the request, which
 * OnLayoutEvent ends with the drag. The other picks are compared with mSelectedPlacementObject, so
 * a pick counts only while that crop is set. Count changes arrive through CDFarmingDrag while the
 * window is shown.
 */
#include "ui/windows/farming_pets_expeditions/qm_ui_window_ampoule_bottom_list.h"

#include "field/placement/qm_placed_object_taps.h"
#include <algorithm>
#include <any>

#include "context/home/cd_farming_drag.h"
#include "context/client_data.h"
#include "context/edit/cd_edit_mode.h"
#include "context/home/cd_farm.h"
#include "context/home/cd_farm_data.h"
#include "context/home/cd_field_object.h"
#include "context/user/cd_user.h"
#include "foundation/task/qm_task_group.h"
#include "gamedata/items/item_data.h"
#include "gamedata/items/item_enums.h"
#include "gamedata/world/farm_data.h"
#include "network/qm_network.h"
#include "network/qm_server_constants.h"
#include "requests/qm_request.h"
#include "requests/qm_request_farming_select.h"
#include "requests/qm_tutorial_farming.h"
#include "runtime/base/collation.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/time.h"
#include "runtime/engine/transform.h"
#include "characters/qm_camera.h"
#include "field/camera/camera_ctrl.h"
#include "field/camera/qm_input_manager.h"
#include "field/placement/object_manager.h"
#include "field/placement/qm_placement_object.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/kit/qm_ui_drag_drop_item.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/activity/qm_farming_row_tips.h"
#include "ui/windows/farming_pets_expeditions/qm_farming_collision_checker.h"
#include "ui/windows/farming_pets_expeditions/qm_farming_row_tips_of_windows.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_farming_bottom_list.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_farming_progress.h"

using namespace Quenmar::GameData;
using Status = CDFarm::eStatus;
using Layer = QmFieldDepthChecker::eLayerKind;

RT_RECORD(QmUIWindowAmpouleBottomList, QmUIWindow, RT_FIELD(LayoutScroll), RT_FIELD(PacketSendWaitSeconds),
          RT_FIELD(PacketRecvWaitSeconds))
QM_UI_WINDOW_REGISTER(WindowAmpouleBottomList, Ampoule_Bottom_List, QmUIWindowAmpouleBottomList)

namespace {

CDUser* User() { return ClientData::MyUser(); }

// A growing crop with a farm row and no ampoule yet.
bool CanTakeAnAmpoule(const QmPlacementObject* object) {
  // The nullptr branch makes this expression a temporary shared pointer; binding it to a const
  // reference keeps it alive until the function returns.
  const std::shared_ptr<CDFarm>& farm = object && object->contextData() ? object->contextData()->HeldFarm() : nullptr;
  // An ampoule id of 0 means that none has been used on this crop yet.
  return farm && farm->FarmData() && farm->AmpouleItem_ID() == 0 &&
         (farm->CurrentStatus() == Status::Produce1 || farm->CurrentStatus() == Status::Produce2);
}

}  // namespace

QmUIWindowAmpouleBottomList::QmUIWindowAmpouleBottomList() {
  // The flag is shared by the handlers of the ask: one that finds it already true leaves the tap
  // alone, and this one writes back whether the list had something to show.
  tapAsked_ = QmFarmTaps::AmpouleSelectAsk().OnAsked().Connect([this](QmPlacementObject* crop, bool& shown) {
    if (!shown && IsPresentedAs(eQmWindowType::Ampoule_Bottom_List)) shown = ShowAmpouleSelect(crop);
  });
}
QmUIWindowAmpouleBottomList::~QmUIWindowAmpouleBottomList() = default;

QmPlacementObject* QmUIWindowAmpouleBottomList::SelectedPlacementObject() const { return mSelectedPlacementObject.Get(); }

bool QmUIWindowAmpouleBottomList::IsAmpouleMode() const { return QmUIMode::Current() == eQmUIMode::Farming_Ampoule; }

void QmUIWindowAmpouleBottomList::EndAmpouleMode() {
  // The check makes repeated calls harmless and keeps another mode from being ended by this
  // window.
  if (IsAmpouleMode()) QmUIMode::End(eQmUIMode::Farming_Ampoule, QmUIMode::useWindowTask);
}

bool QmUIWindowAmpouleBottomList::ShowAmpouleSelect(QmPlacementObject* object) {
  // The old selection goes first, so an ask that fails below cannot leave picks tied to the
  // earlier crop.
  mSelectedPlacementObject = nullptr;
  UseServerDragDelay();
  if (!object || !object->contextData() || !object->contextData()->HeldFarm()) return false;
  CDUser* user = User();
  const std::shared_ptr<CDFarm>& farm = object->contextData()->HeldFarm();
  std::vector<std::shared_ptr<SlotData>> rows;
  if (CanTakeAnAmpoule(object) && user) {
    const std::vector<const DBC_ItemData*> candidates = AmpouleCandidates();
    const std::vector<int32_t>& fits = farm->FarmData()->AmpouleItemIdArray;
    // The rows keep this callback, so it holds a handle that is checked on each call instead of a
    // bare pointer to the window.
    rt::Ref<QmUIWindowAmpouleBottomList> self(this);
    auto onDragging = [self](QmUILayoutDrawItem* drawItem, SlotData* slot) {
      if (QmUIWindowAmpouleBottomList* w = self.Get()) w->OnAmpouleSlotDragging(drawItem, slot);
    };
    // A row needs at least one ampoule in hand and an id in the crop's own list. With candidates
    // 11, 12 and 13 held 2, 0 and 5 times and a crop that accepts 11 and 12, only 11 becomes a
    // row.
    for (const DBC_ItemData* c : candidates)
      if (user->GetItemCurrentCount(c->ItemId(), true, false, false) >= 1 &&
          std::find(fits.begin(), fits.end(), c->ItemId()) != fits.end())
        rows.push_back(std::make_shared<SlotData>(c, onDragging, eQmIndicatorOption::None));
    for (const auto& row : rows) row->Tips = QmFarmingRowTipsOfWindows();
  }
  // Also reached when the crop cannot take an ampoule or there is no user. An already open list is
  // closed then, since its rows belonged to the former crop.
  if (rows.empty()) {
    EndAmpouleMode();
    return false;
  }
  // The layout was handed shared pointers to the old rows, so dropping them from this vector need
  // not destroy them; they are cleared before being replaced.
  for (const auto& old : mAmpouleSlotDatas) old->Clear();
  mAmpouleSlotDatas = std::move(rows);
  TakeTarget(object->contextData()->Item_ID);
  mSelectedPlacementObject = object;
  // An open list has to be refilled here. Otherwise the mode is only begun, and OnShowAfter fills
  // the list once the window is shown.
  if (IsAmpouleMode()) {
    ShowWindow();
    UpdateLayoutScrollView();
    SelectElapsedSeconds = 0;
  } else {
    QmUIMode::Begin(eQmUIMode::Farming_Ampoule, QmUIMode::useWindowTask);
  }
  return true;
}

void QmUIWindowAmpouleBottomList::UpdateLayoutScrollView() {
  QmUILayoutScrollView* list = LayoutScroll.Get();
  if (!list) return;
  LayOutRows(QmUILayoutScrollView::Records(mAmpouleSlotDatas.begin(), mAmpouleSlotDatas.end()));
  list->RefreshScrollView(true, false);
  // A refilled list starts with no row chosen, so the marking that an earlier tap or drag put on
  // the field's crops is taken off.
  if (mSelectedPlacementObject)
    if (ObjectManager* registry = ObjectManager::instance()) registry->EndFarmingAmpouleMode();
  // The crop's own balloon shows beside the list while it can still take one.
  if (QmPlacementObject* crop = mSelectedPlacementObject.Get())
    if (crop->contextData() && crop->contextData()->HeldFarm() && crop->contextData()->HeldFarm()->AmpouleItem_ID() == 0)
      if (QmUIWindowFarmingProgress* balloon = QmUIMode::WindowFarmingProgress()) balloon->ShowFarmInfo(crop);
  // The focus request is used once: it is set back to 0 at the end, so a later refill does not
  // scroll again.
  if (mFocusItemId == 0) return;
  std::shared_ptr<QmUILayoutItem> focused;
  for (const auto& item : LayoutItemList) {
    auto data = item ? item->GetDrawData<SlotData>() : nullptr;
    if (!data) continue;
    // Each row is reset before the match, which removes an indicator left from an earlier focus.
    data->IndicatorOption = eQmIndicatorOption::None;
    if (data->AmpouleData && data->AmpouleData->ItemId() == mFocusItemId) {
      data->IndicatorOption = eQmIndicatorOption::DespawnByTouch;
      focused = item;
    }
  }
  if (focused) {
    list->FocusLayoutRect(focused, eQmLayoutAlign::Left, 0);
    if (auto* row = focused->GetDrawItem<QmUILayoutAmpouleSlot>()) row->ShowAmpouleInfo();
  }
  // The loop above changed only the row data. This pass makes the drawn rows follow it, including
  // those whose indicator was just taken away.
  for (const auto& item : LayoutItemList)
    if (auto* row = item ? item->GetDrawItem<QmUILayoutAmpouleSlot>() : nullptr) row->UpdateIndicator();
  mFocusItemId = 0;
}

void QmUIWindowAmpouleBottomList::SetSlotCount(int32_t ampouleId, int32_t count) {
  for (const auto& item : LayoutItemList) {
    // A row that is not drawn has no count to change and is skipped; the search stops at the first
    // drawn row with this id.
    auto* row = item ? item->GetDrawItem<QmUILayoutAmpouleSlot>() : nullptr;
    if (row && row->GetAmpouleId() == ampouleId) {
      row->SetCount(count);
      return;
    }
  }
}

void QmUIWindowAmpouleBottomList::UpdateAllSlot() {
  if (!IsAmpouleMode() || LayoutItemList.empty()) return;
  CDUser* user = User();
  bool removed = false;
  for (const auto& item : LayoutItemList) {
    // A local shared pointer keeps the row data alive after the erase below. It also gives
    // std::remove a value to compare with that does not move along with the vector's elements.
    auto data = item ? item->GetDrawData<SlotData>() : nullptr;
    if (!data || !data->AmpouleData) continue;
    if (auto* row = item->GetDrawItem<QmUILayoutAmpouleSlot>()) row->UpdateSlot();
    if (user && user->GetItemCurrentCount(data->AmpouleData->ItemId(), true, false, false) > 0) continue;
    // Erasing here does not disturb the loop, which walks the layout items and not this vector.
    mAmpouleSlotDatas.erase(std::remove(mAmpouleSlotDatas.begin(), mAmpouleSlotDatas.end(), data), mAmpouleSlotDatas.end());
    removed = true;
  }
  if (!removed) return;
  // The dragged row may be one of those removed, so the drag stops before the list is laid out
  // again or the mode ends.
  StopCurrentDrag();
  if (mAmpouleSlotDatas.empty()) {
    EndAmpouleMode();
    return;
  }
  UpdateLayoutScrollView();
  SelectElapsedSeconds = 0;
}

// Called while a row is dragged: places the collision checker under the row and tries the ampoule
// on every placement object it reports.
void QmUIWindowAmpouleBottomList::OnAmpouleSlotDragging(QmUILayoutDrawItem* drawItem, SlotData* slotData) {
  if (!drawItem || !slotData || !slotData->AmpouleData) return;
  rt::Transform* fieldRoot = QmInputManager::instance() ? QmInputManager::instance()->GetTransform() : nullptr;
  QmFarmingCollisionChecker* checker = QmFarmingCollisionChecker::Ensure(fieldRoot);
  if (!checker) return;
  checker->SetActive(true);
  // The row lives in UI space and the crops in the field, so its position is converted before the
  // checker looks for objects.
  checker->SetPosition(QmCamera::UIPos_To_FieldPos(drawItem->GetTransform()->Position(), true));
  for (QmFieldObject* object : checker->GetSelectObjectList(QmFieldDepthChecker::eQmRayCastKind::FarmingAmplue,
                                                            {Layer::Furniture_Flat, Layer::Furniture_Floor}))
    if (auto* placed = dynamic_cast<QmPlacementObject*>(object)) OnUseAmpoule(placed, slotData->AmpouleData->ItemId());
}

// Returns true only when the request accepted the pick. The crop must be able to take this ampoule
// and belong to the same farm as the selected one; a refusal simply leaves the drag running.
bool QmUIWindowAmpouleBottomList::OnUseAmpoule(QmPlacementObject* object, int32_t ampouleId) {
  QmPlacementObject* selected = mSelectedPlacementObject.Get();
  if (!object || !selected || !object->IsPossibleUseAmpoule(ampouleId) || !object->IsEqualFarm(selected)) return false;
  if (IsStartTutorialFarming()) return false;
  // Asked for each pick, before the pick itself. When it answers true the elapsed time restarts,
  // even if the crop is then refused.
  if (QmRequestFarmingSelect::Start_Use_Ampoule(ampouleId)) SelectElapsedSeconds = 0;
  if (!QmRequestFarmingSelect::Do_Use_Ampoule(object, selected, ampouleId)) return false;
  SelectElapsedSeconds = 0;
  return true;
}

void QmUIWindowAmpouleBottomList::OnLayoutEvent(eQmLayoutEvent e, QmUILayoutItem*, QmUILayoutDrawItem* drawItem) {
  auto data = drawItem ? std::dynamic_pointer_cast<SlotData>(drawItem->OwnerDrawData()) : nullptr;
  ObjectManager* registry = ObjectManager::instance();
  if (e == eQmLayoutEvent::ClickDrawItem && data && data->AmpouleData) {
    // A tapped row tells of its ampoule and shows the crops it can boost.
    const QmFarmingRowTips& tips = *QmFarmingRowTipsOfWindows();
    QmFarmingRowTips::Do(tips.showAmpouleInfo, data->AmpouleData, drawItem->GetTransform(), QmSlotTooltipOption::Tap);
    if (registry) registry->SetFamingAmpouleMode(data->AmpouleData->ItemId(), mSelectedPlacementObject.Get());
    QmFarmingRowTips::Do(tips.closeFarmingProgress);
    return;
  }
  if (e == eQmLayoutEvent::DraggingStart && drawItem) {
    // Remembered so that DraggingEnd can tell a drag that began here from a stray end event.
    CurrentDragDropItem = drawItem->GetGameObject()->GetComponentInChildren<QmUIDragDropItem>(true);
    // The crops that can take the dragged ampoule stand out.
    if (registry && data && data->AmpouleData)
      registry->SetFamingAmpouleMode(data->AmpouleData->ItemId(), mSelectedPlacementObject.Get());
    return;
  }
  if (e != eQmLayoutEvent::DraggingEnd) return;
  if (registry) registry->EndFarmingAmpouleMode();
  // Cleared before the batch is ended, so a second end event finds nothing and does not end it
  // twice.
  if (CurrentDragDropItem) {
    CurrentDragDropItem = nullptr;
    QmRequestFarmingSelect::End_Use_Ampoule(PacketRecvWaitSeconds);
  }
  if (!IsAmpouleMode()) return;
  QmPlacementObject* selected = mSelectedPlacementObject.Get();
  // The mode stays open while at least one crop of the same farm can still take this ampoule.
  // Without row data, a selected crop or the registry nothing counts as left, and the mode ends.
  bool anyLeft = false;
  if (data && data->AmpouleData && selected && registry)
    for (QmPlacementObject* p : registry->furnitures())
      if (p && p->IsEqualFarm(selected) && p->IsPossibleUseAmpoule(data->AmpouleData->ItemId())) anyLeft = true;
  if (!anyLeft) EndAmpouleMode();
}

bool QmUIWindowAmpouleBottomList::IsPickSent() const { return QmRequest::UseAmpouleState == eUseAmpouleState::Start; }

void QmUIWindowAmpouleBottomList::OnShowBefore() {
  QmUIWindow::OnShowBefore();
  // A drag's ampoules left, and the ampoules held after a reply.
  CDFarmingDrag* drag = CDFarmingDrag::Get();
  ListenWhileShown(drag->OnAmpouleCountLeft().Connect(
      [this](int32_t ampouleItemId, int32_t remaining) { SetSlotCount(ampouleItemId, remaining); }));
  ListenWhileShown(drag->OnAmpoulesChanged().Connect([this] { UpdateAllSlot(); }));
}

void QmUIWindowAmpouleBottomList::OnShowAfter() {
  UpdateLayoutScrollView();
  if (CDUser* user = User(); user && CDEditMode::Get()) CDEditMode::Get()->Init(*user, CDEditMode::eKind::AmpouleSelect);
  SelectElapsedSeconds = 0;
}

// Dropping the selection first makes OnUseAmpoule refuse picks from here on, before the drag, the
// edit mode and the request state are wound up.
void QmUIWindowAmpouleBottomList::OnHideBefore() {
  mSelectedPlacementObject = nullptr;
  EndDrag();
  if (CDEditMode* edit = CDEditMode::Get()) edit->End(CDEditMode::eKind::AmpouleSelect);
  QmRequest::UseAmpouleState = eUseAmpouleState::None;
  if (const auto& queue = QueueLastViewModeStepSeam().Get(); queue) queue();
}

bool QmUIWindowAmpouleBottomList::KeepsListFor(const QmPlacementObject* placed) const {
  // Another crop that can take an ampoule keeps the list (its own tap refills it).
  return CanTakeAnAmpoule(placed);
}

// Takes the ampoule marking off the field's crops, which would otherwise outlast a list disabled
// in the middle of a drag.
void QmUIWindowAmpouleBottomList::OnListDisabled() {
  if (ObjectManager* registry = ObjectManager::instance()) registry->EndFarmingAmpouleMode();
}
