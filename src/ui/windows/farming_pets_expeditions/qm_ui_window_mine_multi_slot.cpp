/*
 * Shows the production slots of one mine and keeps the slot panels, the mine's farms and the seed
 * list beside it in step. UpdateMineSlot works out the owned level and the next one to buy, then
 * calls UpdateSlot, which hands the farms to the panels, oldest first, and lets ManageSeedList
 * open or close the list. Drops from the list are judged by CheckCollider, taps by OnSlotTapped
 * and OnOpenSlotTapped; harvests and slot purchases leave as reserved-farming requests. Their
 * replies and the farms' status changes come back as signals that refresh the panels. Nearly all
 * of it reads m_placementObj, so that must be set first.
 */
#include "ui/windows/farming_pets_expeditions/qm_ui_window_mine_multi_slot.h"

#include <algorithm>
#include <limits>

#include "context/client_data.h"
#include "context/home/cd_farm.h"
#include "context/home/cd_farm_data.h"
#include "context/home/cd_field_object.h"
#include "context/home/cd_home.h"
#include "context/home/cd_reserved_farming.h"
#include "context/extend/cd_popup_extend.h"
#include "context/user/cd_user.h"
#include "foundation/sound/qm_sound_mgr.h"
#include "foundation/util/qm_util_content.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/item_data.h"
#include "gamedata/items/item_enums.h"
#include "gamedata/world/farm_slot_data.h"
#include "network/messages/home_records.h"
#include "requests/qm_request_reserved_farming.h"
#include "runtime/base/members.h"
#include "runtime/engine/audio/audio.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/physics/collider_2d.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "characters/qm_camera.h"
#include "field/camera/camera_ctrl.h"
#include "field/camera/qm_input_manager.h"
#include "field_overlay/qm_home_balloons.h"
#include "field_overlay/qm_ui_panel_field_balloon.h"
#include "field/placement/qm_placement_object.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui_base/kit/qm_ui_drag_drop_item.h"
#include "ui_base/shared/qm_ui_sub_state.h"
#include "ui/windows/farming_pets_expeditions/qm_farming_row_tips_of_windows.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_panel_mine_slot.h"
#include "ui/windows/farming_pets_expeditions/qm_mine_seed_list_target.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_reserve_farming_progress.h"
#include "ui/windows/item/qm_ui_window_popup_extend.h"

using namespace Quenmar::GameData;
using Status = CDFarm::eStatus;
using Use = eQmUISubState;

RT_RECORD(QmUIWindowMineMultiSlot, QmUIWindow, RT_FIELD(m_subState), RT_FIELD(m_mineSlots), RT_FIELD(m_slotCollider2D),
          RT_FIELD(m_mineProductionSound), RT_FIELD(m_seaShellProductionSound))
QM_UI_WINDOW_REGISTER(WindowMineMultiSlot, Mine_MultiSlot, QmUIWindowMineMultiSlot)

#define QM_UI_MINE_MULTI_SLOT_METHODS(X) X(OnButton_Close)
RT_MESSAGE_NAMES(QmUIMineMultiSlotMessages, QM_UI_MINE_MULTI_SLOT_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_MINE_MULTI_SLOT_METHODS)

