#pragma once
// The offline mode's records of the market stall and the NPC shop, with the fields their
// contexts read.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>
#include <string>

#include "offline/qm_db_version.h"
#include "runtime/base/enum_names.h"

namespace Quenmar::GameData {
class DBC_ShopGoods;
class DBC_RequestData;
struct ResLevelUpInfo;
enum class Ref_RewardType : int32_t;
}
struct QmDBUser;
#include "runtime/base/date_time.h"

// A sale's state: on offer, or sold with its proceeds not yet collected.
#define QM_ENUM_eMarketItemState(X) X(None, 0) X(Normal, 1) X(IsAlreadySell, 2)
RT_ENUM(eMarketItemState, int32_t, QM_ENUM_eMarketItemState);

// One product of the own market.
struct QmDBMarketItem : QmDBVersion {
  RT_DESCRIBED_VIRTUAL(QmDBMarketItem);
  std::string UserID;
  int64_t UniqueKey = 0;
  eMarketItemState MarketItemState = eMarketItemState::None;
  int32_t ItemId = 0;
  int32_t ItemCount = 0;
  int32_t RewardUnitValue = 0;
  rt::DateTime SignUpTime;
  int32_t SkinColorIdA = 0;
  int32_t SkinColorIdB = 0;
  std::string PurchaseUserProfileUrl;
  std::string PurchaseUserNickName;

  int64_t RewardAllValue() const { return static_cast<int64_t>(RewardUnitValue) * ItemCount; }
};

struct QmDBMarket : QmDBVersion {
  RT_DESCRIBED_VIRTUAL(QmDBMarket);
  std::map<int64_t, std::shared_ptr<QmDBMarketItem>> MyMarketProducts;
  int32_t MarketExpandId = 0;
  const std::map<int64_t, std::shared_ptr<QmDBMarketItem>>& GetMyMarketProducts() const { return MyMarketProducts; }
  // The sales of the item still on offer: their number, and the sales in map order.
  int32_t GetMarketItemCount(int32_t ItemId) const;
  std::vector<std::shared_ptr<QmDBMarketItem>> GetMarketItems(int32_t ItemId) const;

  std::shared_ptr<QmDBMarketItem> FindMarketItem(int64_t Uniquekey) const;
  // A new sale on offer under a new key; none, filing nothing, when the key is taken.
  std::shared_ptr<QmDBMarketItem> AddMarketItem(const std::string& userid, int32_t ItemId, int32_t ItemCount,
                                                int32_t RewardUnitValue, int32_t SkinColorIdA, int32_t SkinColorIdB);
  bool RemoveMarketItem(int64_t Uniquekey) { return MyMarketProducts.erase(Uniquekey) > 0; }
  // One expansion step more, up to the table's last.
  bool MarketOpenSlot();
};

// One goods of the NPC shop. ShopNpcItemState: 0 none, 1 in stock, 2 waiting for stock.
struct QmDBShopNpcItem : QmDBVersion {
  RT_DESCRIBED_VIRTUAL(QmDBShopNpcItem);
  int32_t ShopGoodsID = 0;
  int32_t ShopNpcItemState = 0;
  rt::DateTime StockEndTime;

  static constexpr int32_t kAvailablePurchase = 1;
  static constexpr int32_t kWaitStock = 2;
  QmDBShopNpcItem() = default;
  QmDBShopNpcItem(int32_t shopGoodsId, int32_t shopNpcItemState)
      : ShopGoodsID(shopGoodsId), ShopNpcItemState(shopNpcItemState) {}
  void SetStockEndTime(int32_t StockTime);
  // A slot waiting for stock whose time came becomes buyable.
  void CheckStockTime();
};

struct QmDBShopNpc : QmDBVersion {
  RT_DESCRIBED_VIRTUAL(QmDBShopNpc);
  rt::DateTime UpdateTime;
  int32_t CheatDayofWeek = -1;  // a weekday the developer command forces; -1 none
  // Absent until the shop was first filled.
  std::shared_ptr<std::map<int32_t, std::shared_ptr<QmDBShopNpcItem>>> ShopNpcGoodsList;
  const std::map<int32_t, std::shared_ptr<QmDBShopNpcItem>>* GetShopNpcGoodsList() const { return ShopNpcGoodsList.get(); }

  // The weekday of the draw (0 Sunday): the forced one, else the game clock's UTC weekday.
  int32_t DayofWeek() const;
  // Restocks due slots, or draws the day's goods when there are none or the day changed.
  void CheckShopNpcGoodsList(QmDBUser& dbUser);
  // The day's goods: the fixed goods of the weekday, the rest drawn by weight up to the slot
  // limit; a forced draw keeps the time of the next daily draw.
  void SetShopNpcGoodsList(QmDBUser& dbUser, bool IsForceUpdate);
  bool IsPossibleAddGoods(QmDBUser& dbUser, const Quenmar::GameData::DBC_ShopGoods& dbcShopGoods) const;
  bool SetGoodsPassStockTime(int32_t ShopGoodsId);
  // The slot after buying the goods: a fixed goods waits for stock, a drawn one is replaced by a
  // newly drawn goods that waits for stock; none when the goods has no slot or nothing is drawn.
  std::shared_ptr<QmDBShopNpcItem> ChangeShopGoodsbyBuying(QmDBUser& dbUser, int32_t ShopGoodsId);
};

