-- The buff kind of a pet and the buff preset it grants at each evolution step.
INSERT INTO PetBuffInfo (PetBuffId, PetBuffType, PetBuffGrade, PetBuffEv1, PetBuffEv2, PetBuffEv3, PetBuffEv4, PetBuffEv5, PetRandomBuff, IsTestData, IsShow) VALUES
  (1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1),
  (2, 2, 2, 2, 2, 2, 2, 2, 0, 0, 1),
  (3, 3, 3, 3, 3, 3, 3, 3, 0, 0, 1),
  (4, 4, 4, 4, 4, 4, 4, 4, 1, 0, 1);
