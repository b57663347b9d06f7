-- Pet food presets: luring and catching wild pets, and feeding owned ones.
INSERT INTO PetFoodType (PetFoodPresetId, PetFoodGroupId, PetSpawnUsePetID, PetSpawnPetIdList, PetFoodUseType, PetSpawnRateGrade1, PetSpawnRateGrade2, PetSpawnRateGrade3, PetSpawnRateGrade4, PetSpawnRateGrade5, PetCatchRateGrade1, PetCatchRateGrade2, PetCatchRateGrade3, PetCatchRateGrade4, PetCatchRateGrade5, PetCatchTime, PetEatAddExp, PetEatAddGFPoint, PetEatCoolTime, PetFoodCoolTimeShowType, PassPriceType, PassPriceValue, IsTestData, IsShow) VALUES
  (1, 1, 0, NULL, 0, 50, 30, 15, 4, 1, 85, 70, 55, 40, 25, 500, 10, 5, 600, 0, 2, 3, 0, 1),
  (2, 1, 0, NULL, 1, 50, 30, 15, 4, 1, 85, 70, 55, 40, 25, 500, 20, 10, 1200, 1, 2, 6, 0, 1),
  (3, 1, 1, '4|5', 2, 50, 30, 15, 4, 1, 85, 70, 55, 40, 25, 500, 30, 15, 1800, 2, 2, 9, 0, 1);
