-- Lucky boxes put into groups.
INSERT INTO LuckyBoxGroup (LBGroupIndex, LBGroupId, LBId, Desc) VALUES
  (1, 1, 1, 'plaza boxes'),
  (2, 1, 2, 'plaza boxes'),
  (3, 2, 1, 'event boxes');
