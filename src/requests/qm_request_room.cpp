/*
 * Runs the room requests: each routine checks its preconditions, sends one message through
 * SendSocial, and a static reply handler applies the answer to the user's home. Visits and leaves
 * then continue as chains of steps handed to the RoomFieldSeam, where a step names the next one by
 * function pointer. Data between the steps travels in static members: two loading flags, the
 * leave's object key, the sent name and the kept upgrade reply. A chain that ends early has to
 * clear its own flag, because a flag left set refuses every later visit and leave. Swap and
 * purchase hold an input lock instead of a flag.
 */
#include "requests/qm_request_room.h"

#include <memory>
#include <utility>

#include "assets/qm_reset_stage.h"
#include "context/client_data.h"
#include "context/extend/cd_popup_extend.h"
#include "context/crafting/cd_crafting_result.h"
#include "context/field/qm_field_world.h"
#include "context/edit/cd_edit_mode.h"
#include "context/edit/cd_room_swap.h"
#include "context/home/cd_field.h"
#include "context/home/cd_home.h"
#include "context/home/cd_room_info.h"
#include "context/home/cd_room_list.h"
#include "context/home/cd_ui_zone_open.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "context/shop/qm_util_shop_pay.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/util/qm_util_crash.h"
#include "integration/analytics/qm_home_life_reports.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/log.h"
#include "gamedata/pets_shops/shop_goods.h"
#include "gamedata/world/field_list.h"
#include "network/messages/field_messages.h"
#include "network/messages/home_records.h"
#include "network/messages/shop_messages.h"
#include "requests/qm_request.h"
#include "requests/qm_request_social_frame.h"

namespace {

// Without a field world nothing is shown: the steps still run (beside the queue), so a chain
// always reaches its end and clears its flag.
class NoRoomField final : public IQmRoomField {
 public:
  void DespawnEveryNPCs() override {}
  // The step is started at once on the direct host, so no loading window has to exist for a chain
  // to go on.
  void RunBehindLoading(std::function<rt::Routine()> step) override { QmRequest::DirectHost()->StartRoutine(step()); }
  // The field itself is left alone here; only the end step runs, and that step is what clears the
  // loading flag or releases the swap's lock.
  void RebuildField(std::shared_ptr<CDField>, FieldType, std::function<rt::Routine()> end) override {
    QmRequest::DirectHost()->StartRoutine(end());
  }
  void CameraInit() override {}
  bool PickUpInEditMode(int64_t) override { return false; }
  void CheckLastAvatars() override {}
};

using Quenmar::GameData::Ref_PriceType;

// The result can be null, and callers here test it, and Home as well, before touching the room
// data.
CDUser* User() { return ClientData::MyUser(); }

// Visit, swap, buy and upgrade refuse to start while this is true. A missing edit mode object
// counts as not editing.
bool InEditMode() {
  CDEditMode* edit = CDEditMode::Get();
  return edit && edit->IsEditMode();
}

}  // namespace

// The fallback answers false for every field id, so _Room_Buy then stops at kBuyRoom_DontBuyError
// before any payment check or request.
rt::Seam<QmRoomFieldZonesOpen>& RoomFieldZonesOpenSeam() {
  static rt::Seam<QmRoomFieldZonesOpen> seam("QmRoomFieldZonesOpen", "",
                                             [] { return std::make_shared<QmRoomFieldZonesOpen>([](int32_t) { return false; }); });
  return seam;
}
RT_SEAM_AT_START(RoomFieldZonesOpenSeam);

rt::Seam<IQmRoomField>& RoomFieldSeam() {
  static rt::Seam<IQmRoomField> seam("IQmRoomField", "", [] {
    return std::shared_ptr<IQmRoomField>(std::make_shared<NoRoomField>());
  });
  return seam;
}
RT_SEAM_AT_START(RoomFieldSeam);

// Puts back only the state of the visit and leave chains. The sent name and the kept upgrade reply
// are cleared separately by ResetRooms.
void QmRequestRoom::ResetRoomChains() {
  bDovrelFieldLoading = false;
  bRoomFieldLoading = false;
  m_RoomLeaveErrorClientKey = 0;
}

