#pragma once
// QmNetGameData: the lookups the client builds once from the loaded table caches (shop goods,
// crafting lists, grade chains, fields and zones, farm rows, deco bonus, levels, NPC affinity,
// scripts, animation follow-ups, selection lists, share groups, expansion limits). Rows are the
// caches' own; nothing here copies a row. Every build starts from empty containers, so a rebuild
// under another test-data flag leaves nothing of the previous one behind.
//
// "Map" fields enumerate in the order keys were first added (rt::OrderedMap), "sorted map"
// fields ascend by key (std::map).

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gamedata/derived/res_level_up_info.h"
#include "gamedata/items/crafting_tables.h"
#include "gamedata/items/expand_tables.h"
#include "gamedata/items/item_data.h"
#include "gamedata/items/item_type_tables.h"
#include "gamedata/items/level_tables.h"
#include "gamedata/items/preset_tables.h"
#include "gamedata/pets_shops/friend_script.h"
#include "gamedata/pets_shops/invite_reward.h"
#include "gamedata/pets_shops/season_shop_set_info.h"
#include "gamedata/pets_shops/season_shop_set_item.h"
#include "gamedata/pets_shops/shop_goods.h"
#include "gamedata/pets_shops/shop_set_info.h"
#include "gamedata/pets_shops/shop_set_item.h"
#include "gamedata/world/deco_bonus.h"
#include "gamedata/world/farm_data.h"
#include "gamedata/world/field_list.h"
#include "gamedata/world/google_achieve_table.h"
#include "gamedata/world/minigame_data.h"
#include "gamedata/world/summon_npc_script.h"
#include "gamedata/world/zone_list.h"
#include "runtime/base/multi_map.h"
#include "runtime/base/ordered_map.h"
#include "runtime/base/seam.h"

// An item of the player's inventory stacks (the inventory context owns the type).
class CDInventoryItem;

namespace Quenmar::GameData {

// What the derived data reads of the running client: the network kind, the shared random
// source and the player's inventory.
class IQmDerivedDataClient {
 public:
  // The player's stack items with their item rows, in inventory order.
  using StackItems = std::vector<std::pair<std::shared_ptr<CDInventoryItem>, const DBC_ItemData*>>;
  virtual ~IQmDerivedDataClient() = default;
  // Whether the network kind is the online one (QmNetwork.Kind == Orvik).
  virtual bool IsOnlineNetwork() = 0;
  // Uniform in [min, max).
  virtual int32_t RandomNumber(int32_t min, int32_t max) = 0;
  virtual StackItems PlayerStackItems() = 0;
  // The network core's error log.
  virtual void LogError(const std::string& text) = 0;
};

// Online, the derived data's own seedable generator (QmNetGameData::SeedRandom), no inventory,
// errors dropped.
class QmDerivedDataDefaults : public IQmDerivedDataClient {
 public:
  bool IsOnlineNetwork() override { return true; }
  int32_t RandomNumber(int32_t min, int32_t max) override;
  StackItems PlayerStackItems() override { return {}; }
  // The network core's error log discards its input in this client.
  void LogError(const std::string&) override {}
};
rt::Seam<IQmDerivedDataClient>& DerivedDataClientSeam();

// The local mode's record of new-goods tags: one call per money-shop tab (none: nothing kept).
using QmLocalShopTagCheck = std::function<void(int32_t tabId, const std::vector<const DBC_ShopGoods*>& goods)>;
rt::Seam<QmLocalShopTagCheck>& LocalShopTagCheckSeam();

class QmNetGameData {
 public:
  template <typename T>
  using Rows = std::vector<const T*>;

  // --- lifecycle ---
  // The shared instance, made and built on first access.
  static QmNetGameData* Get();
  static bool IsInstancing();
  static void Clear();
  void Init() {}
  // The whole build, each step from empty containers.
  void InitGameData();

  // The installed answers dropped, and the own random source reseeded from entropy.
  static void ResetNeighbours();
  static void SeedRandom(int32_t seed);

