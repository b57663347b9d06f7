#pragma once
// The older command reply of a local craft (the live craft has its own reply).

#include <cstdint>
#include <map>
#include <vector>

#include "network/local/qm_local_mode.h"
#include "offline/qm_db_inventory.h"

struct RES_CRAFTING_MAKEITEM : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_CRAFTING_MAKEITEM);
  int32_t CraftingID = 0;
  QmPacketInventoryModifiedInfo InventoryModifiedInfo;
  int32_t AddUserExp = 0;
  int32_t AddUserBuffExp = 0;
  std::vector<int32_t> AddBaseItemCounts;
  std::map<int32_t, int32_t> GetRareItems;  // item id -> count
};
