-- The named affinity levels of pets.
INSERT INTO PetGoodFeelingTable (PetGFId, PetGFName_Kor, PetGFName_Eng, PetGFName_Jpn, PetGFDesc_Kor, PetGFDesc_Eng, PetGFDesc_Jpn, PetGFMinValue, PetGFMaxValue, isTestData, IsShow) VALUES
  (1, '서먹함', 'Distant', 'よそよそしい', '아직 어색해요', 'Still shy', 'まだ緊張している', 0, 99, 0, 1),
  (2, '친함', 'Friendly', 'なかよし', '함께 있으면 즐거워요', 'Happy together', '一緒だと楽しい', 100, 299, 0, 1),
  (3, '단짝', 'Best friends', '大親友', '둘도 없는 친구', 'Inseparable', 'かけがえのない友達', 300, 999, 0, 1);
