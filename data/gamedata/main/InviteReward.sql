-- Friend-invitation rewards.
INSERT INTO InviteReward (InviteRewId, InviteEventId, InviteCnt, RewType, RewItemId, RewValue, InviteRewResName, IsTestData) VALUES
  (1, 1, 1, 3, 0, 10, 'invite_1', 0),
  (2, 1, 3, 5, 47, 1, 'invite_3', 0),
  (3, 1, 5, 4, 0, 50, 'invite_5', 0);
