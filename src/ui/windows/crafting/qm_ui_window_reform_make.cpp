/*
 * Carries one reform from the button press to the applied result. SetCraftingMakeWindow binds a
 * reform slot and a field object to the shared CDReformMake context; OnButton_MakeItem runs the
 * checks, asks for confirmation and queues _MakeItem. That routine sends the request, waits for
 * the answer and the loading bar, then has Res_MakeItemProcess apply the result. The answer
 * handler and the routine are static and meet in the Pending record, which is emptied before each
 * send and again when the answer is taken out.
 */
#include "ui/windows/crafting/qm_ui_window_reform_make.h"

#include <algorithm>
#include <string>

#include "assets/qm_reset_stage.h"
#include "runtime/base/global_reset.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/routine.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/controls/ui_slider.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "characters/handler/qm_object_handler.h"
#include "context/client_data.h"
#include "context/crafting/cd_crafting_detail.h"
#include "context/crafting/cd_reform_make.h"
#include "context/home/cd_field_object.h"
#include "context/hud/cd_hud_display.h"
#include "context/inventory/cd_inventory_item.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "context/inventory/qm_item_windows_refresh.h"
#include "context/shop/qm_util_shop_pay.h"
#include "context/extend/qm_util_inventory_room.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/crafting_tables.h"
#include "gamedata/items/item_data.h"
#include "gamedata/items/reform_exchange_tables.h"
#include "gamedata/tables/price_reward_type.h"
#include "gamedata/tables/ref_cmd_result.h"
#include "gamedata/tables/ref_message_box.h"
#include "network/messages/guild_messages.h"
#include "network/messages/orvik_envelope.h"
#include "network/messages/shared_records.h"
#include "network/qm_command_function.h"
#include "network/qm_network.h"
#include "requests/qm_request.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui_base/kit/displays/qm_ui_small_item_displays.h"
#include "ui_base/kit/qm_ui_child_widget_align.h"
#include "context/itemslot/cd_common_item_info.h"
#include "ui/windows/crafting/qm_crafting_item_slot_widget.h"
#include "context/crafting/cd_crafting_window_asks.h"
#include "ui/windows/crafting/qm_crafting_make_shared.h"
#include "ui/windows/crafting/qm_ui_window_crafting_loading.h"
#include "ui/windows/crafting/qm_ui_window_crafting_result.h"
#include "ui/windows/item/qm_ui_window_item_info.h"

RT_RECORD(QmUIWindowReformMake, QmUIWindow, RT_FIELD(m_TopDataInfo), RT_FIELD(m_CountSlider),
          RT_FIELD(m_ItemMaterialSlots), RT_FIELD(m_CraftingRareSlots), RT_FIELD(m_Align),
          RT_FIELD(m_BuffTooltipToggle))
QM_UI_WINDOW_REGISTER(WindowReformMake, Guild_Craft_Ready, QmUIWindowReformMake)

using namespace Quenmar::GameData;

namespace {

constexpr const char* kReformStep = "ReformMake._MakeItem";
constexpr eQmUIMode kMode = eQmUIMode::Guild_Craft_Ready;

CDUser* Me() { return ClientData::MyUser(); }

// The window if the manager exists and already holds it, otherwise null. Static code asks here
// each time it needs the window instead of keeping a pointer across a wait.
QmUIWindowReformMake* Made() {
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::IsInstancing() ? QmUIGlobalWindowMgr::Get() : nullptr;
  return mgr && mgr->IsHaveWindow(eQmWindowType::Guild_Craft_Ready) ? QmUIMode::WindowReformMake() : nullptr;
}

// What an accepted answer leaves behind until the loading bar is over. A null res means that there
// is nothing to apply.
struct PendingReform {
  std::shared_ptr<ReformItemRes> res;
  std::vector<std::shared_ptr<LevelUpInfo>> levelUps;
};
PendingReform& Pending() {
  static PendingReform pending;
  return pending;
}

}  // namespace
// The record is a function static and outlives the windows, so a UI reset has to empty it
// explicitly.
RT_GLOBAL_RESET(kQmResetStageUi, "QmUIWindowReformMake.Pending", [] { Pending() = PendingReform{}; })

