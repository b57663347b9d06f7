-- Sample rows of ZoneIconType.
INSERT INTO ZoneIconType (Value, AtlasType, IconSpriteName, ZoneId) VALUES
  (1, 0, 'zone_icon_01_Off', 1),
  (2, 1, 'zone_icon_02_Off', 2),
  (3, 2, 'zone_icon_03_Off', 3),
  (4, 3, 'zone_icon_04_Off', 4);
