-- Sample rows of FieldCollectData.
INSERT INTO FieldCollectData (FieldId, GatherFarmType, LimitCntLevel, LimitCnt, IsTestData) VALUES
  (1, 1, '1|5|10', '2|3|5', 0),
  (1, 2, '1|5|10', '2|3|5', 0),
  (2, 1, '1|5|10', '2|3|5', 1),
  (2, 2, '1|5|10', '2|3|5', 0);
