/*
 * Runs the list of seeds or ampoules that the player drags onto plots and mines.
 * ShowFarmSelectList picks one of three fill methods; each remembers the target, builds the rows,
 * and either begins the Farming mode or refreshes the list in place. While a row is dragged,
 * OnFarmingSlotDragging looks for plots and mine slots under it and hands each hit to the request
 * layer, and OnDraggingEnd closes that batch. m_placementObject decides whether the mine or the
 * plot requests are used, and QmRequest::FarmingSelectState keeps a new plot list from opening
 * during a batch.
 */
#include "ui/windows/farming_pets_expeditions/qm_ui_window_farming_bottom_list.h"

#include "field/placement/qm_placed_object_taps.h"
#include <algorithm>
#include <any>

#include "context/client_data.h"
#include "context/edit/cd_edit_mode.h"
#include "context/home/cd_farm.h"
#include "context/home/cd_field.h"
#include "context/home/cd_field_object.h"
#include "context/home/cd_home.h"
#include "context/home/cd_reserved_farming.h"
#include "context/user/cd_user.h"
#include "foundation/task/qm_task_group.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/items/item_enums.h"
#include "gamedata/world/farm_data.h"
#include "network/messages/home_records.h"
#include "network/qm_network.h"
#include "network/qm_server_constants.h"
#include "requests/qm_request.h"
#include "requests/qm_request_farming_select.h"
#include "requests/qm_request_reserved_farming.h"
#include "requests/qm_tutorial_farming.h"
#include "runtime/base/collation.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/input/input.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/time.h"
#include "runtime/engine/transform.h"
#include "characters/handler/qm_object_handler.h"
#include "characters/qm_camera.h"
#include "field/camera/camera_ctrl.h"
#include "field/camera/qm_input_manager.h"
#include "field/placement/qm_placement_object.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/kit/qm_ui_drag_drop_item.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/windows/farming_pets_expeditions/qm_farming_collision_checker.h"
#include "ui/windows/farming_pets_expeditions/qm_farming_row_tips_of_windows.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_mine_multi_slot.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"

using namespace Quenmar::GameData;
using Status = CDFarm::eStatus;
using Layer = QmFieldDepthChecker::eLayerKind;
using RayKind = QmFieldDepthChecker::eQmRayCastKind;

RT_ENUM_NAMES(QmUIWindowFarmingBottomList::eStyle, QM_UI_FARMING_BOTTOM_LIST_STYLE_MEMBERS)
RT_RECORD(QmUIWindowFarmingBottomList, QmUIWindow, RT_FIELD(FarmingStyle), RT_FIELD(LayoutScroll),
          RT_FIELD(PacketSendWaitSeconds), RT_FIELD(PacketRecvWaitSeconds), RT_FIELD(TempObjHandler))
QM_UI_WINDOW_REGISTER(WindowFarmingBottomList, Farming_Bottom_List, QmUIWindowFarmingBottomList)

rt::Seam<std::function<void()>>& QueueLastViewModeStepSeam() {
  // Built on first use and shared by all callers. The function inside may be empty, so
  // OnHideBefore tests it before calling.
  static rt::Seam<std::function<void()>> seam("QueueLastViewModeStep", "");
  return seam;
}
RT_SEAM_AT_START(QueueLastViewModeStepSeam);

rt::Seam<std::function<bool()>>& FarmingTutorialHarvestStepSeam() {
  // An empty function counts as "not in a harvest step", so OnFarming then lets the tutorial pick
  // through.
  static rt::Seam<std::function<bool()>> seam("FarmingTutorialHarvestStep", "tutorial");
  return seam;
}
RT_SEAM_AT_START(FarmingTutorialHarvestStepSeam);

