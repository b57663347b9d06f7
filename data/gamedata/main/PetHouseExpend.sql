-- The expansion steps of the pet house.
INSERT INTO PetHouseExpend (PetHouseId, PetHouseSlotNum, PetHouseBuyPriceType, PetHouseBuyPriceValue, IsTestData, IsShow) VALUES
  (1, 3, 0, 0, 0, 1),
  (2, 4, 0, 1000, 0, 1),
  (3, 5, 0, 2000, 0, 1),
  (4, 6, 1, 3000, 0, 1);
