/*
 * Sends the requests that widen the player's storage or open a home zone, and writes the replies
 * into the inventory, wallet and home. The two inventory requests go through Send, and their
 * handlers apply a successful reply at once, then close the popup and show the result. A zone
 * opening is split instead: OnRes_OpenZone_Orvik only stores the reply in mResFieldOpenZone_Orvik,
 * and _OpenZone picks it up after the loading animation. That static slot holds a single reply, so
 * the code relies on one zone opening running at a time.
 */
#include "requests/qm_request_expansion.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "context/client_data.h"
#include "context/context_neighbours.h"
#include "context/crafting/cd_crafting_result.h"
#include "context/edit/cd_edit_mode.h"
#include "context/edit/cd_edit_mode_inventory.h"
#include "context/home/cd_field.h"
#include "context/home/cd_home.h"
#include "context/home/cd_ui_zone_open.h"
#include "context/inventory/cd_inventory.h"
#include "context/extend/cd_popup_extend.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "context/shop/qm_util_shop_pay.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "gamedata/tables/price_reward_type.h"
#include "gamedata/tables/ref_message_box.h"
#include "gamedata/world/zone_list.h"
#include "integration/analytics/qm_home_life_reports.h"
#include "network/messages/account_messages.h"
#include "network/messages/field_messages.h"
#include "network/messages/shared_records.h"
#include "requests/qm_request.h"
#include "requests/qm_request_farm_local_commands.h"
#include "requests/qm_request_social_frame.h"

namespace {

using Quenmar::GameData::Ref_MessageBox;

CDUser* User() { return ClientData::MyUser(); }

// Null when there is no user or the user has no inventory yet; callers test for it and fall back
// to step 0 or to the reply's own step.
CDInventory* Inventory() {
  CDUser* user = User();
  return user ? user->Inventory.get() : nullptr;
}

CDEditMode* EditMode() { return CDEditMode::Get(); }

// The wallet of the player and of its edit-mode copy.
void ApplyWallet(const proto::Obj<UserMoney>& money) {
  // A reply without money leaves both wallets as they were.
  if (!money) return;
  if (CDUser* user = User(); user && user->Profile) user->Profile->SetByDB(money.get());
  if (CDEditMode* edit = EditMode(); edit && edit->EditProfile) edit->EditProfile->SetByDB(money.get());
}

// One send on CheckOnce with no wait; the key goes with the reply.
template <class TRes>
rt::Routine Send(std::shared_ptr<Req_Orvik> message, eCommonResponse (*handler)(Ref_CmdResult, TRes&)) {
  // The hold is a local of the coroutine, so it lives across the co_await and ends only with the
  // routine.
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  rt::RoutineHandle sent = SendSocial<TRes>(std::move(message), handler);
  co_await sent;
}

}  // namespace

rt::Routine QmRequestExpansion::_Inven_Extend() {
  auto req = std::make_shared<ExpandStackItemInventoryReq>();
  CDInventory* inventory = Inventory();
  // The current step plus one: a player at step 3 asks for 4, and with no inventory loaded the
  // request asks for step 1. This is a plain function, so the step is read when it is called, not
  // when the returned routine runs.
  req->stackItemInventoryId = (inventory ? inventory->InventorySlotExpandID() : 0) + 1;
  return Send<ExpandStackItemInventoryRes>(req, &Res_InventoryExtend_Orvik);
}

rt::Routine QmRequestExpansion::_DressRoom_Inven_Extend() {
  auto req = std::make_shared<ExpandDressroomReq>();
  CDInventory* inventory = Inventory();
  req->dressroomId = (inventory ? inventory->DressRoomExpandDataID() : 0) + 1;
  return Send<ExpandDressroomRes>(req, &Res_DressRoomInventoryExtend_Orvik);
}

eCommonResponse QmRequestExpansion::Res_InventoryExtend_Orvik(Ref_CmdResult code, ExpandStackItemInventoryRes& res) {
  if (IsConnectionLossCode(code)) return eCommonResponse::PassThrough;
  if (code == Ref_CmdResult::NO_NEEDS_EXPAND_INVENTORY) {
    SocialBox(static_cast<int32_t>(Ref_MessageBox::Expand_Failed));
    return eCommonResponse::PassThrough;
  }
  // Any other failure leaves here with NextExecute, before the inventory or the wallet is touched.
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  CDInventory* inventory = Inventory();
  // Read before SetSlotCountInfo changes the count, because the report at the end needs the old
  // number.
  const int32_t slotsBefore = inventory ? inventory->InventorySlotCount() : 0;
  // Taken while the profile still holds the old wallet; ApplyWallet below replaces it.
  const std::shared_ptr<UserMoney> delta = QmHomeLifeReports::AdjustOf(res.money.get());
  if (inventory) {
    // The edit copy counts the player's own stacks: its list may lag behind.
    inventory->SetSlotCountInfo(inventory->StackItemList, res.stackItemInventoryId);
    if (CDEditMode* edit = EditMode(); edit && edit->EditInventory)
      edit->EditInventory->SetSlotCountInfo(inventory->StackItemList, res.stackItemInventoryId);
  }
  ApplyWallet(res.money);
  // Read back after the update, so the popup and the result show the step the inventory now holds;
  // the reply's step stands in when there is no inventory.
  const int32_t step = inventory ? inventory->InventorySlotExpandID() : res.stackItemInventoryId;
  if (CDPopupExtend* popup = CDPopupExtend::Get()) popup->SetInventoryExtendContext(step);
  QmUiServices::CloseWindow(eQmWindowType::invenroty_popup_expand);
  CDInvenExpandResult::Get()->ShowExpansion(true, step);
  if (ZozazPlayManager* analytics = ZozazPlayManager::Find())
    QmHomeLifeReports::TPStashWarehouse_ExpandStackItemInventory(*analytics, slotsBefore, res, delta.get());
  return eCommonResponse::PassThrough;
}

