-- Item 1 at the exchange machine, item 41 at both windows, the cupboard (26) at the guild's
-- donation office only.
INSERT INTO ExchangeItemData (ItemId, ExchangeType, ExchangePriceType, ExchangePriceValue, RewItemId, RewItemValue, RareItemCnt, RareItemId, RareItemValue, RareItemRate, RareItemRateMax, RareItemUIShow, IsTestData, IsShow) VALUES
  (1, 0, 0, 10, '2', '1', 0, NULL, NULL, NULL, 0, NULL, 0, 1),
  (41, 2, 0, 100, '3|0', '2|1', 0, '4', '1', '5', 0, '1', 0, 1),
  (26, 1, 0, 0, NULL, NULL, 0, NULL, NULL, NULL, 0, NULL, 0, 1);
