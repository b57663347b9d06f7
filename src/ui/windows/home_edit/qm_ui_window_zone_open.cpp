/*
 * Takes the player from a locked zone to its opening and then to the result window.
 * ShowZoneOpenReady checks that the mode can begin and stores the zone ID; the show hooks then
 * load that zone into the CDUIZoneOpen singleton, turn the camera and fill the material list. Each
 * pay button runs CheckOpen and passes the zone ID, price type and amount from the singleton to
 * QmRequestExpansion. The result window reads the same singleton, so what it shows depends on the
 * zone loaded there beforehand.
 */
#include "ui/windows/home_edit/qm_ui_window_zone_open.h"

#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "context/crafting/cd_item_material_slot.h"
#include "context/home/cd_ui_zone_open.h"
#include "field/camera/camera_ctrl.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/grid/qm_field_zone.h"
#include "gamedata/tables/price_reward_type.h"
#include "gamedata/world/zone_list.h"
#include "requests/qm_request_expansion.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/kit/displays/qm_ui_open_condition.h"
#include "ui_base/kit/qm_ui_child_widget_align.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/economy/qm_ui_layout_material_item_slot.h"
#include "ui/windows/home_edit/qm_home_edit_common.h"
#include "ui/windows/timeline/qm_ui_window_timeline_write.h"

RT_RECORD(QmUIWindowZoneOpenReady, QmUIWindow, RT_FIELD(LayoutScroll), RT_FIELD(TopAlign), RT_FIELD(Btn_ActionPoint),
          RT_FIELD(m_UnopenedZoneList))
QM_UI_WINDOW_REGISTER(WindowZoneOpenReady, ZoneOpen_ready, QmUIWindowZoneOpenReady)
RT_RECORD(QmUIWindowZoneOpenResult, QmUIWindow, RT_FIELD(bCameraMove))
QM_UI_WINDOW_REGISTER(WindowZoneOpenResult, ZoneOpen_result, QmUIWindowZoneOpenResult)

#define QM_ZONE_OPEN_READY_MESSAGES(X) \
  X(OnButton_OpenWithGold) X(OnButton_OpenWithCash) X(OnButton_OpenWithHeart) X(OnButton_OpenWithActionPoint)
#define QM_ZONE_OPEN_RESULT_MESSAGES(X) X(OnButton_Confirm) X(OnButton_Share)
RT_MESSAGE_NAMES(QmZoneOpenReadyMessages, QM_ZONE_OPEN_READY_MESSAGES)
RT_MESSAGE_NAMES(QmZoneOpenResultMessages, QM_ZONE_OPEN_RESULT_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_ZONE_OPEN_READY_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_ZONE_OPEN_RESULT_MESSAGES)

using Quenmar::GameData::DBC_ZoneList;
using Quenmar::GameData::Ref_PriceType;
using SlotData = QmUILayoutMaterialItemSlot::ItemSlotData;

namespace {

CDUIZoneOpen& Zone() { return *CDUIZoneOpen::Get(); }

void BindTo(QmUIWindow& window) {
  // The aliasing constructor with an empty owner gives a pointer that owns nothing, so a window
  // dropping its context never deletes the singleton.
  window.SetContext(std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), CDUIZoneOpen::Get()));
}

}  // namespace

// GetFieldZone reports through both its result and the zone reference, and both are tested. A
// missing tile map, zone or camera leaves the view where it is.
void FocusCameraOnZone(int32_t zoneId) {
  QmFieldTileMgr* tiles = QmFieldTileMgr::Get();
  QmFieldZone* zone = nullptr;
  if (!tiles || !tiles->GetFieldZone(zoneId, zone) || !zone) return;
  if (CameraCtrl* camera = CameraCtrl::instance()) camera->FocusTarget(zone->GetTransform());
}

// ---- The open window

QmUIWindowZoneOpenReady::QmUIWindowZoneOpenReady() { RT_MESSAGE_METHODS(QmZoneOpenReadyMessages, QM_ZONE_OPEN_READY_MESSAGES); }

