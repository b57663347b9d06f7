/*
 * Runs the NPC shop: its goods with their restock waits, the shopkeeper's line and animation, and
 * the mark that tells the player something new is in stock. Goods from the server or from a stored
 * record become timed entries in CDShopNpc, in which a goods id is either waiting for stock or
 * purchasable. The buy times behind those waits are also remembered outside the entries, in the
 * local file's record in the local mode and otherwise in the player's etc-data. Those remembered
 * times have to be loaded before SetShopNpcObject runs, because it decides the new mark from them
 * and, when nothing is new, fills the shop from them.
 */
#include "context/shop/cd_shop_npc.h"

#include <algorithm>
#include <cmath>

#include "context/client_data.h"
#include "context/context_singleton.h"
#include "context/menu/cd_main_menu.h"
#include "context/affinity/cd_gf_info.h"
#include "context/commerce/qm_trade_local_files.h"
#include "context/commerce/qm_trade_ports.h"
#include "context/user/cd_user.h"
#include "foundation/debug/qm_debug.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "foundation/util/qm_checked_number.h"
#include "foundation/util/qm_util_content.h"
#include "foundation/util/qm_util_time.h"
#include "gamedata/items/item_data.h"
#include "gamedata/pets_shops/shop_goods.h"
#include "gamedata/pets_shops/shop_info.h"
#include "gamedata/pets_shops/shop_rules.h"
#include "gamedata/pets_shops/shop_script_data.h"
#include "gamedata/world/npc_data.h"
#include "network/messages/shop_messages.h"
#include "network/qm_net_random.h"
#include "network/qm_network.h"
#include "network/qm_server_constants.h"
#include "network/qm_time_system.h"
#include "offline/qm_db_trade.h"
#include "platform/ov_json.h"
#include "runtime/base/format.h"
#include "runtime/base/members.h"
#include "runtime/base/number_format.h"
#include "runtime/base/number_parse.h"
#include "runtime/base/text.h"

using namespace Quenmar::GameData;

RT_RECORD(CDShopNpcItem, CDTimer)
RT_RECORD(CDShopNpc, rt::binding::Context, QM_BIND_FIELD(NpcName), QM_BIND_FIELD(NpcScript),
          QM_BIND_FIELD(ForceUpdateGoodsIcon), QM_BIND_FIELD(ForceUpdateGoodsValue))

namespace {

// The NPC shop's state changes go to the local debug log while its debug bit is on.
bool IsShopDebugLog() { return (QmDebug::ForceDrawMask() & eQmDebug::ByTamsel) != eQmDebug{}; }

constexpr const char* kShopNpcItems = "ShopNpcItems";

bool IsShopNpcWindowShown() {
  IQmUiPresenter& windows = QmUiServices::Presenter();
  rt::Component* window = windows.GetWindow(eQmWindowType::Shop_Npc);
  return window != nullptr && windows.IsShowWindow(window);
}

// Live and Local are not opposites: they test two different network kinds. The store helpers below
// send every kind but the local one to the etc-data, while FuncStockEndTime updates the remembered
// buy times there only when Live.
bool Live() { return QmNetwork::Kind == eQmNetworkKind::Orvik; }
bool Local() { return QmNetwork::Kind == eQmNetworkKind::Client; }

// The mode's store: the local file's record in the local mode, else the etc-data one.
void StoreAddNewRefresh() {
  if (Local()) ShopNpcLocalInfo::Local().AddNewRefresh();
  else CDShopNpc::Get()->ShopNpcEtcData().AddNewRefresh();
}
void StoreAddNewShopNpc(int32_t goodsId) {
  if (Local()) ShopNpcLocalInfo::Local().AddNewShopNpc(goodsId);
  else CDShopNpc::Get()->ShopNpcEtcData().AddNewShopNpc(goodsId);
}

// Seconds until the goods are back, negative once the wait is over. Bought at 1000 with a stock
// time of 600, goods asked about at 1300 have 300 left, and at 1700 they have -100. A buy time of
// 0 ends the wait in 1970, so it reads as long over.
double WaitLeft(int64_t prevBuyTime, int32_t stockTime, rt::DateTime serverTime) {
  const rt::DateTime end = QmUtil::UnixTimeStampToDateTime(prevBuyTime).AddSeconds(stockTime);
  return (end - serverTime).TotalSeconds();
}

}  // namespace

// ---- CDShopNpcItem ----

CDShopNpcItem::CDShopNpcItem() { IsLineAlignment = true; }

// The id is set before the row is asked for, because GetShopGoodsData looks the row up by it. An
// id without a row is turned into 0 and gets no timer; GetShopNpcGoods later removes such entries.
CDShopNpcItem::CDShopNpcItem(const UserNpcShopItem& item, rt::DateTime serverTime) {
  IsLineAlignment = true;
  m_ShopGoodsID = item.shopId;
  const DBC_ShopGoods* row = GetShopGoodsData();
  if (!row) {
    m_ShopGoodsID = 0;
    return;
  }
  prevBuyTime = item.prevBuyTime;
  Init(item.shopId, WaitLeft(item.prevBuyTime, row->StockTime(), serverTime));
}

