-- Sample rows of DecoBonus.
INSERT INTO DecoBonus (DecoBonusId, MinDeco, MaxDeco, DecoRate, IsTestData) VALUES
  (1, 0, 99, 0, 0),
  (2, 100, 499, 5, 0),
  (3, 500, 999, 10, 1);
