#pragma once
// What the item info window is asked to show by id (CDItemInfo keeps the asks).

#include <cstdint>

// An item by id the window is asked to show, with its state and the buttons it offers.
struct QmUIItemInfoRequest {
  int32_t Item_ID = 0;
  int32_t Item_State = 0;  // eItemState: None 0, IsGetItem 32
  bool IsFieldObject = false, IsMine = false;
  int32_t Item_Count = 1;
  int64_t Item_BuffEndTime = 0;
  int32_t GoodsId = 0, remainFoodCount = 0;
  bool haveEatingUser = false, showSellButton = true, showUseButton = true, showFoodButton = false;
};

// Any item by id in its plain kind (no buttons; a reformed id shows its reform grade).
struct QmUICommonItemInfoRequest {
  int32_t Item_ID = 0, Item_State = 0, NewItemId = 0;
};
