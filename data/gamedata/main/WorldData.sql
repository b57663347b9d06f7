-- Sample rows of WorldData.
INSERT INTO WorldData (WorldId, WorldType, IconId, AtlasType, Name_Kor, Name_Eng, Name_Jpn, Desc_Kor, Desc_Eng, Desc_Jpn, OpenDataId, OpenValue, AnimName, IsSaveLevel, IsShow, SortIndex) VALUES
  (1, 1, 'worlddata_iconid_1', 0, '월드 이름 1', 'World name 1', 'ワールド 名前 1', '월드 설명 1', 'World description 1', 'ワールド 説明 1', '1|2', '1|2', 'animname_1_a|animname_1_b', 1, 1, 1),
  (2, 3, 'worlddata_iconid_2', 1, '월드 이름 2', 'World name 2', 'ワールド 名前 2', '월드 설명 2', 'World description 2', 'ワールド 説明 2', '2|3', '2|3', 'animname_2_a|animname_2_b', 0, 1, 2),
  (3, 6, 'worlddata_iconid_3', 2, '월드 이름 3', 'World name 3', 'ワールド 名前 3', '월드 설명 3', 'World description 3', 'ワールド 説明 3', '3|4', '3|4', 'animname_3_a|animname_3_b', 1, 1, 3);
