-- D-day rewards.
INSERT INTO DdayReward (DdayRewId, NpcId, DdayRewDay, Desc_Kor, Desc_Eng, Desc_Jpn, IsRew, RewType, RewItemId, RewValue, IsExpire, ExpireTime, SortIndex, IsTestData, IsShow) VALUES
  (1, 1, 7, '일주일 축하', 'One week together', '1週間記念', 1, 5, 14, 1, 1, 604800, 1, 0, 1),
  (2, 2, 30, '한 달 축하', 'One month together', '1か月記念', 1, 3, 0, 20, 0, 0, 2, 0, 1);
