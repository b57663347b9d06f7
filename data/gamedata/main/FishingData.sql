-- Sample rows of FishingData.
INSERT INTO FishingData (MinigameId, GameTime, RegenOrder, AttachedSkinName) VALUES
  (1, 1, '1|2', 'fishingdata_attachedskinname_1'),
  (2, 2, '2|3', 'fishingdata_attachedskinname_2'),
  (3, 3, '3|4', 'fishingdata_attachedskinname_3');