namespace {

CDUser* User() { return ClientData::MyUser(); }

const DBC_ItemData* ItemOf(const QmPlacementObject* object) {
  return object && object->contextData() ? object->contextData()->ItemData() : nullptr;
}

// The family is the FarmSlotId that the levels of one kind of mine share. It is 0 when the mine or
// its item data is gone.
int32_t FamilyOf(const QmPlacementObject* mine) {
  const DBC_ItemData* item = ItemOf(mine);
  return item ? item->FarmSlotId() : 0;
}

// Null means that the user has no slot record for this mine, which the callers treat as a mine
// without a level, not as an error.
std::shared_ptr<UserFarmSlotData> SlotDataOf(const QmPlacementObject* mine) {
  CDUser* user = User();
  if (!user || !user->Home || !mine || !mine->contextData()) return nullptr;
  return user->Home->GetUserFarmSlotDataById(mine->contextData()->FieldObject_UniqueKey);
}

// The rows keep the order of the table. UpdateMineSlot depends on it, since it gives row i to
// panel i.
std::vector<const DBC_FarmSlotData*> FamilyRows(int32_t family) {
  std::vector<const DBC_FarmSlotData*> rows;
  if (const auto* all = DBC_FarmSlotData::GetAll())
    for (const DBC_FarmSlotData* row : *all)
      if (row && row->FarmSlotId() == family) rows.push_back(row);
  return rows;
}

bool IsProducing(const CDFarm& farm) {
  return farm.CurrentStatus() == Status::Produce1 || farm.CurrentStatus() == Status::Produce2;
}

// A row whose data is missing is neither a product nor an ampoule, so CheckCollider refuses it on
// both paths.
bool IsProductRow(const QmUILayoutFarmingSlot::SlotData& row) { return row.IsFarmingItem && row.FarmData; }
bool IsAmpouleRow(const QmUILayoutFarmingSlot::SlotData& row) { return !row.IsFarmingItem && row.ItemData; }

void Notice(Ref_MessageBox id, QmStringArgs args = {}) {
  // Without a text for the id, the name of the enum value is shown in its place.
  QmString::Notice(QmString::Get(id).value_or(std::string(rt::EnumName(id))), std::move(args));
}

template <class T>
T* Existing(eQmWindowType type, T* (*getter)()) {
  // The getter runs only when the manager already has the window, so asking for it does not make
  // one.
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::IsInstancing() ? QmUIGlobalWindowMgr::Get() : nullptr;
  return mgr && mgr->IsHaveWindow(type) ? getter() : nullptr;
}

QmUIWindowMineMultiSlot* ExistingMineWindow() {
  return Existing(eQmWindowType::Mine_MultiSlot, &QmUIMode::WindowMineMultiSlot);
}

bool IsOneToMultiProducer(const QmPlacementObject* placed) {
  const DBC_ItemData* item = ItemOf(placed);
  return item && item->ItemType == Ref_ItemType::PLACEITEM && item->PlaceType == Type_ItemPlaceType::PRODUCETYPE &&
         item->FarmType == Type_FarmType::ONETOMULTITYPE;
}

}  // namespace

QmUIWindowMineMultiSlot::QmUIWindowMineMultiSlot() {
  RT_MESSAGE_METHODS(QmUIMineMultiSlotMessages, QM_UI_MINE_MULTI_SLOT_METHODS);
}
QmUIWindowMineMultiSlot::~QmUIWindowMineMultiSlot() = default;

QmPlacementObject* QmUIWindowMineMultiSlot::placementObj() const { return m_placementObj.Get(); }

// 0 stands for no mine, or for one without context data.
int64_t QmUIWindowMineMultiSlot::fieldObject_uniqueKey() const {
  const QmPlacementObject* mine = m_placementObj.Get();
  return mine && mine->contextData() ? mine->contextData()->FieldObject_UniqueKey : 0;
}

void QmUIWindowMineMultiSlot::ShowMineMultSlot(QmPlacementObject* placementObject, bool isPass) {
  if (!placementObject) return;
  // The mine is stored before anything else because the key below and the whole refresh read it.
  // The panels are filled before the window shows, so the slots of the mine shown before do not
  // appear first.
  m_placementObj = placementObject;
  // The expansion popup offers the slots of the mine this window shows.
  CDPopupExtend::Get()->MineFieldObjectUniqueKey = fieldObject_uniqueKey();
  UpdateMineSlot(isPass);
  ShowWindow();
}

// ---- Levels and farms

