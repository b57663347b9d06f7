-- Sample rows of FieldSpawnTileCoord.
INSERT INTO FieldSpawnTileCoord (SpawnIndex, FromFieldId, ToFieldId, StartPosTileX, StartPosTileY, StartPosWidth, StartPosHeight, IsTestData) VALUES
  (1, 1, 2, 1, 1, 3, 2, 0),
  (2, 1, 2, 2, 2, 3, 2, 0),
  (3, 1, 2, 3, 3, 3, 2, 1);
