-- Sample rows of FarmSlotData: the mine's (item 73, slot family 3) levels of one to five slots;
-- the fifth asks for level 30, above the sample player's.
INSERT INTO FarmSlotData (FarmSlotIndex, FarmSlotId, SlotType, SlotOpenId, SlotOpenValue, SlotOpenPriceType, SlotOpenPriceValue, SortIndex, FarmSlotCnt) VALUES
  (1, 3, 1, 1, 1, '0', '0', 1, 1),
  (2, 3, 1, 1, 1, '0', '200', 2, 2),
  (3, 3, 1, 1, 5, '0', '500', 3, 3),
  (4, 3, 1, 1, 10, '0', '1000', 4, 4),
  (5, 3, 1, 1, 30, '0', '2000', 5, 5);
