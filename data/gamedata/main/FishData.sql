-- Sample rows of FishData.
INSERT INTO FishData (FishId, ObjType, IconId, AtlasType, Name_Kor, Name_Eng, Name_Jpn, Score, Speed, ZoneCount, ZoneSize, GroupValue, GroupRate) VALUES
  (1, 1, 'fishdata_iconid_1', 0, '물고기 이름 1', 'Fish name 1', '魚 名前 1', 1, 1.5, 1, 1, '1|2', '1|2'),
  (2, 2, 'fishdata_iconid_2', 1, '물고기 이름 2', 'Fish name 2', '魚 名前 2', 2, 1.5, 2, 2, '2|3', '2|3'),
  (3, 1, 'fishdata_iconid_3', 2, '물고기 이름 3', 'Fish name 3', '魚 名前 3', 3, 1.5, 3, 3, '3|4', '3|4');
