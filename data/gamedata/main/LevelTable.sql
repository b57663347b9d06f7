-- The level curve; stored out of level order, as the image may be, with some ".0" texts.
INSERT INTO LevelTable (UserLevel, UserExp, RewCashValue, ActionPointMax, RoomMax, TolloLvupFeed, IsTestData) VALUES
  (1, '0', 0, 10, 1, '', 0),
  (3, '300', 2, 12, 1, '', 0),
  (2, '100.0', 1, 11, 1, '', 0),
  (4, '600', 3, 13, 2, '', 0),
  (5, '1000.0', 5, 15, 2, '', 0);
