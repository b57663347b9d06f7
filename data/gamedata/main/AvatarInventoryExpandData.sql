-- Avatar slots.
INSERT INTO AvatarInventoryExpandData (AvatarId, MaxCnt, BuyPriceType, BuyPriceValue, SlotDefaultName, IsTestData, IsShow) VALUES
  (1, 1, 99, 0, 'Avatar 1', 0, 1),
  (2, 2, 1, 100, 'Avatar 2', 0, 1),
  (3, 3, 1, 200, 'Avatar 3', 0, 1);
