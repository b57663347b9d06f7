-- The icon of each condition kind.
INSERT INTO OpenType (Value, AtlasType, MediumIcon) VALUES
  (1, 0, 'icon_open_level'),
  (2, 0, 'icon_open_room'),
  (7, 1, 'icon_open_item'),
  (8, 1, 'icon_open_grade'),
  (9, 0, 'icon_open_zone'),
  (11, 0, 'icon_open_deco'),
  (12, 0, 'icon_open_npc');
