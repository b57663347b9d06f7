-- The present shop: goods bought as a present for another player.
INSERT INTO PresentShopInfo (PresentShopId, TabId, BuyPriceType, SaleRate, OriginalValue, BuyPriceValue, ProductId, Name_Kor, Name_Eng, Name_Jpn, Desc_Kor, Desc_Eng, Desc_Jpn, PresentItemId, PresentItemValue, BonusItemId, BonusItemValue, IconTag, ShowDetailPopUp, SaleGroup, IsTestData, IsShow, SortIndex, StartDate, EndDate) VALUES
  (1, 401, 2, 20, 50, 40, 'present_1', '꽃다발', 'Bouquet', '花束', '친구에게 꽃을', 'Flowers for a friend', '友達に花を', 12, 3, 0, 0, 2, 1, 1, 0, 1, 1, '2026-01-01 00:00:00', '2099-12-31 23:59:59'),
  (2, 401, 1, 0, 10, 10, 'present_2', '곰 인형', 'Teddy bear', 'くまのぬいぐるみ', '포근한 인형', 'A soft toy', 'ふわふわのぬいぐるみ', 26, 1, 0, 0, 0, 0, 1, 0, 1, 2, '', NULL),
  (3, 402, 0, 0, 500, 500, 'present_3', '씨앗 꾸러미', 'Seed pack', '種のセット', '농사 준비', 'Ready to farm', '農作業の準備', 1, 10, 2, 1, 1, 1, 2, 0, 1, 3, '', '');
