-- The season shop's sets of avatar or furniture items.
INSERT INTO SeasonShopSetInfo (SeasonSetId, SetItemType, BannerResName, Name_Kor, Name_Eng, Name_Jpn, Desc_Kor, Desc_Eng, Desc_Jpn, SaleRate, IconTag, IsTestData, IsShow, SortIndex) VALUES
  (1, 1, 'season_banner_1', '겨울 의상', 'Winter clothes', '冬の服', '따뜻한 겨울 옷', 'Warm clothes for winter', '暖かい冬の服', 30, 2, 0, 1, 1),
  (2, 2, 'season_banner_2', '눈꽃 가구', 'Snowflake furniture', '雪の結晶家具', '겨울 방 꾸미기', 'A winter room', '冬の部屋づくり', 0, 1, 0, 1, 1),
  (3, 1, 'season_banner_3', '테스트 세트', 'Test set', 'テストセット', '테스트', 'Test', 'テスト', 0, 0, 1, 1, 2);
