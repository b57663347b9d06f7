/*
 * Drives one mine slot: it takes the slot's purchase state, then a farm or a product row, and
 * turns these into the sub-state to show. SetMineSlot has to come first, because the later setters
 * read the opened flag it stores in the slot context. A held farm decides the state through
 * UpdateSlotState, while a bare product row shows as ready. Taps are passed to the mine window
 * found among the parents.
 */
#include "ui/windows/farming_pets_expeditions/qm_ui_panel_mine_slot.h"

#include "context/home/cd_farm.h"
#include "context/home/cd_farm_data.h"
#include "foundation/util/crash_log.h"
#include "foundation/util/qm_util_content.h"
#include "foundation/util/qm_util_time.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "field/placement/qm_placement_object.h"
#include "ui_base/kit/qm_ui_effect_handler.h"
#include "ui_base/shared/qm_ui_sub_state.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_mine_multi_slot.h"

RT_ROOT_RECORD(QmUIPanelMineSlot, RT_FIELD(m_subState), RT_FIELD(m_progressPos),
          RT_FIELD(m_widgetSlotInfo), RT_FIELD(m_completeEffect), RT_FIELD(m_slotOpenEffect))
RT_COMPONENT(QmUIPanelMineSlot)

#define QM_UI_MINE_SLOT_METHODS(X) X(OnButton_Slot) X(OnButton_OpenSlot)
RT_MESSAGE_NAMES(QmUIMineSlotMessages, QM_UI_MINE_SLOT_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_MINE_SLOT_METHODS)

using Status = CDFarm::eStatus;
using Use = eQmUISubState;

namespace {
void Report(const std::string& what) { QmCrashLog::SaveException("QmUIPanelMineSlot", what, "Farming"); }
}  // namespace

QmUIPanelMineSlot::QmUIPanelMineSlot() { RT_MESSAGE_METHODS(QmUIMineSlotMessages, QM_UI_MINE_SLOT_METHODS); }
QmUIPanelMineSlot::~QmUIPanelMineSlot() = default;

void QmUIPanelMineSlot::Awake() { EnsureContext(); }

// The context is made once and kept, so values set earlier survive; binding it again on later
// calls is deliberate and keeps the same object.
void QmUIPanelMineSlot::EnsureContext() {
  if (!m_cdMineSlot) m_cdMineSlot = std::make_shared<CDMineSlot>();
  SetContext(m_cdMineSlot);
}

bool QmUIPanelMineSlot::IsOpened() const { return m_cdMineSlot && m_cdMineSlot->IsOpenedSlot(); }

void QmUIPanelMineSlot::SetSlotState(eQmUISubState state) {
  // The state is recorded even when no sub-state widget is there, so SlotState() still answers.
  m_state = state;
  if (QmUISubState* sub = m_subState.Get()) sub->SetState(state, true);
}

void QmUIPanelMineSlot::SetMineSlot(bool isOpened, bool isEnable, const Quenmar::GameData::DBC_FarmSlotData* row) {
  EnsureContext();
  m_dbcFarmSlotData = row;
  m_cdMineSlot->SetIsOpenedSlot(isOpened);
  m_cdMineSlot->SetIsEnableButton(isEnable);
  // Only a slot still to buy gets its state here. An opened one keeps its last state until
  // SetMineSlotFarmData or SetMineSlotData supplies its content.
  if (!isOpened) SetSlotState(Use::MineSlot_Open);
  if (rt::GameObject* info = m_widgetSlotInfo.Get()) info->SetActive(isOpened);
}

void QmUIPanelMineSlot::SetMineSlotFarmData(std::shared_ptr<CDFarm> farm, QmPlacementObject* mine) {
  // The farm is replaced and the product row forgotten before the checks below, so an early return
  // still leaves the new farm in place.
  m_farm = std::move(farm);
  m_dbcFarmData = nullptr;
  rt::GameObject* info = m_widgetSlotInfo.Get();
  if (!info || !m_cdMineSlot) {
    Report(!info ? "the slot has no info widget" : "the slot has no context");
    return;
  }
  info->SetActive(IsOpened());
  if (!IsOpened()) {
    SetSlotState(Use::MineSlot_Open);
    return;
  }
  m_placementObj = mine;
  // Runs before the context takes the farm's data, because it may set the farm back from Complete
  // to Produce1.
  UpdateSlotState();
  if (m_farm) m_cdMineSlot->SetMinSlotFarmData(m_farm.get());
}

void QmUIPanelMineSlot::UpdateSlotState() {
  if (!m_farm) {
    // An opened slot without a farm is empty and loses its ampoule mark; a closed one keeps the
    // state it shows.
    if (IsOpened()) {
      SetSlotState(Use::MineSlot_Empty);
      if (m_cdMineSlot) m_cdMineSlot->SetIsUsingAmpoule(false);
    }
    return;
  }
  // A farm the server marked complete before its time shows as still producing.
  if (m_farm->CurrentStatus() == Status::Complete && QmUtil::IsRemainTime(m_farm->CompleteTime))
    m_farm->SetCurrentStatus(Status::Produce1);
  switch (m_farm->CurrentStatus()) {
    case Status::Ready:
      SetSlotState(Use::MineSlot_Ready);
      break;
    case Status::Produce1:
    case Status::Produce2:
      // Either producing status can belong to a product whose turn has not come, so the farm's
      // start and complete times decide between production and ready.
      SetSlotState(QmUtil::IsAvailableByDateTime(m_farm->StartTime, m_farm->CompleteTime) ? Use::MineSlot_Production
                                                                                          : Use::MineSlot_Ready);
      break;
    case Status::Complete:
      SetSlotState(Use::MineSlot_Complete);
      if (m_cdMineSlot) m_cdMineSlot->SetIsUsingAmpoule(false);
      // Nothing is left to count down, so the window is told to close the progress it shows for
      // this farm.
      if (QmUIWindowMineMultiSlot* w = GetGameObject()->GetComponentInParent<QmUIWindowMineMultiSlot>(true))
        w->CloseProgressOf(m_farm);
      break;
    default:
      break;
  }
}

void QmUIPanelMineSlot::SetMineSlotData(const Quenmar::GameData::DBC_FarmData* row) {
  // The row is kept even for a closed slot, but it is not shown there. IsOpened() also proves that
  // the context exists for the call at the end.
  m_dbcFarmData = row;
  if (!IsOpened()) return;
  if (!row) {
    SetSlotState(Use::MineSlot_Empty);
    return;
  }
  SetSlotState(Use::MineSlot_Ready);
  m_cdMineSlot->SetMineSlotData(row);
}

void QmUIPanelMineSlot::PlaySlotOpenEffect() {
  if (QmUIEffectHandler* effect = m_slotOpenEffect.Get()) effect->Effect_Spawn();
}

void QmUIPanelMineSlot::OnButton_Slot() {
  if (QmUIWindowMineMultiSlot* w = GetGameObject()->GetComponentInParent<QmUIWindowMineMultiSlot>(true))
    w->OnSlotTapped(*this);
}

void QmUIPanelMineSlot::OnButton_OpenSlot() {
  if (QmUIWindowMineMultiSlot* w = GetGameObject()->GetComponentInParent<QmUIWindowMineMultiSlot>(true))
    w->OnOpenSlotTapped(*this);
}