void QmUIWindowMineMultiSlot::UpdateMineSlot(bool isPass) {
  // Cleared first: a mine without a slot record would otherwise keep the levels of the mine shown
  // before.
  m_currFarmSlotData = nullptr;
  m_nextFarmSlotData = nullptr;
  QmPlacementObject* mine = m_placementObj.Get();
  const int32_t family = FamilyOf(mine);
  if (std::shared_ptr<UserFarmSlotData> slots = SlotDataOf(mine))
    m_currFarmSlotData = DBC_FarmSlotData::GetData(slots->farmSlotIndex, false);
  int32_t count = 0;
  if (m_currFarmSlotData) {
    // Levels of a family follow one another by index, but the row after the last level may belong
    // to another family. That is why its FarmSlotId is compared before its slot count is used.
    // With 2 slots owned and a next level of 3, count is 3; at a last level of 5 it stays 5.
    m_nextFarmSlotData = DBC_FarmSlotData::GetData(m_currFarmSlotData->FarmSlotIndex() + 1, false);
    // The owned slots and, while a level is left, the next one to buy.
    count = m_nextFarmSlotData && m_nextFarmSlotData->FarmSlotId() == family ? m_nextFarmSlotData->FarmSlotCnt()
                                                                             : m_currFarmSlotData->FarmSlotCnt();
  }
  // The smallest layout has two panels, so a single slot is shown in it. A count of 0 stays 0, and
  // the layout is then left as it was.
  m_slotSize = count == 1 ? 2 : count;
  // The layout states for 2 to 5 slots must stay consecutive in the enum: a size of 4 picks the
  // state two after MineSlot_List_Show_2.
  if (m_slotSize >= 2 && m_slotSize <= 5)
    if (QmUISubState* layout = m_subState.Get())
      layout->SetState(static_cast<Use>(static_cast<int32_t>(Use::MineSlot_List_Show_2) + m_slotSize - 2), true);
  // A mine without slot data owns none: its first panel is the one to buy.
  const int32_t owned = m_currFarmSlotData ? m_currFarmSlotData->FarmSlotCnt() : 0;
  CDUser* user = User();
  const std::vector<const DBC_FarmSlotData*> rows = FamilyRows(family);
  for (size_t i = 0; i < rows.size() && i < m_mineSlots.size(); ++i) {
    QmUIPanelMineSlot* panel = m_mineSlots[i].Get();
    if (!panel) continue;
    const bool enable = user && user->IsOpenCondition(rows[i]->SlotOpenId(), rows[i]->SlotOpenValue());
    // The first argument is false for just one panel, the one after the owned slots. With 2 slots
    // owned that is index 2, the third panel.
    panel->SetMineSlot(owned != static_cast<int32_t>(i), enable, rows[i]);
  }
  // Comes last because it uses the m_slotSize and m_currFarmSlotData set above.
  UpdateSlot(isPass);
}

std::vector<std::shared_ptr<CDFarm>> QmUIWindowMineMultiSlot::SortedFarms() const {
  std::vector<std::shared_ptr<CDFarm>> farms;
  QmPlacementObject* mine = m_placementObj.Get();
  CDFieldObject* object = mine ? mine->contextData().get() : nullptr;
  if (!object) return farms;
  // The held farm counts only when its server record names a product; without that it would take
  // up a slot while nothing is being made.
  if (const std::shared_ptr<CDFarm>& current = object->HeldFarm())
    if (current->userFarmData() && current->userFarmData()->farmingDataId > 0) farms.push_back(current);
  for (const std::shared_ptr<CDFarm>& reserved : object->ReservedFarmDataList)
    if (reserved) farms.push_back(reserved);
  // Oldest queued first; a farm the server has not recorded yet goes after the recorded ones.
  auto regTime = [](const std::shared_ptr<CDFarm>& f) {
    return f->userFarmData() ? f->userFarmData()->regTime : std::numeric_limits<int64_t>::max();
  };
  // The position in this list is the slot a farm appears in. Times of 300 for the held farm, 100
  // for a reserved one and none for another give 100, 300, none. The sort is stable, so farms
  // without a record keep the order in which they were collected and do not swap slots between
  // refreshes.
  std::stable_sort(farms.begin(), farms.end(),
                   [&](const std::shared_ptr<CDFarm>& a, const std::shared_ptr<CDFarm>& b) { return regTime(a) < regTime(b); });
  return farms;
}

void QmUIWindowMineMultiSlot::StopListeningToFarms() { farmStatus_.clear(); }