namespace {

CDUser* User() { return ClientData::MyUser(); }

const DBC_ItemData* ItemOf(const QmPlacementObject* object) {
  // Null for a missing object, missing context data or missing item, which lets the type checks
  // below take the result without a test of their own.
  return object && object->contextData() ? object->contextData()->ItemData() : nullptr;
}

bool IsProduceItem(const DBC_ItemData* item) {
  return item && item->ItemType == Ref_ItemType::PLACEITEM && item->PlaceType == Type_ItemPlaceType::PRODUCETYPE;
}

// These two farm types are what IsMine treats as a mine; the other types go through the plot
// requests.
bool IsReserveType(Type_FarmType t) { return t == Type_FarmType::RESERVETYPE || t == Type_FarmType::RESERVEUSEITEMTYPE; }

bool IsOneToMultiPlot(const DBC_ItemData* item) {
  return IsProduceItem(item) && item->FarmType == Type_FarmType::ONETOMULTITYPE;
}

// The mine window when it was made already (closing and drops make none).
QmUIWindowMineMultiSlot* ExistingMineWindow() {
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::IsInstancing() ? QmUIGlobalWindowMgr::Get() : nullptr;
  return mgr && mgr->IsHaveWindow(eQmWindowType::Mine_MultiSlot) ? QmUIMode::WindowMineMultiSlot() : nullptr;
}

rt::Vector3 PointerPosition() {
  // The first finger wins over the mouse. Its position is two-dimensional, so z is filled with 0.
  if (rt::Input::TouchCount() > 0) {
    const rt::Vector2 p = rt::Input::GetTouch(0).position;
    return {p.x, p.y, 0};
  }
  return rt::Input::MousePosition();
}

}  // namespace

QmUIWindowFarmingBottomList::QmUIWindowFarmingBottomList() {
  PacketSendWaitSeconds = 105.0f;
  // A tapped plot asks for its seeds by type.
  tapAsked_ = QmFarmTaps::FarmSelectListAsk().OnAsked().Connect([this](QmPlacementObject* plot) {
    if (IsPresentedAs(eQmWindowType::Farming_Bottom_List)) ShowFarmSelectList(plot, false);
  });
}
QmUIWindowFarmingBottomList::~QmUIWindowFarmingBottomList() = default;

bool QmUIWindowFarmingBottomList::IsFarmingMode() const { return QmUIMode::Current() == eQmUIMode::Farming; }

void QmUIWindowFarmingBottomList::EndFarmingMode() {
  // Ends the mode only if it is the current one, so a late call cannot end some other mode.
  if (IsFarmingMode()) QmUIMode::End(eQmUIMode::Farming, QmUIMode::useWindowTask);
}

bool QmUIWindowFarmingBottomList::IsMine(const QmPlacementObject* object) const {
  // A null object or one without item data is not a mine, so callers that pass an empty target
  // fall into the plot branch.
  const DBC_ItemData* item = ItemOf(object);
  return item && IsReserveType(item->FarmType);
}

// ---- Filling

void QmUIWindowFarmingBottomList::BeginFill(QmPlacementObject* placementObject) {
  UseServerDragDelay();
  // Has to be set before the window is shown: OnShowBefore and OnShowBatchProcessing read it to
  // decide whether the mine's slots belong beside the list.
  m_placementObject = placementObject;
}

void QmUIWindowFarmingBottomList::ReplaceRows(std::vector<std::shared_ptr<SlotData>> rows) {
  // The old rows are cleared while this window still holds them; the new ones get their tips
  // before they can be laid out.
  for (const auto& old : mFarmingSlotDatas) old->Clear();
  for (const auto& row : rows) row->Tips = QmFarmingRowTipsOfWindows();
  mFarmingSlotDatas = std::move(rows);
}

bool QmUIWindowFarmingBottomList::FillSeedRows(QmPlacementObject* placementObject) {
  // Needs a non-null object with context data, which both callers check first. Returns false with
  // the present rows untouched when the item has no farm rows.
  QmNetGameData* data = QmNetGameData::Get();
  const auto* farms = data ? data->GetFarmDatasByItemID(placementObject->contextData()->Item_ID) : nullptr;
  if (!farms || farms->empty()) return false;
  TakeTarget(placementObject->contextData()->Item_ID);
  // Rows are shared and may outlive the window, so their drag callback goes through a Ref and
  // tests it on each call in place of capturing this.
  rt::Ref<QmUIWindowFarmingBottomList> self(this);
  auto onDragging = [self](QmUILayoutDrawItem* drawItem, SlotData* slot) {
    if (QmUIWindowFarmingBottomList* w = self.Get()) w->OnFarmingSlotDragging(drawItem, slot);
  };
  std::vector<std::shared_ptr<SlotData>> rows;
  for (const DBC_FarmData* farm : *farms) rows.push_back(std::make_shared<SlotData>(farm, onDragging));
  ReplaceRows(std::move(rows));
  return true;
}

