-- Sample rows of ZoneAreaInfo.
INSERT INTO ZoneAreaInfo (ZoneId, AreaId, AreaKind, IsWall, StartX, StartY, EndX, EndY, PlaceableTileCount) VALUES
  (1, 1, 1, 1, 1, 1, 1, 1, 1),
  (2, 2, 2, 0, 2, 2, 2, 2, 2),
  (3, 3, 3, 1, 3, 3, 3, 3, 3);