void QmUIWindowMineMultiSlot::UpdateSlot(bool isPass) {
  QmPlacementObject* mine = m_placementObj.Get();
  const std::vector<std::shared_ptr<CDFarm>> farms = SortedFarms();
  // One connection per shown farm: a rebuild drops the old ones first.
  StopListeningToFarms();
  bool anyWithoutAmpoule = false;
  rt::Ref<QmUIWindowMineMultiSlot> self(this);
  for (int32_t i = 0; i < m_slotSize && i < static_cast<int32_t>(m_mineSlots.size()); ++i) {
    QmUIPanelMineSlot* panel = m_mineSlots[i].Get();
    if (!panel) continue;
    if (i < static_cast<int32_t>(farms.size())) {
      const std::shared_ptr<CDFarm>& farm = farms[i];
      // The farm can outlive the window, so the handler goes through a weak reference.
      farmStatus_.emplace_back(farm->StatusChanged().Connect([self](Status, Status current) {
        if (QmUIWindowMineMultiSlot* w = self.Get()) w->OnFarmStatusChanged(static_cast<int32_t>(current));
      }));
      if (!farm->IsAmpouleItem()) anyWithoutAmpoule = true;
      panel->SetMineSlotFarmData(farm, mine);
    } else {
      // Slots beyond the last farm are given null, which removes a farm that has been harvested
      // since the last refresh.
      panel->SetMineSlotFarmData(nullptr, mine);
    }
  }
  // Runs after the panels are filled, with the flag gathered from the farms shown.
  ManageSeedList(farms, anyWithoutAmpoule, isPass);
}

namespace {
// The seed list beside the mine, by its type (made when missing, as opening it by type does).
QmMineSeedListTarget* SeedList() {
  // Callers must be ready for null: there may be no manager, or the window made for this type may
  // not be a QmMineSeedListTarget.
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get();
  return mgr ? dynamic_cast<QmMineSeedListTarget*>(mgr->GetWindow(eQmWindowType::Farming_Bottom_List)) : nullptr;
}
}  // namespace

void QmUIWindowMineMultiSlot::ManageSeedList(const std::vector<std::shared_ptr<CDFarm>>& farms, bool anyWithoutAmpoule,
                                             bool isPass) {
  // A mine without an owned level has no slot to fill, so the list is left as it is.
  if (!m_currFarmSlotData) return;
  QmMineSeedListTarget* list = SeedList();
  QmPlacementObject* mine = m_placementObj.Get();
  if (!list) return;
  // While the list shows products it follows the free slots. With 3 slots owned, 3 farms close it
  // and 2 open it again, unless isPass asks for a hidden list to stay hidden.
  if (list->IsShowingFarmingData()) {
    if (static_cast<int32_t>(farms.size()) >= m_currFarmSlotData->FarmSlotCnt()) {
      if (list->IsListShown()) list->CloseList();
    } else if (!list->IsListShown() && !isPass) {
      list->ShowReservedFarmSelect(mine, false);
    }
    return;
  }
  // From here the list is not showing products. A farm still without an ampoule can use one, so
  // the list stays as it is.
  if (anyWithoutAmpoule) return;
  // With an ampoule on each farm there is nothing left to apply and the list closes; with no farm
  // at all it goes back to the products.
  if (!farms.empty()) {
    if (list->IsListShown()) list->CloseList();
  } else {
    list->ShowReservedFarmSelect(mine, false);
  }
}

// ---- Drops from the seed list

rt::GameObject* QmUIWindowMineMultiSlot::SlotCircleAt(rt::Vector3 screenPos) const {
  rt::Camera* ui = QmCamera::UICamera();
  if (!ui) return nullptr;
  // The circles live in the UI camera's world, so the screen position has to be converted before
  // it can be compared with them.
  const rt::Vector3 world = ui->ScreenToWorldPoint(screenPos);
  for (const rt::Ref<rt::CircleCollider2D>& circle : m_slotCollider2D) {
    const rt::CircleCollider2D* c = circle.Get();
    // Inactive circles are passed over, so a hidden slot takes no drop. Where two circles overlap,
    // the first in the list wins.
    if (c && c->IsActiveAndEnabled() && c->OverlapPoint({world.x, world.y})) return c->GetGameObject();
  }
  return nullptr;
}