// A stored record holds the end of the wait instead of the buy time, so the time left is worked
// out from the present clock. Only a waiting entry needs the timer. If the end passed while the
// record was stored, the entry still starts as waiting, and CheckGoodsState moves it on.
CDShopNpcItem::CDShopNpcItem(const QmDBShopNpcItem& record) {
  IsLineAlignment = true;
  m_ShopGoodsID = record.ShopGoodsID;
  ShopNpcItemState = static_cast<eShopNpcItemState>(record.ShopNpcItemState);
  StockEndTime = record.StockEndTime;
  if (ShopNpcItemState != eShopNpcItemState::WaitStock) return;
  const DBC_ShopGoods* row = GetShopGoodsData();
  StockGapValue = row ? static_cast<float>(row->StockTime()) : -1;
  InitTimer(std::ceil((StockEndTime - QmTimeSystem::UtcNow()).TotalSeconds()));
}

// Takes the wait as a length and sets its end on QmTimeSystem's clock, so the end agrees with
// later readings of that clock. The end is rounded up to a whole second (12.3 seconds left gives
// 13), while the timer itself gets the unrounded value. Zero or less makes the goods purchasable
// at once.
void CDShopNpcItem::Init(int32_t goodsId, double remainSeconds) {
  IsLineAlignment = true;
  m_ShopGoodsID = goodsId;
  if (remainSeconds > 0) {
    StockEndTime = QmTimeSystem::UtcNow().AddSeconds(std::ceil(remainSeconds));
    ShopNpcItemState = eShopNpcItemState::WaitStock;
    const DBC_ShopGoods* row = GetShopGoodsData();
    StockGapValue = row ? static_cast<float>(row->StockTime()) : -1;
    InitTimer(remainSeconds);
  } else {
    SetRemainSeconds(0);
    ShopNpcItemState = eShopNpcItemState::AvailablePurchase;
  }
}

// The row is cached, and so is a failed lookup, so an id without a row does not search the table
// on each call. A held row is fetched again when its ShopID no longer matches the entry's id.
const DBC_ShopGoods* CDShopNpcItem::GetShopGoodsData() {
  if (!m_dbcInit || (m_dbcShopGoodsData && m_dbcShopGoodsData->ShopID() != m_ShopGoodsID)) {
    m_dbcInit = true;
    m_dbcShopGoodsData = DBC_ShopGoods::GetData(m_ShopGoodsID, false);
  }
  return m_dbcShopGoodsData;
}

// Being const, this cannot fill the cache, so it searches the table itself until GetShopGoodsData
// has run once. Without a row the item id is 0.
int32_t CDShopNpcItem::Item_ID() const {
  const DBC_ShopGoods* row = m_dbcInit ? m_dbcShopGoodsData : DBC_ShopGoods::GetData(m_ShopGoodsID, false);
  return row ? row->ItemId() : 0;
}

// Depends on the weekday in Korean server time, so the answer for the same goods can change at
// midnight there. SetShopNpcGoods asks it once, while ordering the list.
bool CDShopNpcItem::IsAppointedGoods() {
  const DBC_ShopGoods* row = GetShopGoodsData();
  if (!row) return false;
  return ShopGoodsAppointedOn(*row, static_cast<int32_t>(QmNetwork::CalculateServerKstNow().DayOfWeek()));
}

int32_t CDShopNpcItem::SortIndex() {
  const DBC_ShopGoods* row = GetShopGoodsData();
  const DBC_ItemData* item = row ? DBC_ItemData::GetData(row->ItemId(), false) : nullptr;
  return item ? item->SortIndex() : 0;
}

// The price of skipping the wait shrinks with the time left, rounded up. With a full price of 30
// and a stock time of 3600, 1800 seconds left cost 15, and 1 second left costs 1. The answer is
// also kept in the result field, and is 1 when there is no row.
int32_t CDShopNpcItem::CurrentPassPrice() {
  const DBC_ShopGoods* row = GetShopGoodsData();
  if (!row) return result = 1;
  const int32_t full = row->PassPriceValue();
  const int32_t stock = row->StockTime();
  const double left = RemainSeconds();
  int64_t price;
  if (stock <= 0) price = full;  // no wait to share out: the whole price
  else if (!(left > 0)) price = 1;
  else price = QmUtil::CheckedToInt64(std::ceil(static_cast<double>(full) * left / stock), full, "CDShopNpcItem pass price");
  // The cap comes first and the floor last, so the floor wins: a full price of 0 still gives 1.
  // The cap matters when more time is left than the whole stock time.
  price = std::min<int64_t>(price, full);
  return result = static_cast<int32_t>(std::max<int64_t>(price, 1));
}

// Acts only when the time has run out and a callback is set; clearing the callback is therefore
// how RemoveTimer keeps FuncStockEndTime from running. The callback is copied first, since the
// field may be cleared while it runs.
void CDShopNpcItem::OnCompleteTimer() {
  if (RemainSeconds() > 0 || !IsStockEndTimeFunc) return;
  _IsStockEndTime callback = IsStockEndTimeFunc;
  callback();
  FuncStockEndTime();
}

