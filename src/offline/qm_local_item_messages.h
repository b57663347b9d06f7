#pragma once
// The older command replies of the local mode for trade, item upgrades and shop purchases, and
// the developer command's reply: only what the player aggregate reads from them.

#include <optional>
#include <cstdint>
#include <map>
#include <memory>

#include "gamedata/world/world_neighbour_enums.h"
#include "network/local/qm_local_mode.h"
#include "offline/qm_local_home_messages.h"
#include "offline/qm_db_inventory.h"
#include "offline/qm_db_user.h"

struct QmDBProfile;
struct QmDBLevelInfo;

// The prices a purchase paid, by price kind.
using QmLocalPriceDict = std::map<Quenmar::GameData::Ref_PriceType, int32_t>;

struct RES_REQUEST_ACCEPT : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_REQUEST_ACCEPT);
  std::shared_ptr<QmDBProfile> Profile;
  std::shared_ptr<QmDBLevelInfo> LevelInfo;
  QmPacketInventoryModifiedInfo InventoryModifiedInfo;
  int32_t NpcId = 0;
  int32_t CurrentNpcGFExp = 0;  // the NPC's affinity experience after the reward
  bool IsAlreadyDone = false;   // another user fulfilled it first
};

struct RES_MARKET_SIGNUP : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_MARKET_SIGNUP);
  QmPacketInventoryModifiedInfo InventoryModifiedInfo;
};

struct RES_MARKET_CANCEL : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_MARKET_CANCEL);
  std::shared_ptr<QmDBProfile> Profile;
  QmPacketInventoryModifiedInfo InventoryModifiedInfo;
};

struct RES_MARKET_PURCHASE : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_MARKET_PURCHASE);
  std::shared_ptr<QmDBProfile> Profile;
  QmPacketInventoryModifiedInfo InventoryModifiedInfo;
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
