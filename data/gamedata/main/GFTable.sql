-- Sample rows of GFTable.
INSERT INTO GFTable (GFLv, GFExp, GFName_Kor, GFName_Eng, GFName_Jpn, IsTestData) VALUES
  (1, 0, '친밀도 1', 'Affinity 1', '親密度 1', 0),
  (2, 100, '친밀도 2', 'Affinity 2', '親密度 2', 0),
  (3, 300, '친밀도 3', 'Affinity 3', '親密度 3', 0),
  (4, 600, '친밀도 4', 'Affinity 4', '親密度 4', 0),
  (5, 1000, '친밀도 5', 'Affinity 5', '親密度 5', 0);