// Same order of checks as the stack-item handler, but the step and the slot count are set by
// separate calls, and the player's late update runs before the result is shown.
eCommonResponse QmRequestExpansion::Res_DressRoomInventoryExtend_Orvik(Ref_CmdResult code, ExpandDressroomRes& res) {
  if (IsConnectionLossCode(code)) return eCommonResponse::PassThrough;
  if (code == Ref_CmdResult::NO_NEEDS_EXPAND_DRESSROOM) {
    SocialBox(static_cast<int32_t>(Ref_MessageBox::Expand_Failed));
    return eCommonResponse::PassThrough;
  }
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  CDInventory* inventory = Inventory();
  if (inventory) {
    // The step goes in first: UpdateUniqueSlotCountInfo takes no argument, so it has to work from
    // what the inventory already holds. The edit copy below follows the same order.
    inventory->SetDressRoomExpandDataID(res.dressroomId);
    inventory->UpdateUniqueSlotCountInfo();
  }
  if (CDEditMode* edit = EditMode(); edit && edit->EditInventory) {
    edit->EditInventory->SetDressRoomExpandDataID(res.dressroomId);
    edit->EditInventory->UpdateUniqueSlotCountInfo();
  }
  ApplyWallet(res.money);
  QmUiServices::CloseWindow(eQmWindowType::invenroty_popup_expand);
  if (CDUser* user = User()) user->LateUpdateInfo();
  // False marks the dress room; the stack-item handler passes true to the same result window.
  CDInvenExpandResult::Get()->ShowExpansion(false, inventory ? inventory->DressRoomExpandDataID() : res.dressroomId);
  return eCommonResponse::PassThrough;
}

// ---- Zones ----

namespace {

using Quenmar::GameData::DBC_PriceType;
using Quenmar::GameData::Ref_PriceType;

void QueueOpenZone(int32_t zoneID, Ref_PriceType priceType, int32_t priceValue) {
  CDUser* user = User();
  // Stays 0 without a home; _OpenZone then looks up field 0 and, if none is found, sends nothing.
  const int32_t fieldId = user && user->Home ? user->Home->CurrentFieldID() : 0;
  QmRequest::Request("QmRequest._OpenZone", QmRequestExpansion::_OpenZone(fieldId, zoneID, priceType, priceValue));
}

}  // namespace

rt::Seam<QmZoneGridTask>& ZoneGridTaskSeam() {
  // The default task returns an empty optional, so _OpenZone queues no grid until another
  // implementation is set in the seam.
  static rt::Seam<QmZoneGridTask> seam("QmZoneGridTask", "", [] {
    return std::make_shared<QmZoneGridTask>([](int32_t) { return std::optional<rt::Routine>(); });
  });
  return seam;
}
RT_SEAM_AT_START(ZoneGridTaskSeam);

void QmRequestExpansion::Do_OpenZone(int32_t zoneID, Ref_PriceType priceType, int32_t priceValue) {
  CDUser* user = User();
  // A missing user or profile ends in the same "not enough" box as a wallet that cannot pay.
  if (!user || !user->Profile || !user->Profile->PaymentPrice(priceType, priceValue, true)) {
    QmUtil::ShowNotEnoughValueMsgBox(priceType);
    return;
  }
  const DBC_PriceType* kind = DBC_PriceType::GetData(priceType, false);
  if (!kind) return;
  // Only the two cash kinds need a confirmation; other kinds are queued right away.
  if (priceType != Ref_PriceType::REALCASH && priceType != Ref_PriceType::CASH) {
    QueueOpenZone(zoneID, priceType, priceValue);
    return;
  }
  // The answer comes after this function has returned, so the lambda captures its values by copy.
  // A price of 500 shows "500" and the kind's name, and only OkYes queues the request.
  SocialBox(static_cast<int32_t>(Ref_MessageBox::Cash_Pay_Ask), {std::to_string(priceValue), std::string(kind->Name())},
            [zoneID, priceType, priceValue](QmMsgBox&, QmMsgBoxAnswer answer) {
              // The field is read when the player agrees.
              if (answer == QmMsgBoxAnswer::OkYes) QueueOpenZone(zoneID, priceType, priceValue);
            });
}