void QmUIWindowFarmingBottomList::ShowInFarmingMode() {
  if (!IsFarmingMode()) {
    QmUIMode::Begin(eQmUIMode::Farming, QmUIMode::useWindowTask);  // OnShowAfter lays the list out
    return;
  }
  // The mode is already running, so the list is laid out here directly; a window that is already
  // open must still pick up the new rows.
  ShowWindow();
  UpdateLayoutScrollView();
  SelectElapsedSeconds = 0;
}

void QmUIWindowFarmingBottomList::ShowFarmSelectList(QmPlacementObject* placementObject, bool) {
  if (!placementObject) return;
  // A plot gets the seed list, and a mine window left open from before is closed because its slots
  // belong to another target.
  if (!IsMine(placementObject)) {
    ShowFarmSelect(placementObject);
    if (QmUIWindowMineMultiSlot* mine = ExistingMineWindow(); mine && mine->IsShowWindow()) QmUIWindow::CloseWindow(mine);
    return;
  }
  const std::shared_ptr<CDFarm> current = placementObject->contextData() ? placementObject->contextData()->CurrentFarm() : nullptr;
  // The focus list may hold item ids as well as farm ids, and its first entry alone decides. If
  // that is an ampoule and the mine has a current farm, ampoules are listed; an empty list or any
  // other id gives seeds.
  const DBC_ItemData* focus = FocusFarmIDList.empty() ? nullptr : DBC_ItemData::GetData(FocusFarmIDList.front(), false);
  if (focus && focus->UseAloneType == Type_ItemUseAloneType::AMPLEPOTION && current)
    ShowAmpouleSelect(placementObject, current);
  else
    ShowReservedFarmSelect(placementObject);
}

void QmUIWindowFarmingBottomList::ShowFarmSelect(QmPlacementObject* placementObject, bool) {
  BeginFill(placementObject);
  if (!placementObject || !placementObject->contextData()) return;
  const std::shared_ptr<CDFarm> farm = placementObject->contextData()->CurrentFarm();
  // Seeds are offered only for an empty plot: a farm must exist, carry no farm id above 0 and be
  // Ready.
  if (!farm || farm->Farm_ID() > 0 || farm->CurrentStatus() != Status::Ready) return;
  // One selection at a time: a batch still on its way refuses a new list.
  if (QmRequest::FarmingSelectState != eFarmingSelectState::None) return;
  if (!IsOneToMultiPlot(ItemOf(placementObject))) return;
  if (!FillSeedRows(placementObject)) return;
  ShowInFarmingMode();
}

void QmUIWindowFarmingBottomList::ShowReservedFarmSelect(QmPlacementObject* placementObject, bool) {
  BeginFill(placementObject);
  // A current farm must exist, but its status is not tested as it is for a plot, so a mine that is
  // already working can still take more into its queue.
  if (!placementObject || !placementObject->contextData() || !placementObject->contextData()->CurrentFarm()) return;
  const DBC_ItemData* item = ItemOf(placementObject);
  if (!IsProduceItem(item) || !IsReserveType(item->FarmType)) return;
  if (!FillSeedRows(placementObject)) return;
  // Set once the rows are in place. ShowAmpouleSelect reads it later to see whether the open list
  // has to change from seeds to ampoules.
  IsShowFarmingData = true;
  ShowInFarmingMode();
}

