-- Sample rows of MinigameLevelTable.
INSERT INTO MinigameLevelTable (WorldId, MinigameLevel, MinigameExp) VALUES
  (3, 1, 100),
  (3, 2, 200),
  (3, 3, 300);