  // --- shop goods ---
  const std::map<int32_t, Rows<DBC_ShopGoods>>* GetShopGoodsDataByTabID(int32_t TabId) const;
  const Rows<DBC_ShopGoods>* GetCashShopGoodsDataByTabID(int32_t TabId) const;
  const Rows<DBC_ShopGoods>& GetDayShopGoodsData() const { return m_DayShopGoodsDataList; }
  const Rows<DBC_ShopGoods>& GetRoomShopGoodsData() const { return m_RoomShopGoodsDataList; }
  const Rows<DBC_ShopSetInfo>& GetShopSetInfoList() const { return m_ShopSetInfoList; }
  const std::map<int32_t, const DBC_ShopSetItem*>* GetShopSetItemBySetId(int32_t ShopSetId) const;
  int32_t GetBonusItemIdByShopSetId(int32_t ShopSetId) const;
  // The list of a kind; for NONE every kind's rows by SortIndex: the kind's own list when one
  // kind holds rows, else a combined list that the next such call refills.
  const Rows<DBC_SeasonShopSetInfo>* GetSeasonShopSetInfoData(Type_SetItemType setItemType) const;
  // A new list by SortIndex; none for a set without an entry.
  std::optional<Rows<DBC_SeasonShopSetItem>> GetSeasonShopItemById(int32_t SeasonSetId) const;
  bool IsShowSeasonOffToggleTab() const { return m_SeasonOffInfoDict.Count() > 1; }

  // --- crafting, reform, grade chains ---
  using CraftMap = rt::OrderedMap<int32_t, const DBC_CraftingData*>;
  // The craft type's shortcut list, or for a public crafting object the object's other rows in
  // a map that the next such call refills.
  const CraftMap* GetCraftList(Ref_CraftType CraftType, int32_t CraftObjItemId);
  void CheckCraftingPeriod(Ref_CraftType CraftType);
  const rt::OrderedMap<int32_t, int32_t>* GetCraftItemIDList(int32_t Item_ID) const;
  const std::vector<std::shared_ptr<CDInventoryItem>>& GetReformList(
      Ref_CraftType CraftType, int32_t CraftObjItemId);
  const DBC_CraftingData* InContainItemInCraftingReward(int32_t ItemId, int32_t ItemGroupId) const;
  int32_t IsCraftingResultItem(const DBC_CraftingData* dbcCraftingData, int32_t ItemId) const;
  const DBC_CraftingData* GetRecipeCraftingDataByItem(int32_t RecipeItemId, int32_t ItemId,
                                                      bool IsContinueous) const;
  const DBC_CraftingData* GetCraftingDataByItem(const DBC_CraftingData* dbcCraftingData,
                                                int32_t ItemId, bool IsContinueous) const;
  int32_t GetNextGradeItemID(int32_t ItemGroupID, int32_t ItemGrade) const;

  // --- fields, zones, farm rows ---
  const Rows<DBC_FieldList>& DefaultFields() const { return m_DefaultFieldList; }
  const Rows<DBC_FieldList>& GetRoomList() const { return m_RoomList; }
  const rt::OrderedMap<int32_t, const DBC_ZoneList*>* GetZoneList(int32_t fieldID) const;
  const Rows<DBC_ZoneList>* GetDefaultZoneList(int32_t fieldID) const;
  int32_t GetZoneID(int32_t fieldid, int32_t groupid) const;
  const Rows<DBC_FarmData>* GetFarmDatasByItemID(int32_t itemID) const;
  const Rows<DBC_FarmData>* GetFarmDatasByGatherFarmType(Type_GatherFarmType gatherFarmType) const;

