-- Prices of appearance changes.
INSERT INTO CharChangeData (ChangeSetType, BuyPriceType, BuyPriceValue, IsSale, SaleValue, IsTestData) VALUES
  (0, 0, 0, 0, 0, 0),
  (1, 1, 1000, 0, 30, 0),
  (2, 1, 500, 1, 20, 0);
