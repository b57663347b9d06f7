-- Sample rows of DailyMissionBoard.
INSERT INTO DailyMissionBoard (BoardId, MissionType, OpenLevel, IsTestData) VALUES
  (1, 1, 1, 0),
  (2, 2, 2, 0),
  (3, 3, 3, 1);
