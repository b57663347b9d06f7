-- Sample rows of FieldSpawnTileCoord.
INSERT INTO FieldSpawnTileCoord (SpawnIndex, FromFieldId, ToFieldId, StartPosTileX, StartPosTileY, StartPosWidth, StartPosHeight, IsTestData) VALUES
  (1, 1, 2, 1, 1, 3, 2, 0),
  (2, 1, 2, 2, 2, 3, 2, 0),
  (3, 1, 2, 3, 3, 3, 2, 1),
  (4, 1, 3, 10, 10, 4, 3, 0),
  (5, 5, 3, 2, 12, 2, 2, 0),
  (6, 3, 5, 7, 7, 3, 3, 0),
  (7, 1, 5, 7, 7, 3, 3, 0);