// Ends the wait in the entry and, in the live mode, in the etc-data's buy times as well. Those are
// only flagged as changed here; CheckShopNpcSetEtcData sends them later.
void CDShopNpcItem::FuncStockEndTime() {
  prevBuyTime = 0;
  IsStockEndTimeFunc = nullptr;
  ShopNpcItemState = eShopNpcItemState::AvailablePurchase;
  CDShopNpc* shop = CDShopNpc::Get();
  if (Live()) {
    shop->ShopNpcEtcData().StockEndGoods(m_ShopGoodsID);
    shop->ShopNpcEtcData().IsSetEtcData = true;
  }
  // With the shop window open the player sees the goods arrive, so the new mark is raised only
  // while it is closed.
  if (!IsShopNpcWindowShown()) {
    StoreAddNewShopNpc(m_ShopGoodsID);
    shop->SetNewGoodsStocked(true);
  }
}

// The callback goes first: without it OnCompleteTimer returns early, so setting the time to zero
// cannot raise the new mark or touch the stores.
void CDShopNpcItem::RemoveTimer() {
  IsStockEndTimeFunc = nullptr;
  SetRealRemainTime(0);
}

std::string CDShopNpcItem::DebugItemName() const {
  const int32_t itemId = Item_ID();
  const DBC_ItemData* item = DBC_ItemData::GetData(itemId, false);
  return (item ? item->Name() : std::string()) + std::to_string(itemId);
}

// Brings the state back in line with the clock, in both directions. A waiting entry whose time is
// up becomes purchasable and forgets its buy time; a purchasable one that still has a buy time or
// seconds left goes back to waiting if the refreshed timer shows time remaining.
void CDShopNpcItem::CheckGoodsState() {
  if (ShopNpcItemState == eShopNpcItemState::WaitStock) {
    UpdateTimer();
    if (RemainSeconds() <= 0) {
      prevBuyTime = 0;
      ShopNpcItemState = eShopNpcItemState::AvailablePurchase;
      if (IsShopDebugLog())
        QmTradeLocalFiles::DebugLog(rt::Format("OnSpawnedDrawItem ChangedState WaitStock -> AvailablePurchase {0} RemainSeconds:{1}",
                                               {DebugItemName(), rt::FloatToString(RemainSeconds())}));
    }
  } else if (ShopNpcItemState == eShopNpcItemState::AvailablePurchase && (prevBuyTime != 0 || RemainSeconds() > 0)) {
    UpdateTimer();
    if (RemainSeconds() > 0) {
      ShopNpcItemState = eShopNpcItemState::WaitStock;
      if (IsShopDebugLog())
        QmTradeLocalFiles::DebugLog(rt::Format(
            "OnSpawnedDrawItem ChangedState AvailablePurchase -> WaitStock {0} RemainSeconds:{1} prevBuyTime:{2}",
            {DebugItemName(), rt::FloatToString(RemainSeconds()),
             QmUtil::UnixTimeStampToDateTime(prevBuyTime).ToString()}));
    }
  }
}

// ---- ShopNpcEtcInfo ----

void ShopNpcEtcInfo::SetShopNpcByEtcData(const Entries* entries) {
  // Without entries only the refresh flag is reset, and the held buy times stay.
  IsRefreshInfo = false;
  if (!entries) return;
  auto refresh = entries->find("IsRefreshInfo");
  if (refresh != entries->end())
    if (std::optional<int32_t> value = rt::ParseInt32(refresh->second)) IsRefreshInfo = *value == 1;
  auto ids = entries->find("ShopId");
  auto times = entries->find("PrevTime");
  // Two layouts are read. In this one, two joined lists are matched by position: ids "101|102"
  // with times "0|500" give 101 a time of 0 and 102 a time of 500. Lists of different lengths
  // cannot be paired, so the held buy times are left as they were.
  if (ids != entries->end() && times != entries->end()) {
    std::vector<std::string> idParts = rt::Split(ids->second, '|');
    std::vector<std::string> timeParts = rt::Split(times->second, '|');
    if (idParts.size() != timeParts.size()) return;
    PrevShopNpcGoods.clear();
    for (size_t i = 0; i < idParts.size(); ++i) {
      std::optional<int32_t> id = rt::ParseInt32(idParts[i]);
      std::optional<int64_t> time = rt::ParseInt64(timeParts[i]);
      if (id && time) PrevShopNpcGoods.try_emplace(*id, *time);
    }
    return;
  }
  // The other layout, which SetNpcGoodsInfos writes, has one entry for each goods id with its buy
  // time as the value. The "IsRefreshInfo" entry sits among them and drops out because its key is
  // not a number.
  PrevShopNpcGoods.clear();
  for (const auto& [key, value] : *entries) {
    std::optional<int32_t> id = rt::ParseInt32(key);
    std::optional<int64_t> time = rt::ParseInt64(value);
    if (id && time) PrevShopNpcGoods.try_emplace(*id, *time);
  }
}