// A listed zone is turned away before mCurrentZoneID changes, so the zone asked for earlier stays
// current.
void QmUIWindowZoneOpenReady::ShowZoneOpenReady(int32_t zoneID) {
  if (!QmUIMode::IsCanBegin(eQmUIMode::ZoneOpen)) return;
  if (std::find(m_UnopenedZoneList.begin(), m_UnopenedZoneList.end(), zoneID) != m_UnopenedZoneList.end()) {
    home_edit::ShowMessage(kComing_Soon);
    return;
  }
  // Stored before Begin, so the ID is in place whenever the show hooks run; OnShowBefore loads the
  // zone from it.
  mCurrentZoneID = zoneID;
  QmUIMode::Begin(eQmUIMode::ZoneOpen, QmUIMode::useWindowTask);
}

// The ID and value arrays are parallel and the first matching ID decides. With IDs {11, 12} and
// values {3}, item 11 gives 3, while item 12 sits at index 1, past the end of the values, and
// gives 0.
int32_t QmUIWindowZoneOpenReady::CurrentZoneOpenRequireCount(int32_t CurrentTargetItemId) const {
  if (mCurrentZoneID == 0) return 0;
  const DBC_ZoneList* row = DBC_ZoneList::GetData(mCurrentZoneID, false);
  if (!row) return 0;
  for (size_t i = 0; i < row->ReqItemIdArray.size(); ++i) {
    if (row->ReqItemIdArray[i] != CurrentTargetItemId) continue;
    return i < row->ReqItemValueArray.size() ? row->ReqItemValueArray[i] : 0;
  }
  return 0;
}

void QmUIWindowZoneOpenReady::OnAwakeUI() {
  QmUIWindow::OnAwakeUI();
  // Cleared first so that a second awake does not list the same condition items twice.
  OpenConditionItems.clear();
  for (QmUIOpenConditionItem* item : GetGameObject()->GetComponentsInChildren<QmUIOpenConditionItem>(true))
    OpenConditionItems.emplace_back(item);
  // A list that already has a base prefab is left alone; adding another would give it two row
  // templates.
  if (QmUILayoutScrollView* list = LayoutScroll.Get(); list && list->m_LayoutBasePrefab.empty()) {
    // The row template sits inactive below its list.
    auto rows = list->GetGameObject()->GetComponentsInChildren<QmUILayoutDrawItem>(true);
    if (!rows.empty()) {
      list->m_LayoutBasePrefab.push_back({rt::Ref<QmUILayoutDrawItem>(rows.front()), 0, 0, 0});
      list->InitBasePrefab(true);
    }
  }
}

void QmUIWindowZoneOpenReady::OnShowBefore() {
  QmUIWindow::OnShowBefore();
  // The singleton has to be loaded before OnShowAfter, which reads the materials and the
  // action-point test from it.
  Zone().InitZoneOpen(DBC_ZoneList::GetData(mCurrentZoneID, false));
  FocusCameraOnZone(mCurrentZoneID);
}

void QmUIWindowZoneOpenReady::OnShowAfter() {
  QmUIWindow::OnShowAfter();
  BindTo(*this);
  if (Btn_ActionPoint) Btn_ActionPoint->SetActive(Zone().IsActionPointPayable());
  if (QmUILayoutScrollView* list = LayoutScroll.Get()) {
    QmUILayoutScrollView::Records rows;
    // Entries that are not CDZoneReqItemSlot are left out, so the row count below is that of the
    // converted slots, not of the collection.
    for (const auto& item : Zone().ReqItemCollection().Items())
      if (auto slot = std::dynamic_pointer_cast<CDZoneReqItemSlot>(item))
        rows.push_back(std::make_shared<SlotData>(std::make_shared<CDItemMaterialSlot>(slot->Item_ID(), slot->ReqCount())));
    // The window is reused from zone to zone, so the old scroll position and layout go before the
    // new rows are set.
    list->ClearStartPosition();
    list->ClearLayout(false);
    list->AutoSettingLayout(false, static_cast<int>(rows.size()), &rows);
    list->RefreshScrollView(true, false);
  }
  // Comes last because the button's visibility and the list have just changed what there is to
  // align.
  if (TopAlign) TopAlign->ReAlign();
}