QmUIWindowReformMake::QmUIWindowReformMake() : QmCraftMakeWindow(kMode) {
  // The refresh signal names a UI mode; refreshes meant for other modes are ignored.
  itemsChanged_ = QmUtil::OnItemWindowRefresh().Connect([this](eQmUIMode mode) {
    if (mode == eQmUIMode::Guild_Craft_Ready) UpdateCraftingMakeWindow();
  });
  toolAsked_ = CDCraftingWindowAsks::Get().SetReformTool.OnAsked().Connect(
      [this](const std::shared_ptr<CDFieldObject>& tool) {
        // The tool is taken just by the window that the getter currently returns; another instance
        // keeps its own CraftingObject.
        if (QmUIMode::WindowReformMake() == this) CraftingObject = tool;
      });
}
QmUIWindowReformMake::~QmUIWindowReformMake() = default;

// ---- set-up

void QmUIWindowReformMake::SetCraftingMakeWindow(std::shared_ptr<CDReformDetailSlot> detailInfo,
                                                 std::shared_ptr<CDFieldObject> object, bool, bool IsUpdateOnly,
                                                 bool UseMoveBtn, bool, bool IsRecipeCrafting) {
  // Without a slot and its reform row the call changes nothing, and the slot set before stays.
  if (!detailInfo || !detailInfo->dbcReformData) return;
  m_detailInfo = detailInfo;
  CraftingObject = std::move(object);
  // True just for a full set-up of a hidden window. A refresh, or a full set-up while the window
  // already shows, gives false.
  const bool opening = !IsUpdateOnly && !IsShowWindow();
  if (QmObjectHandler* mine = QmObjectHandler::UniqueRoomCharHandler(); mine && mine->IsObjectActive())
    mine->SetIsObjectActive(false);
  CDReformMake* make = CDReformMake::Get();
  // The context learns how many material and rare slots the template has before BindMake ties it
  // to the window.
  make->SetCraftingMakeWindow(static_cast<int32_t>(m_ItemMaterialSlots.size()),
                              static_cast<int32_t>(m_CraftingRareSlots.size()), detailInfo);
  // The source item shown as what it becomes.
  QmCraftingItemSlotWidget& top = TopWidget();
  TopInfo->SetItemDataInfo(&top, detailInfo->ReformData ? detailInfo->ReformData->ItemData() : nullptr, 1,
                           detailInfo->dbcReformData->ItemId(), detailInfo->dbcReformData);
  BindMake(*make);
  // The slot is brought up to date first, because SetMakeValueInfo asks it whether the reform can
  // be made.
  detailInfo->UpdateCraftingDetailSlotInfo();
  SetMakeValueInfo(*detailInfo);
  FinishSetUp(*make, opening, !IsUpdateOnly || UseMoveBtn, IsRecipeCrafting);
}

void QmUIWindowReformMake::UpdateCraftingMakeWindow() {
  // Runs the set-up again with the same slot and object. IsUpdateOnly is the one flag set, so
  // opening is false and so is FinishSetUp's third argument.
  if (m_detailInfo) SetCraftingMakeWindow(m_detailInfo, CraftingObject, false, true, false, false, false);
}

// ---- count: one reform a request

void QmUIWindowReformMake::SetMakeValueInfo(const CDReformDetailSlot& detailInfo) {
  rt::ui::UISlider* slider = m_CountSlider.Get();
  if (!slider) return;
  // There is a single step and the slider rests on 1. Whether the reform can be made reaches the
  // context as 1 or 0 instead of through the slider's position.
  slider->numberOfSteps = 1;
  CDReformMake::Get()->UpdateContextData(m_detailInfo, 1, detailInfo.IsCraftingMakePossible() ? 1 : 0);
  slider->SetValue(1.0f);
  slider->ForceUpdate();
}


void QmUIWindowReformMake::OnChanged_SetMakeCountValue() {
  rt::ui::UISlider* slider = m_CountSlider.Get();
  if (!slider) return;
  const float wanted = CDReformMake::Get()->IsMakePossibleUseMaterial() ? 1.0f : 0.0f;
  // Written back just when it differs, so the correction settles: with the materials at hand a
  // slider at 0 is set to 1, and the next call finds 1 and leaves it.
  if (slider->value() != wanted) slider->SetValue(wanted);
  EventExecuteUpdateInfo();
}

// ---- checks

bool QmUIWindowReformMake::CheckLimitCount() {
  const CDUser* me = Me();
  const CDInventoryStackItem* source = m_detailInfo ? m_detailInfo->ReformData.get() : nullptr;
  if (!me || !source) return false;
  // The limit is asked for the source item's id, not for the id of the grade it becomes.
  return QmCraftingMakeShared::WithinPossessionLimit(*me, source->Item_ID(), GetCurrentMakeCount());
}

