-- Sample rows of TutorialReward.
INSERT INTO TutorialReward (TutorialRewardId, Reward_Cash, Reward_Exp, Reward_Gold, Reward_Heart, Reward_Items, Reward_Item_Amount, IsPopup, IsTestData) VALUES
  (1, 10, 10, 10, 10, '1', '1', 1, 0),
  (2, 20, 20, 20, 20, '2', '1', 0, 0),
  (3, 30, 30, 30, 30, '3', '1', 1, 1);
