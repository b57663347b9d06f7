-- The shop tabs.
INSERT INTO ShopInfo (TabID, ShopType, TapType, TabIcon, TabName_Kor, TabName_Eng, TabName_Jpn, NpcId, QuestIconName, SortIndex, IsTestData) VALUES
  (1, 1, 0, 'tab_1', '상점', 'Shop', 'ショップ', 0, 'quest_shop_1', 0, 0),
  (2, 2, 0, 'tab_2', '재화 상점', 'Money shop', '通貨ショップ', 0, 'quest_shop_2', 1, 0),
  (3, 3, 0, 'tab_3', '로빈 상점', 'Rovin''s shop', 'ロビンの店', 1, 'quest_shop_3', 2, 0),
  (101, 1, 0, 'tab_101', '나무', 'Trees', '木', 0, 'quest_shop_101', 3, 0),
  (103, 1, 0, 'tab_103', '제작', 'Crafting', '製作', 0, 'quest_shop_103', 4, 0);