// Returns true when the slot takes the dragged row: an ampoule is noted in m_useAmpouleFarm, a
// product is put on the panel. Circle i and panel i belong together, so both lists must keep the
// same order.
bool QmUIWindowMineMultiSlot::CheckCollider(rt::GameObject* goSlot, const SlotData* slotData) {
  if (!slotData || !goSlot) return false;
  int32_t index = -1;
  for (size_t i = 0; i < m_slotCollider2D.size(); ++i)
    if (const rt::CircleCollider2D* c = m_slotCollider2D[i].Get(); c && c->GetGameObject() == goSlot) index = static_cast<int32_t>(i);
  QmUIPanelMineSlot* panel = index >= 0 && index < static_cast<int32_t>(m_mineSlots.size()) ? m_mineSlots[index].Get() : nullptr;
  if (!panel) {
    // Forgetting the slot lets its notice appear again when the drag comes back to it.
    m_currObject = nullptr;
    return false;
  }
  const std::shared_ptr<CDFarm>& farm = panel->farm();
  Ref_MessageBox notice;
  if (farm) {
    if (IsAmpouleRow(*slotData)) {
      // A farm takes one ampoule; a second is refused without a notice.
      if (farm->AmpouleItem_ID() > 0) return false;
      m_useAmpouleFarm = farm;
      return true;
    }
    if (!IsProductRow(*slotData)) return false;
    notice = Ref_MessageBox::Farm_Slot_Fail;
  } else if (panel->dbcFarmData()) {
    if (!IsProductRow(*slotData)) return false;
    notice = Ref_MessageBox::Farm_Slot_Fail;
  } else {
    if (!IsProductRow(*slotData) || !panel->cdMineSlot() || !panel->cdMineSlot()->IsOpenedSlot()) return false;
    // Slot 2 takes a product only when slot 1 holds a farm or a product; slot 0 has none before it
    // and needs no such check.
    QmUIPanelMineSlot* before = index > 0 ? m_mineSlots[index - 1].Get() : nullptr;
    if (index == 0 || (before && (before->farm() || before->dbcFarmData()))) {
      panel->SetMineSlotData(slotData->FarmData);
      // Remembered so that the drag, still resting on the slot it has just filled, does not bring
      // up the slot-is-taken notice.
      m_currObject = goSlot;
      PlayProductionEffect();
      return true;
    }
    notice = Ref_MessageBox::Farm_Slot_Drag;  // slots fill in order
  }
  // A drag asks again and again while it stays on a slot, so the notice appears only when the slot
  // differs from the last one remembered.
  if (goSlot != m_currObject.Get()) Notice(notice);
  m_currObject = goSlot;
  return false;
}

// Panels are matched by the identity of the farm object, not by its id, so this must be given the
// same shared farm that UpdateSlot handed out.
void QmUIWindowMineMultiSlot::UpdateAmpouleState(const std::shared_ptr<CDFarm>& farm) {
  if (!farm) return;
  for (const rt::Ref<QmUIPanelMineSlot>& ref : m_mineSlots)
    if (QmUIPanelMineSlot* panel = ref.Get(); panel && panel->farm() == farm && panel->cdMineSlot())
      panel->cdMineSlot()->SetIsUsingAmpoule(farm->IsAmpouleReady);
}

void QmUIWindowMineMultiSlot::PlayProductionEffect() {
  const DBC_ItemData* item = ItemOf(m_placementObj.Get());
  if (!item) return;
  // Only the two reserve farm types have a sound; for other types nothing is played.
  rt::AudioSource* sound = item->FarmType == Type_FarmType::RESERVETYPE          ? m_mineProductionSound.Get()
                           : item->FarmType == Type_FarmType::RESERVEUSEITEMTYPE ? m_seaShellProductionSound.Get()
                                                                                 : nullptr;
  if (!sound) return;
  if (QmSoundMgr* mgr = QmSoundMgr::Get()) mgr->Play(sound);
}

// ---- Slot taps

