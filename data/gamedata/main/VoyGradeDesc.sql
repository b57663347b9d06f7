-- The voyage ranking badges.
INSERT INTO VoyGradeDesc (GradeId, CriteriaType, IconId, CriteriaValue1, CriteriaValue2, Name_Kor, Name_Eng, Name_Jpn, Desc_Kor, Desc_Eng, Desc_Jpn) VALUES
  (3, 0, 'badge_gold', '1', '2', '금 배지', 'Gold badge', '金バッジ', '금 배지 설명', 'Gold badge rank', '金バッジの説明'),
  (1, 0, 'badge_top', '1', '4', '최고 배지', 'Top badge', 'トップバッジ', '최고 배지 설명', 'Top badge rank', 'トップバッジの説明'),
  (2, 1, 'badge_silver', '0', '10', '은 배지', 'Silver badge', '銀バッジ', '은 배지 설명', 'Silver badge rank', '銀バッジの説明'),
  (4, 1, 'badge_bronze', '10', '101.0', '동 배지', 'Bronze badge', '銅バッジ', '동 배지 설명', 'Bronze badge rank', '銅バッジの説明');