// Takes the server's list as the new memory and raises the new mark if it brings anything
// different. No list changes nothing. If an id comes twice, its first record counts.
void ShopNpcEtcInfo::SetShopNpc(const proto::List<proto::Obj<UserNpcShopItem>>& items) {
  if (!items) return;
  std::map<int32_t, int64_t> fresh;
  std::vector<int32_t> order;
  for (const auto& item : *items)
    if (item && fresh.try_emplace(item->shopId, item->prevBuyTime).second) order.push_back(item->shopId);
  // Only a new id or a different buy time counts as a change. With 1 and 2 held, a list of just 1
  // at the same time is no change, while a list of 1 and 3 is.
  const bool changed = std::any_of(order.begin(), order.end(), [&](int32_t id) {
    auto held = PrevShopNpcGoods.find(id);
    return held == PrevShopNpcGoods.end() || held->second != fresh[id];
  });
  if (changed) {
    SetNpcGoodsInfos(&fresh);
    AddNewRefresh();
    CDShopNpc::Get()->IsNewGoodsStocked = true;
    if (CDMainMenu* menu = CDMainMenu::Get()) menu->SetIsNewShopNpc(true);
  }
  PrevShopNpcGoods = std::move(fresh);
}

// Sends the refresh flag together with the buy times, as the whole record is replaced in one
// request.
void ShopNpcEtcInfo::SetNpcGoodsInfos(const std::map<int32_t, int64_t>* goods) {
  if (!goods) return;
  QmTradeEtcPairs values;
  values.emplace_back("IsRefreshInfo", IsRefreshInfo ? "1" : "0");
  for (const auto& [id, time] : *goods) values.emplace_back(std::to_string(id), std::to_string(time));
  TradeRequestsSeam().Get().ReplaceEtcDatas(eEtcDataType::ShopNpcItems, std::move(values));
}

// The changing methods only set IsSetEtcData, so several changes can share one request. Nothing is
// sent while the flag is down.
void ShopNpcEtcInfo::CheckShopNpcSetEtcData() {
  if (!IsSetEtcData) return;
  SetNpcGoodsInfos(&PrevShopNpcGoods);
  IsSetEtcData = false;
}

void ShopNpcEtcInfo::AddNewRefresh() {
  IsRefreshInfo = true;
  TradeRequestsSeam().Get().SetEtcData(eEtcDataType::ShopNpcItems, "IsRefreshInfo", "1");
}

// The buy times are kept, since goods still waiting need them after the player has seen the new
// mark.
void ShopNpcEtcInfo::ClearShopNpcEtc() {
  NewShopNpcGoods.clear();
  IsRefreshInfo = false;
  TradeRequestsSeam().Get().SetEtcData(eEtcDataType::ShopNpcItems, "IsRefreshInfo", "0");
}

namespace {

// Both stores: goods whose wait has ended join the new goods; with none, the shop's goods are
// filled from the remembered buy times.
bool NewGoodsFrom(const std::map<int32_t, int64_t>& prev, std::set<int32_t>& fresh) {
  // The list is built for every remembered id but used only when nothing is new; if something is,
  // the shop's goods are left alone. Ids already in the caller's set count as new too.
  proto::List<proto::Obj<UserNpcShopItem>> list;
  list.emplace();
  const rt::DateTime serverTime = QmNetwork::PacketRecvServerTime;
  for (const auto& [id, time] : prev) {
    auto item = std::make_shared<UserNpcShopItem>();
    item->shopId = id;
    item->prevBuyTime = time;
    list->push_back(item);
    // A time of 0 means the goods are not waiting, so no wait can have just ended for them.
    if (time == 0) continue;
    const DBC_ShopGoods* row = DBC_ShopGoods::GetData(id, false);
    if (row && WaitLeft(time, row->StockTime(), serverTime) <= 0) fresh.insert(id);
  }
  if (!fresh.empty()) return true;
  CDShopNpc::Get()->SetShopNpcGoods(list, serverTime);
  return false;
}

}  // namespace

// A pending refresh answers at once, and then the shop is not filled from the remembered buy
// times.
bool ShopNpcEtcInfo::IsNewShopNpc() {
  if (IsRefreshInfo) return true;
  return NewGoodsFrom(PrevShopNpcGoods, NewShopNpcGoods);
}

// Erasing before writing matters when the shop restocks the same goods: the id then keeps its new
// buy time instead of being removed.
void ShopNpcEtcInfo::SetShopNpcBuyTime(int32_t boughtGoodsId, int32_t newGoodsId, int64_t buyTime) {
  PrevShopNpcGoods.erase(boughtGoodsId);
  PrevShopNpcGoods[newGoodsId] = buyTime;
  IsSetEtcData = true;
}

void ShopNpcEtcInfo::SetShopNpcForce(int32_t goodsId) {
  StockEndGoods(goodsId);
  IsSetEtcData = true;
}

