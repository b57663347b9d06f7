-- Sample rows of QuestRewardExtraTable.
INSERT INTO QuestRewardExtraTable (RewExtraGroupId, RewType1, RewStatusValue1, RewItemId1, RewItemCnt1, RewType2, RewStatusValue2, RewItemId2, RewItemCnt2, RewType3, RewStatusValue3, RewItemId3, RewItemCnt3) VALUES
  (1, 0, 10, 1, 10, 0, 10, 1, 10, 0, 10, 1, 10),
  (2, 1, 20, 2, 20, 1, 20, 2, 20, 1, 20, 2, 20),
  (3, 2, 30, 3, 30, 2, 30, 3, 30, 2, 30, 3, 30),
  (4, 2, 300, 0, 0, 3, 10, 0, 0, 5, 0, 5, 2);