// Both flags are looked at separately, so two running chains give two reports. Callers return at
// once on true and must not touch the flags, which belong to the chain already running.
bool QmRequestRoom::ReportRunningChains(const char* name) {
  if (bDovrelFieldLoading) QmUtil::Fabric_Exception(name, "bDovrelFieldLoading = true", 2);
  if (bRoomFieldLoading) QmUtil::Fabric_Exception(name, "bRoomFieldLoading = true", 2);
  return bDovrelFieldLoading || bRoomFieldLoading;
}

// ---- Going into a room and back home

rt::Routine QmRequestRoom::_Room_Visit(int32_t roomField_UniqueKey) {
  // This comes before the flag is set; the other way round the visit would find its own flag and
  // refuse itself.
  if (ReportRunningChains("QmRequest._Room_Visit")) co_return;
  bRoomFieldLoading = true;
  CDUser* user = User();
  // True only when the home field is on screen and is the very field asked for. A visit to another
  // field from the home, or any visit from a room, goes on.
  const bool atThatHomeField = FieldWorldSeam().Get().CurFieldType() == FieldType::Dovrel && user && user->Home &&
                               user->Home->CurrentFieldUniqueKey() == roomField_UniqueKey;
  if (InEditMode() || atThatHomeField) {
    bRoomFieldLoading = false;
    co_return;
  }
  auto req = std::make_shared<GetFieldObjectListReq>();
  req->fieldSeq = roomField_UniqueKey;
  // The flag stays set after a successful send. It is cleared by the reply handler on failure, or
  // by the last step of the loading chain.
  rt::RoutineHandle sent = SendSocial<GetFieldObjectListRes>(req, &OnRes_RoomVisit_Orvik);
  // Nothing sent (off the live path): no reply will clear the flag.
  if (!sent.Valid()) bRoomFieldLoading = false;
  co_await sent;
}

// Turns the field's object list into the current field and starts the loading chain. Each early
// return clears bRoomFieldLoading, since _Room_VisitEnd will not run for it.
eCommonResponse QmRequestRoom::OnRes_RoomVisit_Orvik(Ref_CmdResult code, GetFieldObjectListRes& res) {
  if (code != Ref_CmdResult::SUCCESS) {
    // The player stays where they were, told nothing; the next visit may start at once.
    bRoomFieldLoading = false;
    return eCommonResponse::PassThrough;
  }
  CDUser* user = User();
  // A room the home does not hold would leave the home field shown as a room: stop here.
  if (!user || !user->Home || !user->Home->GetRoomInfoByUniqueKey(res.fieldSeq)) {
    rt::Debug::LogWarning("QmRequest._Room_Visit: no room " + std::to_string(res.fieldSeq) + " in the home; not loaded");
    QmUtil::Fabric_Exception("QmRequest.OnRes_RoomVisit_Orvik", "no room info for the field", 2);
    bRoomFieldLoading = false;
    return eCommonResponse::PassThrough;
  }
  RoomFieldSeam().Get().DespawnEveryNPCs();
  // The room must be set before the loading step starts: _Loading_RoomVisit takes no argument and
  // reads the field back through Home->CurrentField().
  user->Home->SettingRoomField(res);
  RoomFieldSeam().Get().RunBehindLoading(&_Loading_RoomVisit);
  return eCommonResponse::PassThrough;
}

// Middle step of a visit. It fetches the user again instead of keeping a pointer from the reply,
// and when there is no field to build it ends the chain itself by clearing the flag.
rt::Routine QmRequestRoom::_Loading_RoomVisit() {
  CDUser* user = User();
  std::shared_ptr<CDField> field = user && user->Home ? user->Home->CurrentField() : nullptr;
  if (!field) {
    bRoomFieldLoading = false;
  } else {
    CDRoomList::Get()->RoomEntered();
    // The flag is not cleared here, because the rebuild is still to come; _Room_VisitEnd does it
    // once the field's side runs that step.
    RoomFieldSeam().Get().RebuildField(field, FieldType::Room, &_Room_VisitEnd);
  }
  co_await rt::NextFrame{};
}

// Last step of a visit. The camera is set up while the flag still refuses another visit or leave.
rt::Routine QmRequestRoom::_Room_VisitEnd() {
  Room_CameraInit();
  bRoomFieldLoading = false;
  co_await rt::NextFrame{};
}