// The checks run in order and the first to fail ends the press. Passing them all sends nothing
// yet: the reform is queued from the confirmation's answer.
void QmUIWindowReformMake::OnButton_MakeItem() {
  const DBC_ReformItemData* reform = m_detailInfo ? m_detailInfo->dbcReformData : nullptr;
  if (!reform) return;
  if (!QmCraftingMakeShared::CraftObjectStandsRight(reform->CraftType())) return;
  if (m_detailInfo->CraftingMakePossibleCount() < 1) {
    QmString::MsgBox(Ref_MessageBox::Craft_Failed);
    return;
  }
  if (!CheckLimitCount()) return;
  CDReformMake* make = CDReformMake::Get();
  // Equal counts pass; a count of 1 against an allowed 0 stops here, with the windows refreshed
  // before the message appears.
  if (GetCurrentMakeCount() > make->GetItemValuePerOnce) {
    QmUtil::UpdateUIByChange();
    QmString::MsgBox(Ref_MessageBox::CraftFailed_MaxCntBuffEnd);
    return;
  }
  if (!QmUtil::IsEnoghInventorySlot(reform->ItemId(), 1, &reform->ReqItemIdArray, &reform->ReqItemValueArray)) return;
  CDUser* me = Me();
  // A missing user is handled like a price that can't be paid.
  if (!me || !me->Profile->PaymentPrice(reform->PriceType, reform->PriceValue(), true)) {
    QmUtil::ShowNotEnoughValueMsgBox(reform->PriceType);
    return;
  }
  // The answer comes later, when the window may be gone, so the callback holds a Ref and asks it
  // again before queueing. An answer other than OkYes does nothing.
  auto answer = [self = rt::Ref<QmUIWindowReformMake>(this)](QmMsgBox&, QmMsgBoxAnswer a) {
    if (a == QmMsgBoxAnswer::OkYes)
      if (QmUIWindowReformMake* w = self.Get()) w->QueueMake();
  };
  // A cash price is confirmed through its own prompt, which gets the amount; both ways share the
  // same answer callback.
  if (reform->PriceType != Ref_PriceType::CASH) {
    QmString::MsgBox(Ref_MessageBox::Do_Reform_Confirm, answer);
    return;
  }
  QmCraftingMakeShared::AskCashPay(reform->PriceValue(), answer);
}

void QmUIWindowReformMake::QueueMake() {
  if (QmTask* task = QmTask::Get()) task->Request(QmNamedRoutine{kReformStep, _MakeItem()}, false, {}, 100, 0);
}

void QmUIWindowReformMake::OnButton_ShowItemInfo() {
  const int32_t id = CDReformMake::Get()->GetCurrentItemId();
  if (id == 0 || !m_detailInfo) return;
  if (QmUIWindowItemInfo* info = QmUIMode::WindowItemInfo()) info->SetShowReformItemInfo(id, 0, m_detailInfo->dbcReformData);
}

// ---- the reform

eCommonResponse QmUIWindowReformMake::OnRes__Request_Reform(Ref_CmdResult code, ReformItemRes& res,
                                                             const Res_OrvikSubInfo* subInfo) {
  // A refused code leaves Pending().res null, which _MakeItem takes as nothing to apply.
  if (std::optional<eCommonResponse> refused = QmCraftingMakeShared::UnsuccessfulAnswer(code)) return *refused;
  PendingReform& pending = Pending();
  // The answer is passed in by reference for this call, so a copy is kept for use after the bar.
  pending.res = std::make_shared<ReformItemRes>(res);
  QmCraftingMakeShared::KeepAnswer(subInfo, pending.levelUps);
  return eCommonResponse::PassThrough;
}

