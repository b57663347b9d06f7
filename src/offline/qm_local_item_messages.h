#pragma once
// The older command replies of the local mode for shops and promotions, the market, items,
// item upgrades, the request board and the post box, and the developer command's reply.

#include <optional>
#include <cstdint>
#include <map>
#include <memory>

#include "gamedata/items/char_tables.h"
#include "gamedata/world/world_neighbour_enums.h"
#include "network/local/qm_local_mode.h"
#include "offline/qm_local_home_messages.h"
#include "offline/qm_db_inventory.h"
#include "offline/qm_db_trade.h"
#include "offline/qm_db_user.h"

struct QmDBCashPromotionInfo;
struct QmDBLevelInfo;
struct QmDBPost;
struct QmDBProfile;
struct QmFriendInfo;
struct UserShopSetInfo;
struct UserShopSetItem;

// The prices a purchase paid, by price kind.
using QmLocalPriceDict = std::map<Quenmar::GameData::Ref_PriceType, int32_t>;

// ---- Request board (RequestType values are QmDBRequestItem's kMe, kFriend, kNpc) ----

struct RES_REQUEST_LIST : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_REQUEST_LIST);
  std::shared_ptr<QmDBRequest> dbRequest;
  std::map<int64_t, std::shared_ptr<QmFriendInfo>> FriendInfoDict;  // friend request key -> its owner
};

struct RES_REQUEST_SIGNUP : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_REQUEST_SIGNUP);
  std::shared_ptr<QmDBRequestItem> AddRequestItem;
  Quenmar::GameData::Ref_PriceType PriceType{};
  int32_t PriceValue = 0;
};

// The fulfilled request leaves the board (Remove_*); AddRequestItem takes its place.
struct RES_REQUEST_ACCEPT : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_REQUEST_ACCEPT);
  std::shared_ptr<QmDBProfile> Profile;
  std::shared_ptr<QmDBLevelInfo> LevelInfo;
  QmPacketInventoryModifiedInfo InventoryModifiedInfo;
  int32_t Remove_RequestType = 0;
  int64_t Remove_RequestUniqueKey = 0;
  int32_t Remove_RequestDataId = 0;
  std::shared_ptr<QmDBRequestItem> AddRequestItem;
  std::shared_ptr<QmFriendInfo> AddFriendInfo;
  int32_t NpcId = 0;
  int32_t CurrentNpcGFExp = 0;  // the NPC's affinity experience after the reward
  bool IsAlreadyDone = false;   // another user fulfilled it first
};

struct RES_REQUEST_GIVEUP : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_REQUEST_GIVEUP);
  std::shared_ptr<QmDBProfile> Profile;
  int32_t Remove_RequestType = 0;
  int64_t Remove_RequestUniqueKey = 0;
  std::shared_ptr<QmDBRequestItem> AddRequestItem;
  std::shared_ptr<QmFriendInfo> AddFriendInfo;
  QmPacketInventoryModifiedInfo InventoryModifiedInfo;
  bool IsAlreadyDone = false;
};

struct RES_REQUEST_PASS_WAIT_TIME : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_REQUEST_PASS_WAIT_TIME);
  std::shared_ptr<QmDBRequestItem> AddRequestItem;
  std::shared_ptr<QmFriendInfo> AddFriendInfo;
  bool IsPassRequest = true;
  std::shared_ptr<QmDBProfile> Profile;
  int32_t Update_RequestType = 0;
  int64_t Update_RequestUniqueKey = 0;
};

// The reward of an own request someone else fulfilled.
struct RES_REQUEST_RECEIVE : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_REQUEST_RECEIVE);
  QmPacketInventoryModifiedInfo InventoryModifiedInfo;
  int32_t Remove_RequestType = 0;
  int64_t Remove_RequestUniqueKey = 0;
};

// ---- Market ----

struct RES_MARKET_MY_LIST : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_MARKET_MY_LIST);
  std::shared_ptr<QmDBMarket> dbMarket;
};

struct RES_MARKET_SIGNUP : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_MARKET_SIGNUP);
  std::shared_ptr<QmDBMarketItem> AddMarketItem;
  QmPacketInventoryModifiedInfo InventoryModifiedInfo;
};

// A withdrawal; IsAlreadySell when the sale had been sold first (the rest still applies).
struct RES_MARKET_CANCEL : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_MARKET_CANCEL);
  eMarketItemState MarketItemState = eMarketItemState::None;
  std::shared_ptr<QmDBProfile> Profile;
  int64_t Remove_MarketUniqueKey = 0;
  QmPacketInventoryModifiedInfo InventoryModifiedInfo;
};

// Item id -> the number of sales of it on offer.
struct RES_MARKET_PRODUCT_LIST : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_MARKET_PRODUCT_LIST);
  std::map<int32_t, int32_t> ProductItemIdDict;
};

