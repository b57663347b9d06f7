-- One row per kind of game feed (automatic timeline post).
INSERT INTO GameFeed (Value, TemplateType, Desc_Kor, Desc_Eng, Desc_Jpn, SharePriceType, SharePriceValue, Tag, ShortcutType, UILink, IsTestData) VALUES
  (1, 1, '레벨 {0} 달성!', 'Reached level {0}!', 'レベル{0}達成！', 2, 1, '#levelup|#{0}', 0, '', 0),
  (4, 1, '{0} 제작 완료', 'Crafted {0}', '{0}を製作しました', 0, 100, '#craft|#{0}', 5, 'ui_craft', 0),
  (11, 2, '{0} 요리를 했어요', 'Cooked {0}', '{0}を料理しました', 2, 2, '#food|#{0}|#yum', 1, 'ui_food', 0),
  (14, 2, '{0}에서 행운을!', 'Luck from {0}!', '{0}で幸運を！', 2, 3, '#luckybox|#{0}', 0, '', 0);
