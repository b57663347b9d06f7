-- The goods of the cash shop, each tied to an item and an application-store product.
INSERT INTO CashGoodsInfo (CashId, ItemId, MarketType, ProductId, ProductIdAdhoc, SaleGroup, IsTestData, IsUse) VALUES
  (1, 63, 0, 'sample.cash.100', 'sample.cash.100.adhoc', 1, 0, 1),
  (2, 63, 1, 'sample_cash_100', 'sample_cash_100_adhoc', 1, 0, 1),
  (3, 64, 1, 'sample_cash_500', '', 2, 0, 0);
