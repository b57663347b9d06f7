-- The expansion steps of the market stall.
INSERT INTO MarketExpandData (MarketId, MaxCnt, AddCnt, BuyPriceType, BuyPriceValue, BuyLabel_Kor, BuyLabel_Eng, IsTestData) VALUES
  (1, 4, 0, 0, 0, '4칸 확장', 'Expand to 4 slots', 0),
  (2, 5, 1, 0, 500, '5칸 확장', 'Expand to 5 slots', 0),
  (3, 6, 1, 1, 1000, '6칸 확장', 'Expand to 6 slots', 0),
  (4, 7, 1, 1, 1500, '7칸 확장', 'Expand to 7 slots', 0);
