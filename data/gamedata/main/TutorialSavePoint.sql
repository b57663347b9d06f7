-- Sample rows of TutorialSavePoint.
INSERT INTO TutorialSavePoint (SavePointId, TutorialRewardId, TutorialId, IsTestData) VALUES
  (1, 1, 1, 0),
  (2, 0, 1, 0),
  (3, 3, 1, 1);
