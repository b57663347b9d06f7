-- The shop tabs.
INSERT INTO ShopInfo (TabID, ShopType, TapType, TabIcon, TabName_Kor, TabName_Eng, TabName_Jpn, NpcId, QuestIconName, SortIndex, IsTestData) VALUES
  (1, 1, 0, 'tab_1', '상점', 'Shop', 'ショップ', 0, 'quest_shop_1', 0, 0),
  (2, 2, 0, 'tab_2', '재화 상점', 'Money shop', '通貨ショップ', 0, 'quest_shop_2', 1, 0),
  (3, 3, 0, 'tab_3', '로빈 상점', 'Rovin''s shop', 'ロビンの店', 1, 'quest_shop_3', 2, 0),
  (101, 1, 0, 'tab_101', '나무', 'Trees', '木', 0, 'quest_shop_101', 3, 0),
  (102, 1, 0, 'tab_102', '동물', 'Animals', '動物', 0, 'quest_shop_102', 4, 0),
  (103, 1, 0, 'tab_103', '제작', 'Crafting', '製作', 0, 'quest_shop_103', 5, 0),
  (104, 1, 0, 'tab_104', '세트', 'Sets', 'セット', 0, 'quest_shop_104', 6, 0),
  (105, 1, 0, 'tab_105', '염료', 'Dyes', '染料', 0, 'quest_shop_105', 7, 0),
  (106, 1, 0, 'tab_106', '물약', 'Potions', 'ポーション', 0, 'quest_shop_106', 8, 0),
  (107, 1, 0, 'tab_107', '시즌 오프', 'Season off', 'シーズンオフ', 0, 'quest_shop_107', 9, 0),
  (201, 2, 0, 'tab_201', '골드', 'Gold', 'ゴールド', 0, 'quest_shop_201', 10, 0),
  (202, 2, 0, 'tab_202', '하트', 'Hearts', 'ハート', 0, 'quest_shop_202', 11, 0),
  (203, 2, 0, 'tab_203', '캐시', 'Cash', 'キャッシュ', 0, 'quest_shop_203', 12, 0);
