-- Sample rows of DailyMissionInfoTable.
INSERT INTO DailyMissionInfoTable (MissionId, MissionType, ReqLevel, IsEssential, MissionDesc_Kor, MissionDesc_Eng, MissionDesc_Jpn, StepDesc_Kor, StepDesc_Eng, StepDesc_Jpn, StepType, Value1, Value2, Value3, Value4, Value5, Value6, Value7, RewType1, RewStatusValue1, RewItemId1, RewItemCnt1, RewType2, RewStatusValue2, RewItemId2, RewItemCnt2, RewType3, RewStatusValue3, RewItemId3, RewItemCnt3, IsShow, IsTestData) VALUES
  (1, 1, 1, 1, '미션 1', 'Mission 1', 'ミッション 1', '단계 1', 'Step 1', 'ステップ 1', 5, 10, 10, 10, 10, 10, 10, 'http://example.invalid/help', 2, 10, 1, 10, 5, 10, 1, 10, 0, 10, 1, 10, 1, 0),
  (2, 2, 2, 0, '미션 2', 'Mission 2', 'ミッション 2', '단계 2', 'Step 2', 'ステップ 2', 5, 20, 20, 20, 20, 20, 20, '', 2, 20, 2, 20, 5, 20, 2, 20, 0, 20, 2, 20, 1, 0),
  (3, 3, 3, 1, '미션 3', 'Mission 3', 'ミッション 3', '단계 3', 'Step 3', 'ステップ 3', 5, 30, 30, 30, 30, 30, 30, '', 2, 30, 3, 30, 5, 30, 3, 30, 0, 30, 3, 30, 1, 1);