bool QmUIWindowFarmingBottomList::ShowAmpouleSelect(QmPlacementObject* placementObject, std::shared_ptr<CDFarm> cdFarm,
                                                    bool) {
  // Returns true only when ampoule rows were built and the list shown or its mode begun. Each
  // false return comes before ReplaceRows, so the earlier rows survive.
  BeginFill(placementObject);
  if (!cdFarm || !placementObject || !placementObject->contextData()) return false;
  // At least one farm on the mine must still be without an ampoule. With three farms and two
  // treated the list opens; with all three treated, or with no farms, it does not.
  const std::vector<std::shared_ptr<CDFarm>> farms = placementObject->contextData()->GetAllFarmingData();
  if (farms.empty() ||
      std::all_of(farms.begin(), farms.end(), [](const std::shared_ptr<CDFarm>& f) { return f->IsAmpouleItem(); }))
    return false;
  const std::vector<const DBC_ItemData*> candidates = AmpouleCandidates();
  const DBC_FarmData* farmRow = cdFarm->FarmData();
  CDUser* user = User();
  if (candidates.empty() || !farmRow || !user) return false;
  const std::vector<int32_t>& fits = farmRow->AmpouleItemIdArray;
  rt::Ref<QmUIWindowFarmingBottomList> self(this);
  auto onDragging = [self](QmUILayoutDrawItem* drawItem, SlotData* slot) {
    if (QmUIWindowFarmingBottomList* w = self.Get()) w->OnFarmingSlotDragging(drawItem, slot);
  };
  std::vector<std::shared_ptr<SlotData>> rows;
  // A candidate needs both a count of at least 1 and a place among the crop's fitting ampoules. Of
  // three candidates, one not owned and one that does not fit, a single row remains.
  for (const DBC_ItemData* c : candidates)
    if (user->GetItemCurrentCount(c->ItemId(), true, false, false) >= 1 &&
        std::find(fits.begin(), fits.end(), c->ItemId()) != fits.end())
      rows.push_back(std::make_shared<SlotData>(c, onDragging));
  if (rows.empty()) return false;
  TakeTarget(placementObject->contextData()->Item_ID);
  ReplaceRows(std::move(rows));
  // Read before the flag is overwritten. Inside the Farming mode the window is shown again if it
  // listed seeds or was hidden; if it already lists ampoules, laying out the new rows is enough.
  const bool wasSeeds = IsShowFarmingData;
  IsShowFarmingData = false;
  if (IsFarmingMode()) {
    if (wasSeeds || !IsShowWindow()) ShowWindow();
    UpdateLayoutScrollView();
    SelectElapsedSeconds = 0;
  } else {
    QmUIMode::Begin(eQmUIMode::Farming, QmUIMode::useWindowTask);
  }
  return true;
}

// ---- Rows and indicators

void QmUIWindowFarmingBottomList::SetSlotCount(int32_t itemId, int32_t count) {
  for (const auto& item : LayoutItemList) {
    auto data = item ? item->GetDrawData<SlotData>() : nullptr;
    if (!data) continue;
    // A seed row matches by the item it uses up, and only if it is of the reserve-use-item kind;
    // an ampoule row matches by its own item id. The first match ends the search, and an id that
    // no row has changes nothing.
    const bool match = data->IsFarmingItem ? (data->IsReserveUseItemType && data->UseItemId == itemId)
                                           : (data->ItemData && data->ItemData->ItemId() == itemId);
    if (!match) continue;
    if (auto* row = item->GetDrawItem<QmUILayoutFarmingSlot>()) row->SetCount(count);
    else data->ItemCount = count;  // out of view: the row shows it when it is drawn
    return;
  }
}

void QmUIWindowFarmingBottomList::FocusIndicatorByFarmID(int32_t farmId, eQmIndicatorOption option) {
  // Replaces any earlier focus. The rows are marked at the next UpdateLayoutScrollView, so call
  // this before the list is opened or refreshed.
  FocusFarmIDList = {farmId};
  FocusIndicatorOption = option;
}

void QmUIWindowFarmingBottomList::FocusIndicatorByFarmID(std::vector<int32_t> farmIds, eQmIndicatorOption option) {
  FocusFarmIDList = std::move(farmIds);
  FocusIndicatorOption = option;
}

