-- The icon of each tappable plaza object.
INSERT INTO SquareObjectIcon (Value, AtlasType, IconSpriteName) VALUES
  (0, 0, 'square_rovin_shop'),
  (1, 0, 'square_rovin_crafting'),
  (2, 0, 'square_exchange_shop'),
  (3, 0, 'square_square_luckybox'),
  (4, 0, 'square_market'),
  (5, 0, 'square_request');
