/*
 * Exchanges held items for money and records the result. _ExchangeItem limits the count to what
 * the player holds, leaves a copy of the request with the analytics manager and sends it.
 * OnRes_ExchangeItem takes that request back, works out the gained money and hands reply and gain
 * to the shared CDExchangeItem.
 */
#include "requests/qm_request_exchange.h"

#include <algorithm>
#include <memory>

#include "context/client_data.h"
#include "context/inventory/cd_inventory.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "integration/zozaz_play_manager.h"
#include "network/messages/field_messages.h"
#include "network/messages/shared_records.h"
#include "network/qm_network.h"
#include "requests/qm_request.h"
#include "requests/qm_request_social_frame.h"

// Zero means that nothing can be exchanged. An item with a unique key counts as one if it is still
// held, whatever count was asked for. Otherwise the smallest of the wish, the held amount and
// EXCHANGE_MAX_COUNT applies: asking for 10 with 7 held gives 7, if the maximum allows it.
int32_t QmRequestExchange::ClampedCount(const QmExchangeData& data, int32_t count) {
  if (data.m_itemId == 0 || count < 1) return 0;
  CDUser* user = ClientData::MyUser();
  if (!user || !user->Inventory) return 0;
  if (data.m_UniqueKey != 0) return user->Inventory->GetUniqItemByUniqueKey(data.m_UniqueKey) ? 1 : 0;
  const int32_t held = std::min(user->Inventory->GetItemCount(data.m_itemId), CDExchangeBase::EXCHANGE_MAX_COUNT);
  return held < 1 ? 0 : std::min(count, held);
}

rt::Routine QmRequestExchange::_ExchangeItem(QmExchangeData data, int32_t count) {
  if (data.m_itemId == 0 || count < 1) co_return;
  if (QmNetwork::Kind != eQmNetworkKind::Orvik) co_return;
  // Never more than is held now: the choice may be older than the last inventory change.
  const int32_t sent = ClampedCount(data, count);
  if (sent < 1) co_return;
  // Raised after the early exits, so an exchange that is not sent raises no packet wait.
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::_Exchange_Req);
  auto req = std::make_shared<ExchangeItemReq>();
  req->itemId = data.m_itemId;
  req->dressroomItemId = data.m_UniqueKey;
  req->count = sent;
  // The reply's analytics report reads the request back.
  if (ZozazPlayManager* analytics = ZozazPlayManager::Find()) analytics->AddZozazDictionary(*req);
  rt::RoutineHandle wait = SendSocial<ExchangeItemRes>(req, &OnRes_ExchangeItem);
  co_await wait;
}

eCommonResponse QmRequestExchange::OnRes_ExchangeItem(Quenmar::GameData::Ref_CmdResult code, ExchangeItemRes& res) {
  if (code != Quenmar::GameData::Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  CDUser* user = ClientData::MyUser();
  CDProfile* profile = user ? user->Profile.get() : nullptr;
  ZozazPlayManager* analytics = ZozazPlayManager::Find();
  std::optional<ExchangeItemReq> req;
  if (analytics) req = analytics->GetZozazDictionary<ExchangeItemReq>(true);
  // The wallet change is taken before the reply reaches the wallet.
  std::shared_ptr<UserMoney> adjust =
      profile && res.resultMoney ? profile->GetAdjustValue(*res.resultMoney) : std::make_shared<UserMoney>();
  // The wallet change is net of what the exchange cost, so the cost is added back. With a net
  // change of 70 gold and 30 gold used, the gain is 100.
  UserMoney gained = *adjust;
  if (res.usedMoney) {
    gained.gold += res.usedMoney->gold;
    gained.heart += res.usedMoney->heart;
    gained.cashFree += res.usedMoney->cashFree;
    gained.cashPay += res.usedMoney->cashPay;
  }
  CDExchangeItem* exchange = CDExchangeItem::Get();
  // The result gets its own copy, since the reply is only lent to this handler by reference.
  exchange->SetResult(std::make_shared<ExchangeItemRes>(res));
  if (analytics && req) analytics->TPStashSquare_ItemExchange(*req, res, adjust.get());
  exchange->TakeGainedMoney(gained);
  return eCommonResponse::PassThrough;
}
