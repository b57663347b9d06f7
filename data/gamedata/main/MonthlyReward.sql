-- The monthly login bonus, one row per day of the month.
INSERT INTO MonthlyReward (DailyRewId, DailyRewDay, RewDesc_Kor, RewDesc_Eng, RewDesc_Jpn, IconId, AtlasType, NpcId, RewType, RewStatusValue, RewItemId, RewItemCnt, RewGfNpcId, RewGfValue, Effect, IsTestData) VALUES
  (1, 3, '3일차 보상', 'Day 3 reward', '3日目の報酬', 'daily_3', 1, 1, 5, 0, '1', '3', NULL, NULL, 0, 0),
  (2, 1, '1일차 보상', 'Day 1 reward', '1日目の報酬', 'daily_1', 1, 1, 2, 500, NULL, NULL, NULL, NULL, 0, 0),
  (3, 2, '2일차 보상', 'Day 2 reward', '2日目の報酬', 'daily_2', 1, 1, 5, 0, '2|3', '1|1', NULL, NULL, 0, 0),
  (4, 4, '4일차 보상', 'Day 4 reward', '4日目の報酬', 'daily_4', 1, 1, 6, 0, NULL, NULL, '1', '10', 1, 0);