// One request of the board. RequestType: 1 own, 2 friend, 3 NPC; RequestState: 0 none, 1 waiting,
// 2 open, 3 done.
struct QmDBRequestItem : QmDBVersion {
  RT_DESCRIBED_VIRTUAL(QmDBRequestItem);
  int32_t RequestType = 0;
  int32_t RequestState = 0;
  std::string UserId;
  int64_t UniqueKey = 0;
  int32_t ItemId = 0;
  int32_t ItemCount = 0;
  int32_t RewardValue = 0;
  int32_t CommissionValue = 0;
  int32_t RequestDataId = 0;
  rt::DateTime WaitEndTime;

  static constexpr int32_t kMe = 1, kFriend = 2, kNpc = 3;           // RequestType
  static constexpr int32_t kWait = 1, kNormal = 2, kAlreadyDone = 3;  // RequestState
  void SetWaitEndTime();
  // A waiting entry whose time came is open again; true when it changed.
  bool CheckWaitTime();
};

struct RES_REQUEST_ACCEPT;
struct QmFriendInfo;

struct QmDBRequest : QmDBVersion {
  RT_DESCRIBED_VIRTUAL(QmDBRequest);
  using List = std::map<int64_t, std::shared_ptr<QmDBRequestItem>>;
  // Request type -> unique key -> request; absent when the board has no list yet.
  std::shared_ptr<std::map<int32_t, List>> RequestItems;
  rt::DateTime UpdateTime;
  std::map<int64_t, int64_t> EndFriendRequestKeys;  // friend requests finished since the rebuild
  std::map<int32_t, int32_t> EndNpcRequestIds;      // NPC request rows finished since the rebuild

  void InitByServer(const std::string& userid, QmDBUser& dbUser);
  // The friend and NPC lists drawn anew; the player's own requests stay on the board (their
  // reward and commission are paid). Without onlyUpdate the end lists empty and the next
  // rebuild is set to the Korean daily reset.
  void SetRequestItems(const std::string& userid, QmDBUser& dbUser, bool onlyUpdate);
  // The periodic refresh: a due board is rebuilt, waiting entries whose time came reopen.
  bool CheckRequestItems(const std::string& userid, QmDBUser& dbUser, bool updateOnly);
  bool IsPossibleNpcRequest(const Quenmar::GameData::DBC_RequestData& row) const;
  std::shared_ptr<QmDBRequestItem> FindRequest(int32_t type, int64_t uniqueKey) const;
  std::shared_ptr<QmDBRequestItem> FindMyRequestItem() const;
  std::shared_ptr<QmDBRequestItem> AddRequest(const std::string& userid, int32_t type, int32_t itemId, int32_t count,
                                              int32_t reward, int32_t commission);
  std::shared_ptr<QmDBRequestItem> AddNpcRequest(const std::string& userid, int32_t requestDataId);
  // Fulfils a request of the board for dbUser (whose copy this board is). A friend's request is
  // settled on the owner's side only after the acceptor's goods were taken, so a failure leaves
  // both sides as they were (the caller drops the acceptor's copy).
  bool RequestAccept(QmDBUser& dbUser, int32_t type, int64_t uniqueKey, RES_REQUEST_ACCEPT& response);
  bool CheckRequestProduct(QmDBUser& dbUser, const QmDBRequestItem& entry) const;
  bool RewardRequest(QmDBUser& dbUser, const QmDBRequestItem& entry, Quenmar::GameData::ResLevelUpInfo* levelUpInfo) const;
  // An own request fulfilled by someone else: done and off the own list.
  bool MyRequestAccept(int64_t uniqueKey);
  bool RemoveRequest(const QmDBRequestItem& entry);

  // The own list; none when missing or empty.
  const List* FindMyRequestList() const;
  // Friend entry key -> the owner's friend record; none as soon as one owner has none.
  std::shared_ptr<std::map<int64_t, std::shared_ptr<QmFriendInfo>>> GetRequestFriendInfo(QmDBUser& dbUser) const;
  // A request of the visited friend's home, not on this board: the same checks and order as
  // RequestAccept, nothing removed here.
  bool RequestAcceptByVisitHome(QmDBUser& dbUser, const QmDBRequestItem& entry, RES_REQUEST_ACCEPT& response);
  // A replacement for a finished request: an NPC request not on the board and not finished
  // since the rebuild, or the next open friend request; none for other kinds or no candidate.
  std::shared_ptr<QmDBRequestItem> AddNewRequest(QmDBUser& dbUser, int32_t type);
  // Whether the friend's entry is still open; otherwise a replacement friend entry, when any.
  void CheckFriendRequest(QmDBUser& dbUser, const QmDBRequestItem& entry, std::shared_ptr<QmDBRequestItem>& newEntry,
                          bool& isPass);
  // The bonus the player's buffs add to a gold or experience reward of value.
  static int32_t GetRewardBuffValue(Quenmar::GameData::Ref_RewardType type, int32_t value);
};
