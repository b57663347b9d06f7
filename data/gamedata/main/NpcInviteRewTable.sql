-- Sample rows of NpcInviteRewTable.
INSERT INTO NpcInviteRewTable (NpcRewId, NpcId, NpcGFMinLv, NpcGFMaxLv, ReqLevel, RewItemId, RewItemValue, RewGFValue, IsTestData, IsShow) VALUES
  (1, 1, 1, 1, 1, 12, 10, 10, 0, 1),
  (2, 2, 2, 2, 2, 13, 20, 20, 0, 1),
  (3, 3, 3, 3, 3, 14, 30, 30, 1, 1);