// The open conditions come first, so a zone that fails both tests shows only kZone_Open_Failed.
bool QmUIWindowZoneOpenReady::CheckOpen(bool needsMaterials) const {
  if (!Zone().IsOpenConditionOk()) {
    home_edit::ShowMessage(kZone_Open_Failed);
    return false;
  }
  // With needsMaterials false the && stops here, so a cash opening passes even when items are
  // missing.
  if (needsMaterials && !Zone().IsReqItemAllOk()) {
    home_edit::ShowMessage(kZone_Open_Failed_No_Item);
    return false;
  }
  return true;
}

// The zone ID and the amount both come from the singleton, not from mCurrentZoneID, so they
// describe the same loaded zone.
void QmUIWindowZoneOpenReady::OnButton_OpenWithGold() {
  if (CheckOpen(true)) QmRequestExpansion::Do_OpenZone(Zone().Zone_ID(), Ref_PriceType::GOLD, Zone().GoldValue());
}

// The cash price also pays for the missing materials.
void QmUIWindowZoneOpenReady::OnButton_OpenWithCash() {
  if (CheckOpen(false)) QmRequestExpansion::Do_OpenZone(Zone().Zone_ID(), Ref_PriceType::CASH, Zone().CashValue());
}

void QmUIWindowZoneOpenReady::OnButton_OpenWithHeart() {
  if (CheckOpen(true)) QmRequestExpansion::Do_OpenZone(Zone().Zone_ID(), Ref_PriceType::HEART, Zone().HeartValue());
}

// Offered only where the wallet can pay in action points: the payment check knows no action
// points, so the choice would always end in the shortage box.
void QmUIWindowZoneOpenReady::OnButton_OpenWithActionPoint() {
  // The button's visibility was settled when the window was shown; asking again covers a change
  // since then.
  if (!Zone().IsActionPointPayable()) return;
  if (CheckOpen(true))
    QmRequestExpansion::Do_OpenZone(Zone().Zone_ID(), Ref_PriceType::ACTIONPOINT, Zone().ActionPointValue());
}

// ---- The result window

QmUIWindowZoneOpenResult::QmUIWindowZoneOpenResult() {
  RT_MESSAGE_METHODS(QmZoneOpenResultMessages, QM_ZONE_OPEN_RESULT_MESSAGES);
}

void QmUIWindowZoneOpenResult::ShowZoneOpenResult() {
  if (!QmUIMode::IsCanBegin(eQmUIMode::ZoneOpen_Result)) return;
  QmUIMode::Begin(eQmUIMode::ZoneOpen_Result, QmUIMode::useWindowTask);
  // bCameraMove works once: it is cleared after the camera turns. A room upgrade neither uses nor
  // clears it, so a flag set earlier waits for the next zone result.
  if (bCameraMove && !Zone().IsRoomUpgrade) {
    FocusCameraOnZone(Zone().Zone_ID());
    bCameraMove = false;
  }
}

void QmUIWindowZoneOpenResult::OnShowAfter() {
  QmUIWindow::OnShowAfter();
  BindTo(*this);
  // A room upgrade leaves the share flag as it was; only a zone opening turns it on.
  if (!Zone().IsRoomUpgrade) Zone().SetIsBtnShare(true);
}

void QmUIWindowZoneOpenResult::OnButton_Confirm() {
  // Ends the ready window's mode along with the result's, so confirming does not lead back to the
  // prices of the zone just opened.
  QmUIMode::EndList(QmUIMode::useWindowTask, {eQmUIMode::ZoneOpen_Result, eQmUIMode::ZoneOpen});
}

void QmUIWindowZoneOpenResult::OnButton_Share() {
  if (QmUIWindowTimelineWrite* write = QmUIMode::WindowTimelineWrite()) write->SetGameFeedWrite_ZoneOpen(Zone().Zone_ID());
}
