-- Sample rows of GoogleAchieveTable.
INSERT INTO GoogleAchieveTable (googleAchiID, googleAchiID_Beta, googleAchiID_Live, steptype, IsTestData) VALUES
  (1, 'googleachievetable_googleachiid_beta_1', 'ach_live_1', 0, 0),
  (2, 'googleachievetable_googleachiid_beta_2', 'ach_live_2', 1, 0),
  (3, 'googleachievetable_googleachiid_beta_3', 'ach_live_3', 2, 1);