// The sales of one item by other users, each with its seller, both by the sale's key.
struct RES_MARKET_PRODUCT_DETAIL : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_MARKET_PRODUCT_DETAIL);
  int32_t ItemId = 0;
  std::map<int64_t, std::shared_ptr<QmDBProfile>> UserProfileDict;
  std::map<int64_t, std::shared_ptr<QmDBMarketItem>> UserProductDict;
};

// A purchase; IsAlreadySell when the sale was sold before (then nothing changed).
struct RES_MARKET_PURCHASE : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_MARKET_PURCHASE);
  int32_t PurchaseItemId = 0;
  eMarketItemState MarketItemState = eMarketItemState::None;
  std::shared_ptr<QmDBProfile> Profile;
  int64_t Remove_MarketUniqueKey = 0;
  QmPacketInventoryModifiedInfo InventoryModifiedInfo;
};

struct RES_MARKET_RECEIVE_REWARD : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_MARKET_RECEIVE_REWARD);
  std::shared_ptr<QmDBProfile> Profile;
  int64_t Remove_MarketUniqueKey = 0;
};

struct RES_MARKET_OPEN_SLOT : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_MARKET_OPEN_SLOT);
  int32_t NextMarketExpandId = 0;
  std::shared_ptr<QmDBProfile> Profile;
};

// ---- Items ----

// The items used, echoed: dress-room items by unique key -> item id, stack items by id -> count.
struct RES_ITEM_USE : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_ITEM_USE);
  std::map<int64_t, int32_t> UseUniqItemDict;
  std::map<int32_t, int32_t> UseItemDict;
};

// Sells dress-room items (unique key -> item id) and stack items (item id -> count).
struct Res_ItemSell : Res_Base {
  RT_DESCRIBED_VIRTUAL(Res_ItemSell);
  int64_t addGold = 0;
  int32_t addFreeCash = 0;
  int32_t addPayCash = 0;
  int32_t addHeart = 0;
  std::map<int64_t, int32_t> sellUniqItems;
  std::map<int32_t, int32_t> sellStackItems;
};

// The dye, echoed.
struct Res_ItemColorChange : Res_Base {
  RT_DESCRIBED_VIRTUAL(Res_ItemColorChange);
  int32_t dyeItemId = 0;
  int64_t uniqItemId = 0;
  bool isDyeColorA = false;
  int32_t colorId = 0;
};

struct Res_InvenExpand : Res_Base {
  RT_DESCRIBED_VIRTUAL(Res_InvenExpand);
  Quenmar::GameData::Ref_PriceType priceType{};
  int32_t priceValue = 0;
  int32_t expandId = 0;
  int32_t inventoryCount = 0;  // the new slot count
};

struct Res_DressroomInvenExpand : Res_Base {
  RT_DESCRIBED_VIRTUAL(Res_DressroomInvenExpand);
  Quenmar::GameData::Ref_PriceType priceType{};
  int32_t priceValue = 0;
  int32_t expandId = 0;
  int32_t dressroomCount = 0;  // the new slot count
};

// Worn by unique key, with what was sold at the same time (unique key -> item id).
struct Res_CharEquipChange : Res_Base {
  RT_DESCRIBED_VIRTUAL(Res_CharEquipChange);
  int64_t addGold = 0;
  int32_t addCashFree = 0;
  int32_t addCashPay = 0;
  int32_t addHeart = 0;
  std::vector<int64_t> charEquipChangeList;
  std::map<int64_t, int32_t> sellUniqItems;
};

// The body parts changed (part type -> part id) and their net price, echoed.
struct Res_CharPartChange : Res_Base {
  RT_DESCRIBED_VIRTUAL(Res_CharPartChange);
  int32_t priceValue = 0;
  Quenmar::GameData::Ref_PriceType priceType{};
  std::map<Quenmar::GameData::Type_CharPartType, int32_t> charPartChangeInfos;
};

struct RES_ITEM_UPGRADE : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_ITEM_UPGRADE);
  int64_t FieldObject_Uniquekey = 0;
  int32_t Field_ID = 0;
  std::shared_ptr<QmDBProfile> Profile;
  int32_t GrowthTime = 0;  // the upgrade's duration in seconds
  QmPacketInventoryModifiedInfo InventoryModifiedInfo;
};

struct RES_ITEM_UPGRADE_RESULT : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_ITEM_UPGRADE_RESULT);
  int32_t Field_UniqueKey = 0;
  bool IsPass = false;  // finished before its time, for PriceValue of PriceType
  Quenmar::GameData::Ref_PriceType PriceType{};
  int32_t PriceValue = 0;
  QmPacketFieldModifiedInfo FieldModifiedInfo;
  std::shared_ptr<QmDBProfile> Profile;
};

// ---- Shop purchases ----