void QmUIWindowFarmingBottomList::ClearIndicator(const TIndicatorOption* tutoOption) {
  // Forgets the request as well as the marks; otherwise the next layout would mark the same rows
  // again.
  FocusFarmIDList.clear();
  FocusIndicatorOption = eQmIndicatorOption::None;
  for (const auto& item : LayoutItemList) {
    auto data = item ? item->GetDrawData<SlotData>() : nullptr;
    // The mark is taken off the data of each laid-out item, drawn or not, so a row that scrolls
    // into view later does not bring it back. Rows now in view are updated as well.
    if (data) data->SetIndicatorOption(eQmIndicatorOption::None);
    if (auto* row = item ? item->GetDrawItem<QmUILayoutFarmingSlot>() : nullptr) row->UpdateIndicator(tutoOption);
  }
}

void QmUIWindowFarmingBottomList::UpdateLayoutScrollView() {
  QmUILayoutScrollView* list = LayoutScroll.Get();
  if (!list) return;
  // Rows are laid out even when nothing is focused; the rest of the method deals with the marks.
  LayOutRows(QmUILayoutScrollView::Records(mFarmingSlotDatas.begin(), mFarmingSlotDatas.end()));
  if (FocusFarmIDList.empty() || LayoutItemList.empty()) return;
  std::vector<std::shared_ptr<QmUILayoutItem>> focused;
  auto listed = [this](int32_t id) { return std::find(FocusFarmIDList.begin(), FocusFarmIDList.end(), id) != FocusFarmIDList.end(); };
  for (const auto& item : LayoutItemList) {
    auto data = item ? item->GetDrawData<SlotData>() : nullptr;
    if (!data) continue;
    // Cleared before the match is tested, so a row that was focused earlier and no longer is loses
    // its mark.
    data->SetIndicatorOption(eQmIndicatorOption::None);
    const bool hit = data->IsFarmingItem ? (data->FarmData && listed(data->FarmData->FarmId()))
                                         : (data->ItemData && listed(data->ItemData->ItemId()));
    if (!hit) continue;
    data->SetIndicatorOption(FocusIndicatorOption);
    focused.push_back(item);
  }
  // Runs after all the data is marked, and touches only rows that are drawn now.
  for (const auto& item : LayoutItemList)
    if (auto* row = item ? item->GetDrawItem<QmUILayoutFarmingSlot>() : nullptr) row->UpdateIndicator(nullptr);
  // One hit is centred; with several, the first goes to the top so the others can follow below it.
  // "First" means list order: for focus ids 15 and 12 with 12 listed earlier, the list scrolls to
  // 12.
  if (!focused.empty())
    list->FocusLayoutRect(focused.front(), focused.size() == 1 ? eQmLayoutAlign::Center : eQmLayoutAlign::Top, 0);
}

// ---- Dragging

void QmUIWindowFarmingBottomList::OnFarmingSlotDragging(QmUILayoutDrawItem* drawItem, SlotData* slotData) {
  if (!drawItem || !slotData) return;
  // Comes before the search for targets, so the model keeps up with the row even when nothing lies
  // beneath it.
  FollowDrag(drawItem);
  rt::Transform* fieldRoot = nullptr;
  if (QmInputManager* input = QmInputManager::instance()) fieldRoot = input->GetTransform();
  QmFarmingCollisionChecker* checker = QmFarmingCollisionChecker::Ensure(fieldRoot);
  if (!checker) return;
  checker->SetActive(true);
  // The dragged row lives in UI space and plots in field space, so its position is converted
  // before the checker can gather what lies under it.
  checker->SetPosition(QmCamera::UIPos_To_FieldPos(drawItem->GetTransform()->Position(), true));
  const std::vector<QmFieldObject*> under =
      checker->GetSelectObjectList(RayKind::FarmingSelect, {Layer::Furniture_Flat, Layer::Furniture_Floor});
  if (slotData->IsFarmingItem)  // an ampoule picks nothing on the field
    for (QmFieldObject* object : under) {
      // Field objects of other kinds can lie under the checker too and are skipped.
      auto* placed = dynamic_cast<QmPlacementObject*>(object);
      if (!placed) continue;
      OnFarming(placed, *slotData);
      if (!CurrentDragDropItem) break;  // the drag was stopped
    }
  QmUIWindowMineMultiSlot* mineWindow = ExistingMineWindow();
  // Both seeds and ampoules go on to the mine's slots, provided the mine window is open and has a
  // mine.
  if (!mineWindow || !mineWindow->IsShowWindow() || !mineWindow->placementObj()) return;
  // Slots are looked up at the finger or mouse, unlike plots, which are looked up under the
  // dragged row.
  rt::GameObject* circle = mineWindow->SlotCircleAt(PointerPosition());
  if (!circle || !mineWindow->CheckCollider(circle, slotData)) return;
  // The drag now works on this mine, and OnDraggingEnd reads the target to choose which batch to
  // close.
  m_placementObject = mineWindow->placementObj();
  OnReserveFarming(mineWindow, *slotData);
}

