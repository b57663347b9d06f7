-- Sample rows of TutorialData.
INSERT INTO TutorialData (TutorialId, TutorialStartType, TutorialStartValue, IsTestData) VALUES
  (1, 0, 'Home', 0),
  (2, 1, 'UIInventory', 0),
  (3, 1, 'UIInventory', 1);
