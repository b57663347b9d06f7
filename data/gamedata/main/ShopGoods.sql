-- What each shop sells.
INSERT INTO ShopGoods (ShopID, ShopType, TabID, ItemId, ItemValue, BuyMethodType, StockTime, IsPass, PassPriceType, PassPriceValue, IsAppointed, DailyRate, IsTestData, ShopSortIndex) VALUES
  (1, 1, 1, 21, 1, 0, 0, 0, 0, 0, NULL, NULL, 0, 1),
  (2, 1, 1, 41, 1, 1, 0, 0, 0, 0, NULL, NULL, 0, 2),
  (3, 2, 2, 61, 100, 1, 0, 0, 0, 0, NULL, NULL, 0, 3),
  (4, 3, 3, 1, 5, 1, 3600, 1, 2, 10, '1|0|0|1|0|0|0', '0|10|20|0|30|40|50', 0, 4),
  (5, 3, 3, 11, 2, 1, 1800, 0, 2, 5, NULL, NULL, 0, 5),
  (6, 5, 501, 2, 1, 0, 0, 0, 0, 0, NULL, NULL, 0, 6);