rt::Routine QmRequestExpansion::_OpenZone(int32_t fieldUniqueKey, int32_t zoneID, Ref_PriceType priceType,
                                          int32_t priceValue) {
  // Drops any earlier reply, so that if this send fails the code below finds null and not the
  // result of another opening.
  mResFieldOpenZone_Orvik.reset();
  CDCraftingLoading::Get()->StartZoneOpen(Quenmar::GameData::DBC_ZoneList::GetData(zoneID, false));
  CDUser* user = User();
  std::shared_ptr<CDField> field = user && user->Home ? user->Home->GetFieldByFieldID(fieldUniqueKey) : nullptr;
  // No such field: nothing is asked of the server; the animation still ends.
  if (field) {
    auto req = std::make_shared<OpenZoneReq>();
    req->fieldSeq = field->Field_UniqueKey;
    req->zoneId = zoneID;
    req->priceType = static_cast<int32_t>(priceType);
    // On the local path the send also gets a routine that carries the price; otherwise it gets
    // null and the price stays out of the request.
    rt::RoutineHandle sent = SendSocial<OpenZoneRes>(
        req, &OnRes_OpenZone_Orvik,
        QmOnLocalPath() ? QmLocalOpenZone(field->Field_ID, zoneID, priceType, priceValue) : nullptr);
    co_await sent;
  }
  // The reply waits for the animation to finish.
  CDCraftingLoading::Get()->AnswerIn();
  while (CDCraftingLoading::Get()->IsPlaying()) co_await rt::NextFrame{};
  std::shared_ptr<CDField> opened;
  std::vector<int64_t> unlocked;
  // A second owner of the reply: it stays valid over the waits below even if the static slot is
  // reset.
  const std::shared_ptr<OpenZoneRes> kept = mResFieldOpenZone_Orvik;
  // Fetched again because frames have passed since the first lookup, and the user may have changed
  // or gone.
  user = User();
  if (kept && user) {
    const std::shared_ptr<UserMoney> delta = QmHomeLifeReports::AdjustOf(kept->money.get());
    // The delta above has to be worked out before this line overwrites the wallet.
    if (user->Profile) user->Profile->SetByDB(kept->money.get());
    // Before the stacks change: the report reads the counts still held.
    if (ZozazPlayManager* analytics = ZozazPlayManager::Find())
      QmHomeLifeReports::TPStashZone_OpenZone(*analytics, *kept, delta.get());
    user->UpdateByOpenZone(*kept, false);
    // Looked up by unique key, which is what the reply carries, while the lookup before the
    // request used the field's id.
    opened = user->Home ? user->Home->GetFieldByUniqueKey(kept->fieldSeq) : nullptr;
    // Collects the keys of the added objects, then those of the updated ones: added 11 and 12 with
    // updated 7 gives 11, 12, 7. Either map may be absent.
    if (kept->fieldObjects) {
      if (kept->fieldObjects->added)
        for (const auto& [key, object] : *kept->fieldObjects->added) unlocked.push_back(key);
      if (kept->fieldObjects->updated)
        for (const auto& [key, object] : *kept->fieldObjects->updated) unlocked.push_back(key);
    }
  }
  // The result is shown only after the loading window has really gone, hence the wait on the next
  // line.
  QmUiServices::Presenter().UIModeEnd(eQmUIMode::Craft_Loading, 0);
  while (QmUiServices::IsWindowShown(eQmWindowType::Craft_Loading)) co_await rt::NextFrame{};
  if (kept) CDUIZoneOpen::Get()->ShowResult();
  user = User();
  // The player may have moved to another field during the waits; the world is told only if the
  // opened field is still the current one.
  if (opened && user && user->Home && user->Home->CurrentField() == opened)
    ContextFieldWorldSeam()->QueueSettingZoneState(opened.get(), unlocked);
  if (std::optional<rt::Routine> grid = ZoneGridTaskSeam().Get()(zoneID))
    QmTask::Get()->AddTaskAtNext(
        std::make_shared<QmTask_Enumerator>(QmNamedRoutine{"QmRoomGridMaker.CreateGridTask", std::move(*grid)}, 100, 0));
  mResFieldOpenZone_Orvik.reset();
  co_await rt::NextFrame{};
}

eCommonResponse QmRequestExpansion::OnRes_OpenZone_Orvik(Ref_CmdResult code, OpenZoneRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  // Copied because res is only a reference, while _OpenZone reads the data frames later. On
  // failure nothing is stored, and _OpenZone applies no reply.
  mResFieldOpenZone_Orvik = std::make_shared<OpenZoneRes>(res);
  return eCommonResponse::PassThrough;
}
