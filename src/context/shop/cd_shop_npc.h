#pragma once
// The NPC shop in the home: the NPC and its line, the goods with their stock state (a goods
// bought less than its restock time ago waits out of stock; ending the wait at once costs a price
// in proportion to the wait left, never above the full price), the daily refresh, the new-goods
// mark and the shop object's animation. What must survive a new login (last buy times, the
// refresh mark) is kept in the player's etc-data (ShopNpcEtcInfo).

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "context/context_macros.h"
#include "context/property_types.h"
#include "context/timer/cd_timer.h"
#include "gamedata/tables/price_reward_type.h"
#include "network/messages/protocol_types.h"
#include "runtime/base/date_time.h"
#include "runtime/base/ordered_map.h"
#include "runtime/binding/context.h"
#include "runtime/engine/object.h"

struct UserNpcShopItem;
struct QmDBShopNpc;
struct QmDBShopNpcItem;
namespace Quenmar::GameData {
class DBC_ShopGoods;
class DBC_ShopInfo;
class DBC_ShopScriptData;
class DBC_NpcData;
}

enum class eShopNpcItemState : int32_t { None = 0, AvailablePurchase = 1, WaitStock = 2 };

// One goods entry; its countdown is the goods' restock wait.
class CDShopNpcItem : public CDTimer {
 public:
  RT_DESCRIBED_VIRTUAL(CDShopNpcItem);
  using _IsStockEndTime = std::function<void()>;
  CDShopNpcItem();
  CDShopNpcItem(const UserNpcShopItem& item, rt::DateTime serverTime);
  // The offline mode's stored goods.
  explicit CDShopNpcItem(const QmDBShopNpcItem& record);

  rt::DateTime StockEndTime;
  int32_t m_ShopGoodsID = 0;
  eShopNpcItemState ShopNpcItemState = eShopNpcItemState::None;
  _IsStockEndTime IsStockEndTimeFunc;
  float StockGapValue = -1;
  int32_t result = 0;
  int64_t prevBuyTime = 0;

  void Init(int32_t goodsId, double remainSeconds);
  int32_t Item_ID() const;
  // The item's name followed by its id (the id alone without item row), for the debug log.
  std::string DebugItemName() const;
  const Quenmar::GameData::DBC_ShopGoods* GetShopGoodsData();
  int32_t ShopGoodsID() const { return m_ShopGoodsID; }
  void SetShopGoodsID(int32_t id) { m_ShopGoodsID = id; }
  float StockEndTimeProgressValue() const { return 1.0f - RemainSeconds() / StockGapValue; }
  bool IsAppointedGoods();
  int32_t SortIndex();
  // The price of ending the wait now: the whole price in proportion to the wait left, rounded
  // up, at least 1 and never above the whole price.
  int32_t CurrentPassPrice();
  void OnCompleteTimer() override;
  void FuncStockEndTime();
  void RemoveTimer();
  void SetFuncStockEndTime(_IsStockEndTime func) { IsStockEndTimeFunc = std::move(func); }
  void CheckGoodsState();

 private:
  bool m_dbcInit = false;
  const Quenmar::GameData::DBC_ShopGoods* m_dbcShopGoodsData = nullptr;
};
using CDShopNpcItemPtr = std::shared_ptr<CDShopNpcItem>;

// The NPC shop's state across logins, in the etc-data under "ShopNpcItems".
class ShopNpcEtcInfo {
 public:
  using Entries = proto::Dictionary<std::string, std::string>;
  std::map<int32_t, int64_t> PrevShopNpcGoods;
  std::set<int32_t> NewShopNpcGoods;
  bool IsRefreshInfo = false;
  bool IsSetEtcData = false;

  void SetShopNpcByEtcData(const Entries* entries);
  void SetShopNpc(const proto::List<proto::Obj<UserNpcShopItem>>& items);
  void SetNpcGoodsInfos(const std::map<int32_t, int64_t>* goods);
  void CheckShopNpcSetEtcData();
  void AddNewRefresh();
  void ClearShopNpcEtc();
  bool IsNewShopNpc();
  void SetShopNpcBuyTime(int32_t boughtGoodsId, int32_t newGoodsId, int64_t buyTime);
  void SetShopNpcForce(int32_t goodsId);
  void StockEndGoods(int32_t goodsId);
  void AddNewShopNpc(int32_t goodsId) { NewShopNpcGoods.insert(goodsId); }
};

