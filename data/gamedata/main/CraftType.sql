-- Balloon icons of the crafting kinds.
INSERT INTO CraftType (Value, Name, BalloonIconName) VALUES
  (1, 'Wood', 'balloon_wood'),
  (6, 'Cooking', 'balloon_cook'),
  (11, 'Reform', '');