  // --- levels, deco points, NPC affinity ---
  const DBC_UserPreset* UserPreset();
  int32_t GetDecoBonusRate(int32_t currentDeco) const;
  int32_t GetDecoPenaltyByTileCount(int32_t currentTileCount, int32_t totalTileCount) const;
  int32_t MinDecoPoint() const { return MinDecoPoint_; }
  int32_t MaxDecoPoint() const { return MaxDecoPoint_; }
  int32_t MinDecoPoint_BonusRate() const { return MinDecoPoint_BonusRate_; }
  int32_t MaxDecoPoint_BonusRate() const { return MaxDecoPoint_BonusRate_; }
  void SetMinDecoPoint(int32_t v) { MinDecoPoint_ = v; }
  void SetMaxDecoPoint(int32_t v) { MaxDecoPoint_ = v; }
  void SetMinDecoPoint_BonusRate(int32_t v) { MinDecoPoint_BonusRate_ = v; }
  void SetMaxDecoPoint_BonusRate(int32_t v) { MaxDecoPoint_BonusRate_ = v; }
  const std::map<int32_t, int32_t>& GetGFTableDic() const { return GFTable; }
  std::vector<int32_t> GetGFTableLevelList() const;
  const DBC_LevelTable::List* SortedLevelTable();
  int32_t MaxUserLevel() const { return MaxUserLevel_; }
  int64_t MaxUserExp() const { return MaxUserExp_; }
  void GetUserLevelInfoByExp(int64_t prevExp, int32_t addExp, int32_t& resultLevel,
                             int64_t& resultExp, ResLevelUpInfo* levelUpInfo);
  void GetUserLevelInfoByLevel(int32_t level, int32_t& resultLevel, int64_t& resultExp) const;

  // --- scripts, achievements, animation follow-ups ---
  const DBC_FriendScript* GetRandomFriendScript(Type_FriendScriptType scriptType) const;
  const DBC_SummonNpcScript* GetSummonNPCScript(int32_t npcId,
                                                Type_SummonNpcActionType key) const;
  const Rows<DBC_GoogleAchieveTable>* GetGoogleAchieveTable(
      Type_GoogleAchieveSteptype stepType) const;
  std::string GetNextAnimation(const std::string& prevAnimName,
                               const std::string& curAnimName) const;

  // --- selection lists, share groups, expansion limits ---
  const std::map<int32_t, const DBC_MinigameData*>& GetMiniGameDataList() const {
    return m_MinigameDataDict;
  }
  bool IsNextInventoryExpandData(int32_t CurrentExpandID) const;
  bool IsNextDressRoomExpandData(int32_t CurrentExpandID) const;
  bool IsNextPetHouseExpandData(int32_t CurrentExpandID) const;
  bool IsNextAvatarExpandData(int32_t CurrentExpandID) const;
  const Rows<DBC_ItemData>& GetProductItemDataList() const { return ProductItemDataList; }
  const rt::OrderedMap<Ref_ItemType, Rows<DBC_ItemData>>& GetRequestSelectItemList();
  static bool IsAddItemByTap(Ref_ItemType Tap_ItemType, const DBC_ItemData* ItemData);
  const Rows<DBC_LimitShareGroup>* GetLimitShareDatas(int32_t LsgId) const;
  const DBC_LimitShareGroup* GetLimitShareGroupData(int32_t LsgId, int32_t ItemId) const;
  int32_t GetLimitShareGroupCount(int32_t LsgId, int32_t ItemId) const;
  const Rows<DBC_InviteReward>& GetInviteRewardData() const { return dbcAllInviteReward; }
  const DBC_InviteReward* GetNextInviteData(int32_t CurrentCount) const;

