-- The voyage season rewards with their criteria and items.
INSERT INTO VoySeasonReward (RewardId, SeasonId, CriteriaType, CriteriaValue1, CriteriaValue2, GetItemIds, GetItemCount, GetItemRate, Desc_Kor, Desc_Eng, Desc_Jpn) VALUES
  (1, 1, 0, '0', '2499', '1|2', '1|1', '10000|5000', 'Clear reward (항해)', 'Clear reward', 'Clear reward（航海）'),
  (2, 1, 0, '120.0', '9999999999', '3', '2', '10000', 'Clear reward (big) (항해)', 'Clear reward (big)', 'Clear reward (big)（航海）'),
  (3, 1, 1, '5', '0', '12', '1', NULL, 'Five expeditions (항해)', 'Five expeditions', 'Five expeditions（航海）'),
  (4, 1, 2, '1000', '0', '49', '1', NULL, 'Develop target (항해)', 'Develop target', 'Develop target（航海）'),
  (5, 1, 3, '1', '3', '50', '1', NULL, 'Top 3 (항해)', 'Top 3', 'Top 3（航海）');