void QmUIWindowFarmingBottomList::OnReserveFarming(QmUIWindowMineMultiSlot* mineWindow, const SlotData& row) {
  QmPlacementObject* mine = mineWindow->placementObj();
  if (!mine || !mine->contextData()) return;
  if (row.IsFarmingItem) {
    if (!row.FarmData) return;
    // The batch is started before the pick is made. When this call starts it and the mine has no
    // farms yet, the current farm is marked StartByClient here, ahead of the request below.
    if (QmRequestFarmingSelect::Start_Farming_Select()) {
      SelectElapsedSeconds = 0;
      if (mine->contextData()->GetAllFarmingData().empty())
        if (const std::shared_ptr<CDFarm> current = mine->contextData()->CurrentFarm())
          current->SetCurrentStatus(Status::StartByClient);
    }
    // The drag goes on only after an accepted pick in the DragPlantMulti style. A refused pick, or
    // an accepted one in another style, falls through to StopCurrentDrag.
    if (QmRequestReservedFarming::Do_Reserve_Farming_Select_One(mine, row.FarmData->FarmId(), row.FarmData->ItemId())) {
      SelectElapsedSeconds = 0;
      if (FarmingStyle == eStyle::DragPlantMulti) return;
    }
    StopCurrentDrag();
    return;
  }
  if (!row.ItemData) return;
  const int32_t ampouleId = row.ItemData->ItemId();
  if (QmRequestReservedFarming::Start_Use_Ampoule_ReservedFarming(ampouleId)) SelectElapsedSeconds = 0;
  const std::shared_ptr<CDFarm> farm = mineWindow->useAmpouleFarm();
  // A refused ampoule leaves the drag running, so the player can move on to another slot; a
  // refused seed above stops it.
  if (!QmRequestReservedFarming::Do_Use_Ampoule_ReservedFarming(mine, ampouleId, farm)) return;
  // Redraws the slot's ampoule state after an accepted use. In the DragPlantOne style the drag
  // then ends after this one.
  mineWindow->UpdateAmpouleState(farm);
  SelectElapsedSeconds = 0;
  if (FarmingStyle == eStyle::DragPlantOne) StopCurrentDrag();
}

void QmUIWindowFarmingBottomList::OnFarming(QmPlacementObject* object, const SlotData& row) {
  if (!row.FarmData) return;
  const int32_t farmId = row.FarmData->FarmId(), itemId = row.FarmData->ItemId();
  if (IsStartTutorialFarming()) {
    // The tutorial plants locally (the request layer hands the pick to it), except in its
    // harvest steps.
    const auto& harvestStep = FarmingTutorialHarvestStepSeam().Get();
    if (!(harvestStep && harvestStep())) QmRequestFarmingSelect::Do_Farming_Select_One(object, farmId, itemId);
    return;
  }
  // Asked on every hit; the wait is reset when this call is the one that starts the batch.
  if (QmRequestFarmingSelect::Start_Farming_Select()) SelectElapsedSeconds = 0;
  // After an accepted plot the drag sweeps on to the next one, except in the DragPlantOne style,
  // which stops after a single plot.
  if (QmRequestFarmingSelect::Do_Farming_Select_One(object, farmId, itemId)) {
    SelectElapsedSeconds = 0;
    if (FarmingStyle == eStyle::DragPlantOne) StopCurrentDrag();
    return;
  }
  // A refused pick ends the drag and leaves the Farming mode. The cleared drag item then breaks
  // the loop in OnFarmingSlotDragging.
  StopCurrentDrag();
  EndFarmingMode();
}

