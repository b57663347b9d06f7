-- The goods that a lucky box can give.
INSERT INTO LBGoods (LBRewardId, LBId, ItemId, ItemValue, LBItemGrade, LBItemRate, LBItemLimit, LBItemLimitTime, LBMustItem, SortIndex, IsTestData) VALUES
  (1, 1, 46, 1, 2, 5, 1, '0|24', 1, 1, 0),
  (2, 1, 27, 1, 1, 20, 0, NULL, 0, 2, 0),
  (3, 1, 12, 3, 0, 75, 0, NULL, 0, 3, 0),
  (4, 2, 13, 1, 0, 90, 0, NULL, 0, 1, 0),
  (5, 2, 28, 1, 1, 10, 0, NULL, 0, 2, 0);
