-- Sample rows of FarmSlotData.
INSERT INTO FarmSlotData (FarmSlotIndex, FarmSlotId, SlotType, SlotOpenId, SlotOpenValue, SlotOpenPriceType, SlotOpenPriceValue, SortIndex, FarmSlotCnt) VALUES
  (1, 3, 1, 1, 10, '0', '100', 1, 10),
  (2, 3, 2, 2, 20, '0', '200', 2, 20),
  (3, 3, 3, 3, 30, '0', '300', 3, 30);
