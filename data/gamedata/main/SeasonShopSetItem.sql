-- The items of the season shop's sets.
INSERT INTO SeasonShopSetItem (SetItemIndex, SeasonSetId, ItemId, IsTestData, IsShow, SortIndex) VALUES
  (1, 1, 43, 0, 1, 2),
  (2, 1, 44, 0, 1, 1),
  (3, 2, 23, 0, 1, 1),
  (4, 2, 24, 0, 1, 2),
  (5, 3, 25, 1, 1, 1);
