/*
 * Each request routine fills a message and hands it to one shared coroutine, which raises the
 * packet wait, pauses if asked to and sends with the matching reply handler. The handlers for
 * using, removing and expiring write the returned buff records into the user's perfume slots and
 * refresh what depends on them. A refill may ask for another expiry request while its reply is
 * still being applied, so a round counter is paired with a flag that tells such a nested ask from
 * a fresh one. That pair and the item id named in the notices outlive a request, and the stage
 * reset clears them.
 */
#include "requests/qm_request_perfume.h"

#include <string>

#include "assets/qm_reset_stage.h"
#include "context/client_data.h"
#include "context/inventory/cd_inventory.h"
#include "context/inventory/cd_perfume.h"
#include "context/trade/cd_request.h"
#include "context/user/cd_user.h"
#include "gamedata/items/item_data.h"
#include "network/messages/field_messages.h"
#include "network/messages/guild_messages.h"
#include "network/messages/shared_records.h"
#include "foundation/task/qm_task_group.h"
#include "requests/qm_request.h"
#include "requests/qm_request_social_frame.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/log.h"

namespace {

struct ExpiryCycle {
  bool inExpiredReply = false;  // an expiry reply is being applied
  int32_t rounds = 0;           // expiry requests of the running cycle
};

// Built on the first call, so the requests and the reset hook share one instance whatever the
// order of static initialisation.
ExpiryCycle& Cycle() {
  static ExpiryCycle cycle;
  return cycle;
}

// Ids below 1 skip the table lookup. Such an id, for instance the 0 left by Reset, or an id
// without a row gives an empty name.
std::string ItemName(int32_t itemId) {
  const auto* row = itemId >= 1 ? Quenmar::GameData::DBC_ItemData::GetData(itemId, false) : nullptr;
  return row ? std::string(row->Name()) : std::string();
}

// Without a user nothing happens. A user without perfume slots still gets both late updates, which
// come after the refill so that they work from the new records.
void RefillSlots(const proto::Map<int32_t, proto::Obj<UserItemConsumingBuff>>& buffs) {
  CDUser* user = ClientData::MyUser();
  if (!user) return;
  if (user->Perfume) user->Perfume->SetByDB(buffs);
  user->LateUpdateEffectBuff();
  user->LateUpdateInfo();
}

// The hold lives in the coroutine frame, so the packet wait covers the pause as well as the reply.
// The message is taken by value to stay alive across both suspensions. A delay of 0, as the reform
// passes, sends without a pause.
template <class TRes>
rt::Routine Send(eQmLock key, float delay, std::shared_ptr<Req_Orvik> message,
                 eCommonResponse (*handler)(Ref_CmdResult, TRes&)) {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(key);
  if (delay > 0) {
    rt::WaitForSeconds wait{delay};
    co_await wait;
  }
  rt::RoutineHandle sent = SendSocial<TRes>(std::move(message), handler);
  co_await sent;
}

// A refusal returns before any state is touched. On success the stock and the slots are both
// written before TellItemsChanged, so its listeners find the two in step.
eCommonResponse OnResUsePerfume_Orvik(Ref_CmdResult code, UseItemBuffRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  CDUser* user = ClientData::MyUser();
  if (user && user->Inventory && res.stackItemInfo) user->Inventory->SetByModifiedInfo(res.stackItemInfo.get());
  RefillSlots(res.itemConsumingBuffInfo);
  SocialBox(QmRequestPerfume::kUseItemUse_Noti, {ItemName(QmRequestPerfume::PerfumeItemId)});
  if (user && user->Inventory) user->Inventory->TellItemsChanged();
  return eCommonResponse::PassThrough;
}

eCommonResponse OnResRemovePerfume_Orvik(Ref_CmdResult code, RemoveItemBuffRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  RefillSlots(res.itemConsumingBuffInfo);
  SocialBox(QmRequestPerfume::kUseItemRemove_Noti, {ItemName(QmRequestPerfume::PerfumeItemId)});
  CDRequest::Get()->RefreshBoard();
  return eCommonResponse::PassThrough;
}

eCommonResponse OnResExpiredPerfume_Orvik(Ref_CmdResult code, DisplayItemBuffExpiredRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  CDUser* user = ClientData::MyUser();
  // Must precede the refill: the slots still hold the records from before this reply, which are
  // the ones to announce as expired.
  if (user && user->Perfume) user->Perfume->NoticeExpired();
  // A request the refill asks for now is the next round of this cycle.
  Cycle().inExpiredReply = true;
  RefillSlots(res.itemConsumingBuffInfo);
  // Lowered before the board refresh, so that only asks made by the refill itself count as further
  // rounds.
  Cycle().inExpiredReply = false;
  CDRequest::Get()->RefreshBoard();
  return eCommonResponse::PassThrough;
}

eCommonResponse OnRes__Request_Reform(Ref_CmdResult code, ReformItemRes&) {
  return code == Ref_CmdResult::SUCCESS ? eCommonResponse::PassThrough : eCommonResponse::NextExecute;
}

}  // namespace

