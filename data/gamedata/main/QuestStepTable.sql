-- Sample rows of QuestStepTable.
INSERT INTO QuestStepTable (StepId, QuestId, StepDesc_Kor, StepDesc_Eng, StepDesc_Jpn, StepDescMale_Kor, StepDescMale_Eng, StepDescMale_Jpn, StepType, Value1, Value2, Value3, Value4, Value5, Value6, Value7, IsGenderCheck, IsPass, PassPriceType, PassPriceValue, PassValueFixed, IsTestData) VALUES
  (101, 1, '단계 1', 'Step 1', 'ステップ 1', '남자 단계 1', 'Step for him 1', '彼のステップ 1', 5, 1, 3, 10, '1|2', '1|2', 6, '', 1, 1, 1, 10, 0, 0),
  (201, 2, '단계 2', 'Step 2', 'ステップ 2', '남자 단계 2', 'Step for him 2', '彼のステップ 2', 5, 2, 3, 20, '2|3', '2|3', 7, '', 0, 1, 1, 10, 0, 0),
  (301, 3, '단계 3', 'Step 3', 'ステップ 3', '남자 단계 3', 'Step for him 3', '彼のステップ 3', 5, 3, 3, 30, '3|4', '3|4', 8, '', 1, 1, 1, 10, 0, 1),
  (401, 4, '단계 4', 'Step 4', 'ステップ 4', '남자 단계 4', 'Step for him 4', '彼のステップ 4', 5, 4, 3, 40, '4|5', '4|5', 9, '', 0, 1, 1, 10, 0, 0),
  (501, 5, '단계 5', 'Step 5', 'ステップ 5', '남자 단계 5', 'Step for him 5', '彼のステップ 5', 5, 5, 3, 50, '5|6', '5|6', 10, '', 1, 1, 1, 10, 0, 0),
  (601, 6, '나무 3개', 'Timber 3', '木材 3', '나무 3개', 'Timber 3', '木材 3', 5, 1, 3, 0, '0', '0', 1, '', 0, 1, 1, 10, 0, 0),
  (701, 7, '돌 20개', 'Stone 20', '石 20', '돌 20개', 'Stone 20', '石 20', 5, 2, 20, 0, '0', '0', 2, '', 0, 1, 1, 10, 0, 0);
