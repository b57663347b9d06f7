/*
 * Offers the next dress-room storage step for a price and applies the result once it has been
 * bought. SetInventoryExtendWindow works out the step and fills the shared context, from which the
 * button handler reads price and currency. A payable price leads to the request step, with a
 * confirmation first when it is in cash. The answer handler then writes the new step to both the
 * live and the edit inventory, which have to agree, and hides the popup.
 */
#include "ui/windows/dress_room/qm_ui_window_dress_room_inventory_extend.h"

#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "context/character/cd_dress_room_extend.h"
#include "context/client_data.h"
#include "context/edit/cd_edit_mode.h"
#include "context/inventory/cd_inventory.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "context/shop/qm_util_shop_pay.h"
#include "foundation/task/qm_task_group.h"
#include "gamedata/tables/price_reward_type.h"
#include "offline/qm_local_requests.h"
#include "requests/qm_request.h"
#include "requests/qm_request_local_commands.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"

using namespace Quenmar::GameData;

RT_RECORD(QmUIWindowDressRoomInventoryExtend, QmUIWindow, RT_FIELD(ExpandDataID))
QM_UI_WINDOW_REGISTER(WindowDressRoomInventoryExtend, DressRoom_invenroty_popup_expand, QmUIWindowDressRoomInventoryExtend)

#define QM_UI_DRESS_EXTEND_METHODS(X) X(OnButton_DressRoomInventoryExtend)
RT_MESSAGE_NAMES(QmUIDressExtendMessages, QM_UI_DRESS_EXTEND_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_DRESS_EXTEND_METHODS)

namespace {

constexpr const char* kExtendStep = "QmUIWindowDressRoomInventoryExtend._DressRoom_Inven_Extend";

CDUser* User() { return ClientData::MyUser(); }

// Steps count up by one, so an inventory at step 3 is offered step 4. Without a user or inventory
// the result is 1.
int32_t NextStep() {
  CDUser* user = User();
  return user && user->Inventory ? user->Inventory->DressRoomExpandDataID() + 1 : 1;
}

}  // namespace

QmUIWindowDressRoomInventoryExtend::QmUIWindowDressRoomInventoryExtend() {
  RT_MESSAGE_METHODS(QmUIDressExtendMessages, QM_UI_DRESS_EXTEND_METHODS);
}

void QmUIWindowDressRoomInventoryExtend::OnAwakeUI() {
  // The shared pointer is built with an empty owner, so it points at the context without owning it
  // and never deletes it. The context object must therefore outlive its use by this window.
  if (CDDressRoomInventoryExtend* ctx = CDDressRoomInventoryExtend::Get())
    SetContext(std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), ctx));
}

void QmUIWindowDressRoomInventoryExtend::OnShowAfter() {
  CDDressRoomInventoryExtend* ctx = CDDressRoomInventoryExtend::Get();
  // Without a prepared expansion there is nothing to offer, so the popup closes itself again.
  // SetInventoryExtendWindow should run before the window is shown.
  if (!ctx || !ctx->IsSetExtend()) CloseWindow();
}

void QmUIWindowDressRoomInventoryExtend::SetInventoryExtendWindow() {
  ExpandDataID = NextStep();
  if (CDDressRoomInventoryExtend* ctx = CDDressRoomInventoryExtend::Get()) ctx->SetDressRoomExtendContext(ExpandDataID, std::nullopt);
}

void QmUIWindowDressRoomInventoryExtend::OnButton_DressRoomInventoryExtend() {
  CDDressRoomInventoryExtend* ctx = CDDressRoomInventoryExtend::Get();
  CDUser* user = User();
  if (!ctx || !user || !user->Profile) return;
  const Ref_PriceType kind = ctx->CurrPriceType;
  const int32_t price = ctx->ExtendPrice();
  // A price the profile refuses ends here with a message naming the missing currency, before any
  // question or request.
  if (!user->Profile->PaymentPrice(kind, price, true)) {
    QmUtil::ShowNotEnoughValueMsgBox(kind);
    return;
  }
  // The step is copied to a local so the confirmation callback carries its own value and does not
  // need the window to exist when the answer arrives.
  const int32_t step = ExpandDataID;
  // Other currencies are sent without a question; cash alone asks first.
  if (kind != Ref_PriceType::CASH) {
    QmRequest::Request(kExtendStep, _DressRoom_Inven_Extend(step));
    return;
  }
  const DBC_PriceType* cash = DBC_PriceType::GetData(Ref_PriceType::CASH, false);
  if (!cash) return;
  QmUiServices::MsgBox(
      QmMsgBoxSource::MessageBox, kMsgConfirmPrice,
      [step](QmMsgBox&, QmMsgBoxAnswer answer) {
        if (answer == QmMsgBoxAnswer::OkYes) QmRequest::Request(kExtendStep, _DressRoom_Inven_Extend(step));
      },
      {std::to_string(price), cash->Name()});
}

rt::Routine QmUIWindowDressRoomInventoryExtend::_DressRoom_Inven_Extend(int32_t expandDataId) {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  // The inventory may have moved on while the confirmation was open. If the window was prepared
  // for step 4 and step 4 has since been bought, 5 is sent.
  if (expandDataId != NextStep()) expandDataId = NextStep();
  // Only the older command exists; off the local path nothing is sent.
  auto command = std::make_shared<Req_DressroomInvenExpand>();
  command->expandId = expandDataId;
  rt::RoutineHandle sent = QmSendLocalCommand(command);
  co_await sent;
}

bool QmUIWindowDressRoomInventoryExtend::Res_DressRoomInventoryExtend(Ref_CmdResult code, int32_t expandId) {
  const int32_t value = static_cast<int32_t>(code);
  // These three codes count as handled, but they change nothing and leave the popup open. Any
  // other code except SUCCESS returns false.
  if (value == 100 || value == 101 || value == 103) return true;
  if (code != Ref_CmdResult::SUCCESS) return false;
  CDUser* user = User();
  if (user && user->Inventory) {
    user->Inventory->SetDressRoomExpandDataID(expandId);
    user->Inventory->UpdateUniqueSlotCountInfo();
  }
  if (CDEditMode* mode = CDEditMode::Get())
    if (mode->EditInventory) mode->EditInventory->SetDressRoomExpandDataID(expandId);
  if (QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get()) mgr->ShowWindow(eQmWindowType::DressRoom_invenroty_popup_expand, false);
  return true;
}
