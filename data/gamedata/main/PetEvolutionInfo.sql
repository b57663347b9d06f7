-- Materials and price of each evolution step, by pet grade.
INSERT INTO PetEvolutionInfo (PetEvolutionId, PetGrade, PetEv1To2ItemIdList, PetEv1To2ItemValueList, PetEv1To2BuyPriceType, PetEv1To2BuyPriceValue, PetEv2To3ItemIdList, PetEv2To3ItemValueList, PetEv2To3BuyPriceType, PetEv2To3BuyPriceValue, PetEv3To4ItemIdList, PetEv3To4ItemValueList, PetEv3To4BuyPriceType, PetEv3To4BuyPriceValue, PetEv4To5ItemIdList, PetEv4To5ItemValueList, PetEv4To5BuyPriceType, PetEv4To5BuyPriceValue, IsTestData, IsShow) VALUES
  (1, 1, NULL, NULL, 0, 100, '2|3', '3|1', 0, 200, '3|4', '4|1', 0, 300, '4|5', '5|1', 2, 400, 0, 1),
  (2, 2, '1|2', '3|1', 0, 200, '2|3', '4|1', 0, 400, '3|4', '5|1', 0, 600, '4|5', '6|1', 2, 800, 0, 1),
  (3, 3, '1|2', '4|1', 0, 300, '2|3', '5|1', 0, 600, '3|4', '6|1', 0, 900, '4|5', '7|1', 2, 1200, 0, 1),
  (4, 4, '1|2', '5|1', 0, 400, '2|3', '6|1', 0, 800, '3|4', '7|1', 0, 1200, '4|5', '8|1', 2, 1600, 0, 1),
  (5, 5, '1|2', '6|1', 0, 500, '2|3', '7|1', 0, 1000, '3|4', '8|1', 0, 1500, '4|5', '9|1', 2, 2000, 0, 1);
