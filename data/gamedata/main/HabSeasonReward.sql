-- The air-balloon season rewards with their criteria and items.
INSERT INTO HabSeasonReward (Id, SeasonId, CriteriaType, CriteriaValue1, CriteriaValue2, GetItemIds, GetItemCount, GetItemRate, Desc) VALUES
  (1, 1, 0, '0', '2499', '1|2', '1|1', '10000|5000', 'Clear reward'),
  (2, 1, 0, '2500.0', '9999999999', '3', '2', '10000', 'Clear reward (big)'),
  (3, 1, 1, '5', '0', '12', '1', NULL, 'Five expeditions'),
  (4, 1, 2, '1000', '0', '49', '1', NULL, 'Develop target'),
  (5, 1, 3, '1', '3', '50', '1', NULL, 'Top 3');
