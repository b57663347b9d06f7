-- Inventory steps from the starting step 0.
INSERT INTO InventoryExpandData (InvenId, MaxCnt, AddCnt, BuyPriceType, BuyPriceValue, BuyLabel_Kor, BuyLabel_Eng, IsTestData) VALUES
  (0, 50, 0, 99, 0, '확장 0', 'Expand 0', 0),
  (1, 60, 10, 0, 1000, '확장 1', 'Expand 1', 0),
  (2, 75, 10, 1, 10, '확장 2', 'Expand 2', 0),
  (3, 90, 15, 1, 20, '확장 3', 'Expand 3', 0);
