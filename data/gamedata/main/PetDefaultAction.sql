-- The pet's default action and the food preset behind it.
INSERT INTO PetDefaultAction (PDAID, PDAIcon, PDAName_Kor, PDAName_Eng, PDAName_Jpn, PDADesc_Kor, PDADesc_Eng, PDADesc_Jpn, PDAFoodId, IsTestData, IsShow) VALUES
  (1, 'icon_pet_pat', '쓰다듬기', 'Pat', 'なでる', '펫을 쓰다듬습니다.', 'Pat your pet.', 'ペットをなでます。', 1, 0, 1);