// An id that is not remembered is left out; no entry with time 0 is made for it.
void ShopNpcEtcInfo::StockEndGoods(int32_t goodsId) {
  auto found = PrevShopNpcGoods.find(goodsId);
  if (found != PrevShopNpcGoods.end()) found->second = 0;
}

// ---- ShopNpcLocalInfo ----

std::string ShopNpcLocalInfo::PlayerId() {
  return QmNetwork::IsInstancing() ? QmNetwork::Get()->UserID() : std::string();
}

bool ShopNpcLocalInfo::IsNewShopNpc() {
  const std::string player = PlayerId();
  if (IsRefreshInfo.count(player)) return true;
  auto prev = PrevShopNpcGoods.find(player);
  if (prev == PrevShopNpcGoods.end()) return false;
  return NewGoodsFrom(prev->second, NewShopNpcGoods[player]);
}

// The daily reset passes true and drops the buy times too, as the stock is replaced.
// ClearStoreMarks passes false, so waits survive the player having seen the marks.
void ShopNpcLocalInfo::ClearShopNpcLocal(bool withGoods) {
  const std::string player = PlayerId();
  IsRefreshInfo.erase(player);
  NewShopNpcGoods.erase(player);
  if (withGoods) PrevShopNpcGoods.erase(player);
}

namespace {

// Player id -> its member object; a player whose value is no object is skipped.
template <typename Each>
void ReadPlayers(const OVDictionary& fields, const char* name, Each each) {
  // If the named member is absent or is no object, the callback is not called at all. Each
  // player's value is handed on unchecked, so the callback has to test its kind itself.
  const OVValue* member = fields.Find(name);
  OVDictionaryPtr players = member ? member->AsDictionary() : nullptr;
  if (!players) return;
  for (const auto& [player, value] : *players) each(player, value);
}

// A number may be held as either width, so both are tried. Anything else gives none, and the
// caller skips that entry.
std::optional<int64_t> ReadInt64(const OVValue& value) {
  if (const int64_t* wide = value.AsInt64()) return *wide;
  if (const int32_t* narrow = value.AsInt32()) return *narrow;
  return std::nullopt;
}

std::unique_ptr<ShopNpcLocalInfo>& NpcLocalSlot() {
  static std::unique_ptr<ShopNpcLocalInfo> slot;
  return slot;
}

}  // namespace

// Reads what ToJson writes. A broken entry is skipped by itself, and the rest of the record still
// loads.
ShopNpcLocalInfo ShopNpcLocalInfo::FromJson(const std::string& json) {
  ShopNpcLocalInfo record;
  OVDictionaryPtr fields = OVJson::JsonToDictionary(json);
  if (!fields) return record;
  ReadPlayers(*fields, "PrevShopNpcGoods", [&](const std::string& player, const OVValue& value) {
    OVDictionaryPtr goods = value.AsDictionary();
    if (!goods) return;
    auto& into = record.PrevShopNpcGoods[player];
    for (const auto& [key, time] : *goods) {
      std::optional<int32_t> id = rt::ParseInt32(key);
      std::optional<int64_t> at = ReadInt64(time);
      if (id && at) into[*id] = *at;
    }
  });
  ReadPlayers(*fields, "NewShopNpcGoods", [&](const std::string& player, const OVValue& value) {
    OVDictionaryPtr goods = value.AsDictionary();
    if (!goods) return;
    auto& into = record.NewShopNpcGoods[player];
    // ToJson writes the set as ids mapped to true, so the key alone carries the information and
    // the value is not looked at.
    for (const auto& [key, flag] : *goods)
      if (std::optional<int32_t> id = rt::ParseInt32(key)) into.insert(*id);
  });
  ReadPlayers(*fields, "IsRefreshInfo", [&](const std::string& player, const OVValue& value) {
    if (const bool* flag = value.AsBool()) record.IsRefreshInfo[player] = *flag;
  });
  return record;
}

// Ids become decimal text because JSON keys are strings. If the record cannot be written the
// result is "{}", which holds none of the three members and so reads back as an empty record.
std::string ShopNpcLocalInfo::ToJson() const {
  auto prev = std::make_shared<OVDictionary>();
  for (const auto& [player, goods] : PrevShopNpcGoods) {
    auto byId = std::make_shared<OVDictionary>();
    for (const auto& [id, time] : goods) byId->Set(std::to_string(id), OVValue(time));
    prev->Set(player, OVValue(byId));
  }
  auto fresh = std::make_shared<OVDictionary>();
  for (const auto& [player, goods] : NewShopNpcGoods) {
    auto byId = std::make_shared<OVDictionary>();
    for (int32_t id : goods) byId->Set(std::to_string(id), OVValue(true));
    fresh->Set(player, OVValue(byId));
  }
  auto refresh = std::make_shared<OVDictionary>();
  for (const auto& [player, flag] : IsRefreshInfo) refresh->Set(player, OVValue(flag));
  auto record = std::make_shared<OVDictionary>();
  record->Set("PrevShopNpcGoods", OVValue(prev));
  record->Set("NewShopNpcGoods", OVValue(fresh));
  record->Set("IsRefreshInfo", OVValue(refresh));
  return OVJson::Write(OVValue(record)).value_or("{}");
}