// Starts the way back home. No message is sent: the home field is taken from the data already
// held. A nonzero errorClientKey names a placed object to pick up on arrival.
rt::Routine QmRequestRoom::_Room_Leave(int64_t errorClientKey) {
  if (ReportRunningChains("QmRequest._Room_Leave")) co_return;
  bDovrelFieldLoading = true;
  // With the home field already shown there is nothing to load, so the flag is dropped and the
  // stored key keeps its former value.
  if (FieldWorldSeam().Get().CurFieldType() == FieldType::Dovrel) {
    bDovrelFieldLoading = false;
    co_return;
  }
  // Stored in a static member because the steps are passed on as plain functions without
  // arguments; _Room_LeaveEnd reads it. Each leave that gets this far overwrites it, so passing 0
  // also removes an older key.
  m_RoomLeaveErrorClientKey = errorClientKey;
  RoomFieldSeam().Get().RunBehindLoading(&_Loading_RoomLeave);
  co_await rt::NextFrame{};
}

rt::Routine QmRequestRoom::_Loading_RoomLeave() {
  RoomFieldSeam().Get().DespawnEveryNPCs();
  CDUser* user = User();
  // Has to come before CurrentField() is read below, which otherwise would still give the room
  // being left.
  if (user && user->Home) user->Home->SettingCurrentField();
  std::shared_ptr<CDField> field = user && user->Home ? user->Home->CurrentField() : nullptr;
  if (!field) {
    bDovrelFieldLoading = false;
  } else {
    RoomFieldSeam().Get().CheckLastAvatars();
    RoomFieldSeam().Get().RebuildField(field, FieldType::Dovrel, &_Room_LeaveEnd);
  }
  co_await rt::NextFrame{};
}

rt::Routine QmRequestRoom::_Room_LeaveEnd() {
  bDovrelFieldLoading = false;
  Room_CameraInit();
  // Done after the rebuild and the camera set-up, so the object is looked for in the home field
  // and not in the room. The result is ignored: an object that is not found leaves the player at
  // home outside this pick-up.
  if (m_RoomLeaveErrorClientKey != 0) RoomFieldSeam().Get().PickUpInEditMode(m_RoomLeaveErrorClientKey);
  co_await rt::NextFrame{};
}

// Shared by both chains and by the swap's end. The camera part runs even without a user; the
// decoration info is refreshed only when there is one.
void QmRequestRoom::Room_CameraInit() {
  RoomFieldSeam().Get().CameraInit();
  if (CDUser* user = User()) user->UpdateRoomDeconInfo();
}

// ---- Swapping a room with the home field

rt::Routine QmRequestRoom::_Room_Swap(std::shared_ptr<CDRoomInfo> roominfo) {
  if (InEditMode() || !roominfo) co_return;
  // Held past this routine: the swap's end lets go (the loading window's, or the one below).
  auto lock = std::make_shared<QmPacketWaitHold>(QmUiServices::RaiseInputLock(eQmLock::_RoomSwap));
  RoomFieldSeam().Get().DespawnEveryNPCs();
  auto req = std::make_shared<SwapZoneReq>();
  req->roomFieldSeq = roominfo->Field_UniqueKey;
  // The lambda only adapts the argument list: it drops the trailing sub info that
  // OnRes_RoomSwap_Orvik does not take.
  QmOrvikEvent<SwapZoneRes, std::weak_ptr<QmPacketWaitHold>> event =
      [](Ref_CmdResult code, SwapZoneRes& res, const std::weak_ptr<QmPacketWaitHold>& held, const Res_OrvikSubInfo*) {
        return OnRes_RoomSwap_Orvik(code, res, held);
      };
  rt::RoutineHandle sent =
      SendSocial<SwapZoneRes, std::weak_ptr<QmPacketWaitHold>>(req, std::move(event), std::weak_ptr<QmPacketWaitHold>(lock));
  co_await sent;
}

namespace {

// The swap's end without the loading window: the home field rebuilt from the applied swap, then
// the camera and the touch lock.
rt::Routine SwapEnd(std::shared_ptr<QmPacketWaitHold> lock) {
  QmRequestRoom::Room_CameraInit();
  if (lock) lock->Release();
  co_return;
}

}  // namespace

