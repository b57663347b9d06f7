-- Sample rows of DailyMissionRewardTable.
INSERT INTO DailyMissionRewardTable (RewardLv, RewType1, RewStatusValue1, RewItemId1, RewItemCnt1, RewType2, RewStatusValue2, RewItemId2, RewItemCnt2, RewType3, RewStatusValue3, RewItemId3, RewItemCnt3, IsTestData) VALUES
  (1, 2, 10, 1, 10, 5, 10, 11, 10, 3, 10, 1, 10, 0),
  (10, 2, 20, 2, 20, 5, 20, 12, 20, 3, 20, 2, 20, 0),
  (20, 2, 30, 3, 30, 5, 30, 13, 30, 3, 30, 3, 30, 1);
