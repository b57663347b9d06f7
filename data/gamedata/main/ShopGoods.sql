-- What each shop sells: the item shop's tabs 101-106, the currency shop's gold, heart and cash tabs
-- 201-203, Rovin's shop 3.
INSERT INTO ShopGoods (ShopID, ShopType, TabID, ItemId, ItemValue, BuyMethodType, StockTime, IsPass, PassPriceType, PassPriceValue, IsAppointed, DailyRate, IsTestData, ShopSortIndex) VALUES
  (1, 1, 1, 21, 1, 0, 0, 0, 0, 0, NULL, NULL, 0, 1),
  (2, 1, 1, 41, 1, 1, 0, 0, 0, 0, NULL, NULL, 0, 2),
  (3, 2, 2, 61, 100, 1, 0, 0, 0, 0, NULL, NULL, 0, 3),
  (4, 3, 3, 1, 5, 1, 3600, 1, 2, 10, '1|0|0|1|0|0|0', '0|10|20|0|30|40|50', 0, 4),
  (5, 3, 3, 11, 2, 1, 1800, 0, 2, 5, NULL, NULL, 0, 5),
  (6, 5, 501, 2, 1, 0, 0, 0, 0, 0, NULL, NULL, 0, 6),
  (7, 3, 3, 2, 5, 1, 3600, 0, 2, 5, NULL, NULL, 0, 7),
  (11, 1, 101, 31, 1, 0, 0, 0, 0, 0, NULL, NULL, 0, 11),
  (12, 1, 101, 32, 1, 0, 0, 0, 0, 0, NULL, NULL, 0, 12),
  (13, 1, 102, 35, 1, 0, 0, 0, 0, 0, NULL, NULL, 0, 13),
  (14, 1, 103, 22, 1, 0, 0, 0, 0, 0, NULL, NULL, 0, 14),
  (15, 1, 103, 23, 1, 0, 0, 0, 0, 0, NULL, NULL, 0, 15),
  (16, 1, 105, 103, 1, 1, 0, 0, 0, 0, NULL, NULL, 0, 16),
  (17, 1, 105, 104, 1, 1, 0, 0, 0, 0, NULL, NULL, 0, 17),
  (18, 1, 106, 14, 1, 1, 0, 0, 0, 0, NULL, NULL, 0, 18),
  (19, 1, 106, 101, 1, 1, 0, 0, 0, 0, NULL, NULL, 0, 19),
  (21, 2, 201, 61, 1, 1, 0, 0, 0, 0, NULL, NULL, 0, 21),
  (22, 2, 201, 65, 1, 1, 0, 0, 0, 0, NULL, NULL, 0, 22),
  (23, 2, 202, 62, 1, 1, 0, 0, 0, 0, NULL, NULL, 0, 23),
  (24, 2, 203, 63, 1, 1, 0, 0, 0, 0, NULL, NULL, 0, 24),
  (25, 2, 203, 64, 1, 1, 0, 0, 0, 0, NULL, NULL, 0, 25);