// Ends in one of three ways, each of which settles the lock: released here on failure or without a
// field, handed to the loading window, or handed to SwapEnd through the rebuild.
eCommonResponse QmRequestRoom::OnRes_RoomSwap_Orvik(Ref_CmdResult code, SwapZoneRes& res,
                                                    const std::weak_ptr<QmPacketWaitHold>& held) {
  std::shared_ptr<QmPacketWaitHold> lock = held.lock();
  if (code != Ref_CmdResult::SUCCESS) {
    if (lock) lock->Release();
    return eCommonResponse::NextExecute;
  }
  // When the loading window takes the swap, nothing more may be applied here; the window has both
  // the reply and the lock.
  if (CDRoomSwap::Get()->ShowSwapLoading(res, lock)) return eCommonResponse::PassThrough;
  CDUser* user = User();
  // The swap is applied before CurrentField() is read, so the rebuild below works on the swapped
  // data.
  if (user && user->Home) user->UpdateRoomSwap(res);
  RoomFieldSeam().Get().DespawnEveryNPCs();
  CDRoomList::Get()->OwnedRoomsChanged();
  std::shared_ptr<CDField> field = user && user->Home ? user->Home->CurrentField() : nullptr;
  if (field) {
    // The field kind on screen is kept. The lambda's copy of the lock keeps it raised after this
    // handler and _Room_Swap have returned.
    RoomFieldSeam().Get().RebuildField(field, FieldWorldSeam().Get().CurFieldType(), [lock] { return SwapEnd(lock); });
  } else if (lock) {
    lock->Release();
  }
  return eCommonResponse::PassThrough;
}

// Checks limit, open zones and wallet in that order, and sends only when all three pass. Each
// refusal shows its own message; missing data or edit mode ends it silently.
rt::Routine QmRequestRoom::_Room_Buy(const Quenmar::GameData::DBC_ShopGoods* dbcShopGoods,
                                     const Quenmar::GameData::DBC_FieldList* dbcField) {
  CDUser* user = User();
  if (InEditMode() || !dbcShopGoods || !dbcField || !user || !user->Home || !user->Profile) co_return;
  const int32_t fieldId = dbcField->FieldId();
  const int32_t owned = user->Home->GetFieldHavCount(fieldId);
  // A count past the price lists is a room the lists do not price: none more to buy.
  const bool priced = owned >= 0 && static_cast<size_t>(owned) < dbcField->BuyPriceTypeListArray.size() &&
                      static_cast<size_t>(owned) < dbcField->BuyPriceValueListArray.size();
  if (owned >= dbcField->LimitCnt() || !priced) {
    SocialBox(kBuyRoom_NomoreBuyError);
    co_return;
  }
  if (!RoomFieldZonesOpenSeam().Get()(fieldId)) {
    SocialBox(kBuyRoom_DontBuyError);
    co_return;
  }
  const Ref_PriceType kind = dbcField->BuyPriceTypeListArray[static_cast<size_t>(owned)];
  const int64_t price = dbcField->BuyPriceValueListArray[static_cast<size_t>(owned)];
  if (!user->Profile->PaymentPrice(kind, price, true)) {
    QmUtil::ShowNotEnoughValueMsgBox(kind);
    co_return;
  }
  // Raised only after the last refusal, and held by this routine's frame until the reply has been
  // handled.
  QmPacketWaitHold lock = QmUiServices::RaiseInputLock(eQmLock::_RoomBuy);
  auto req = std::make_shared<BuyFieldReq>();
  req->shopId = dbcShopGoods->ShopID();
  req->fieldId = fieldId;
  // The price just checked: the server prices the room itself and refuses a mismatch.
  req->totalFieldPrice = price;
  rt::RoutineHandle sent = SendSocial<BuyFieldRes>(req, &OnRes_RoomBuy_Orvik);
  co_await sent;
}