void QmUIWindowMineMultiSlot::OnSlotTapped(QmUIPanelMineSlot& panel) {
  QmPlacementObject* mine = m_placementObj.Get();
  // A copy, not a reference into the panel: the farm stays alive even if a call below makes the
  // panel take another one.
  const std::shared_ptr<CDFarm> farm = panel.farm();
  QmMineSeedListTarget* list = SeedList();
  if (farm && farm->CurrentStatus() == Status::Complete) {
    // The panel sits in UI space while the harvest request takes a field position, hence the
    // conversion.
    HarvestFarmData(farm, QmCamera::UIPos_To_FieldPos(panel.GetTransform()->Position(), true));
    return;
  }
  if (farm && IsProducing(*farm)) {
    // The progress window opens only when the current time passes the check against the farm's
    // start and complete times. The ampoule list opens for a producing farm either way.
    if (QmUtil::IsAvailableByDateTime(farm->StartTime, farm->CompleteTime))
      if (QmUIWindowReserveFarmingProgress* progress = QmUIMode::WindowReserveFarmingProgress()) {
        rt::Transform* at = panel.m_progressPos.Get();
        progress->ShoWFarmingInfo(mine, &panel, farm, at ? at->Position() : panel.GetTransform()->Position());
      }
    if (list) list->ShowAmpouleSelect(mine, farm, false);
    return;
  }
  // An empty slot, or one whose farm is neither producing nor complete, leads to the product list.
  // If that is already up, it is left alone so that the tap does not rebuild it.
  if (!list || (list->IsListShown() && list->IsShowingFarmingData())) return;
  list->ShowReservedFarmSelect(mine, false);
}

void QmUIWindowMineMultiSlot::HarvestFarmData(std::shared_ptr<CDFarm> harvestFarm, rt::Vector3 worldPos) {
  QmPlacementObject* mine = m_placementObj.Get();
  // The status is tested here as well as in OnSlotTapped, so other callers cannot send a harvest
  // for an unfinished farm.
  if (!mine || !harvestFarm || harvestFarm->CurrentStatus() != Status::Complete) return;
  QmRequestReservedFarming::Do_ReservedFarming_Harvest_One(mine, std::move(harvestFarm), worldPos.x, worldPos.y);
}

void QmUIWindowMineMultiSlot::CloseProgressOf(const std::shared_ptr<CDFarm>& farm) {
  QmUIWindowReserveFarmingProgress* progress =
      Existing(eQmWindowType::Mine_Progress, &QmUIMode::WindowReserveFarmingProgress);
  // The farm is compared so that one farm finishing does not close the progress of another.
  if (progress && progress->IsShowWindow() && progress->currFarm() == farm) QmUIWindow::CloseWindow(progress);
}

void QmUIWindowMineMultiSlot::OnOpenSlotTapped(QmUIPanelMineSlot& panel) {
  // The popup is given a function to run later. It captures nothing, and _ExpandMineslot looks up
  // the window and its mine again when it runs.
  if (panel.cdMineSlot() && panel.cdMineSlot()->IsEnableButton()) {
    if (QmUIWindowPopupExtend* popup = QmUIMode::WindowPopupExtend())
      popup->ShowMineSlotExtendWindow([] { return _ExpandMineslot(); });
    return;
  }
  // For a slot that cannot be bought yet, the notice carries the value its open condition asks
  // for.
  if (const DBC_FarmSlotData* row = panel.dbcFarmSlotData())
    Notice(Ref_MessageBox::Farm_Slot_Open_Failed, {row->SlotOpenValue()});
}

// Returns the level index the purchase request needs, or 0 when there is no such level. A record
// at index 12 gives 13 if row 13 has the same FarmSlotId, and 0 if that row is missing or of
// another family. Without a record the family's row with SortIndex 2 is taken.
int32_t QmUIWindowMineMultiSlot::FarmSlotIndexToBuy(const QmPlacementObject* mine) {
  const int32_t family = FamilyOf(mine);
  if (std::shared_ptr<UserFarmSlotData> slots = SlotDataOf(mine)) {
    const DBC_FarmSlotData* next = DBC_FarmSlotData::GetData(slots->farmSlotIndex + 1, false);
    return next && next->FarmSlotId() == family ? next->FarmSlotIndex() : 0;
  }
  for (const DBC_FarmSlotData* row : FamilyRows(family))
    if (row->SortIndex() == 2) return row->FarmSlotIndex();
  return 0;
}

rt::Routine QmUIWindowMineMultiSlot::_ExpandMineslot() {
  QmUIWindowMineMultiSlot* w = ExistingMineWindow();
  QmPlacementObject* mine = w ? w->m_placementObj.Get() : nullptr;
  if (!mine || !mine->contextData()) co_return;
  // Key and index are copied into locals before the wait, so the request does not depend on the
  // window staying open or on the mine it shows meanwhile.
  const int64_t key = mine->contextData()->FieldObject_UniqueKey;
  const int32_t index = FarmSlotIndexToBuy(mine);
  rt::Routine expand = QmRequestReservedFarming::_ExpandFarmSlotSize(
      key, index, static_cast<int32_t>(CDPopupExtend::Get()->CurrPriceType));
  co_await expand;
}

