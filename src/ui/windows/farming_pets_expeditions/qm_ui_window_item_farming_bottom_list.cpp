/*
 * Lets the player choose what to farm on a use-item plot by dragging a row over the field.
 * ShowFarmSelect builds the rows for the tapped plot's item and enters the Farming_Select_type
 * mode, or shows the window at once when that mode is already on. A dragged row reaches
 * OnFarmingSlotDragging, which finds the plots under it and gives them to OnFarming one by one;
 * DraggingEnd closes the selection. QmRequest::FarmingSelectState is shared with the requests, and
 * a new list opens only while it is None.
 */
#include "ui/windows/farming_pets_expeditions/qm_ui_window_item_farming_bottom_list.h"

#include "field/placement/qm_placed_object_taps.h"
#include <any>

#include "context/home/cd_farming_drag.h"
#include "context/client_data.h"
#include "context/home/cd_farm.h"
#include "context/home/cd_field.h"
#include "context/home/cd_field_object.h"
#include "context/home/cd_home.h"
#include "context/user/cd_user.h"
#include "foundation/task/qm_task_group.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/item_data.h"
#include "gamedata/world/farm_data.h"
#include "network/qm_network.h"
#include "network/qm_server_constants.h"
#include "requests/qm_request.h"
#include "requests/qm_request_farming_select.h"
#include "requests/qm_tutorial_farming.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/time.h"
#include "runtime/engine/transform.h"
#include "characters/qm_camera.h"
#include "field/camera/camera_ctrl.h"
#include "field/camera/qm_input_manager.h"
#include "field/placement/qm_placement_object.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/kit/qm_ui_drag_drop_item.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/windows/farming_pets_expeditions/qm_farming_row_tips_of_windows.h"
#include "ui/windows/farming_pets_expeditions/qm_farming_collision_checker.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_farming_bottom_list.h"

using namespace Quenmar::GameData;
using Status = CDFarm::eStatus;
using Layer = QmFieldDepthChecker::eLayerKind;

RT_RECORD(QmUIWindowItemFarmingBottomList, QmUIWindow, RT_FIELD(LayoutScroll), RT_FIELD(PacketSendWaitSeconds),
          RT_FIELD(PacketRecvWaitSeconds))
QM_UI_WINDOW_REGISTER(WindowItemFarmingBottomList, Farming_S_Bottom_List, QmUIWindowItemFarmingBottomList)

rt::Seam<std::function<void(int32_t)>>& ShowWhereToGetItemSeam() {
  // A local static is built at the first call, so the seam exists for whichever code asks for it
  // first.
  static rt::Seam<std::function<void(int32_t)>> seam("ShowWhereToGetItem", "windows");
  return seam;
}
RT_SEAM_AT_START(ShowWhereToGetItemSeam);

namespace {

CDUser* User() { return ClientData::MyUser(); }

// A null object, or one without context data or item data, is no use-item plot.
bool IsUseItemPlot(const QmPlacementObject* object) {
  const DBC_ItemData* item = object && object->contextData() ? object->contextData()->ItemData() : nullptr;
  return item && item->FarmType == Type_FarmType::USEITEMTYPE;
}

}  // namespace

QmUIWindowItemFarmingBottomList::QmUIWindowItemFarmingBottomList() {
  tapAsked_ = QmFarmTaps::ItemFarmSelectAsk().OnAsked().Connect([this](QmPlacementObject* plot) {
    // The ask is answered only while the window is presented under this type; otherwise the tap is
    // left alone.
    if (IsPresentedAs(eQmWindowType::Farming_S_Bottom_List)) ShowFarmSelect(plot);
  });
}
QmUIWindowItemFarmingBottomList::~QmUIWindowItemFarmingBottomList() = default;

bool QmUIWindowItemFarmingBottomList::IsMode() const { return QmUIMode::Current() == eQmUIMode::Farming_Select_type; }

void QmUIWindowItemFarmingBottomList::EndMode() {
  // Ends the mode only if it is the current one, so a late call cannot end another mode.
  if (IsMode()) QmUIMode::End(eQmUIMode::Farming_Select_type, QmUIMode::useWindowTask);
}

