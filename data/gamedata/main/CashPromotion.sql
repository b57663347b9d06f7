-- Cash promotions.
INSERT INTO CashPromotion (CashPromotionId, CashPromotionResName, CashPromotionBannerResName, ShowType, CashPromotionType, ItemId, PriceDescAos, PriceDescIos, ExpireTime, ShowRate, UserLevel, UserLevelMin, UserLevelMax, UserType, UserTypeValue, BuyCnt, SortIndex, IsTestData, IsShow) VALUES
  (1, 'promo_first', 'promo_first_banner', 1, 2, 63, '1,200', '1.00', 86400, 100, 1, 1, 99, 0, 0, 1, 1, 0, 1),
  (2, 'promo_sale', 'promo_sale_banner', 2, 1, 64, '5,900', '4.99', 3600, 50, 5, 5, 30, 1, 7, 3, 2, 0, 1);
