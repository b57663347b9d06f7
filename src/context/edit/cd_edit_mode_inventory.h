#pragma once
// The working copy of the player's inventory while an editing mode lasts. Taking items out to
// place them, storing them back and selling change the copy only; the live inventory changes
// through the server's answer to the request built from the difference below.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "context/inventory/cd_inventory.h"
#include "context/inventory/qm_inventory_index_order.h"
#include "runtime/base/enum_names.h"

class CDProfile;

// Which items the editor's strip lists (EditSearchType).
enum class EditSearchType : int32_t { NONE = 0, TOTAL = 1, FURNITURE = 2, FOOD = 3, FARMCRAFT = 4 };
// Where an item may stand (EditSelectType bits).
enum EditSelectType : int32_t {
  EditSelect_NONE = 1,
  EditSelect_INDOOR = 2,
  EditSelect_OUTDOOR = 4,
  EditSelect_WALL = 8,
  EditSelect_FLOOR = 16,
  EditSelect_All = 30,
};

// The edit kinds (CDEditMode's eKind). RoomEdit is only a filter kind of the working inventory.
#define QM_ENUM_eEditKind(X)                                                                      \
  X(None, 0) X(FieldEdit, 1) X(DressRoom, 2) X(FarmingSelect, 3) X(AmpouleSelect, 4) X(ShopEdit, 5) \
  X(RoomEdit, 6) X(CharCheatView, 7)
RT_ENUM(eEditKind, int32_t, QM_ENUM_eEditKind);

class CDEditModeInventory : public CDInventory {
 public:
  RT_DESCRIBED_VIRTUAL(CDEditModeInventory);
  using ItemCountMap = std::map<int32_t, int32_t>;
  using UniqClientKeyMap = std::map<int64_t, CDInventoryUniqItemPtr>;

  ItemCountMap SellStackItemDic;
  // The live inventory the copy was taken from; none once it is gone.
  std::weak_ptr<CDInventory> originalInventory;

  void Init(const std::shared_ptr<CDInventory>& inventory);
  // Ends an editing mode: forgets the sold stacks; the copied items stay until the next Init.
  void Clear() override;
  void ClearAll();

  std::vector<CDInventoryStackItemPtr> GetDisplayStackItems(eEditKind kind);
  std::vector<CDInventoryStackItemPtr> GetInventoryItemsBySearchType(eEditKind editModeKind, EditSearchType searchType,
                                                                     int32_t selectType,
                                                                     const std::optional<std::string>& keyword);
  std::vector<CDInventoryStackItemPtr> GetDisplaySkinStackItems(int32_t skinType, bool loadAllSkins) const;
  bool IsCheck_InventorySlot(const Quenmar::GameData::DBC_ItemData* row, int32_t count, int32_t itemId) const;
  bool EditMode_AddItem(const Quenmar::GameData::DBC_ItemData* row, int64_t itemUniqueKey, int32_t itemId);
  bool EditMode_RemoveItem(int64_t itemClientKey);
  bool EditMode_RemoveItemById(int32_t itemId);
  bool EditMode_SellItem(int32_t itemID, int32_t sellCount, CDProfile& profile, int64_t itemClientKey);
  // Count changes per item (0 kept for unchanged items), unique items new to the copy, and the
  // sold stacks; true when something is to be sent.
  bool GetEditMode_ModifiedInfo(ItemCountMap& stackItems, UniqClientKeyMap& newUniqItemDic,
                                UniqClientKeyMap& removeUniqItemDic, ItemCountMap& sellStackItemDic,
                                UniqClientKeyMap& sellUniqItemDic) const;
  // Local mode's post box: receivable items added to test the room they need.
  void AddItem(const CDInventoryUniqItemPtr& unique);
  void AddItem(const CDInventoryStackItemPtr& stack);

  // Positions in StackItemList of the stacks SortByIndex lists for the all-but-clothes tab, in its
  // order without favourites or reversal. The list's tabs, filters and searches all read this one
  // order, so it is kept between calls and sorted again only when an entry's place, row or sort
  // fields differ from the last sort: a count set on an entry in place is seen as surely as an
  // added or removed stack.
  const std::vector<uint32_t>& IndexOrder();

 private:
  bool RemoveOneOf(const CDInventoryStackItemPtr& stack);
  // The fields the kept order was sorted on, one per entry of StackItemList; the next call's
  // fields (kept to reuse its memory); the order.
  std::vector<QmInventoryIndexFields> indexOrderSorted_;
  std::vector<QmInventoryIndexFields> indexOrderNow_;
  std::vector<uint32_t> indexOrder_;
};

// A place item a room may hold: furniture or a skin, no crafting object, not eatable, on floors.
bool IsPossiblePlaceInRoom(const Quenmar::GameData::DBC_ItemData* row);
// The sell price of one unit: the row's, plus 10 % per upgrade level of an upgraded item id.
int32_t EditModeUnitSellPrice(const Quenmar::GameData::DBC_ItemData& row, int32_t itemId);