// Plays the animation and waits for the reply side by side, and applies the reply only when both
// are done. After a failed request the kept reply stays null: the windows still close and the list
// refreshes, but no upgrade is applied and no result is shown.
rt::Routine QmRequestRoom::_Room_Upgrade(std::shared_ptr<CDRoomInfo> roominfo) {
  if (InEditMode() || !roominfo || !roominfo->FieldData()) co_return;
  // Clears a reply left from an earlier upgrade, which would otherwise be applied again if this
  // request fails.
  mFieldUpgradeRes_Orvik.reset();
  CDCraftingLoading::Get()->StartRoomUpgrade(roominfo->FieldData());
  if (CDUIZoneOpen* result = CDUIZoneOpen::Get()) result->SetRoomUpgrade(roominfo.get());
  auto req = std::make_shared<FieldUpgradeReq>();
  req->fieldSeq = roominfo->Field_UniqueKey;
  rt::RoutineHandle sent = SendSocial<FieldUpgradeRes>(req, &OnRes_RoomUpgrade_Orvik);
  co_await sent;
  // The reply waits for the animation to finish.
  CDCraftingLoading::Get()->AnswerIn();
  while (CDCraftingLoading::Get()->IsPlaying()) co_await rt::NextFrame{};
  // The local share keeps the reply alive over the frames waited below, even if a session reset
  // clears the static member meanwhile.
  const std::shared_ptr<FieldUpgradeRes> kept = mFieldUpgradeRes_Orvik;
  CDUser* user = User();
  if (kept && user) user->UpdateRoomUpgrade(*kept);
  if (user) user->UpdateRoomDeconInfo();
  CDRoomList::Get()->OwnedRoomsChanged();
  QmUiServices::Presenter().UIModeEnd(eQmUIMode::Craft_Loading, 0);
  while (QmUiServices::IsWindowShown(eQmWindowType::Craft_Loading)) co_await rt::NextFrame{};
  if (kept) CDUIZoneOpen::Get()->ShowResult();
  mFieldUpgradeRes_Orvik.reset();
}

rt::Routine QmRequestRoom::_Room_SetName(int32_t uniqueKey, std::string roomName) {
  // Copied before roomName is moved into the request; the reply handler writes this copy into the
  // room.
  m_RoomSetName = roomName;
  auto req = std::make_shared<FieldNameChangeReq>();
  req->fieldSeq = uniqueKey;
  req->fieldName = std::move(roomName);
  rt::RoutineHandle sent = SendSocial<FieldNameChangeRes>(req, &OnRes_RoomSetName_Orvik);
  co_await sent;
}

eCommonResponse QmRequestRoom::OnRes_RoomBuy_Orvik(Ref_CmdResult code, BuyFieldRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  // Taken before UpdateRoomBuy applies the reply, so the report carries the change made by this
  // purchase.
  const std::shared_ptr<UserMoney> delta = QmHomeLifeReports::AdjustOf(res.userMoney.get());
  if (CDUser* user = User()) user->UpdateRoomBuy(res);
  if (ZozazPlayManager* analytics = ZozazPlayManager::Find())
    QmHomeLifeReports::TPStashZone_BuyRoom(*analytics, res.fieldId, delta.get());
  CDRoomList::Get()->RoomBought(res.field ? res.field->fieldSeq : 0);
  CDInvenExpandResult::Get()->ShowRoomBought(res.fieldId);
  return eCommonResponse::PassThrough;
}

eCommonResponse QmRequestRoom::OnRes_RoomUpgrade_Orvik(Ref_CmdResult code, FieldUpgradeRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  // Keeps a copy, because the handler's reference is not to be relied on after it returns;
  // _Room_Upgrade picks the copy up once the animation ends.
  mFieldUpgradeRes_Orvik = std::make_shared<FieldUpgradeRes>(res);
  return eCommonResponse::PassThrough;
}

eCommonResponse QmRequestRoom::OnRes_RoomSetName_Orvik(Ref_CmdResult code, FieldNameChangeRes& res) {
  // Tested before the general failure branch, which would pass this code on as an error. The room
  // already has the name, so nothing is changed.
  if (code == Ref_CmdResult::CURRENT_FIELDNAME_SAME) return eCommonResponse::PassThrough;
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  CDUser* user = User();
  if (std::shared_ptr<CDRoomInfo> room = user && user->Home ? user->Home->GetRoomInfoByUniqueKey(res.fieldSeq) : nullptr)
    room->SetRoomName(m_RoomSetName);
  CDRoomList::Get()->OwnedRoomsChanged();
  return eCommonResponse::PassThrough;
}

namespace {
// Registered for the global reset, so that no flag, name or reply of one session reaches the next.
void ResetRooms() {
  QmRequestRoom::ResetRoomChains();
  QmRequestRoom::m_RoomSetName.clear();
  QmRequestRoom::mFieldUpgradeRes_Orvik.reset();
}
}  // namespace
RT_GLOBAL_RESET(kQmResetStageRequests, "QmRequestRoom", &ResetRooms)