  // --- fields, in declaration order ---
  const DBC_UserPreset* mUserPreset = nullptr;
  rt::OrderedMap<int32_t, rt::OrderedMap<int32_t, int32_t>> m_GroupItemDataDict;
  rt::OrderedMap<int32_t, Rows<DBC_LimitShareGroup>> m_LimitShareGroupData;
  // The invite rewards in table order; test rows only while test data are allowed.
  Rows<DBC_InviteReward> dbcAllInviteReward;
  rt::OrderedMap<int32_t, std::map<int32_t, Rows<DBC_ShopGoods>>> m_ShopItemDataDict;
  rt::OrderedMap<int32_t, Rows<DBC_ShopGoods>> m_CashShopGoodsDataDict;
  Rows<DBC_ShopGoods> m_DayShopGoodsDataList;
  Rows<DBC_ShopGoods> m_RoomShopGoodsDataList;
  Rows<DBC_ShopSetInfo> m_ShopSetInfoList;
  rt::OrderedMap<int32_t, std::map<int32_t, const DBC_ShopSetItem*>> m_ShopSetItemDict;
  rt::OrderedMap<Type_SetItemType, Rows<DBC_SeasonShopSetInfo>> m_SeasonOffInfoDict;
  rt::OrderedMap<int32_t, std::map<int32_t, const DBC_SeasonShopSetItem*>> m_SeasonOffItemDict;
  std::map<int32_t, const DBC_MinigameData*> m_MinigameDataDict;
  std::map<int32_t, rt::OrderedMap<int32_t, int32_t>> m_CraftMakeDict;
  std::map<Ref_CraftType, CraftMap> m_CraftListDict;
  std::map<Ref_CraftType, CraftMap> m_NotShotcutCraftListDict;
  std::vector<std::shared_ptr<CDInventoryItem>> m_ReformApplyList;
  std::unique_ptr<rt::OrderedMap<Ref_ItemType, Rows<DBC_ItemData>>> RequestSelectItemDict;
  Rows<DBC_ItemData> ProductItemDataList;
  int32_t MarketExpandMaxId = 0;
  int32_t InventorySlotMaxCount = 0;
  int32_t DressRoomSlotMaxCount = 0;
  int32_t InventoryExpandData_MaxCount = 0;
  int32_t DressRoomExpandData_MaxCount = 0;
  int32_t PetHouseExpandData_LastID = 0;
  int32_t AvatarExpandData_LastID = 0;
  Rows<DBC_FieldList> m_DefaultFieldList;
  rt::OrderedMap<int32_t, rt::OrderedMap<int32_t, const DBC_ZoneList*>> mFieldIDToZones;
  rt::MultiMap<int32_t, const DBC_ZoneList*> m_DefaultZoneList;
  rt::OrderedMap<int32_t, rt::OrderedMap<int32_t, int32_t>> mFieldOfZoneIDs;
  Rows<DBC_FieldList> m_RoomList;
  rt::OrderedMap<int32_t, Rows<DBC_FarmData>> ItemID_To_FarmData;
  rt::OrderedMap<Type_GatherFarmType, Rows<DBC_FarmData>> GatherFarmType_To_FarmData;
  Rows<DBC_DecoBonus> SortedDecoBonus;
  std::map<int32_t, int32_t> GFTable;
  int32_t GF_MAX_EXP = 0;
  DBC_LevelTable::List* mSortedLevelTable = nullptr;
  rt::OrderedMap<Type_FriendScriptType, Rows<DBC_FriendScript>> FriendScriptDic;
  rt::OrderedMap<Type_GoogleAchieveSteptype, Rows<DBC_GoogleAchieveTable>> GoogleAchievementDic;
  rt::OrderedMap<std::string, rt::OrderedMap<std::string, std::string>> AnimChangeDic;

 private:
  // Build steps, in build order.
  void SetMiniGameData();
  void SetCraftingData();
  void SetInventoryExtendData();
  void SetMarketExpandData();
  void SetProductItemDataList();
  void SetShopItemData();
  const rt::OrderedMap<Ref_ItemType, Rows<DBC_ItemData>>& SetRequestSelectItemList();
  void SetGroupItemData();
  void SetLimitShareGroupData();
  void SetInviteRewardData();
  void InitFieldData();
  void InitFarmData();
  void InitDecoData();
  void InitGFTable();
  void InitLevelTable();
  void InitFriendScriptData();
  void InitGoogleAchievement();
  void InitAnimChangeList();

  // The chain walk of the result search; `visited` holds the recipe items on the way, so a
  // cycle of recipes ends the walk instead of recursing for ever.
  const DBC_CraftingData* RecipeCraftingDataByItem(int32_t RecipeItemId, int32_t ItemId,
                                                   bool IsContinueous,
                                                   std::vector<int32_t>& visited) const;
  const DBC_CraftingData* CraftingDataByItem(const DBC_CraftingData* row, int32_t ItemId,
                                             bool IsContinueous,
                                             std::vector<int32_t>& visited) const;

  mutable Rows<DBC_SeasonShopSetInfo> m_SeasonOffAllList;
  CraftMap m_PublicCraftList;
  int32_t MinDecoPoint_ = 0;
  int32_t MaxDecoPoint_ = 0;
  int32_t MinDecoPoint_BonusRate_ = 0;
  int32_t MaxDecoPoint_BonusRate_ = 0;
  int32_t MaxUserLevel_ = 0;
  int64_t MaxUserExp_ = 0;

  static std::unique_ptr<QmNetGameData> _instance;
};

}  // namespace Quenmar::GameData
