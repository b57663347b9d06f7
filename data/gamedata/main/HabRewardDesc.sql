-- The entries of the air-balloon window's state tab.
INSERT INTO HabRewardDesc (RewardId, RewardType, NpcId, Desc) VALUES
  (1, 0, 3, 'Count rewards'),
  (2, 1, 3, 'Develop reward'),
  (3, 2, 4, 'Ranking');