void QmUIWindowMineMultiSlot::OnPlayNewSlotOpenEffect(int32_t slotIndex) {
  if (slotIndex < 0 || slotIndex > m_slotSize || slotIndex >= static_cast<int32_t>(m_mineSlots.size())) return;
  if (QmUIPanelMineSlot* panel = m_mineSlots[slotIndex].Get()) panel->PlaySlotOpenEffect();
}

// ---- Farm status, input and lifecycle

void QmUIWindowMineMultiSlot::OnFarmStatusChanged(int32_t current) {
  QmPlacementObject* mine = m_placementObj.Get();
  // The signal may come from a reserved farm, but the mine's animation and its ampoule balloon
  // follow the held farm, so that one's status is read here instead of the argument.
  const std::shared_ptr<CDFarm> held = mine && mine->contextData() ? mine->contextData()->HeldFarm() : nullptr;
  if (mine && held) {
    mine->SetAniStateByFarmingStatus(held->CurrentStatus(), false, false, false, false);
    if (QmUIPanelFieldBalloon* balloons = QmUIPanelFieldBalloon::Get()) {
      if (held->CurrentStatus() == Status::Complete)
        QmHomeBalloons(*balloons).RemoveAmpouleBalloon(mine);
      else if (IsProducing(*held) && held->IsAmpouleItem())
        QmHomeBalloons(*balloons).AddAmpouleBalloon(mine, true, true);
    }
  }
  // Only a completion changes the panels. Each one gets its own farm again, without a new sort, so
  // the farms stay in their slots.
  if (!IsShowWindow() || static_cast<Status>(current) != Status::Complete) return;
  for (const rt::Ref<QmUIPanelMineSlot>& ref : m_mineSlots)
    if (QmUIPanelMineSlot* panel = ref.Get(); panel && panel->farm()) panel->SetMineSlotFarmData(panel->farm(), mine);
}

void QmUIWindowMineMultiSlot::OnButton_Close() { EndFarmingMode(); }

void QmUIWindowMineMultiSlot::EndFarmingMode() {
  // Ending is tied to the current mode, so a late call cannot end a mode that has replaced
  // farming.
  if (QmUIMode::Current() == eQmUIMode::Farming) QmUIMode::End(eQmUIMode::Farming, QmUIMode::useWindowTask);
}

bool QmUIWindowMineMultiSlot::KeepsListFor(const QmPlacementObject* placed) const {
  return IsOneToMultiProducer(placed);
}

void QmUIWindowMineMultiSlot::OnShowBefore() {
  QmUIWindow::OnShowBefore();
  // The reserved-farming replies: the mine's farms again, a slot bought.
  CDReservedFarming* mine = CDReservedFarming::Get();
  // New farms leave the level unchanged, so UpdateSlot is enough. A bought slot changes it and
  // goes through UpdateMineSlot.
  ListenWhileShown(mine->OnFarmsChanged().Connect([this] { UpdateSlot(false); }));
  ListenWhileShown(mine->OnSlotOpened().Connect([this](int32_t slotIndex) { OnSlotOpened(slotIndex); }));
}

void QmUIWindowMineMultiSlot::OnSlotOpened(int32_t slotIndex) {
  // The refresh comes before the effect because OnPlayNewSlotOpenEffect tests the index against
  // m_slotSize, which grows with the new level.
  UpdateMineSlot(false);
  OnPlayNewSlotOpenEffect(slotIndex);
  QmMineSeedListTarget* list = SeedList();
  // The new slot is empty, so the products are offered at once, unless the list already shows
  // them.
  if (list && !(list->IsListShown() && list->IsShowingFarmingData())) list->ShowReservedFarmSelect(placementObj(), false);
}

void QmUIWindowMineMultiSlot::OnHideAfter() {
  // Until this point a status change still reaches the window. Clearing the two members below lets
  // the next showing give its notices afresh and releases the farm chosen for an ampoule.
  StopListeningToFarms();
  m_currObject = nullptr;
  m_useAmpouleFarm = nullptr;
}
