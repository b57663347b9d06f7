-- The starting values of a new player (level 1).
INSERT INTO UserPreset (UserLevel, UserExp, Gold, CashFree, CashPay, Heart, DecoPoint, CharId, EyeDataID, HairDataID, BodyDataID, GFLv, GFExp, GuestUserNick_Kor, GuestUserNick_Eng, GuestUserNick_Jpn, GuestUserCharId, GuestLevelMax, IsTestData) VALUES
  (1, 0, 1000, 10, 0, 5, 10, 100, 0, 0, 0, 0, 0, '게스트 1', 'Guest 1', 'ゲスト 1', 0, 0, 0);