struct RES_GOODS_BUY : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_GOODS_BUY);
  QmPacketInventoryModifiedInfo InventoryModifiedInfo;
  QmLocalPriceDict PriceDict;
  int32_t Field_ID = 0;
  std::optional<QmPacketFieldModifiedInfo> FieldModifiedInfo;  // placed goods, when any
  std::shared_ptr<QmDBProfile> Profile;
};

struct RES_CONTINUORUS_GOODS_BUY : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_CONTINUORUS_GOODS_BUY);
  QmPacketInventoryModifiedInfo InventoryModifiedInfo;
  QmLocalPriceDict PriceDict;
  int32_t Field_ID = 0;
  std::optional<QmPacketFieldModifiedInfo> FieldModifiedInfo;  // placed goods, when any
  std::shared_ptr<QmDBProfile> Profile;
};

struct RES_SETGOODS_BUY : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_SETGOODS_BUY);
  QmPacketInventoryModifiedInfo InventoryModifiedInfo;
  QmLocalPriceDict PriceDict;
};

struct RES_SEASONGOODS_BUY : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_SEASONGOODS_BUY);
  QmPacketInventoryModifiedInfo InventoryModifiedInfo;
  QmLocalPriceDict PriceDict;
};

// ---- NPC shop, goods sets, M-point exchange and promotions ----

struct Res_GetSetGoods : Res_Base {
  RT_DESCRIBED_VIRTUAL(Res_GetSetGoods);
  proto::List<proto::Obj<UserShopSetItem>> shopSetItems;
  proto::List<proto::Obj<UserShopSetInfo>> shopSetInfos;
};


// A PriceValue above 0 is the price of a forced redraw, in PriceType.
struct RES_GOODS_NPCSHOP : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_GOODS_NPCSHOP);
  int32_t PriceValue = 0;
  Quenmar::GameData::Ref_PriceType PriceType{};
  std::shared_ptr<QmDBShopNpc> dbShopNpc;
};

struct RES_GOODS_PASS_STOCKTIME : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_GOODS_PASS_STOCKTIME);
  int32_t ShopGoodsId = 0;
  Quenmar::GameData::Ref_PriceType PriceType{};
  int32_t PriceValue = 0;
};

struct RES_CHANGEMPOINTTOITEM : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_CHANGEMPOINTTOITEM);
  std::shared_ptr<QmDBProfile> m_dbProfile;
  QmPacketInventoryModifiedInfo m_modifiedInfo;
};

// The promotions to offer at login.
struct RES_CASHPROMOTION_LOGIN : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_CASHPROMOTION_LOGIN);
  std::vector<std::shared_ptr<QmDBCashPromotionInfo>> m_PromotionList;
};

// The ids of the promotions to show after a level-up.
struct RES_CASHPROMOTION_LVUP : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_CASHPROMOTION_LVUP);
  std::vector<int32_t> m_ShowPromotionList;
};

// ---- Post box ----

struct RES_POSTBOX_INFO : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_POSTBOX_INFO);
  std::map<int64_t, std::shared_ptr<QmDBPost>> PostDict;  // by post key
};

struct RES_POSTBOX_RECEIVE : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_POSTBOX_RECEIVE);
  std::shared_ptr<QmDBProfile> Profile;
  std::shared_ptr<QmDBLevelInfo> LevelInfo;
  QmPacketInventoryModifiedInfo InventoryModifiedInfo;
  std::vector<int64_t> ReceivePostList;
};

struct RES_POSTBOX_DELETE : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_POSTBOX_DELETE);
  std::vector<int64_t> DeletePostList;
};

#if QM_DEVELOPMENT_BUILD
// The developer command's reply: which command ran and the user aggregate it changed. Compiled
// into development builds only.
struct RES_CHEAT_COMMAND : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_CHEAT_COMMAND);
  enum class Command : int32_t {
    None = 0, GetGold = 1, GetCash_free = 2, GetHeart = 3, GetActionPoint = 4, GetItem = 5,
    GetAllMaterialItems = 6, GetAllUseItems = 7, GetAllFurnitureItems = 8, GetAllClothItems = 9,
    GetAllEatableItems = 10, SetUserLevel = 11, AddUserExp = 12, SetWorldLevel = 13, AddWorldExp = 14,
    SetCraftingLevel = 15, AddCraftingExp = 16, AddInventorySlotCount = 17, SetShopNpcDayofWeek = 18,
    ZoneOpen = 19, QuestAdd = 20,
  };
  int32_t cheatCommand = 0;  // a Command
  QmDBUser dbUser;
  // Zone opening: zone id -> the preset objects placed in it.
  std::map<int32_t, std::vector<std::shared_ptr<QmDBFieldObject>>> zoneOpenDic;
};
#endif  // QM_DEVELOPMENT_BUILD
