-- The contents of the shop sets.
INSERT INTO ShopSetItem (ShopSetItemIndex, ShopSetId, ItemId, ItemValue, IsBonusItem) VALUES
  (1, 1, 41, 1, 0),
  (2, 1, 42, 1, 0),
  (3, 1, 45, 1, 1),
  (4, 2, 21, 1, 0),
  (5, 2, 22, 2, 0);
