-- Item 27 reformed to levels 1 and 2.
INSERT INTO ReformItemData (ItemId, OriginalId, ItemName, ReformGrade, CraftType, OpenDataId, OpenValue, NextLevel, ReqItemId, ReqItemValue, PriceType, PriceValue, DecoPoint, IsSell, IsTrade) VALUES
  (100000027, 27, '리폼 가구 +1', 1, 11, 0, 0, 0, '1', '5', 0, 500, 10, 0, 0),
  (200000027, 27, '리폼 가구 +2', 2, 11, 0, 2, 0, '1|2', '5|5', 1, 5, 15, 0, 0);