// Assigning a fresh cycle drops the flag along with the count, so the next ask starts at zero.
void QmRequestPerfume::Reset() {
  PerfumeItemId = 0;
  Cycle() = ExpiryCycle{};
}

int32_t QmRequestPerfume::ExpiredRounds() { return Cycle().rounds; }

void QmRequestPerfume::RequestExpiredPerfume() {
  ExpiryCycle& cycle = Cycle();
  if (!cycle.inExpiredReply) cycle.rounds = 0;  // a new cycle
  // With a limit of 3, a fresh ask is queued and makes rounds 1; asks nested in the following
  // replies make it 2 and 3; the next nested ask finds 3 and stops here. Only requests that the
  // queue accepts are counted.
  if (cycle.rounds >= kMaxExpiredRounds) {
    rt::Debug::LogWarning("expired perfumes still marked after " + std::to_string(kMaxExpiredRounds) +
                   " rounds; not asked again in this cycle");
    return;
  }
  // The next round is asked for from inside the running one, which still holds its name.
  if (QmRequest::Request("QmRequest._ExpiredPerfume", _ExpiredPerfume(), cycle.inExpiredReply)) ++cycle.rounds;
}

// This is a plain function, not a coroutine: the id is stored and the message filled at the call,
// before the pause in Send.
rt::Routine QmRequestPerfume::_UsePerfume(int32_t itemId, int32_t removeItemId) {
  PerfumeItemId = itemId;
  auto req = std::make_shared<UseItemBuffReq>();
  req->itemId = itemId;
  req->removeItemId = removeItemId;
  return Send<UseItemBuffRes>(eQmLock::CheckOnce, kSendDelaySeconds, req, &OnResUsePerfume_Orvik);
}

rt::Routine QmRequestPerfume::_RemovePerfume(int32_t itemId) {
  PerfumeItemId = itemId;
  auto req = std::make_shared<RemoveItemBuffReq>();
  req->itemId = itemId;
  return Send<RemoveItemBuffRes>(eQmLock::CheckOnce, kSendDelaySeconds, req, &OnResRemovePerfume_Orvik);
}

rt::Routine QmRequestPerfume::_ExpiredPerfume() {
  return Send<DisplayItemBuffExpiredRes>(eQmLock::CheckOnce, kSendDelaySeconds,
                                         std::make_shared<DisplayItemBuffExpiredReq>(), &OnResExpiredPerfume_Orvik);
}

rt::Routine QmRequestPerfume::_Request_Reform(int32_t itemId) {
  auto req = std::make_shared<ReformItemReq>();
  req->itemId = itemId;
  return Send<ReformItemRes>(eQmLock::_ReReForm, 0, req, &OnRes__Request_Reform);
}

namespace {
void ResetPerfume() { QmRequestPerfume::Reset(); }
}  // namespace
RT_GLOBAL_RESET(kQmResetStageRequests, "QmRequestPerfume", &ResetPerfume)