// The file is read once, and a missing file gives an empty record. From then on all callers share
// this one record, and changes to the file go unseen until ResetLocal.
ShopNpcLocalInfo& ShopNpcLocalInfo::Local() {
  std::unique_ptr<ShopNpcLocalInfo>& slot = NpcLocalSlot();
  if (!slot) {
    std::optional<std::string> json = QmTradeLocalFiles::LoadText(QmTradeLocalFiles::FILE_SHOPNPCLOCALINFO);
    slot = std::make_unique<ShopNpcLocalInfo>(json ? FromJson(*json) : ShopNpcLocalInfo());
  }
  return *slot;
}

// Being static, it saves the shared record and not some other instance, loading it first if nobody
// has asked for it yet.
bool ShopNpcLocalInfo::SaveLocal() {
  return QmTradeLocalFiles::SaveText(QmTradeLocalFiles::FILE_SHOPNPCLOCALINFO, Local().ToJson());
}

void ShopNpcLocalInfo::ResetLocal() { NpcLocalSlot().reset(); }

// ---- CDShopNpc ----

CDShopNpc* CDShopNpc::Get() { return QmContextSingleton<CDShopNpc>::Get(); }

CDShopNpc::CDShopNpc() = default;

// The list is filled on the first call only. An empty table is remembered as an empty list and not
// asked for again.
const std::vector<const DBC_ShopInfo*>& CDShopNpc::ShopInfoDataList() {
  if (!m_ShopInfoDataList) {
    m_ShopInfoDataList.emplace();
    if (const DBC_ShopInfo::List* rows = DBC_ShopInfo::GetAll()) m_ShopInfoDataList->assign(rows->begin(), rows->end());
  }
  return *m_ShopInfoDataList;
}

// Filled once, like the tab list, but keeps just the rows that IsDBCShow lets through, so hidden
// lines never become candidates in SetShopNpc.
const std::vector<const DBC_ShopScriptData*>& CDShopNpc::ShopScriptDataList() {
  if (!m_ShopScriptDataList) {
    m_ShopScriptDataList.emplace();
    if (const DBC_ShopScriptData::List* rows = DBC_ShopScriptData::GetAll())
      for (const DBC_ShopScriptData* row : *rows)
        if (row && QmUtil::IsDBCShow(row->IsShow(), row->IsTestData())) m_ShopScriptDataList->push_back(row);
  }
  return *m_ShopScriptDataList;
}

void CDShopNpc::SetForceUpdateGoodsInfo() {
  ForceUpdateGoodsPriceType = Ref_PriceType::HEART;
  if (const DBC_PriceType* row = DBC_PriceType::GetData(Ref_PriceType::HEART, false)) SetForceUpdateGoodsIcon(row->SmallIcon());
  SetForceUpdateGoodsValue(std::to_string(QmServerConstants::Get()->SHOPNPC_GOODSLIST_IMMEDIATELY_UPDATE_PRICE()));
}

// The same time again leaves the running timer as it is. The timer's callback holds a plain
// pointer to this context, so it must not fire after the context is gone.
void CDShopNpc::SetUpdateTime(rt::DateTime value) {
  if (value == m_UpdateTime) return;
  m_UpdateTime = value;
  UpdateTimer.SetUpdateTimer(value, [this] { _GetShopNpc_GoodsList(); }, eStandardTime::Kst);
}

// The new list is asked for whether or not the window is open; only the mark depends on it being
// closed.
void CDShopNpc::_GetShopNpc_GoodsList() {
  if (!IsShopNpcWindowShown()) {
    StoreAddNewRefresh();
    SetNewGoodsStocked(true);
  }
  TradeRequestsSeam().Get().GetShopNpcGoodsList(false, false, true);
}

ShopNpcEtcInfo& CDShopNpc::ShopNpcEtcData() {
  if (!m_ShopNpcEtcInfo) m_ShopNpcEtcInfo = std::make_unique<ShopNpcEtcInfo>();
  return *m_ShopNpcEtcInfo;
}

void CDShopNpc::ClearStoreMarks() {
  if (Local()) {
    ShopNpcLocalInfo::Local().ClearShopNpcLocal(false);
    ShopNpcLocalInfo::SaveLocal();
  } else {
    ShopNpcEtcData().ClearShopNpcEtc();
  }
}

// The flag has to be set before the last call, which reads it to pick the animation. Passing null
// there means the object remembered earlier is used.
void CDShopNpc::SetNewGoodsStocked(bool isNew) {
  IsNewGoodsStocked = isNew;
  if (CDMainMenu* menu = CDMainMenu::Get()) menu->SetIsNewShopNpc(isNew);
  SetShopNpcAnimObject(nullptr);
}