void QmUIWindowFarmingBottomList::OnLayoutEvent(eQmLayoutEvent e, QmUILayoutItem*, QmUILayoutDrawItem* drawItem) {
  if (e == eQmLayoutEvent::DraggingStart) OnDraggingStart(drawItem);
  else if (e == eQmLayoutEvent::DraggingEnd) OnDraggingEnd(drawItem);
}

void QmUIWindowFarmingBottomList::OnDraggingStart(QmUILayoutDrawItem* drawItem) {
  if (!drawItem) return;
  // Set before the handler is checked, because a non-null value is the sign of a running drag that
  // OnFarmingSlotDragging and OnDraggingEnd test, with or without a model to show.
  CurrentDragDropItem = drawItem->GetGameObject()->GetComponentInChildren<QmUIDragDropItem>(true);
  auto data = std::dynamic_pointer_cast<SlotData>(drawItem->OwnerDrawData());
  QmObjectHandler* handler = TempObjHandler.Get();
  if (!handler || !data) return;
  // A seed is displayed as its farm object and an ampoule as a field object. The kind and id must
  // be set before SpawnObject, which builds from them.
  if (data->IsFarmingItem && data->FarmData) {
    handler->SetDisplayType(QmObjectHandler::eDisplay::FarmObject);
    handler->DisplayFarmObjectID = data->FarmData->FarmId();
  } else if (data->ItemData) {
    handler->SetDisplayType(QmObjectHandler::eDisplay::FieldObject);
    handler->DisplayFieldObjectID = data->ItemData->ItemId();
  }
  handler->SpawnObject();
  // Places the new model at the row at once, without waiting for the first dragging call.
  FollowDrag(drawItem);
}

// The dragged seed's model stands where the dragged copy is, so it goes with the finger.
void QmUIWindowFarmingBottomList::FollowDrag(QmUILayoutDrawItem* drawItem) {
  QmObjectHandler* handler = TempObjHandler.Get();
  if (handler && drawItem) handler->GetTransform()->SetPosition(drawItem->GetTransform()->Position());
}

void QmUIWindowFarmingBottomList::OnDraggingEnd(QmUILayoutDrawItem* drawItem) {
  // The model goes first, whatever the row data or the target turn out to be.
  if (QmObjectHandler* handler = TempObjHandler.Get()) handler->DespawnObject(false);
  auto data = drawItem ? std::dynamic_pointer_cast<SlotData>(drawItem->OwnerDrawData()) : nullptr;
  if (CurrentDragDropItem) {
    // Cleared before the batch is closed, so a second end event for the same drag does not close
    // it twice.
    CurrentDragDropItem = nullptr;
    QmPlacementObject* target = m_placementObject.Get();
    // The batch must be closed by the same request family that opened it: mine seeds, mine
    // ampoules or plots. On a mine with no row data, none is closed.
    if (IsMine(target)) {
      if (data && data->IsFarmingItem)
        QmRequestReservedFarming::End_ReservedFarming_Select(PacketRecvWaitSeconds);
      else if (data)
        QmRequestReservedFarming::End_Use_Ampoule_ReservedFarming(PacketRecvWaitSeconds);
    } else {
      QmRequestFarmingSelect::End_Farming_Select(PacketRecvWaitSeconds);
    }
  }
  if (!IsFarmingMode()) return;
  // A mine keeps the mode open; the count of empty plots below applies to ordinary plots.
  if (IsMine(m_placementObject.Get())) return;
  if (!data || !data->IsFarmingItem || !data->FarmData) return;
  CDUser* user = User();
  std::shared_ptr<CDField> field = user && user->Home ? user->Home->CurrentField() : nullptr;
  if (!field) return;
  // Counts the Ready plots of the kind this seed is for. With one left the count is 1 and the list
  // stays for another drag; at 0 there is nowhere left to plant and the mode ends. Plots of other
  // kinds do not count.
  int32_t empty = 0;
  for (const auto& [key, object] : field->FieldObjectDic) {
    (void)key;
    if (!object || object->Item_ID != data->FarmData->ItemId()) continue;
    const std::shared_ptr<CDFarm>& farm = object->HeldFarm();
    if (farm && farm->CurrentStatus() == Status::Ready) ++empty;
  }
  if (empty == 0) EndFarmingMode();
}

