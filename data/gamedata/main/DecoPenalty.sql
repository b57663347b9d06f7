-- Sample rows of DecoPenalty.
INSERT INTO DecoPenalty (EmptyTileRate, DecoPenaltyValue, DecoPenaltyVaule, IsTestData) VALUES
  (0, 0, 0, 0),
  (25, 5, 7, 0),
  (50, 10, 14, 0),
  (75, 15, 21, 0),
  (100, 20, 28, 0);
