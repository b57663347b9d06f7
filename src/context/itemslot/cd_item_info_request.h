#pragma once
// What the item information window is opened with by an item id (a row, a display, a goods row):
// the item, its state and count, and the buttons offered.

#include <cstdint>

struct QmUIItemInfoRequest {
  int32_t Item_ID = 0;
  int32_t Item_State = 0;  // eItemState: None 0, IsGetItem 32
  bool IsFieldObject = false, IsMine = false;
  int32_t Item_Count = 1;
  int64_t Item_BuffEndTime = 0;
  int32_t GoodsId = 0, remainFoodCount = 0;
  bool haveEatingUser = false, showSellButton = true, showUseButton = true, showFoodButton = false;
};
