-- Sample rows of FieldPreset.
INSERT INTO FieldPreset (FieldId, ZoneId, CreateIndex, ParentIndex, ItemId, IsFlip, TileCoordX, TileCoordY) VALUES
  (1, 1, 1, 0, 21, 1, 1, 1),
  (1, 2, 2, 0, 22, 0, 2, 2),
  (2, 3, 3, 0, 23, 1, 3, 3),
  (2, 4, 4, 0, 24, 0, 4, 4);
