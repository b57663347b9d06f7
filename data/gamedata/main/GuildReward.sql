-- The guild rewards.
INSERT INTO GuildReward (RewardId, RewardType, Condition, GetItemId, GetItemValue) VALUES
  (1, 5, 5, 12, 2),
  (2, 5, 10, 29, 1),
  (3, 5, 20, 48, 1);