// Replaces the whole stock. No list keeps the present goods, while an empty one clears them. Goods
// appointed for today come first, then the others, each group by its items' sort index; the stable
// sort keeps the server's order among equals.
void CDShopNpc::SetShopNpcGoods(const proto::List<proto::Obj<UserNpcShopItem>>& items, rt::DateTime serverTime) {
  if (!items) return;
  if (!ShopNpcGoods) ShopNpcGoods.emplace();
  ShopNpcGoods->Clear();
  std::vector<CDShopNpcItemPtr> featured, others;
  for (const auto& record : *items) {
    if (!record) continue;
    auto entry = std::make_shared<CDShopNpcItem>(*record, serverTime);
    (entry->IsAppointedGoods() ? featured : others).push_back(entry);
  }
  auto bySort = [](const CDShopNpcItemPtr& a, const CDShopNpcItemPtr& b) { return a->SortIndex() < b->SortIndex(); };
  std::stable_sort(featured.begin(), featured.end(), bySort);
  std::stable_sort(others.begin(), others.end(), bySort);
  for (auto& entry : featured) ShopNpcGoods->TryAdd(entry->ShopGoodsID(), entry);
  for (auto& entry : others) ShopNpcGoods->TryAdd(entry->ShopGoodsID(), entry);
}

bool CDShopNpc::IsChangePossibleNpcItem() const {
  if (!ShopNpcGoods) return false;
  for (const auto& [id, entry] : *ShopNpcGoods)
    if (entry && entry->ShopNpcItemState == eShopNpcItemState::AvailablePurchase) return true;
  return false;
}

// Sets the timer for the next daily reset in Korean time, then decides the new mark. When called
// for the reset itself, everything counts as new and the remembered times are not compared.
// Otherwise the mode's store answers, and its IsNewShopNpc may fill the shop's goods on the way.
void CDShopNpc::SetShopNpcObject(bool isDailyReset) {
  SetUpdateTime(QmUtil::GetNextDailyResetTime(eStandardTime::Kst));
  IsNewGoodsStocked = isDailyReset;
  if (isDailyReset) {
    // Clearing must come before the refresh mark is added, because it erases the player's refresh
    // flag as well.
    if (Local()) ShopNpcLocalInfo::Local().ClearShopNpcLocal(true);
    StoreAddNewRefresh();
    return;
  }
  IsNewGoodsStocked = Local() ? ShopNpcLocalInfo::Local().IsNewShopNpc() : ShopNpcEtcData().IsNewShopNpc();
  if (CDMainMenu* menu = CDMainMenu::Get()) menu->SetIsNewShopNpc(IsNewGoodsStocked);
}

// Ends a wait early, as when the player pays to skip it. Only an entry still waiting matches, so a
// second call for the same goods returns false. RemoveTimer drops the callback, so no new mark
// follows.
bool CDShopNpc::SetGoodsPassStockTime(int32_t goodsId, rt::DateTime endTime) {
  if (!ShopNpcGoods) return false;
  for (auto& [id, entry] : *ShopNpcGoods) {
    if (!entry || entry->ShopGoodsID() != goodsId || entry->ShopNpcItemState != eShopNpcItemState::WaitStock) continue;
    entry->ShopNpcItemState = eShopNpcItemState::AvailablePurchase;
    entry->prevBuyTime = 0;
    entry->StockEndTime = endTime;
    entry->RemoveTimer();
    return true;
  }
  return false;
}

// Rebuilds one entry from the server's record when the client's wait was wrong. The entry stays
// under the key it had, whatever id the record carries.
bool CDShopNpc::SetGoodsByInvalidStockTime(int32_t goodsId, const UserNpcShopItem* item, rt::DateTime serverTime) {
  if (!item) return false;
  if (!ShopNpcGoods || !ShopNpcGoods->ContainsKey(goodsId)) {
    if (IsShopDebugLog())
      QmTradeLocalFiles::DebugLog(rt::Format("After SetGoodsByInvalidStockTime NotContain ShopGoodsId {0}", {std::to_string(goodsId)}));
    return false;
  }
  ShopNpcGoods->Set(goodsId, std::make_shared<CDShopNpcItem>(*item, serverTime));
  return true;
}

const DBC_ShopGoods* CDShopNpc::IsContainItem(int32_t itemId) {
  if (!ShopNpcGoods) return nullptr;
  for (auto& [id, entry] : *ShopNpcGoods)
    if (entry && entry->Item_ID() == itemId) return entry->GetShopGoodsData();
  return nullptr;
}

// True when the goods were never set or are fewer than the server's maximum, which means the list
// is not full.
bool CDShopNpc::CheckIsUpdateNow() const {
  return !ShopNpcGoods || ShopNpcGoods->Count() < QmServerConstants::Get()->SHOPNPC_MAX_GOODS_COUNT();
}

// Removes entries that cannot be shown before handing out the map. The ids are collected first,
// since removing while looping over the map would disturb the loop. The pointer leads into this
// context and is null until goods have been set.
CDShopNpc::GoodsMap* CDShopNpc::GetShopNpcGoods() {
  if (!ShopNpcGoods) return nullptr;
  std::vector<int32_t> drop;
  for (auto& [id, entry] : *ShopNpcGoods)
    if (id == 0 || !entry || !entry->GetShopGoodsData()) drop.push_back(id);
  for (int32_t id : drop) ShopNpcGoods->Remove(id);
  return &*ShopNpcGoods;
}

