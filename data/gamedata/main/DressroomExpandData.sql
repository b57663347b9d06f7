-- Dress-room steps from the starting step 0.
INSERT INTO DressroomExpandData (DressroomId, MaxCnt, AddCnt, BuyPriceType, BuyPriceValue, BuyLabel_Kor, BuyLabel_Eng, IsTestData) VALUES
  (0, 30, 0, 99, 0, '확장 0', 'Expand 0', 0),
  (1, 40, 10, 1, 10, '확장 1', 'Expand 1', 0),
  (2, 50, 10, 1, 20, '확장 2', 'Expand 2', 0);