// ---- Frames, input and lifecycle

bool QmUIWindowFarmingBottomList::IsPickSent() const { return QmRequest::FarmingSelectState == eFarmingSelectState::Start; }

bool QmUIWindowFarmingBottomList::KeepsListFor(const QmPlacementObject* placed) const {
  // Another empty plot of the one-to-many kind keeps the list (its own tap refills it).
  return IsOneToMultiPlot(ItemOf(placed));
}

void QmUIWindowFarmingBottomList::OnShowBefore() {
  // The seeds or ampoules left of what is queued on the mine.
  ListenWhileShown(CDReservedFarming::Get()->OnCountLeft().Connect(
      [this](int32_t itemId, int32_t remaining) { SetSlotCount(itemId, remaining); }));
  QmPlacementObject* mine = m_placementObject.Get();
  if (!IsMine(mine)) return;
  // Uses the getter directly and not ExistingMineWindow, because here the mine window is wanted
  // even if it has not been made yet.
  if (QmUIWindowMineMultiSlot* w = QmUIMode::WindowMineMultiSlot()) w->ShowMineMultSlot(mine, true);
}

void QmUIWindowFarmingBottomList::OnShowBatchProcessing(const std::string& keyName, const QmUIModeArgs*) {
  if (keyName != "Farming") return;
  QmPlacementObject* mine = m_placementObject.Get();
  if (!IsMine(mine) || !mine->contextData()) return;
  CDUser* user = User();
  std::shared_ptr<UserFarmSlotData> slots =
      user && user->Home ? user->Home->GetUserFarmSlotDataById(mine->contextData()->FieldObject_UniqueKey) : nullptr;
  // Missing slot data counts as size 0, which any number of farms reaches, so the list closes.
  // With 3 slots, 3 farms close it and 2 keep it open; a focus request keeps it open in either
  // case.
  const int32_t slotSize = slots ? slots->slotSize : 0;
  const int32_t farms = static_cast<int32_t>(mine->contextData()->GetAllFarmingData().size());
  // A full mine shows its slots without a seed list.
  if (farms >= slotSize && FocusFarmIDList.empty()) CloseWindow();
}

void QmUIWindowFarmingBottomList::OnShowAfter() {
  // Lays out the rows filled before the mode began, since ShowInFarmingMode returns without doing
  // so on that path.
  UpdateLayoutScrollView();
  // Enters the FarmingSelect edit kind, which OnHideBefore ends again. Without a user or an edit
  // mode it is skipped and the list still works.
  if (CDUser* user = User(); user && CDEditMode::Get()) CDEditMode::Get()->Init(*user, CDEditMode::eKind::FarmingSelect);
  SelectElapsedSeconds = 0;
}

void QmUIWindowFarmingBottomList::OnHideBefore() {
  // Also drops the focus ids, so a later opening does not inherit them.
  ClearIndicator(nullptr);
  EndDrag();
  if (CDEditMode* edit = CDEditMode::Get()) edit->End(CDEditMode::eKind::FarmingSelect);
  // Back to None, or ShowFarmSelect would go on refusing every plot after the window closed.
  QmRequest::FarmingSelectState = eFarmingSelectState::None;
  if (const auto& queue = QueueLastViewModeStepSeam().Get(); queue) queue();
}

void QmUIWindowFarmingBottomList::OnHideAfter() {
  // Emptied after hiding, so the rows do not vanish while the window is still visible.
  // mFarmingSlotDatas is kept until ReplaceRows puts new rows in.
  if (QmUILayoutScrollView* list = LayoutScroll.Get()) list->ClearLayout(false);
  LayoutItemList.clear();
}