rt::Routine QmUIWindowReformMake::_MakeItem() {
  // The routine runs from a queue, so the window and its slot are looked up afresh instead of
  // relying on the checks made at the button press.
  QmUIWindowReformMake* w = Made();
  const CDReformDetailSlot* slot = w ? w->m_detailInfo.get() : nullptr;
  if (!slot || !slot->ReformData || !slot->dbcReformData) co_return;
  // The slot may allow less than the slider shows: a slider count of 1 with 0 possible gives 0 and
  // ends in the failure message.
  const int32_t count = std::min(w->GetCurrentMakeCount(), slot->CraftingMakePossibleCount());
  if (count < 1) {
    QmString::MsgBox(Ref_MessageBox::Craft_Failed);
    co_return;
  }
  // Emptied before sending, so that an earlier answer can't pass for the answer to this request.
  Pending() = PendingReform{};
  if (QmUIWindowCraftingLoading* loading = QmUIMode::WindowCraftingLoading())
    loading->ShowCraftingLoadingWindow(slot->dbcCraftingData);
  rt::RoutineHandle sent;
  // The Orvik request names just the owned item's id, since a request is one reform. Other network
  // kinds go through SendLocalMake with the craft id, 0 when there is no craft row, and the count.
  if (QmNetwork::Kind == eQmNetworkKind::Orvik) {
    if (QmNetwork* network = QmNetwork::Get()) {
      auto req = std::make_shared<ReformItemReq>();
      req->itemId = slot->ReformData->Item_ID();
      QmOrvikEvent<ReformItemRes, EventArgs> event = [](Ref_CmdResult code, ReformItemRes& res, const EventArgs&,
                                                        const Res_OrvikSubInfo* subInfo) {
        return OnRes__Request_Reform(code, res, subInfo);
      };
      sent = network->RequestOrvik<ReformItemRes, EventArgs>(req, std::move(event), EventArgs{},
                                                            QmRequest::StandardOptions());
    }
  } else {
    sent = QmCraftingMakeShared::SendLocalMake(slot->dbcCraftingData ? slot->dbcCraftingData->CraftId() : 0, count);
  }
  co_await sent;
  // Without an answer kept the bar ends at once and nothing is applied.
  rt::Routine bar = QmCraftingMakeShared::WaitForLoadingBar(Pending().res != nullptr);
  co_await bar;
  // The waits can outlast the window, so it is looked up again; w and slot are not used after the
  // first wait.
  if (QmUIWindowReformMake* again = Made()) again->Res_MakeItemProcess();
}

void QmUIWindowReformMake::Res_MakeItemProcess() {
  // Taken out and emptied first, so a second call finds no res and can't apply the same answer
  // twice.
  PendingReform pending = std::move(Pending());
  Pending() = PendingReform{};
  CDUser* me = Me();
  if (!pending.res || !me) return;
  const ReformItemRes& res = *pending.res;
  // Worked out while the profile still holds its values from before the answer, so it must come
  // ahead of UpdateByReformMakeItem_Orvik. An answer without money gives an empty UserMoney.
  const std::shared_ptr<UserMoney> adjust = res.userMoney ? me->Profile->GetAdjustValue(*res.userMoney) : nullptr;
  CDHudDisplay::SettingBegin(true, adjust ? *adjust : UserMoney{}, true);
  // Shown before the slot moves on, so the result window gets the slot as it stood for this
  // reform. The res and levelUps pointers lead into the local pending.
  if (QmUIWindowCraftingResult* result = QmUIMode::WindowCraftingResult())
    result->SetReformResultWindow(pending.res.get(), &pending.levelUps, m_detailInfo.get(), true);
  me->UpdateByReformMakeItem_Orvik(res);
  // The slot moves on to the grade after the one made; without that row it keeps its own.
  if (m_detailInfo)
    if (std::optional<int32_t> next = NextReformItemId(res.newItemId))
      if (const DBC_ReformItemData* row = DBC_ReformItemData::GetData(*next, false)) m_detailInfo->SetdbcReformData(row);
  // The refresh waits until the user and the slot are both updated, so that what it redraws reads
  // the new state.
  QmUtil::UpdateUIByChange();
  CDCraftingWindowAsks::Get().UpdateCraftingDetailList();
  if (m_detailInfo) CDCraftingWindowAsks::Get().UpdateByReform(*m_detailInfo);
}

// ---- favourite and leaving

void QmUIWindowReformMake::OnButton_SetFavorite() {
  // The favourite is kept by craft id, not by reform row, so a slot without a craft row has
  // nothing to toggle.
  if (m_detailInfo && m_detailInfo->dbcCraftingData)
    QmCraftingMakeShared::ToggleFavorite(m_detailInfo->dbcCraftingData->CraftId(), true);
}

void QmUIWindowReformMake::OnButton_BackToCraftingSelect() {
  QmCraftingMakeShared::BackToCraftingSelect(kMode, m_detailInfo ? m_detailInfo->dbcCraftingData : nullptr,
                                             CraftingObject);
}

// The base class reaches its make context through this, so shared code works on the same
// CDReformMake that the set-up here fills.
CDCraftingMake& QmUIWindowReformMake::MakeContext() const { return *CDReformMake::Get(); }