// The local mode's NPC-shop state, each map keyed by player id: read from the local file
// "LocalShopNpcLocalInfo.json" on first use, saved when the shop window opens. The refresh mark
// is the presence of the player's key; no etc-data writes.
class ShopNpcLocalInfo {
 public:
  std::map<std::string, std::map<int32_t, int64_t>> PrevShopNpcGoods;
  std::map<std::string, std::set<int32_t>> NewShopNpcGoods;
  std::map<std::string, bool> IsRefreshInfo;

  void AddNewShopNpc(int32_t goodsId) { NewShopNpcGoods[PlayerId()].insert(goodsId); }
  void AddNewRefresh() { IsRefreshInfo[PlayerId()] = true; }
  // False when the player has no goods record; else as the live store's.
  bool IsNewShopNpc();
  // Drops the player's refresh mark and new goods, and with the flag the goods record too.
  void ClearShopNpcLocal(bool withGoods);

  static ShopNpcLocalInfo FromJson(const std::string& json);
  std::string ToJson() const;
  static ShopNpcLocalInfo& Local();
  static bool SaveLocal();
  static void ResetLocal();
  static std::string PlayerId();
};

class CDShopNpc : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDShopNpc);
  static CDShopNpc* Get();
  CDShopNpc();
  using GoodsMap = rt::OrderedMap<int32_t, CDShopNpcItemPtr>;

  QM_BINDABLE(PropertyString, std::optional<std::string>, NpcName)
  QM_BINDABLE(PropertyString, std::optional<std::string>, NpcScript)
  QM_BINDABLE(PropertyString, std::optional<std::string>, ForceUpdateGoodsIcon)
  QM_BINDABLE(PropertyString, std::optional<std::string>, ForceUpdateGoodsValue)

  bool IsNewGoodsStocked = false;
  Quenmar::GameData::Ref_PriceType ForceUpdateGoodsPriceType = Quenmar::GameData::Ref_PriceType::HEART;
  const Quenmar::GameData::DBC_NpcData* NpcData = nullptr;
  const Quenmar::GameData::DBC_ShopScriptData* ShopScriptData = nullptr;
  CDUpdateTimer UpdateTimer;
  std::optional<GoodsMap> ShopNpcGoods;
  bool IsUpdateList = false;
  bool LoginResDailyReset = false;
  rt::Ref<rt::Object> ShopNpcObject;

  const std::vector<const Quenmar::GameData::DBC_ShopInfo*>& ShopInfoDataList();
  const std::vector<const Quenmar::GameData::DBC_ShopScriptData*>& ShopScriptDataList();
  void SetForceUpdateGoodsInfo();
  rt::DateTime UpdateTime() const { return m_UpdateTime; }
  void SetUpdateTime(rt::DateTime value);
  void _GetShopNpc_GoodsList();
  ShopNpcEtcInfo& ShopNpcEtcData();
  // The shop window opened: the mode's store drops its marks (the local file is saved).
  void ClearStoreMarks();
  void SetNewGoodsStocked(bool isNew);
  void SetShopNpcGoods(const proto::List<proto::Obj<UserNpcShopItem>>& items, rt::DateTime serverTime);
  bool IsChangePossibleNpcItem() const;
  void SetShopNpcObject(bool isDailyReset);
  bool SetGoodsPassStockTime(int32_t goodsId, rt::DateTime endTime);
  bool SetGoodsByInvalidStockTime(int32_t goodsId, const UserNpcShopItem* item, rt::DateTime serverTime);
  const Quenmar::GameData::DBC_ShopGoods* IsContainItem(int32_t itemId);
  bool CheckIsUpdateNow() const;
  GoodsMap* GetShopNpcGoods();
  void SetShopNpc();
  bool IsContainItemId(int32_t itemId) const;
  bool ChangeShopGoodsbyBuying(int32_t boughtGoodsId, const UserNpcShopItem* item, rt::DateTime serverTime);
  void SetShopNpcAnimObject(rt::Object* object);
  // Offline mode: the update time and, when the record has them, its goods in record order.
  void SetByDB(const QmDBShopNpc* record);
  void SetShopNpcGoods(const QmDBShopNpc& record);
  void ChangeAnimObject(const std::string& animation);

 private:
  rt::DateTime m_UpdateTime;
  std::unique_ptr<ShopNpcEtcInfo> m_ShopNpcEtcInfo;
  std::optional<std::vector<const Quenmar::GameData::DBC_ShopInfo*>> m_ShopInfoDataList;
  std::optional<std::vector<const Quenmar::GameData::DBC_ShopScriptData*>> m_ShopScriptDataList;
};

void ResetShopNpcSingletons();