void QmUIWindowItemFarmingBottomList::ShowFarmSelect(QmPlacementObject* object) {
  UseServerDragDelay();
  if (!object || !object->contextData()) return;
  const std::shared_ptr<CDFarm> farm = object->contextData()->CurrentFarm();
  // The plot must have a farm with no positive id and the status Ready. Any other plot leaves the
  // rows shown so far as they are.
  if (!farm || farm->Farm_ID() > 0 || farm->CurrentStatus() != Status::Ready) return;
  // While a selection is under way the rows are not replaced.
  if (QmRequest::FarmingSelectState != eFarmingSelectState::None) return;
  const int32_t itemId = object->contextData()->Item_ID;
  rt::Ref<QmUIWindowItemFarmingBottomList> self(this);
  // The rows keep this handler, so it holds a Ref and checks that the window still exists.
  auto onDragging = [self](QmUILayoutDrawItem* drawItem, SlotData* slot) {
    if (QmUIWindowItemFarmingBottomList* w = self.Get()) w->OnFarmingSlotDragging(drawItem, slot);
  };
  std::vector<std::shared_ptr<SlotData>> rows;
  if (const auto* all = DBC_FarmData::GetAll())
    for (const DBC_FarmData* row : *all)
      if (row->ItemId() == itemId)
        rows.push_back(std::make_shared<SlotData>(row->FarmId(), row->UseItemId(), onDragging, eQmIndicatorOption::None));
  for (const auto& row : rows) row->Tips = QmFarmingRowTipsOfWindows();
  if (rows.empty()) return;
  // The old rows are cleared before they are dropped, and only once there are new ones: an item
  // without farm rows has already returned above.
  for (const auto& old : mFarmingSelectSlotDatas) old->Clear();
  mFarmingSelectSlotDatas = std::move(rows);
  TakeTarget(itemId);
  // Outside the mode only Begin is called, and the rows are laid out by OnShowAfter once the
  // window is shown. Inside it there is no new Begin, so the window is shown and laid out right
  // here. The rows and the target are set before either path.
  if (!IsMode()) {
    QmUIMode::Begin(eQmUIMode::Farming_Select_type, QmUIMode::useWindowTask);
    return;
  }
  ShowWindow();
  UpdateLayoutScrollView();
}

void QmUIWindowItemFarmingBottomList::UpdateLayoutScrollView() {
  QmUILayoutScrollView* list = LayoutScroll.Get();
  if (!list) return;
  LayOutRows(QmUILayoutScrollView::Records(mFarmingSelectSlotDatas.begin(), mFarmingSelectSlotDatas.end()));
  list->RefreshScrollView(true, false);
}

void QmUIWindowItemFarmingBottomList::SetSlotCount(int32_t itemId, int32_t count) {
  for (const auto& item : LayoutItemList) {
    auto* row = item ? item->GetDrawItem<QmUILayoutItemFarmingSlot>() : nullptr;
    if (row && row->ItemId() == itemId) {
      row->SetCount(count);
      return;
    }
  }
}

// Runs while a row is dragged, and one call can meet several plots. They are handled in turn until
// OnFarming refuses one and thereby stops the drag.
void QmUIWindowItemFarmingBottomList::OnFarmingSlotDragging(QmUILayoutDrawItem* drawItem, SlotData* slotData) {
  if (!drawItem || !slotData) return;
  rt::Transform* fieldRoot = QmInputManager::instance() ? QmInputManager::instance()->GetTransform() : nullptr;
  QmFarmingCollisionChecker* checker = QmFarmingCollisionChecker::Ensure(fieldRoot);
  if (!checker) return;
  checker->SetActive(true);
  // The row moves in UI space, so its position is turned into a field position before the checker
  // looks for objects there.
  checker->SetPosition(QmCamera::UIPos_To_FieldPos(drawItem->GetTransform()->Position(), true));
  for (QmFieldObject* object : checker->GetSelectObjectList(QmFieldDepthChecker::eQmRayCastKind::FarmingSelect,
                                                            {Layer::Furniture_Flat, Layer::Furniture_Floor})) {
    auto* placed = dynamic_cast<QmPlacementObject*>(object);
    if (!placed) continue;
    OnFarming(placed, *slotData);
    if (!CurrentDragDropItem) break;  // the drag was stopped
  }
}

// Returns true if the plot was accepted. SelectElapsedSeconds restarts when a selection starts and
// again at each accepted plot, so it measures the time since the last progress.
bool QmUIWindowItemFarmingBottomList::OnFarming(QmPlacementObject* object, const SlotData& row) {
  if (IsStartTutorialFarming() || !row.FarmData) return false;
  if (QmRequestFarmingSelect::Start_Farming_Select()) SelectElapsedSeconds = 0;
  if (QmRequestFarmingSelect::Do_Farming_Select_One(object, row.FarmData->FarmId(), row.FarmData->ItemId())) {
    SelectElapsedSeconds = 0;
    return true;
  }
  // One refused plot ends the whole gesture, first the drag and then the mode. The early return
  // above, for the tutorial or a row without farm data, ends neither.
  StopCurrentDrag();
  EndMode();
  return false;
}

