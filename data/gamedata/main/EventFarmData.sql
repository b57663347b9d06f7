-- Sample rows of EventFarmData.
INSERT INTO EventFarmData (FarmId, RareItemCnt, RareItemId, RareItemValue, RareItemRate, RareItemRateMax, StartDate, EndDate) VALUES
  (1, 10, '9', '1|2', '50', 100, '2026-01-01 00:00:00', '2026/02/01 00:00:00'),
  (2, 20, '9', '2|3', '50', 100, '2026-01-01 00:00:00', '2026/02/01 00:00:00'),
  (3, 30, '9', '3|4', '50', 100, '2026-01-01 00:00:00', '2026/02/01 00:00:00');
