-- Experience per pet level, by grade and evolution step.
INSERT INTO PetLvTable (PetLv, PetG1E1to2Exp, PetG1E2to3Exp, PetG1E3to4Exp, PetG1E4to5Exp, PetG2E1to2Exp, PetG2E2to3Exp, PetG2E3to4Exp, PetG2E4to5Exp, PetG3E1to2Exp, PetG3E2to3Exp, PetG3E3to4Exp, PetG3E4to5Exp, PetG4E1to2Exp, PetG4E2to3Exp, PetG4E3to4Exp, PetG4E4to5Exp, PetG5E1to2Exp, PetG5E2to3Exp, PetG5E3to4Exp, PetG5E4to5Exp, isTestData, IsShow) VALUES
  (1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1),
  (2, 10, 20, 30, 40, 20, 40, 60, 80, 30, 60, 90, 120, 40, 80, 120, 160, 50, 100, 150, 200, 0, 1),
  (3, 20, 40, 60, 80, 40, 80, 120, 160, 60, 120, 180, 240, 80, 160, 240, 320, 100, 200, 300, 400, 0, 1),
  (4, 30, 60, 90, 120, 60, 120, 180, 240, 90, 180, 270, 360, 120, 240, 360, 480, 150, 300, 450, 600, 0, 1),
  (5, 40, 80, 120, 160, 80, 160, 240, 320, 120, 240, 360, 480, 160, 320, 480, 640, 200, 400, 600, 800, 0, 1);