void QmUIWindowItemFarmingBottomList::OnRowClick(QmUILayoutDrawItem* drawItem) {
  auto data = drawItem ? std::dynamic_pointer_cast<SlotData>(drawItem->OwnerDrawData()) : nullptr;
  if (!data || !data->FarmData) return;
  CDUser* user = User();
  const int32_t useItem = data->FarmData->UseItemId();
  // Stock is checked before the lock, so a locked row whose item has run out gets the stock-out
  // message and not the open condition.
  if (user && user->GetItemCurrentCount(useItem, true, false, false) > 0) {
    const QmFarmingRowTips& tips = *QmFarmingRowTipsOfWindows();
    if (data->IsLock) {
      tips.showOpenCondition(data->FarmData, drawItem->GetTransform()->Position());
      return;
    }
    tips.showFarmingInfo(data->FarmData, drawItem->GetTransform(), QmSlotTooltipOption::Tap);
    rt::Camera* ui = QmCamera::UICamera();
    tips.showItemDragGuide(data->UseItemData, drawItem->GetTransform()->Position(),
                           ui ? ui->GetTransform()->Position() : rt::Vector3{});
    return;
  }
  QmString::MsgBox(Ref_MessageBox::Farming_SelectItem_StockOut);
  // The seam may be empty, and then the message box is all the player gets.
  if (const auto& whereToGet = ShowWhereToGetItemSeam().Get(); whereToGet) whereToGet(useItem);
}

void QmUIWindowItemFarmingBottomList::OnLayoutEvent(eQmLayoutEvent e, QmUILayoutItem*, QmUILayoutDrawItem* drawItem) {
  if (e == eQmLayoutEvent::ClickDrawItem) {
    OnRowClick(drawItem);
    return;
  }
  if (e == eQmLayoutEvent::DraggingStart && drawItem) {
    // A set CurrentDragDropItem marks a running drag: OnFarmingSlotDragging tests it after each
    // plot, and the end of the drag tests it below.
    CurrentDragDropItem = drawItem->GetGameObject()->GetComponentInChildren<QmUIDragDropItem>(true);
    return;
  }
  if (e != eQmLayoutEvent::DraggingEnd) return;
  auto data = drawItem ? std::dynamic_pointer_cast<SlotData>(drawItem->OwnerDrawData()) : nullptr;
  // If the drag was already stopped by a refused plot, nothing is held here and End_Farming_Select
  // is not called from this branch.
  if (CurrentDragDropItem) {
    CurrentDragDropItem = nullptr;
    QmRequestFarmingSelect::End_Farming_Select(PacketRecvWaitSeconds);
  }
  if (!IsMode()) return;
  CDUser* user = User();
  std::shared_ptr<CDField> field = user && user->Home ? user->Home->CurrentField() : nullptr;
  // Counts the plots of the row's item that are still Ready. If three were free and two were used,
  // one is left and the list stays for another drag; at 0 the mode ends. A missing field or
  // missing row data also leaves the count at 0.
  int32_t empty = 0;
  if (field && data && data->FarmData)
    for (const auto& [key, object] : field->FieldObjectDic) {
      (void)key;
      if (!object || object->Item_ID != data->FarmData->ItemId()) continue;
      const std::shared_ptr<CDFarm>& farm = object->HeldFarm();
      if (farm && farm->CurrentStatus() == Status::Ready) ++empty;
    }
  if (empty == 0) EndMode();
}

bool QmUIWindowItemFarmingBottomList::IsPickSent() const { return QmRequest::FarmingSelectState == eFarmingSelectState::Start; }

void QmUIWindowItemFarmingBottomList::OnShowBefore() {
  QmUIWindow::OnShowBefore();
  // A drag's seeds left.
  ListenWhileShown(CDFarmingDrag::Get()->OnSeedCountLeft().Connect(
      [this](int32_t useItemId, int32_t remaining) { SetSlotCount(useItemId, remaining); }));
}

void QmUIWindowItemFarmingBottomList::OnShowAfter() {
  UpdateLayoutScrollView();
  SelectElapsedSeconds = 0;
}

void QmUIWindowItemFarmingBottomList::OnHideBefore() {
  // The drag is ended before the state returns to None, and None is what lets ShowFarmSelect open
  // a list again.
  EndDrag();
  QmRequest::FarmingSelectState = eFarmingSelectState::None;
  if (const auto& queue = QueueLastViewModeStepSeam().Get(); queue) queue();
}

bool QmUIWindowItemFarmingBottomList::KeepsListFor(const QmPlacementObject* placed) const {
  // Any use-item plot keeps the list, whatever its own item or farm status.
  return IsUseItemPlot(placed);
}

