-- Regular incomes (loaded, not read).
INSERT INTO RegularData (RegularIndex, RegularType, RegularDay, GetGoldValue, GetHeartValue, GetPayCashValue, GetFreeCashValue, GetItemId, GetItemValue, Desc_Kor, Desc_Eng, Desc_Jpn, IsTestData) VALUES
  (1, 0, 7, 100, 0, 0, 0, '1', '2', '정기 보상 1', 'Regular income 1', '定期報酬 1', 0),
  (2, 1, 30, 0, 5, 0, 0, NULL, NULL, '정기 보상 2', 'Regular income 2', '定期報酬 2', 0);