bool CDShopNpc::IsContainItemId(int32_t itemId) const {
  if (!ShopNpcGoods) return false;
  for (const auto& [id, entry] : *ShopNpcGoods)
    if (entry && entry->Item_ID() == itemId) return true;
  return false;
}

// Picks the shopkeeper's line at random among those that fit the shop's tab, the player's affinity
// level with the line's NPC and the items in stock. Without a user the level is 0. If there is no
// NPC shop tab or no line fits, the previous line and name stay.
void CDShopNpc::SetShopNpc() {
  int32_t tabId = 0;
  for (const DBC_ShopInfo* row : ShopInfoDataList())
    if (row && row->ShopType == Type_ShopType::NPCSHOP) {
      tabId = row->TabID();
      break;
    }
  if (tabId == 0) return;
  std::vector<int32_t> stock;
  if (ShopNpcGoods)
    for (const auto& [id, entry] : *ShopNpcGoods)
      if (entry) stock.push_back(entry->Item_ID());
  const CDUser* user = ClientData::MyUser();
  std::vector<const DBC_ShopScriptData*> candidates;
  for (const DBC_ShopScriptData* line : ShopScriptDataList()) {
    const int32_t level = user && user->GFInfo ? user->GFInfo->GetGFLevelByNPCId(line->NpcId()) : 0;
    if (ShopScriptApplies(*line, tabId, level, stock)) candidates.push_back(line);
  }
  if (candidates.empty()) return;
  const int32_t pick =
      Quenmar::Network::QmNetRandom::CreateRandomNumber(0, static_cast<int32_t>(candidates.size()));
  ShopScriptData = candidates[static_cast<size_t>(pick)];
  SetNpcScript(ShopScriptData->NpcScript());
  if (const DBC_NpcData* npc = DBC_NpcData::GetData(ShopScriptData->NpcId(), false)) {
    NpcData = npc;
    SetNpcName(npc->NpcName());
  }
}

// The bought goods are removed before the check for the new id, so goods restocked under the same
// id pass it. When the new id is already in another slot the answer is false, yet the bought entry
// is gone all the same.
bool CDShopNpc::ChangeShopGoodsbyBuying(int32_t boughtGoodsId, const UserNpcShopItem* item, rt::DateTime serverTime) {
  if (!item || !ShopNpcGoods || !ShopNpcGoods->ContainsKey(boughtGoodsId)) return false;
  ShopNpcGoods->Remove(boughtGoodsId);
  if (ShopNpcGoods->ContainsKey(item->shopId)) return false;
  // The freed slot takes the new goods, so it shows where the bought one was.
  ShopNpcGoods->Add(item->shopId, std::make_shared<CDShopNpcItem>(*item, serverTime));
  return true;
}

// A given object is remembered for later calls, and null keeps the earlier one. At a friend's home
// the ordinary animation plays even when goods are new.
void CDShopNpc::SetShopNpcAnimObject(rt::Object* object) {
  IQmFieldWorld* world = FieldRegistry();
  if (!world) return;
  if (object) ShopNpcObject = object;
  const bool fresh = IsNewGoodsStocked && !world->IsFriendHome();
  ChangeAnimObject(fresh ? "so_state02_stand01" : "so_state01_stand01");
}

// The object is searched for only while none is held, and nothing is played if the search finds
// none.
void CDShopNpc::ChangeAnimObject(const std::string& animation) {
  if (!ShopNpcObject) ShopNpcObject = FindBeginModeObject("Shop_NPC");
  rt::Object* object = ShopNpcObject.Get();
  if (object == nullptr) return;
  FieldWorldSeam().Get().SetAniState(object, animation);
}

void CDShopNpc::SetByDB(const QmDBShopNpc* record) {
  if (!record) return;
  SetUpdateTime(record->UpdateTime);
  if (record->GetShopNpcGoodsList()) SetShopNpcGoods(*record);
}

// Unlike the server's list, the stored one is neither sorted nor split by weekday: entries go in
// as the record lists them, under its own keys.
void CDShopNpc::SetShopNpcGoods(const QmDBShopNpc& record) {
  const auto* goods = record.GetShopNpcGoodsList();
  if (!goods) return;
  if (!ShopNpcGoods) ShopNpcGoods.emplace();
  ShopNpcGoods->Clear();
  for (const auto& [key, stored] : *goods)
    if (stored) ShopNpcGoods->TryAdd(key, std::make_shared<CDShopNpcItem>(*stored));
}

// Both go together, so the next use starts from a new context and reads the local file again.
// Changes to the local record that SaveLocal has not written are lost.
void ResetShopNpcSingletons() {
  QmContextSingleton<CDShopNpc>::Reset();
  ShopNpcLocalInfo::ResetLocal();
}
